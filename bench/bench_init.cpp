// bench_init: wall time of openSession(252) against nz330-sim, as a ratio of the protocol's own
// waits (two waits of 1260 ms). Usage: bench_init [runs] [simulator path]. Exits 1 above 1.03.
#include "benchsupport.h"
#include "link/link.h"
#include "link/qtserialport.h"
#include "link/realclock.h"
#include "link/session.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <array>
#include <cstdio>

namespace {

// Two protocol waits of 1260 ms each give 2520 ms; a run's wall time is divided by this, so a run
// of 2595.6 ms has ratio 2595.6 / 2520 = 1.03.
constexpr double kNominalMs = 2 * 1260.0;
// Only the worst run's ratio is compared with this; a worst ratio above it makes the program exit
// with 1.
constexpr double kTarget = 1.03;

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // A first argument that is not a number reads as 0 and is raised to 1; with no argument there
    // are three runs.
    const int runs = args.size() > 1 ? std::max(1, args[1].toInt()) : 3;
    const QString simPath = args.size() > 2 ? args[2] : QStringLiteral(NZ330_SIM_PATH);

    QProcess sim;
    // An empty path means the simulator did not start or did not print its device within the waits
    // in startSimulator; such failures exit 2, apart from 1 for a missed target.
    const QString device = bench::startSimulator(sim, simPath);
    if (device.isEmpty()) {
        std::fprintf(stderr, "bench_init: cannot start %s\n", qPrintable(simPath));
        return 2;
    }

    // The resolver ignores the port number it is given and always names the simulator's device.
    nz330::QtSerialPort port([device](int) { return device; });
    nz330::RealClock clock;
    bench::QuietSurface ui;
    nz330::Link link(port, clock, ui);
    bench::SimulatorCodes codes;
    nz330::Session session(link, codes);
    port.setDtr(true);
    if (!port.open()) {
        std::fprintf(stderr, "bench_init: cannot open %s: %s\n", qPrintable(device),
                     qPrintable(port.openErrorText()));
        return 2;
    }

    double worst = 0;
    double total = 0;
    // Each run opens the session again on the same open port and is timed on its own.
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer wall;
        wall.start();
        const int result = session.openSession(nz330::kManufacturerSession);
        // Nanoseconds become fractional milliseconds: 2550000000 ns is 2550.0 ms, ratio 2550 /
        // 2520 = 1.0119.
        const double ms = wall.nsecsElapsed() / 1e6;
        const double ratio = ms / kNominalMs;
        std::printf("run %d: result %d, %.1f ms, ratio %.4f\n", i + 1, result, ms, ratio);
        // A session that is not granted ends the benchmark with exit 2, so the timing of a failed
        // open never counts.
        if (result != nz330::kAccessGranted)
            return 2;
        worst = std::max(worst, ratio);
        total += ratio;
    }
    std::printf("mean ratio %.4f, worst %.4f (target <= %.2f)\n", total / runs, worst, kTarget);
    sim.terminate();
    sim.waitForFinished(3000);
    // Only the worst run decides the exit code; the mean is printed but not judged.
    return worst <= kTarget ? 0 : 1;
}
