// The "Port COM:" list as devices come and go, and the messages it leaves on StatusPanel::Activity.
#include "guifixture.h"
#include "installerrecords.h"
#include "portlistwatcher.h"
#include "portnotice.h"

#include <QFile>
#include <QPushButton>
#include <gtest/gtest.h>

namespace nz330 {
namespace {

/// Makes a file at path: a mapped device that is there.
bool plugIn(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

TEST(PortList, AMappedNumberWithoutItsDeviceIsListedButNeverChosen) {
    WindowRig w(QList<SerialDevice>{});
    w.portMap = {{9, w.path("sim9")}};
    ASSERT_TRUE(plugIn(w.path("sim9")));
    auto& window = w.create();
    ASSERT_EQ(window.selectedPortItem(), "COM9");
    PortListWatcher& watcher = window.records().portListWatcher();

    // A line for a device that is not there is added to the settings file.
    w.portMap.insert(6, w.path("sim6"));
    watcher.look();
    EXPECT_NE(parts(window).portCombo->findText("COM6"), -1);
    EXPECT_EQ(window.selectedPortItem(), "COM9");
    EXPECT_EQ(window.surface().statusText(StatusPanel::Activity), QString());

    // Its device comes: now it is a device that appeared.
    ASSERT_TRUE(plugIn(w.path("sim6")));
    watcher.look();
    EXPECT_EQ(window.selectedPortItem(), "COM6");
    EXPECT_EQ(window.surface().statusText(StatusPanel::Activity),
              QStringLiteral("Podłączono COM6 (%1)").arg(w.path("sim6")));

    // It goes away again: the chosen item stays, its port is closed.
    QFile::remove(w.path("sim6"));
    watcher.look();
    EXPECT_EQ(window.selectedPortItem(), "COM6");
    EXPECT_EQ(window.surface().statusText(StatusPanel::Activity), "Odłączono COM6");
    EXPECT_EQ(window.surface().statusText(StatusPanel::PortState), "COM: Close");
}

TEST(PortList, AtStartTheFirstItemIsAPortWhoseDeviceIsThere) {
    WindowRig w(QList<SerialDevice>{});
    // COM6 sorts first but has no device; COM9 and the built-in port do.
    w.devices = {{QStringLiteral("/dev/ttyS2"), {}, {}}};
    w.portMap = {{6, w.path("missing")}, {9, w.path("sim9")}};
    ASSERT_TRUE(plugIn(w.path("sim9")));
    auto& window = w.create();
    ASSERT_EQ(parts(window).portCombo->count(), 3);
    EXPECT_EQ(parts(window).portCombo->itemText(0), "COM9");
    EXPECT_EQ(parts(window).portCombo->itemText(1), "COM3");
    EXPECT_EQ(parts(window).portCombo->itemText(2), "COM6");
    EXPECT_EQ(window.selectedPortItem(), "COM9");
}

TEST(PortList, ARegistryFilledAfterTheStartFillsTheList) {
    // Under wine the key of serial devices may be filled only after the window started.
    WindowRig w;
    std::optional<QStringList> registry;
    w.ports.readRegistry([&registry] { return registry; });
    auto& window = w.create();
    ASSERT_EQ(w.prompts.texts(), QStringList{"Nie wykryto portów COM"});
    ASSERT_EQ(parts(window).portCombo->count(), 0);
    PortListWatcher& watcher = window.records().portListWatcher();

    registry = QStringList{"COM9"};
    watcher.look();
    EXPECT_EQ(window.selectedPortItem(), "COM9");
    EXPECT_EQ(window.surface().statusText(StatusPanel::Activity), "Podłączono COM9 (COM9)");

    // The key gone again changes nothing; a port added to it is appended.
    registry.reset();
    watcher.look();
    registry = QStringList{"COM9", "COM3"};
    watcher.look();
    ASSERT_EQ(parts(window).portCombo->count(), 2);
    EXPECT_EQ(parts(window).portCombo->itemText(1), "COM3");
    EXPECT_EQ(window.selectedPortItem(), "COM3");
    EXPECT_EQ(w.prompts.texts(), QStringList{"Nie wykryto portów COM"});
}

/// The window with one built-in port, active, and a port message about to be shown.
struct PortMessageRig : WindowRig {
    PortMessageRig() {
        create();
        // A message box runs the event loop while it is open, as a modal box does.
        prompts.onMessage = [this](const RecordingPrompts::Shown&) {
            panelDuringMessages << window->surface().statusText(StatusPanel::Activity);
            QCoreApplication::processEvents();
        };
        EXPECT_TRUE(showActive());
    }
    PortListWatcher& watcher() { return window->records().portListWatcher(); }
    /// An adapter is plugged in: it is chosen and announced.
    void plugAdapter() {
        devices.append(SerialDevice{QStringLiteral("/dev/ttyUSB7"), {}, {}});
        watcher().look();
        ASSERT_EQ(window->surface().statusText(StatusPanel::Activity),
                  "Podłączono COM10 (/dev/ttyUSB7)");
    }
    /// The adapter is pulled out while another port is chosen.
    void pullAdapter() {
        devices.removeLast();
        watcher().look();
        ASSERT_EQ(window->surface().statusText(StatusPanel::Activity), "Odłączono COM10");
    }
    QStringList panelDuringMessages;
};

TEST(PortMessage, GoesWhenTheInstallerChoosesAPort) {
    PortMessageRig w;
    w.plugAdapter();
    ASSERT_TRUE(chooseItem(parts(w.window).portCombo, "COM1"));
    EXPECT_EQ(w.window->surface().statusText(StatusPanel::Activity), QString());

    // The installer choosing the same item again is a choice too.
    w.pullAdapter();
    ASSERT_TRUE(chooseItem(parts(w.window).portCombo, "COM1"));
    EXPECT_EQ(w.window->surface().statusText(StatusPanel::Activity), QString());
}

TEST(PortMessage, GoesWhenTheWriteIsPressedEvenIfItSendsNothing) {
    for (const bool enter : {false, true}) {
        SCOPED_TRACE(enter ? "Enter" : "click");
        PortMessageRig w;
        w.window->findChild<QAction*>("lars_decimal_action")->trigger();
        w.plugAdapter();
        ASSERT_TRUE(chooseItem(parts(w.window).portCombo, "COM1"));
        w.pullAdapter();
        // A value the write refuses: nothing is sent, nothing else writes to StatusPanel::Activity.
        w.typeInto(QStringLiteral("transmitterNumber"), QStringLiteral("9999"));
        if (enter)
            QTest::keyClick(w.edit(QStringLiteral("transmitterNumber")), Qt::Key_Return);
        else
            QTest::mouseClick(parts(w.window).writeButton, Qt::LeftButton);
        QCoreApplication::processEvents();
        ASSERT_EQ(w.prompts.texts(), QStringList{"Wpisz wartość z zakresu od 0 do 8191 !"});
        EXPECT_TRUE(w.rig.port.written().isEmpty());
        EXPECT_EQ(w.panelDuringMessages, QStringList{QString()});
        EXPECT_EQ(w.window->surface().statusText(StatusPanel::Activity), QString());
    }
}

TEST(PortMessage, GoesWhenItsTimeIsUpButWhatReplacedItStays) {
    PortMessageRig w;
    PortNotice& notice = w.window->records().portNotice();
    EXPECT_GE(notice.timeout(), std::chrono::seconds(3)); // long enough to be read
    notice.setTimeout(std::chrono::milliseconds(20));
    w.plugAdapter();
    EXPECT_TRUE(eventually(
        [&] { return w.window->surface().statusText(StatusPanel::Activity).isEmpty(); }));

    // Another text took StatusPanel::Activity before the time was up: it is not the port message's
    // to clear.
    ASSERT_TRUE(chooseItem(parts(w.window).portCombo, "COM1"));
    w.pullAdapter();
    w.window->surface().setStatusText(
        StatusPanel::Activity, QStringLiteral("Numeracja seryjna: następny numer nadajnika 0002"));
    QTest::qWait(60);
    EXPECT_EQ(w.window->surface().statusText(StatusPanel::Activity),
              "Numeracja seryjna: następny numer nadajnika 0002");
}

} // namespace
} // namespace nz330
