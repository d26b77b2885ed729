// nz330-cli history over what may lie at the history's path, and over a long history.
#include "command.h"

#include "app/language.h"
#include "cliprocess.h"
#include "csvcells.h"
#include "history/historyfile.h"
#include "panelrecords.h"
#include "testfifo.h"
#include "testfiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#endif

namespace nz330::cli {
namespace {

// The measure of a run's peak memory reads the kernel's own figure (Linux).
#ifdef Q_OS_UNIX
// AddressSanitizer's allocator puts room of its own around every allocation: its build gets
// twice the room, still far below what reading the whole history at once takes (some 150 MB).
#if defined(__SANITIZE_ADDRESS__)
#define NZ330_UNDER_ASAN
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NZ330_UNDER_ASAN
#endif
#endif
#ifdef NZ330_UNDER_ASAN
constexpr long kHistoryMemoryLimitKb = 100 * 1024;
#else
constexpr long kHistoryMemoryLimitKb = 50 * 1024;
#endif

/// The high-water mark of pid's resident memory in kB, as the kernel keeps it for the program
/// it runs now; 0 once it has ended.
long residentHighWaterKb(pid_t pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').constFirst().toLong();
    return 0;
}

/// Runs nz330-cli with args and stdout discarded; returns its exit status and its own peak
/// memory in kB, read from the kernel while it runs. Not wait4's figure: a child started from
/// this process begins its count with this process's own peak (the memory it shared until it
/// started the program), and a test process that has run many tests before is large. Under
/// AddressSanitizer the freed memory that it holds back to catch use after free (256 MB) is
/// not the tool's: it is turned off for this run.
std::pair<int, long> runCliMeasured(const QStringList& args) {
    std::vector<QByteArray> bytes{QFile::encodeName(cliProgram())};
    for (const QString& arg : args)
        bytes.push_back(arg.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& arg : bytes)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
    environment.insert(
        QStringLiteral("ASAN_OPTIONS"),
        (asan.isEmpty() ? QString() : asan + QLatin1Char(':')) +
            QStringLiteral("quarantine_size_mb=0:thread_local_quarantine_size_kb=0"));
    std::vector<QByteArray> variables;
    for (const QString& variable : environment.toStringList())
        variables.push_back(variable.toLocal8Bit());
    std::vector<char*> envp;
    for (QByteArray& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return {-1, 0};
    int status = 0;
    long peakKb = 0;
    for (;;) {
        peakKb = std::max(peakKb, residentHighWaterKb(pid));
        const pid_t ended = waitpid(pid, &status, WNOHANG);
        if (ended == pid)
            break;
        if (ended < 0)
            return {-1, peakKb};
        QThread::msleep(5);
    }
    if (!WIFEXITED(status))
        return {-1, peakKb};
    return {WEXITSTATUS(status), peakKb};
}
#endif

TEST(CliHistoryFile, AHistoryThatIsNoRegularFileIsRefusedAtOnce) {
    QTemporaryDir dir;
    TestFifo fifo(dir.filePath("fifo.jsonl"));
    NZ330_ASSERT_FIFO(fifo.made());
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

#ifdef Q_OS_UNIX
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
    const auto [exitCode, peakKb] = runCliMeasured({"history", "--history", path});
    EXPECT_EQ(exitCode, kOk);
    EXPECT_LT(peakKb, kHistoryMemoryLimitKb) << "kB";
}
#endif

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

TEST(CliHistoryFile, ALineWithAKeyOfTheWrongTypeIsNamedAsDamagedInEitherLanguage) {
    QTemporaryDir dir;
    const QString path = writeFileIn(
        dir, QStringLiteral("history.jsonl"),
        R"({"time":"2026-03-01T09:00:00","procedure":"full_write","outcome":"programmed",)"
        R"("transmitter":"0001"})"
        "\n"
        R"({"time":"2026-03-02T09:00:00","procedure":"full_write","outcome":"programmed",)"
        R"("transmitter":"0002","frequency":155.3})"
        "\n");
    const CliRun polish = runCli({"history", "--history", path});
    EXPECT_EQ(polish.exitCode, kOk);
    ASSERT_EQ(polish.outLines().size(), 2); // the header and the one record that reads
    EXPECT_TRUE(polish.outLines()[1].contains("0001"));
    EXPECT_EQ(polish.err.trimmed().toStdString(),
              "nz330-cli: Wiersz 2 pliku historii jest uszkodzony (klucz \"frequency\" ma "
              "niewłaściwy typ) i został pominięty.");
    const CliRun english = runCli({"--lang", "en", "history", "--history", path});
    EXPECT_EQ(english.err.trimmed().toStdString(),
              "nz330-cli: Line 2 of the history file is damaged (the key \"frequency\" has the "
              "wrong type) and was skipped.");
}

TEST(CliHistoryFile, AWriteWhoseHistoryWouldLoseTheRecordIsRefusedInEitherLanguage) {
    // Refused before the port is looked at: the port named here does not exist.
    QTemporaryDir dir;
    TestFifo fifo(dir.filePath(QStringLiteral("fifo.jsonl")));
    NZ330_ASSERT_FIFO(fifo.made());
    const QString port = dir.filePath(QStringLiteral("no-such-port"));
    const CliRun polish = runCli({"write", NZ330_EXAMPLES "/default.dec", "--port", port,
                                  "--manufacturer-code", "PIN2", "--history", fifo.path()});
    EXPECT_EQ(polish.exitCode, kFailed);
    EXPECT_EQ(polish.err.trimmed().toStdString(),
              ("nz330-cli: " + fifo.path() +
               ": nie można dopisać wpisu do historii programowania (Not a regular file (a "
               "FIFO)); nic nie wysłano")
                  .toStdString());
    const CliRun english = runCli({"--lang", "en", "write", NZ330_EXAMPLES "/default.dec", "--port",
                                   port, "--manufacturer-code", "PIN2", "--history", "/dev/zero"});
    EXPECT_EQ(english.exitCode, kFailed);
    EXPECT_EQ(english.err.trimmed().toStdString(),
              "nz330-cli: /dev/zero: a record cannot be added to the programming history (Not a "
              "regular file (a character device)); nothing was sent");
    EXPECT_FALSE(fifo.unblocked());
}

// The history keeps Polish; --lang en shows each record's system and its panel as the English
// panel reads, and a run in Polish prints what the file keeps.
TEST(CliHistoryFile, WithLangEnTheSystemsAndTheirPanelsAreEnglish) {
    QTemporaryDir dir;
    const QString path = dir.filePath(HistoryFile::kFileName);
    const std::vector<PanelRecord> written = panelRecordsOfEverySystem();
    for (const PanelRecord& r : written)
        ASSERT_TRUE(HistoryFile(path).append(r.record));
    enum { SystemColumn = 5, ParametersColumn = 12 };

    const CliRun polish = runCli({"history", "--history", path});
    EXPECT_EQ(polish.exitCode, kOk);
    const QList<QStringList> kept = csvCells(polish.out);
    ASSERT_EQ(kept.size(), qsizetype(written.size()) + 1) << polish.out.toStdString();
    for (size_t i = 0; i < written.size(); ++i) {
        const HistoryRecord& record = written[i].record;
        EXPECT_EQ(kept[qsizetype(i) + 1][SystemColumn], record.systemName);
        EXPECT_EQ(kept[qsizetype(i) + 1][ParametersColumn].toStdString(),
                  record.parameters.join("; ").toStdString());
    }

    const CliRun english = runCli({"--lang", "en", "history", "--history", path});
    EXPECT_EQ(english.exitCode, kOk);
    EXPECT_EQ(english.err, QString());
    const QList<QStringList> shown = csvCells(english.out);
    ASSERT_EQ(shown.size(), qsizetype(written.size()) + 1) << english.out.toStdString();
    ASSERT_TRUE(installLanguage(*QCoreApplication::instance(), Language::English));
    for (size_t i = 0; i < written.size(); ++i) {
        SCOPED_TRACE(written[i].record.system.toStdString());
        EXPECT_EQ(shown[qsizetype(i) + 1][SystemColumn].toStdString(),
                  shownText(written[i].record.systemName).toStdString());
        EXPECT_EQ(shown[qsizetype(i) + 1][ParametersColumn].toStdString(),
                  panelLines(*written[i].panel, &shownText).join("; ").toStdString());
    }
    uninstallLanguage();
    // Not a word of Polish is left in any column or line.
    static const QRegularExpression polishLetter(QStringLiteral("[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ]"));
    EXPECT_FALSE(english.out.contains(polishLetter)) << english.out.toStdString();
}

} // namespace
} // namespace nz330::cli
