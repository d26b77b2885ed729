#pragma once

// Every write the tool makes to a transmitter, each as the window starts it, over the
// simulated transmitter in virtual time.
#include "app/programmer.h"
#include "virtualrig.h"

#include <QList>
#include <functional>
#include <string>
#include <vector>

namespace nz330::faults {

struct LineFaultRig : VirtualRig {
    explicit LineFaultRig(sim::TransmitterConfig config = {})
        : VirtualRig(std::move(config)), tool(port, clock, ui, codes) {}
    Programmer tool;
};

/// A write the window can start.
struct Procedure {
    std::string name;
    /// The full write opens the port itself; the others find it as a full write left it.
    bool opensPort = false;
    /// Runs it as the window's handler does; PortError when an error abandoned it.
    std::function<Outcome(LineFaultRig&)> run;

    /// Readies the rig as the window would be before the click.
    void prepare(LineFaultRig& rig) const {
        rig.port.setPortNumber(3);
        if (!opensPort)
            rig.openPort();
    }
};

/// The full write of every selectable system, "Programuj" of every registered system and
/// the set-frequency procedure; new systems join through the registry.
std::vector<Procedure> allProcedures();

/// When each message of an undisturbed run starts, how many packets it sends, when it ends.
struct Timeline {
    QList<qint64> messageStarts;
    int packets = 0;
    qint64 endMs = 0;
};
Timeline undisturbedRun(const Procedure& procedure);

/// Every message a write may end with: the clear ones the installer knows.
const QStringList& knownMessages();

} // namespace nz330::faults
