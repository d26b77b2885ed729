// nz330-cli write of a transmitter number the history has programmed: refused, unless
// --allow-repeat is given; run in-process against the simulated transmitter in virtual time.
#include "writecommand.h"

#include "app/language.h"
#include "history/historyfile.h"
#include "sim/transmittermodel.h"
#include "sim/virtualport.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace nz330::cli {
namespace {

/// One run of write against a fresh simulated transmitter, with the history of the test.
struct RepeatRun {
    // Stays at -1 only if runWriteThrough never returns a status; each finished call overwrites
    // it.
    int exitCode = -1;
    QString out;
    QString err;
    // The count of messages the simulated transmitter took in during this run alone; 0 shows the
    // write stopped before the session sent anything.
    int messagesReceived = 0;
};

// Each call builds its own clock, model and port, so nothing but the history file carries over
// between runs. Keys in more replace the defaults of the same name, because the later insert
// overwrites them; flags go in as given.
RepeatRun writeWithHistory(const QString& history, const QStringList& flags,
                           const QHash<QString, QString>& more = {}) {
    sim::VirtualClock clock;
    sim::TransmitterModel model;
    // The port answers from the model and waits on the virtual clock, so the write's timeouts pass
    // without real time.
    sim::VirtualSerialPort port(clock, model);
    CliArguments args;
    args.positional = {QStringLiteral(NZ330_EXAMPLES "/default.dec")};
    args.values = {{QStringLiteral("port"), QStringLiteral("COM9")},
                   {QStringLiteral("manufacturer-code"), QStringLiteral("PIN2")},
                   {QStringLiteral("history"), history}};
    args.values.insert(more);
    args.flags = flags;
    RepeatRun run;
    // Both captures start before the run and are collected right after it, so out and err hold
    // exactly this write's terminal output and nothing from earlier calls.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    // The write runs in-process through the given port and clock rather than through a device
    // named by --port.
    run.exitCode = runWriteThrough(args, {&port, &clock});
    run.out = QString::fromStdString(testing::internal::GetCapturedStdout());
    run.err = QString::fromStdString(testing::internal::GetCapturedStderr());
    run.messagesReceived = int(model.received().size());
    return run;
}

/// "number:outcome" of each record, oldest first.
std::string recorded(const QString& history) {
    // Reads the file afresh each time, so it shows what earlier runs left; two successful writes
    // of 0001 give "0001:programmed 0001:programmed".
    QStringList list;
    for (const HistoryRecord& r : HistoryFile(history).load().records)
        list << r.transmitter + QLatin1Char(':') + r.outcome;
    return list.join(QLatin1Char(' ')).toStdString();
}

// Splitting always yields at least one element, so first() holds even when err is empty.
QString firstLine(const QString& err) {
    return err.split(QLatin1Char('\n')).first();
}

TEST(CliRepeatedNumber, IsRefusedBeforeAnythingIsSentAndWrittenWithAllowRepeat) {
    QTemporaryDir dir;
    const QString history = dir.filePath(HistoryFile::kFileName);
    const RepeatRun first = writeWithHistory(history, {});
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    ASSERT_EQ(recorded(history), "0001:programmed");
    // The record's time, formatted as the refusal prints it, lets the expected text below be built
    // exactly.
    const QString when = HistoryFile(history).load().records.first().time.toString(
        QStringLiteral("yyyy-MM-dd HH:mm:ss"));

    // Same history, same file, same number: the record left by the first run makes this one a
    // repeat.
    const RepeatRun refused = writeWithHistory(history, {});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.out, QString());
    EXPECT_EQ(refused.err.toStdString(),
              QStringLiteral("nz330-cli: " NZ330_EXAMPLES "/default.dec: nic nie wysłano: numer "
                             "nadajnika 0001 (LARS Decymalny) został już zaprogramowany %1 "
                             "(plik ustawień default.dec); ponowny zapis tego numeru wymaga "
                             "--allow-repeat\n")
                  .arg(when)
                  .toStdString());
    // No message reached the model, so the refusal comes before the session opens.
    EXPECT_EQ(refused.messagesReceived, 0);
    // A refused run adds no record of its own.
    EXPECT_EQ(recorded(history), "0001:programmed");

