#pragma once

#include "guifixture.h"
#include "link/clock.h"

#include <QCoreApplication>
#include <functional>

namespace nz330 {

/// The rig's virtual clock as the window's procedures wait in it. Like the program's clock, a
/// wait also delivers the window's own events (so that the window manager's requests arrive
/// in the middle of a procedure); after each slice a test may look or act.
class WaitHookClock : public Clock {
public:
    explicit WaitHookClock(sim::VirtualClock& inner) : inner_(inner) {}

    void sleep(int ms) override { inner_.sleep(ms); }
    void processEvents() override {
        inner_.processEvents();
        QCoreApplication::processEvents();
        if (onWait)
            onWait(inner_.nowMs());
    }
    qint64 nowMs() const override { return inner_.nowMs(); }

    /// Called after every slice of a wait with the virtual time.
    std::function<void(qint64)> onWait;

private:
    sim::VirtualClock& inner_;
};

/// The main window with the LARS decimal panel, shown and active, whose procedures wait in a
/// WaitHookClock.
struct WaitingWindowRig : WindowRig {
    WaitingWindowRig() {
        window = std::make_unique<MainWindow>(
            MainWindowServices{rig.port, clock, rig.codes, ports, prompts, files, dir.path(),
                               path(QStringLiteral("nz330-user.ini"))});
        window->findChild<QAction*>(QStringLiteral("lars_decimal_action"))->trigger();
        EXPECT_TRUE(showActive());
    }

    WaitHookClock clock{rig.clock};
};

} // namespace nz330
