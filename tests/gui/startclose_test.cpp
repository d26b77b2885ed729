// What the window does at start and at close, and in which order, as the installer's machine
// sees it: the port, the status bar and the state file.
#include "guifixture.h"
#include "recordingport.h"
#include "windowstate.h"

#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

namespace nz330 {
namespace {

/// The events of one run, in order.
QStringList* eventLog = nullptr;

/// The window being built or shown, as the installer would see it now: its port list and
/// what StatusPanel::PortState says.
QString windowNow() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<MainWindow*>(widget)) {
            const auto* ports = window->findChild<QComboBox*>("portCombo");
            const auto* state = window->findChild<QLabel*>("portStatePanel");
            return QStringLiteral("port list of %1, item %2 chosen, \"%3\" shown")
                .arg(ports->count())
                .arg(ports->currentIndex())
                .arg(state->text());
        }
    return QStringLiteral("no window");
}

/// A port that notes when it is asked whether it is open and each step of its release.
class LoggingPort : public RecordingPort {
public:
    bool isOpen() const override {
        *eventLog << "port asked whether open: " + windowNow();
        return RecordingPort::isOpen();
    }
    void clearTransmitBuffer() override { *eventLog << "transmit buffer emptied"; }
    void setDtr(bool high) override {
        *eventLog << (high ? "DTR high" : "DTR low");
        RecordingPort::setDtr(high);
    }
    void setRts(bool high) override {
        *eventLog << (high ? "RTS high" : "RTS low");
        RecordingPort::setRts(high);
    }
    void close() override {
        *eventLog << "port closed";
        RecordingPort::close();
    }
};

/// config.dat in the rig's directory, each reading and writing noted.
class LoggingStateStore : public ProgramStateStore {
public:
    explicit LoggingStateStore(const QString& directory) : file_(directory) {}
    Found read() override {
        *eventLog << "config.dat read: " + windowNow();
        return file_.read();
    }
    void write(const ProgramState& state, UserSurface& ui) override {
        *eventLog << "config.dat written";
        file_.write(state, ui);
    }

private:
    StateFileStore file_;
};

/// The window over a closed LoggingPort and a LoggingStateStore, with two serial ports.
struct LoggedWindowRig : WindowRig {
    LoggedWindowRig() : WindowRig({{"/dev/ttyS0", {}, {}}, {"/dev/ttyS1", {}, {}}}) {
        eventLog = &log;
        port.close();
        log.clear();
    }
    ~LoggedWindowRig() {
        window.reset();
        eventLog = nullptr;
    }
    MainWindow& createLogged() {
        window = std::make_unique<MainWindow>(
            MainWindowServices{port, clock, rig.codes, ports, prompts, files, dir.path(),
                               path(QStringLiteral("nz330-user.ini")), nullptr, &store});
        return *window;
    }

    QStringList log;
    LoggingPort port;
    StillClock clock;
    LoggingStateStore store{dataDir()};
};

TEST(WindowStartAndClose, TheStartShowsThePortsClosedStateBeforeItReadsTheStateFile) {
    LoggedWindowRig w;
    w.createLogged();
    EXPECT_EQ(w.log.join('\n').toStdString(),
              "port asked whether open: port list of 2, item 0 chosen, \"\" shown\n"
              "config.dat read: port list of 2, item 0 chosen, \"COM: Close\" shown");
}

TEST(WindowStartAndClose, TheCloseReleasesThePortBeforeItWritesTheStateFile) {
    LoggedWindowRig w;
    MainWindow& window = w.createLogged();
    ASSERT_TRUE(w.showActive());
    w.log.clear();
    ASSERT_TRUE(window.close());
    EXPECT_EQ(w.log.join('\n').toStdString(),
              "transmit buffer emptied\nDTR low\nRTS low\nport closed\nconfig.dat written");
}

} // namespace
} // namespace nz330
