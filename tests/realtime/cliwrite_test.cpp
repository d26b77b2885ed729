// The full write of nz330-cli against nz330-sim over a pseudo-terminal, in real time: the real
// port and clock end to end. What a write shows for other settings files and faults is tested
// in-process in virtual time (tests/cli/virtualwrite_test.cpp).

#include "cliprocess.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

/// nz330-sim on a pseudo-terminal reachable through a symbolic link in a temporary directory.
class SimulatorProcess {
public:
    explicit SimulatorProcess(const QStringList& options = {}) {
        link_ = dir_.filePath("sim");
        sim_.start(NZ330_SIM_PATH, QStringList{"--link", link_} + options);
        started_ = sim_.waitForStarted(5000) && sim_.waitForReadyRead(5000);
        for (int i = 0; i < 50 && !QFile::exists(link_); ++i)
            QThread::msleep(20);
    }
    ~SimulatorProcess() {
        sim_.kill();
        sim_.waitForFinished(2000);
    }
    bool started() const { return started_ && QFile::exists(link_); }
    QString link() const { return link_; }
    QString received() {
        sim_.waitForReadyRead(100);
        return QString::fromUtf8(sim_.readAll());
    }

private:
    QTemporaryDir dir_;
    QString link_;
    QProcess sim_;
    bool started_ = false;
};

/// Each write with a history of its own: the same number programmed in an earlier run of the
/// tests would refuse the write.
nz330::CliRun runWrite(const QString& port, const QString& code,
                       const QString& file = NZ330_EXAMPLES "/default.dec") {
    const QTemporaryDir history;
    return nz330::runCli({"write", file, "--port", port, "--manufacturer-code", code, "--history",
                          history.filePath("nz330-history.jsonl")},
                         {}, 90000);
}

} // namespace

TEST(CliWrite, ProgramsTheSimulatedTransmitter) {
    SimulatorProcess sim;
    ASSERT_TRUE(sim.started());
    const nz330::CliRun run = runWrite(sim.link(), "PIN2");
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("Parametry pracy NZ330 zaprogramowane poprawnie !!!"));
    EXPECT_TRUE(run.err.contains("32/32")); // the progress bar
    EXPECT_TRUE(run.out.isEmpty());
    const QString received = sim.received();
    EXPECT_TRUE(received.contains("wire 18 42 00 88 00 04 00 00 5C 0C")) << received.toStdString();
    EXPECT_TRUE(received.contains("wire 01 FF 1D CA 20 0C 50 10 01 14"));
}

TEST(CliWrite, ARefusedCodeEndsWithAFailureStatus) {
    SimulatorProcess sim;
    ASSERT_TRUE(sim.started());
    const nz330::CliRun run = runWrite(sim.link(), "ZZZZ");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("Nadajnik zabezpieczony kodem !!!"));
    EXPECT_FALSE(run.err.contains("ZZZZ")); // the code never appears in the output
}

TEST(CliWrite, AMissingDeviceIsReportedWithItsReason) {
    const nz330::CliRun run = runWrite("/nonexistent/tty", "PIN2");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("Wybierz właściwy port COM !!!"));
    EXPECT_TRUE(run.err.contains("/nonexistent/tty")) << run.err.toStdString();
}
