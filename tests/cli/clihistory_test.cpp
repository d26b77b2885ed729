// nz330-cli history over what may lie at the history's path, and over a long history.
#include "command.h"

#include "cliprocess.h"
#include "history/historyfile.h"
#include "testfifo.h"
#include "testfiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/resource.h>

namespace nz330::cli {
namespace {

TEST(CliHistoryFile, AHistoryThatIsNoRegularFileIsRefusedAtOnce) {
    QTemporaryDir dir;
    TestFifo fifo(dir.filePath("fifo.jsonl"));
    ASSERT_TRUE(fifo.made());
    ASSERT_TRUE(QDir().mkpath(dir.filePath("folder.jsonl")));
    for (const QString& path : {fifo.path(), QStringLiteral("/dev/zero"),
                                QStringLiteral("/dev/urandom"), dir.filePath("folder.jsonl")}) {
        QElapsedTimer timer;
        timer.start();
        const CliRun run = runCli({"history", "--history", path}, {}, 10000);
        EXPECT_LT(timer.elapsed(), 2000) << path.toStdString();
        EXPECT_EQ(run.exitCode, kFailed) << path.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << path.toStdString();
        EXPECT_TRUE(run.err.contains("Nie można odczytać pliku historii") &&
                    run.err.contains("Not a regular file"))
            << run.err.toStdString();
    }
    EXPECT_FALSE(fifo.unblocked());
}

TEST(CliHistoryFile, ALongHistoryIsPrintedInLittleMemory) {
    QTemporaryDir dir;
    const QString path = dir.filePath(HistoryFile::kFileName);
    HistoryRecord record;
    record.time = QDateTime(QDate(2026, 3, 1), QTime(10, 0));
    record.procedure = "full_write";
    record.outcome = "programmed";
    record.systemName = "LARS Decymalny";
    record.transmitter = "0001";
    record.settingsFile = "/home/jan/obiekty/sklep.dec";
    record.parameters = QStringList(8, QStringLiteral("Numer nadajnika (0000-8191): 0001"));
    record.packets = {{"PIN", "echoed"}, {"Kanał A", "echoed"}, {"Parametry", "echoed"}};
    ASSERT_TRUE(HistoryFile(path).append(record));
    QByteArray line;
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        line = file.readAll();
    }
    // About 30 MB, written a block at a time.
    const QByteArray block = line.repeated(1000);
    const int blocks = int(30'000'000 / block.size()) + 1;
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::Append));
        for (int i = 0; i < blocks; ++i)
            ASSERT_EQ(file.write(block), block.size());
    }
    QProcess cli;
    cli.setStandardOutputFile(QProcess::nullDevice());
    cli.start(QStringLiteral(NZ330_CLI_PATH), {"history", "--history", path});
    ASSERT_TRUE(cli.waitForFinished(60000));
    EXPECT_EQ(cli.exitCode(), kOk) << cli.readAllStandardError().toStdString();
    // The largest child this test process has waited for: nz330-cli, as the others are small.
    rusage usage{};
    ASSERT_EQ(getrusage(RUSAGE_CHILDREN, &usage), 0);
    EXPECT_LT(usage.ru_maxrss, 50 * 1024) << "kB";
}

TEST(CliHistoryFile, ATextThatBeginsLikeAFormulaIsPrintedAsText) {
    QTemporaryDir dir;
    const QString path = dir.filePath(HistoryFile::kFileName);
    // A hand-edited line.
    writeFile(path,
              R"j({"time":"2026-03-01T09:00:00","outcome":"programmed","transmitter":"0001",)j"
              R"j("settingsFile":"=HYPERLINK(\"http://x\")","error":"@SUM(A1)"})j"
              "\n");
    const CliRun run = runCli({"history", "--history", path});
    EXPECT_EQ(run.exitCode, kOk);
    ASSERT_EQ(run.outLines().size(), 2) << run.out.toStdString();
    EXPECT_EQ(run.outLines()[1], "2026-03-01 09:00:00,,,,,,0001,,\"'=HYPERLINK(\"\"http://x\"\")\","
                                 "zaprogramowany,,\"'@SUM(A1)\",");
}

} // namespace
} // namespace nz330::cli
