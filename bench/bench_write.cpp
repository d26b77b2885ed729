// bench_write: wall time of the full write of each system the selector offers, against
// nz330-sim over a pseudo-terminal, as a ratio of the protocol's own waits. The waits are
// measured by running the same write in virtual time against the transmitter model: virtual
// time passes only in the waits. Usage: bench_write [runs] [simulator path]. Prints one line
// "system ratio" per system; exits 1 when any ratio is above 1.01.
#include "app/programmer.h"
#include "benchsupport.h"
#include "link/qtserialport.h"
#include "link/realclock.h"
#include "sim/virtualport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace {

constexpr double kTarget = 1.01;

/// The protocol's waits of one full write of the selected system, in milliseconds.
double protocolWaitsMs(int selectorIndex) {
    nz330::sim::VirtualClock clock;
    nz330::sim::TransmitterModel model{nz330::sim::TransmitterConfig{}};
    nz330::sim::VirtualSerialPort port(clock, model);
    bench::QuietSurface ui;
    bench::SimulatorCodes codes;
    nz330::Programmer tool(port, clock, ui, codes);
    tool.selectorIndex = selectorIndex;
    const qint64 start = clock.nowMs();
    if (tool.writeToTransmitter(QStringLiteral("COM1")).outcome != nz330::Outcome::Programmed)
        return -1;
    return double(clock.nowMs() - start);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int runs = args.size() > 1 ? std::max(1, args[1].toInt()) : 1;
    const QString simPath = args.size() > 2 ? args[2] : QStringLiteral(NZ330_SIM_PATH);

    QProcess sim;
    const QString device = bench::startSimulator(sim, simPath);
    if (device.isEmpty()) {
        std::fprintf(stderr, "bench_write: cannot start %s\n", qPrintable(simPath));
        return 2;
    }
    nz330::QtSerialPort port([device](int) { return device; });
    nz330::RealClock clock;
    bench::QuietSurface ui;
    bench::SimulatorCodes codes;
    nz330::Programmer tool(port, clock, ui, codes);

    double worst = 0;
    for (const nz330::SystemEntry& system : nz330::systemRegistry()) {
        if (!system.selectorIndex || !system.isBuilt())
            continue;
        const double nominal = protocolWaitsMs(*system.selectorIndex);
        if (nominal <= 0)
            return 2;
        tool.selectorIndex = *system.selectorIndex;
        for (int i = 0; i < runs; ++i) {
            QElapsedTimer wall;
            wall.start();
            const nz330::WriteResult result = tool.writeToTransmitter(QStringLiteral("COM1"));
            const double ms = wall.nsecsElapsed() / 1e6;
            if (result.outcome != nz330::Outcome::Programmed)
                return 2;
            const double ratio = ms / nominal;
            std::printf("%s %.4f (%.0f ms / %.0f ms)\n", qPrintable(system.id), ratio, ms, nominal);
            std::fflush(stdout);
            worst = std::max(worst, ratio);
        }
    }
    sim.terminate();
    sim.waitForFinished(3000);
    return worst <= kTarget ? 0 : 1;
}
