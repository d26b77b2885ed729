// nz330-cli write run in-process against the simulated transmitter in virtual time: what the
// terminal shows and what the transmitter receives, for the writes that would take most of a
// minute each on a real line (one such real-time write stays in the real-time suite).
#include "shownchecks.h"
#include "writecommand.h"

#include "app/language.h"
#include "history/historyfile.h"

#include "recordingsurface.h"
#include "sim/transmittermodel.h"
#include "sim/virtualport.h"
#include "systems/common/parameterset.h"
#include "systems/lars_decimal/larsdecimal.h"
#include "systems/registry.h"
#include "testfifo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace nz330::cli {
namespace {

/// What one write ended with: its exit status, its terminal output, the packets received.
struct VirtualWrite {
    int exitCode = -1;
    QString out;
    QString err;
    QString received; // one line per packet: its wire bytes in hexadecimal
    QString history;  // the history file the write left
};

/// historyPath: the --history the write is given (empty: a new file in a temporary folder).
VirtualWrite writeInVirtualTime(const QString& file, sim::TransmitterConfig config = {},
                                QString historyPath = {}) {
    QTemporaryDir dir;
    if (historyPath.isEmpty())
        historyPath = dir.filePath(QStringLiteral("history.jsonl"));
    sim::VirtualClock clock;
    sim::TransmitterModel model(std::move(config));
    sim::VirtualSerialPort port(clock, model);
    CliArguments args;
    args.positional = {file};
    args.values = {{QStringLiteral("port"), QStringLiteral("COM9")},
                   {QStringLiteral("manufacturer-code"), QStringLiteral("PIN2")},
                   {QStringLiteral("history"), historyPath}};
    VirtualWrite run;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    run.exitCode = runWriteThrough(args, {&port, &clock});
    run.out = QString::fromStdString(testing::internal::GetCapturedStdout());
    run.err = QString::fromStdString(testing::internal::GetCapturedStderr());
    for (const sim::ReceivedMessage& message : model.received())
        run.received += QString::fromLatin1(message.wire.toHex(' ').toUpper()) + '\n';
    QFile history(historyPath);
    if (QFileInfo(historyPath).isFile() && history.open(QIODevice::ReadOnly))
        run.history = QString::fromUtf8(history.readAll());
    return run;
}

TEST(CliWriteInVirtualTime, ProgramsTheSimulatedTransmitter) {
    const VirtualWrite run = writeInVirtualTime(NZ330_EXAMPLES "/default.dec");
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("Parametry pracy NZ330 zaprogramowane poprawnie !!!"));
    EXPECT_TRUE(run.err.contains("32/32")); // the progress bar
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.received.contains("18 42 00 88 00 04 00 00 5C 0C"))
        << run.received.toStdString();
    EXPECT_TRUE(run.received.contains("01 FF 1D CA 20 0C 50 10 01 14"));
}

TEST(CliWriteInVirtualTime, ProgramsAMilcolDSettingsFileInThreePackets) {
    const VirtualWrite run = writeInVirtualTime(NZ330_EXAMPLES "/default.vis");
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("Parametry pracy NZ330 zaprogramowane poprawnie !!!"));
    const QString& received = run.received;
    const int first = received.indexOf("01 FF FE 2B 2F 0C 50 10 01 00");
    const int second = received.indexOf("A0 80 70 64 50 40 30 20 10 C0");
    const int third = received.indexOf("B0 80 70 6C 50 40 30 20 10 D0");
    EXPECT_GE(first, 0) << received.toStdString();
    EXPECT_GT(second, first);
    EXPECT_GT(third, second);
}

