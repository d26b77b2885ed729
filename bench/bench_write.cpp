// bench_write: wall time of the full write against nz330-sim, as a ratio of the protocol's own
// waits: 2 x 1260 ms of session opening, 2500 ms after the PIN packet, per frequency packet
// 2 x 1260 ms of re-authentication and 2500 ms of echo wait, then the parameter write's own
// opening and echo wait. Usage: bench_write [runs] [simulator path]. Exits 1 above 1.02.
#include "app/tool.h"
#include "benchsupport.h"
#include "link/qtserialport.h"
#include "link/realclock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace {

constexpr double kNominalMs = 2520 + 2500 + 4 * (2520 + 2500) + (2520 + 2500);
constexpr double kTarget = 1.02;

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
    nz330::Tool tool(port, clock, ui, codes);

    double worst = 0;
    for (int i = 0; i < runs; ++i) {
        ui.messages.clear();
        QElapsedTimer wall;
        wall.start();
        const nz330::WriteResult result = tool.Button25Click(QStringLiteral("COM1"));
        const double ms = wall.nsecsElapsed() / 1e6;
        const double ratio = ms / kNominalMs;
        std::printf("run %d: %.1f ms, ratio %.4f\n", i + 1, ms, ratio);
        if (result.outcome != nz330::Outcome::Programmed)
            return 2;
        worst = std::max(worst, ratio);
    }
    std::printf("worst ratio %.4f (target <= %.2f)\n", worst, kTarget);
    sim.terminate();
    sim.waitForFinished(3000);
    return worst <= kTarget ? 0 : 1;
}
