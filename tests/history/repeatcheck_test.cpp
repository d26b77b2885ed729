// Whether the history has programmed a system's transmitter number: which lines count, and
// how long a long history takes.
#include "history/repeatcheck.h"
#include "systems/registry.h"
#include "testfifo.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <iostream>

using namespace nz330;

namespace {

/// A LARS decimal write of 0001 that programmed the transmitter, as the tool records it.
HistoryRecord programmedWrite(const QString& when) {
    // Fills every field the tool records, so lines are as long as real ones and the other fields
    // can carry values that must not match.
    HistoryRecord record;
    record.time = QDateTime::fromString(when, Qt::ISODate);
    record.procedure = QStringLiteral("full_write");
    record.port = QStringLiteral("COM3");
    record.device = QStringLiteral("/dev/ttyUSB0");
    record.deviceVersion = QStringLiteral("S1");
    record.system = QStringLiteral("lars_decimal");
    record.systemName = QStringLiteral("LARS Decymalny");
    record.transmitter = QStringLiteral("0001");
    record.parameters = {QStringLiteral("Numer systemu: 1"),
                         QStringLiteral("Numer nadajnika (0000-8191): 0001"),
                         QStringLiteral("Liczba kodów w telegramie: 8")};
    record.frequency = QStringLiteral("155.3000");
    record.settingsFile = QStringLiteral("/home/instalator/sklep.dec");
    record.outcome = QStringLiteral("programmed");
    for (const char* packet : {"PIN", "Kanał A", "Kanał B", "Kanał C", "Kanał D", "Parametry"})
        record.packets << HistoryRecord::Packet{QString::fromUtf8(packet),
                                                QStringLiteral("echoed")};
    return record;
}

// One compact JSON object followed by a newline, the same shape as a line in the history file.
QByteArray lineOf(const HistoryRecord& record) {
    return QJsonDocument(record.toJson()).toJson(QJsonDocument::Compact) + '\n';
}

// Builds the query: the system looked up by its id, plus the number to check.
NumberToWrite decimal(const QString& transmitter) {
    return NumberToWrite{systemById(QStringLiteral("lars_decimal")), transmitter};
}

// Each case writes a file holding only its lines and asks for a programmed write of 0001 on
// lars_decimal. A match needs the outcome programmed, that system, 0001 as a transmitter string,
// and a line that parses with a time.
TEST(RepeatCheck, OnlyAProgrammedWriteOfTheSameSystemAndNumberCounts) {
    // changed starts from the matching record and applies one edit, so each false case differs
    // from the first case by that edit alone.
    const auto changed = [](void (*change)(HistoryRecord&)) {
        HistoryRecord record = programmedWrite(QStringLiteral("2026-03-01T09:00:00"));
        change(record);
        return lineOf(record);
    };
    const struct {
        const char* what;
        QByteArray lines;
        bool found;
    } cases[] = {
        {"a programmed full write", changed([](HistoryRecord&) {}), true},
        {"the parameters alone, programmed",
         changed([](HistoryRecord& r) { r.procedure = QStringLiteral("program"); }), true},
        {"written by hand, with spaces",
         R"({ "time": "2026-03-01T09:00:00", "procedure": "full_write", )"
         R"("system": "lars_decimal", "transmitter": "0001", "outcome": "programmed" })"
         "\n",
         true},
        {"programmed in part",
         changed([](HistoryRecord& r) { r.outcome = QStringLiteral("incomplete"); }), false},
        {"an echo error",
         changed([](HistoryRecord& r) { r.outcome = QStringLiteral("echo_mismatch"); }), false},
        {"another system",
         changed([](HistoryRecord& r) { r.system = QStringLiteral("lars_octal"); }), false},
        {"another number",
         changed([](HistoryRecord& r) { r.transmitter = QStringLiteral("0010"); }), false},
        {"the number only as another field's value", changed([](HistoryRecord& r) {
             // The target values appear, but under other keys, so finding the text alone must not
             // count as a match.
             r.transmitter = QStringLiteral("0002");
             r.settingsFile = QStringLiteral("0001");
             r.port = QStringLiteral("lars_decimal");
         }),
         false},
        {"a line torn by a crash", changed([](HistoryRecord&) {}).chopped(2) + '\n', false},
        {"the number as a JSON number",
         R"({"time":"2026-03-01T09:00:00","procedure":"full_write","system":"lars_decimal",)"
         R"("transmitter":1,"outcome":"programmed","note":"0001"})"
         "\n",
         false},
        {"no time",
         R"({"procedure":"full_write","system":"lars_decimal","transmitter":"0001",)"
         R"("outcome":"programmed"})"
         "\n",
         false},
        {"a line longer than any record", changed([](HistoryRecord& r) {
             // An error text of kMaxLineLength characters pushes the whole line past the limit, so
             // even a matching record is skipped.
             r.error = QString(HistoryFile::kMaxLineLength, QLatin1Char('x'));
         }),
         false},
        {"the bytes of the file as they come from a damaged disk",
         QByteArray("\0\0\0\"lars_decimal\"\0\"0001\"\xff\"programmed\"\n", 38), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath(HistoryFile::kFileName);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Written directly rather than through append, so each line reaches the file exactly as
        // given.
        file.write(c.lines);
        file.close();
        const std::optional<HistoryRecord> found =
            lastProgrammedWrite(HistoryFile(path), decimal(QStringLiteral("0001")));
        EXPECT_EQ(found.has_value(), c.found);
    }
}

TEST(RepeatCheck, NamesTheNewestWriteAndNeverWaitsOnAHistoryThatIsNoFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(HistoryFile::kFileName);
    EXPECT_FALSE(lastProgrammedWrite(HistoryFile(path), decimal("0001"))); // no history yet
    HistoryFile history(path);
    for (const char* when : {"2026-03-01T09:00:00", "2026-03-05T11:30:00"})
        ASSERT_TRUE(history.append(programmedWrite(QString::fromLatin1(when))));
    // This is the newest record, but its outcome is silent, so the result must be the earlier
    // programmed write.
    HistoryRecord failed = programmedWrite(QStringLiteral("2026-03-06T08:00:00"));
    failed.outcome = QStringLiteral("silent");
    ASSERT_TRUE(history.append(failed));
    const std::optional<HistoryRecord> found = lastProgrammedWrite(history, decimal("0001"));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->time, QDateTime(QDate(2026, 3, 5), QTime(11, 30)));

    const TestFifo fifo(dir.filePath(QStringLiteral("fifo.jsonl")));
    NZ330_ASSERT_FIFO(fifo.made());
    // A FIFO at the history path must give no result at once, not wait for a writer.
    EXPECT_FALSE(lastProgrammedWrite(HistoryFile(fifo.path()), decimal("0001")));
    EXPECT_FALSE(fifo.unblocked());
}

// A history of 50 MB (some 50,000 writes, years of an installer's work) is asked about one
// number before every write: only the lines that can hold the answer are parsed, so the
// answer comes in a fraction of the seconds that parsing every line takes.
TEST(RepeatCheck, AFiftyMegabyteHistoryIsAnsweredQuickly) {
    QTemporaryDir dir;
    const QString path = dir.filePath(HistoryFile::kFileName);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Each line made once with a stand-in number, which every copy replaces.
        HistoryRecord record = programmedWrite(QStringLiteral("2025-01-01T08:00:00"));
        for (int i = 0; i < 16; ++i)
            record.parameters << QStringLiteral("Wejście %1: NC P").arg(i % 8 + 1);
        record.transmitter = QStringLiteral("NNNN");
        const QByteArray programmed = lineOf(record);
        record.outcome = QStringLiteral("echo_mismatch");
        const QByteArray failed = lineOf(record);
        const qsizetype at = programmed.indexOf("NNNN");
        QByteArray block;
        int number = 0;
        // Blocks of 1000 lines are written until the file passes 50 MiB.
        while (file.size() < 50 * 1024 * 1024) {
            block.clear();
            for (int i = 0; i < 1000; ++i, ++number) {
                QByteArray line = number % 7 ? programmed : failed;
                // number % 8000 + 100 runs from 100 to 8099, padded to four digits, so no
                // generated line holds 0001; for example, number 7 gives 0107. Each number
                // divisible by 7 uses the echo_mismatch template.
                line.replace(at, 4, QByteArray::number(number % 8000 + 100).rightJustified(4, '0'));
                block += line;
            }
            ASSERT_EQ(file.write(block), block.size());
        }
        // The one write of 0001, near the end, and a torn line after it.
        file.write(lineOf(programmedWrite(QStringLiteral("2026-03-01T09:00:00"))));
        // The first 200 bytes of a line, with no newline, so the file ends on an unterminated line
        // that must be passed over.
        file.write(programmed.left(200));
    }
    QElapsedTimer timer;
    timer.start();
    const std::optional<HistoryRecord> found =
        lastProgrammedWrite(HistoryFile(path), decimal(QStringLiteral("0001")));
    const qint64 elapsed = timer.elapsed();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->time, QDateTime(QDate(2026, 3, 1), QTime(9, 0)));
    // The bound is 3 seconds for the whole check.
    EXPECT_LT(elapsed, 3000) << "ms for 50 MB";
    std::cout << "[ measured ] 50 MB history checked in " << elapsed << " ms\n";
}

} // namespace