TEST(CliWriteInVirtualTime, AnyErrorShownFailsTheWriteAndTheLastLineNamesWhatWasNotProgrammed) {
    using C = sim::TransmitterConfig;
    const struct {
        const char* fault; // as nz330-sim's options give it
        void (*apply)(C&);
        QStringList messages; // in order, each on a line of its own
        QString lastLine;
    } cases[] = {
        // The echo of channel A's packet comes late: channel B's packet is never sent, yet the
        // parameters are programmed.
        {"--late-echo 1",
         [](C& c) { c.lateEchoPacket = 1; },
         {"Wystapił błąd w trakcie programowania !!!",
          "Parametry pracy NZ330 zaprogramowane poprawnie !!!"},
         "nz330-cli: nie zaprogramowano: Kanał B niewysłane (zaprogramowany częściowo)"},
        // The transmitter goes away once channel D's packet is echoed, before the tool has
        // compared that echo: the echo arrived, so channel D is programmed.
        {"--vanish-after 4",
         [](C& c) { c.vanishAfterPacket = 4; },
         {"Port not open"},
         "nz330-cli: nie zaprogramowano: Parametry niewysłane (utracono urządzenie)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        C config;
        c.apply(config);
        const VirtualWrite run = writeInVirtualTime(NZ330_EXAMPLES "/default.dec", config);
        EXPECT_EQ(run.exitCode, 1);
        QStringList lines;
        for (const QString& line : run.err.split('\n', Qt::SkipEmptyParts))
            if (!line.startsWith("\r[") && !line.startsWith("  ")) // the bar; a message's detail
                lines << line;
        EXPECT_EQ(lines.join('|').toStdString(),
                  (c.messages + QStringList{c.lastLine}).join('|').toStdString());
    }
}

/// English for the length of a test, as --lang en makes it for a run.
struct English {
    English() { EXPECT_TRUE(installLanguage(*QCoreApplication::instance(), Language::English)); }
    ~English() { uninstallLanguage(); }
    English(const English&) = delete;
    English& operator=(const English&) = delete;
};

/// The history file without the times of its records, which differ from run to run.
QString timeless(QString history) {
    static const QRegularExpression time(QStringLiteral("\"time\":\"[^\"]*\""));
    return history.replace(time, QStringLiteral("\"time\":\"\""));
}

TEST(CliWriteInVirtualTime, InEnglishTheLastLineIsEnglishAndTheHistoryKeepsWhatItKeepsInPolish) {
    using C = sim::TransmitterConfig;
    const struct {
        const char* fault;
        void (*apply)(C&);
        int exitCode;
        QString lastLine; // empty: the write adds no line of its own after the procedure's
    } cases[] = {
        {"none", [](C&) {}, 0, ""},
        {"--late-echo 1", [](C& c) { c.lateEchoPacket = 1; }, 1,
         "nz330-cli: not programmed: Channel B not sent (programmed in part)"},
        {"--vanish-after 4", [](C& c) { c.vanishAfterPacket = 4; }, 1,
         "nz330-cli: not programmed: Parameters not sent (device lost)"},
        {"--version-cut 1", [](C& c) { c.versionCutAfter = 1; }, 1,
         "nz330-cli: nothing was programmed (faulty reply from the transmitter: \"S\")"},
        {"--manufacturer-code ZZZZ", [](C& c) { c.manufacturerCode = "ZZZZ"; }, 1,
         "nz330-cli: nothing was programmed (refused)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        C config;
        c.apply(config);
        const VirtualWrite polish = writeInVirtualTime(NZ330_EXAMPLES "/default.dec", config);
        VirtualWrite english;
        {
            English inEnglish;
            english = writeInVirtualTime(NZ330_EXAMPLES "/default.dec", config);
        }
        EXPECT_EQ(english.exitCode, c.exitCode);
        const QStringList lines = english.err.split('\n', Qt::SkipEmptyParts);
        ASSERT_FALSE(lines.isEmpty());
        if (c.lastLine.isEmpty())
            EXPECT_FALSE(lines.last().startsWith("nz330-cli")) << lines.last().toStdString();
        else
            EXPECT_EQ(lines.last().toStdString(), c.lastLine.toStdString());
        // The same write, the same bytes on the line and the same record.
        EXPECT_EQ(english.received, polish.received);
        ASSERT_FALSE(polish.history.isEmpty());
        EXPECT_EQ(timeless(english.history).toStdString(), timeless(polish.history).toStdString());
    }
}

TEST(CliWriteInVirtualTime, AFileWhoseValueAFieldCheckChangesSendsNothing) {
    RecordingSurface ui;
    QByteArray record = createShownParameterSet(*systemForExtension(QStringLiteral("dec")), ui)
                            ->settingsFile()
                            .record(QStringLiteral("155.3000"));
    record[kDecFile.fields.systemNumber.offset + 1] =
        '9'; // the system number's one digit: 1 to 7 only
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("system9.dec"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(record);
    file.close();

    const VirtualWrite run = writeInVirtualTime(path);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("nic nie wysłano")) << run.err.toStdString();
    EXPECT_EQ(run.received.toStdString(), "");
}

TEST(CliWriteInVirtualTime, AHistoryThatWouldLoseTheRecordIsRefusedBeforeAnythingIsSent) {
    QTemporaryDir dir;
    TestFifo fifo(dir.filePath(QStringLiteral("fifo.jsonl")));
    NZ330_ASSERT_FIFO(fifo.made());
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("folder.jsonl"))));
    const struct {
        const char* what;
        QString history;
    } cases[] = {
        {"a FIFO", fifo.path()},
        {"an endless device", QStringLiteral("/dev/zero")},
        {"a directory", dir.filePath(QStringLiteral("folder.jsonl"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const VirtualWrite run = writeInVirtualTime(NZ330_EXAMPLES "/default.dec", {}, c.history);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err.trimmed().toStdString(),
                  ("nz330-cli: " + c.history +
                   ": nie można dopisać wpisu do historii programowania (" +
                   HistoryFile(c.history).whyNotAppendable() + "); nic nie wysłano")
                      .toStdString());
        EXPECT_EQ(run.received.toStdString(), "");
    }
    EXPECT_FALSE(fifo.unblocked());
}

} // namespace
} // namespace nz330::cli