    // A series that would begin with that number stops before its first write.
    const RepeatRun series =
        writeWithHistory(history, {}, {{QStringLiteral("series"), QStringLiteral("2")}});
    // With --series 2 the first write is already a repeat, so the series ends having programmed 0
    // of 2.
    EXPECT_EQ(series.exitCode, 1);
    EXPECT_TRUE(firstLine(series.err).contains("ponowny zapis tego numeru wymaga --allow-repeat"))
        << series.err.toStdString();
    EXPECT_TRUE(series.err.endsWith("nz330-cli: seria zatrzymuje się po 0 z 2\n"))
        << series.err.toStdString();
    EXPECT_EQ(series.messagesReceived, 0);
    EXPECT_EQ(recorded(history), "0001:programmed");

    // allow-repeat goes in flags, not values; the first stderr line becomes a notice instead of a
    // refusal, and the write appends a second programmed record.
    const RepeatRun allowed = writeWithHistory(history, {QStringLiteral("allow-repeat")});
    EXPECT_EQ(allowed.exitCode, 0) << allowed.err.toStdString();
    EXPECT_EQ(firstLine(allowed.err).toStdString(),
              QStringLiteral("nz330-cli: numer nadajnika 0001 (LARS Decymalny) został już "
                             "zaprogramowany %1 (plik ustawień default.dec); zapisuję go "
                             "ponownie (--allow-repeat)")
                  .arg(when)
                  .toStdString());
    EXPECT_TRUE(allowed.err.contains("Parametry pracy NZ330 zaprogramowane poprawnie !!!"));
    EXPECT_EQ(recorded(history), "0001:programmed 0001:programmed");
}

TEST(CliRepeatedNumber, OnlyAProgrammedWriteRefusesAndTheRefusalSpeaksEnglishWithLangEn) {
    QTemporaryDir dir;
    const QString history = dir.filePath(HistoryFile::kFileName);
    HistoryRecord earlier;
    earlier.time = QDateTime(QDate(2026, 3, 1), QTime(9, 0));
    earlier.procedure = QStringLiteral("full_write");
    earlier.system = QStringLiteral("lars_decimal");
    earlier.transmitter = QStringLiteral("0001");
    // Written in part: the same transmitter is written again with its number.
    earlier.outcome = QStringLiteral("incomplete");
    ASSERT_TRUE(HistoryFile(history).append(earlier));
    // The second record is programmed but names lars_octal; the write of the decimal file below
    // succeeds, so neither earlier record refuses it.
    earlier.outcome = QStringLiteral("programmed");
    earlier.system = QStringLiteral("lars_octal");
    ASSERT_TRUE(HistoryFile(history).append(earlier));
    const RepeatRun written = writeWithHistory(history, {});
    EXPECT_EQ(written.exitCode, 0) << written.err.toStdString();

    // English only for this one run; uninstalled right after so the following runs and tests read
    // Polish again.
    EXPECT_TRUE(installLanguage(*QCoreApplication::instance(), Language::English));
    const RepeatRun refused = writeWithHistory(history, {});
    uninstallLanguage();
    EXPECT_EQ(refused.exitCode, 1);
    // Only the start and end are checked: the date between them is the time of the write just
    // above, which differs from run to run.
    EXPECT_TRUE(refused.err.startsWith("nz330-cli: " NZ330_EXAMPLES
                                       "/default.dec: nothing was sent: transmitter number 0001 "
                                       "(LARS decimal) was already programmed on "))
        << refused.err.toStdString();
    EXPECT_TRUE(refused.err.endsWith("(settings file default.dec); writing this number again "
                                     "takes --allow-repeat\n"))
        << refused.err.toStdString();
    EXPECT_EQ(refused.messagesReceived, 0);
}

} // namespace
} // namespace nz330::cli
