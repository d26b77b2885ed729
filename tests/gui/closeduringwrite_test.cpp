// The window manager's close button pressed while a write runs: the write goes on to its end
// and its last message, the caption says that the window will close, and then it closes as
// any close does (the port released, config.dat written).
#include "systems/common/parameterwrite.h"
#include "ui/caption.h"
#include "waitingwindowrig.h"

#include <QCloseEvent>
#include <QFile>
#include <QPushButton>
#include <QWindow>
#include <gtest/gtest.h>

namespace nz330 {
namespace {

struct CloseCase {
    const char* name;
    std::function<void(sim::TransmitterConfig&)> configure;
    /// The message the write ends with.
    QString lastMessage;
};

TEST(CloseDuringAWrite, TheWriteEndsWithItsMessageThenTheWindowCloses) {
    const CloseCase cases[] = {
        {"programmed", [](sim::TransmitterConfig&) {}, kProgrammedMessage},
        {"no echo after the PIN packet", [](sim::TransmitterConfig& c) { c.noEchoFromPacket = 1; },
         kProgrammingErrorMessage},
        {"device lost", [](sim::TransmitterConfig& c) { c.vanishAfterPacket = 2; },
         QStringLiteral("Port not open")},
    };
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The same write left alone: what the installer is told and what goes on the line.
        WaitingWindowRig alone;
        c.configure(alone.rig.model.config());
        QTest::mouseClick(alone.window->Button25, Qt::LeftButton);

        WaitingWindowRig w;
        TForm1& window = *w.window;
        c.configure(w.rig.model.config());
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
                progressAfterwards = window.statusText(0);
            }
        };
        // Every message is answered while the window is still there, before config.dat.
        int answeredWhileOpen = 0;
        w.prompts.onMessage = [&](const RecordingPrompts::Shown&) {
            if (window.isVisible() && !QFile::exists(stateFile))
                ++answeredWhileOpen;
        };

        QTest::mouseClick(window.Button25, Qt::LeftButton);

        ASSERT_TRUE(asked);
        EXPECT_TRUE(visibleAfterwards);
        EXPECT_EQ(captionAfterwards, TForm1::kClosesAfterProcedure + kWindowCaption);
        EXPECT_FALSE(progressAfterwards.isEmpty()); // panel 0 still follows the exchange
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
