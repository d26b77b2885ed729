// The window manager's close button pressed while a write runs: the write goes on to its end
// and its last message, the caption says that the window will close, and then it closes as
// any close does (the port released, config.dat written).
#include "app/parameterwrite.h"
#include "installerrecords.h"
#include "pendingclose.h"
#include "ui/caption.h"
#include "waitingwindowrig.h"

#include <QAction>
#include <QCloseEvent>
#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QWindow>
#include <gtest/gtest.h>

namespace nz330 {
namespace {

struct CloseCase {
    const char* name;
    /// The transmitter and the window before the write.
    std::function<void(WaitingWindowRig&)> prepare;
    /// The message the write ends with.
    QString lastMessage;
};

/// Answers every message as a modal box does: the window's events run while it is open.
void answerAsAModalBox(QWidget& window) {
    QDialog box(&window);
    box.setModal(true);
    box.show();
    QCoreApplication::processEvents();
    box.hide();
}

TEST(CloseDuringAWrite, TheWriteEndsWithItsMessageThenTheWindowCloses) {
    const CloseCase cases[] = {
        {"programmed", [](WaitingWindowRig&) {}, kProgrammedMessage},
        {"no echo after the PIN packet",
         [](WaitingWindowRig& r) { r.rig.model.config().noEchoFromPacket = 1; },
         kProgrammingErrorMessage},
        {"device lost", [](WaitingWindowRig& r) { r.rig.model.config().vanishAfterPacket = 2; },
         QStringLiteral("Port not open")},
        // The last message comes after the parameter procedure has enabled the window.
        {"series numbering at its last number",
         [](WaitingWindowRig& r) {
             r.window->records().seriesNumberingAction->trigger();
             r.typeInto(QStringLiteral("transmitterNumber"), QStringLiteral("8191"));
             r.leave(QStringLiteral("transmitterNumber"));
         },
         QStringLiteral(
             "Numeracja seryjna zatrzymana: 8191 to ostatni numer nadajnika w zakresie")},
    };
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The same write left alone: what the installer is told and what goes on the line.
        WaitingWindowRig alone;
        c.prepare(alone);
        QTest::mouseClick(parts(alone.window).writeButton, Qt::LeftButton);

        WaitingWindowRig w;
        auto& window = *w.window;
        c.prepare(w);
        const QString stateFile = w.path(QStringLiteral("config.dat"));
        ASSERT_FALSE(QFile::exists(stateFile));

        // Seven seconds in (the PIN packet is out), the close button; a little later a look.
        bool asked = false;
        bool visibleAfterwards = false;
        QString captionAfterwards;
        QString progressAfterwards;
        w.clock.onWait = [&](qint64 nowMs) {
            if (!asked && nowMs >= 7000) {
                asked = true;
                QCoreApplication::postEvent(window.windowHandle(), new QCloseEvent);
            } else if (asked && captionAfterwards.isEmpty() && nowMs >= 8000) {
                visibleAfterwards = window.isVisible();
                captionAfterwards = window.windowTitle();
                progressAfterwards = window.surface().statusText(StatusPanel::Activity);
            }
        };
        // Every message is answered while the window is still there, before config.dat.
        int answeredWhileOpen = 0;
        w.prompts.onMessage = [&](const RecordingPrompts::Shown&) {
            answerAsAModalBox(window);
            if (window.isVisible() && !QFile::exists(stateFile))
                ++answeredWhileOpen;
        };

        QTest::mouseClick(parts(window).writeButton, Qt::LeftButton);

        ASSERT_TRUE(asked);
        EXPECT_TRUE(visibleAfterwards);
        EXPECT_EQ(captionAfterwards, PendingClose::notice() + kWindowCaption);
        // StatusPanel::Activity still follows the exchange.
        EXPECT_FALSE(progressAfterwards.isEmpty());
        ASSERT_FALSE(w.prompts.shown.isEmpty());
        EXPECT_EQ(w.prompts.shown.last().text, c.lastMessage);
        EXPECT_EQ(answeredWhileOpen, w.prompts.shown.size());
        // Not cut short: the same messages and the same bytes as the write left alone.
        EXPECT_EQ(w.prompts.texts(), alone.prompts.texts());
        EXPECT_EQ(w.rig.port.written(), alone.rig.port.written());

        ASSERT_TRUE(eventually([&] { return !window.isVisible(); }));
        EXPECT_TRUE(QFile::exists(stateFile));
        EXPECT_FALSE(w.rig.port.isOpen());
        EXPECT_FALSE(w.rig.port.dtr());
    }
}

} // namespace
} // namespace nz330
