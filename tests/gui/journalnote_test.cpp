/*
 * Checks the note shown after a write when the main window's port runs through the traffic
 * journal. A write the simulated transmitter fails must show the error text with the journal's
 * path as detail. A successful write must show a plain prompt with no detail. JournalWindow hands
 * a TrafficJournal in the rig's directory, and a JournalPort over the rig's port, to
 * MainWindowServices.
 */
#include "guifixture.h"
#include "link/journal.h"
#include "mainwindow.h"

#include <QAction>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace nz330;

namespace {

/// The main window with its port behind the traffic journal, as the program builds it.
struct JournalWindow : WindowRig {
    // Members are built before this body runs, so port and journal already exist when the window
    // receives them.
    explicit JournalWindow(sim::TransmitterConfig config) {
        rig.model = sim::TransmitterModel(std::move(config));
        window = std::make_unique<MainWindow>(MainWindowServices{port, rig.clock, rig.codes, ports,
                                                                 prompts, files, dir.path(),
                                                                 path("nz330-user.ini"), &journal});
        window->findChild<QAction*>("lars_decimal_action")->trigger();
        EXPECT_TRUE(showActive());
    }
    TrafficJournal journal{dir.path()};
    // Declared after journal, because members are built in declaration order and the port is built
    // over the journal.
    JournalPort port{rig.port, journal};
};

} // namespace

TEST(JournalNote, AFailedWriteNamesTheJournalASuccessfulOneDoesNot) {
    sim::TransmitterConfig noEcho;
    noEcho.noEchoFromPacket = 0;
    struct Case {
        const char* name;
        sim::TransmitterConfig config;
        bool failed;
    };
    for (const Case& c : {Case{"no echo", noEcho, true}, Case{"programmed", {}, false}}) {
        SCOPED_TRACE(c.name);
        JournalWindow w(c.config);
        QTest::mouseClick(parts(w.window).writeButton, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !w.prompts.shown.isEmpty(); }, 5000));
        // Both cases must leave a journal file behind, since the detail text of a failure is built
        // from this path.
        ASSERT_FALSE(w.journal.path().isEmpty());
        for (const auto& shown : w.prompts.shown) {
            if (c.failed) {
                EXPECT_EQ(shown.text, QStringLiteral("Wystapił błąd w trakcie programowania !!!"));
                EXPECT_EQ(shown.detail, "Zapis transmisji: " + w.journal.path());
            } else {
                EXPECT_EQ(shown.kind, Prompts::Kind::Plain);
                EXPECT_TRUE(shown.detail.isEmpty());
            }
        }
        EXPECT_TRUE(w.window->isEnabled());
    }
}
