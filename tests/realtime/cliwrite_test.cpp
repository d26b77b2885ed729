// The full write of nz330-cli against nz330-sim over a pseudo-terminal, in real time.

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

nz330::CliRun runWrite(const QString& port, const QString& code,
                       const QString& file = NZ330_EXAMPLES "/default.dec") {
    return nz330::runCli({"write", file, "--port", port, "--manufacturer-code", code}, {}, 90000);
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

TEST(CliWrite, ProgramsAMilcolDSettingsFileInThreePackets) {
    SimulatorProcess sim;
    ASSERT_TRUE(sim.started());
    const nz330::CliRun run = runWrite(sim.link(), "PIN2", NZ330_EXAMPLES "/default.vis");
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("Parametry pracy NZ330 zaprogramowane poprawnie !!!"));
    const QString received = sim.received();
    const int first = received.indexOf("wire 01 FF FE 2B 2F 0C 50 10 01 00");
    const int second = received.indexOf("wire A0 80 70 64 50 40 30 20 10 C0");
    const int third = received.indexOf("wire B0 80 70 6C 50 40 30 20 10 D0");
    EXPECT_GE(first, 0) << received.toStdString();
    EXPECT_GT(second, first);
    EXPECT_GT(third, second);
}

TEST(CliWrite, AnyErrorShownFailsTheWriteAndTheLastLineNamesWhatWasNotProgrammed) {
    const struct {
        QStringList simOptions;
        QStringList messages; // in order, each on a line of its own
        QString lastLine;
    } cases[] = {
        // The echo of channel A's packet comes late: channel B's packet is never sent, yet the
        // parameters are programmed.
        {{"--late-echo", "1"},
         {"Wystapił błąd w trakcie programowania !!!",
          "Parametry pracy NZ330 zaprogramowane poprawnie !!!"},
         "nz330-cli: not programmed: Kanał B not sent (programmed in part)"},
        // The transmitter goes away once channel D's packet is echoed, before the tool has
        // compared that echo.
        {{"--vanish-after", "4"},
         {"Port not open"},
         "nz330-cli: not programmed: Kanał D not echoed; Parametry not sent (device lost)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.simOptions.join(' ').toStdString());
        SimulatorProcess sim(c.simOptions);
        ASSERT_TRUE(sim.started());
        const nz330::CliRun run = runWrite(sim.link(), "PIN2");
        EXPECT_EQ(run.exitCode, 1);
        QStringList lines;
        for (const QString& line : run.err.split('\n', Qt::SkipEmptyParts))
            if (!line.startsWith("\r[") && !line.startsWith("  ")) // the bar; a message's detail
                lines << line;
        EXPECT_EQ(lines.join('|').toStdString(),
                  (c.messages + QStringList{c.lastLine}).join('|').toStdString());
    }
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
