// Reading the history: whatever lies at its path, the reader returns at once and holds one line
// at a time.
#include "history/historyfile.h"
#include "records/record.h"
#include "testfifo.h"
#include "testfiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace nz330;

namespace {

HistoryRecord sampleRecord(const QString& transmitter) {
    HistoryRecord record;
    record.time = QDateTime(QDate(2026, 3, 1), QTime(10, 0));
    record.procedure = "full_write";
    record.outcome = "programmed";
    record.transmitter = transmitter;
    return record;
}

QStringList transmitters(const QList<HistoryRecord>& records) {
    QStringList list;
    for (const HistoryRecord& r : records)
        list << r.transmitter;
    return list;
}

} // namespace

// Each path is something other than a regular file. load must return within a second with no
// records and exactly one warning that starts with the unreadable-history text and names the kind
// of thing found, so the type is known without reading from it.
TEST(HistoryRead, AnythingButARegularFileIsRefusedAtOnce) {
    QTemporaryDir dir;
    TestFifo fifo(dir.filePath("fifo.jsonl"));
    NZ330_ASSERT_FIFO(fifo.made());
    // A directory that is named like a history file, so the refusal cannot depend on the
    // extension.
    ASSERT_TRUE(QDir().mkpath(dir.filePath("folder.jsonl")));
    const struct {
        const char* what;
        QString path;
        const char* reason;
    } cases[] = {
        {"a FIFO", fifo.path(), "a FIFO"},
        {"an endless device", "/dev/zero", "a character device"},
        {"a random device", "/dev/urandom", "a character device"},
        {"a directory", dir.filePath("folder.jsonl"), "a directory"},
    };
    for (const auto& c : cases) {
        QElapsedTimer timer;
        timer.start();
        // Each case is timed on its own. A reader left without a writer, or one reading /dev/zero,
        // would hold the test here, so the one-second bound catches a check made only after
        // reading.
        const HistoryFile::Contents contents = HistoryFile(c.path).load();
        EXPECT_LT(timer.elapsed(), 1000) << c.what;
        EXPECT_TRUE(contents.records.isEmpty()) << c.what;
        ASSERT_EQ(contents.warnings.size(), 1) << c.what;
        EXPECT_TRUE(contents.warnings[0].startsWith("Nie można odczytać pliku historii"))
            << contents.warnings[0].toStdString();
        EXPECT_TRUE(contents.warnings[0].contains(c.reason)) << contents.warnings[0].toStdString();
    }
    // This is checked once after the loop, so no case may have set the FIFO helper's unblocked
    // flag.
    EXPECT_FALSE(fifo.unblocked());
}

// A missing file is the state before the first append. read must report neither an error nor a
// warning, and must never call the callback.
TEST(HistoryRead, AMissingFileHasNoRecordsAndNoWarning) {
    QTemporaryDir dir;
    // read hands each parsed record to the callback together with the offset of its line.
    const HistoryFile::ReadOutcome outcome =
        HistoryFile(dir.filePath("none.jsonl")).read([](HistoryRecord&&, qint64) {
            ADD_FAILURE() << "a record from a missing file";
        });
    EXPECT_TRUE(outcome.error.isEmpty());
    EXPECT_TRUE(outcome.warnings.isEmpty());
}

TEST(HistoryRead, AnOverlongLineIsSkippedAndTheRecordsAroundItRead) {
    QTemporaryDir dir;
    HistoryFile file(dir.filePath(HistoryFile::kFileName));
    ASSERT_TRUE(file.append(sampleRecord("0001")));
    {
        QFile raw(file.path());
        ASSERT_TRUE(raw.open(QIODevice::Append));
        // Three times the longest line, as a broken disk or a stray copy leaves it.
        const QByteArray chunk(64 * 1024, 'x');
        for (qint64 n = 0; n < 3 * HistoryFile::kMaxLineLength; n += chunk.size())
            ASSERT_EQ(raw.write(chunk), chunk.size());
        raw.write("\n");
    }
    ASSERT_TRUE(file.append(sampleRecord("0002")));
    const HistoryFile::Contents contents = file.load();
    EXPECT_EQ(transmitters(contents.records), (QStringList{"0001", "0002"}));
    ASSERT_EQ(contents.warnings.size(), 1);
    EXPECT_TRUE(contents.warnings[0].contains("Wiersz 2")) << contents.warnings[0].toStdString();
}

// There are kMaxLineWarnings + 30 damaged lines. Each of the first kMaxLineWarnings gets its own
// warning, and one extra warning reports the remaining 30, which gives kMaxLineWarnings + 1
// entries.
TEST(HistoryRead, ManyDamagedLinesAreNamedUpToALimitAndTheRestCounted) {
    QTemporaryDir dir;
    HistoryFile file(dir.filePath(HistoryFile::kFileName));
    QByteArray garbage;
    for (int i = 0; i < HistoryFile::kMaxLineWarnings + 30; ++i)
        garbage += "\x01\x02 not a record\n";
    // writeFile puts the garbage at the start of the file, and the single good record is appended
    // after all of it.
    writeFile(file.path(), garbage);
    ASSERT_TRUE(file.append(sampleRecord("0003")));
    const HistoryFile::Contents contents = file.load();
    EXPECT_EQ(transmitters(contents.records), QStringList{"0003"});
    ASSERT_EQ(contents.warnings.size(), HistoryFile::kMaxLineWarnings + 1);
    // Only that the count 30 appears in the last warning is checked, not its wording.
    EXPECT_TRUE(contents.warnings.last().contains("30")) << contents.warnings.last().toStdString();
}

// The offsets that read reports are line starts. readAt and recordAt find a record only at such an
// offset.
TEST(HistoryRead, ARecordIsReadAgainWhereItsLineBeginsAndNowhereElse) {
    QTemporaryDir dir;
    HistoryFile file(dir.filePath(HistoryFile::kFileName));
    for (const char* number : {"0001", "0002", "0003"})
        ASSERT_TRUE(file.append(sampleRecord(number)));
    QList<qint64> offsets;
    // Collects the offset given with each record, in file order.
    file.read([&offsets](HistoryRecord&&, qint64 offset) { offsets << offset; });
    ASSERT_EQ(offsets.size(), 3);

    QStringList read;
    // The four offsets are out of file order, and one points one byte into the second line.
    // Results come back in the order asked, and the mid-line offset yields nothing, so four
    // offsets give three names.
    file.readAt({offsets[2], offsets[0], offsets[1] + 1, offsets[1]},
                [&read](HistoryRecord&& r, qint64) { read << r.transmitter; });
    // The offset inside a line finds nothing.
    EXPECT_EQ(read, (QStringList{"0003", "0001", "0002"}));
    EXPECT_EQ(file.recordAt(offsets[1])->transmitter, "0002");
    // Five bytes into the third line is not a line start, so no record is found there.
    EXPECT_FALSE(file.recordAt(offsets[2] + 5));
}

TEST(HistoryRead, ALineWithAKeyOfTheWrongTypeIsNamedAsDamaged) {
    // A blank cell means "not sent": a key the record writes as one type and the line holds as
    // another must not read as blank. A missing key still reads as empty (older records).
    const QByteArray head = R"({"time":"2026-03-01T10:00:00","outcome":"programmed",)";
    // Each case brings in one key whose JSON type differs from the one the record writes. The key
    // text labels the trace, selects the two cases that rewrite the head, and names the file.
    const struct {
        const char* key;
        QByteArray rest;
    } cases[] = {
        {"transmitter", R"("transmitter":17})"},
        {"frequency", R"("frequency":155.3})"},
        {"version", R"("version":null})"},
        {"systemName", R"("systemName":["LARS Decymalny"]})"},
        {"parameters", R"("parameters":{"Numer nadajnika":"0001"}})"},
        {"parameters", R"("parameters":["Numer systemu: 1",2]})"},
        {"packets", R"("packets":{"name":"PIN","result":"echoed"}})"},
        {"packets", R"("packets":["PIN"]})"},
        {"packets", R"("packets":[{"name":"PIN","result":true}]})"},
        {"setFrequencyPacket", R"("setFrequencyPacket":"true"})"},
        {"outcome", R"("procedure":"full_write"})"}, // with the outcome below, a number
        {"time", R"("procedure":"full_write"})"},    // with the time below, a number
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        QByteArray line = head + c.rest;
        // The head already holds outcome and time as strings. These two cases rewrite them in
        // place as numbers instead of adding a second copy of the key.
        if (QByteArray(c.key) == "outcome")
            line.replace(R"("outcome":"programmed")", R"("outcome":3)");
        if (QByteArray(c.key) == "time")
            line.replace(R"("time":"2026-03-01T10:00:00")", R"("time":20260301)");
        HistoryFile file(dir.filePath(QStringLiteral("%1.jsonl").arg(c.key)));
        // Several cases share the key parameters or packets, and therefore the same file name.
        // Removing the file drops the lines an earlier case left there.
        QFile::remove(file.path());
        ASSERT_TRUE(file.append(sampleRecord("0001")));
        {
            QFile raw(file.path());
            ASSERT_TRUE(raw.open(QIODevice::Append));
            raw.write(line + '\n');
        }
        ASSERT_TRUE(file.append(sampleRecord("0003")));
        const HistoryFile::Contents contents = file.load();
        EXPECT_EQ(transmitters(contents.records), (QStringList{"0001", "0003"}));
        ASSERT_EQ(contents.warnings.size(), 1);
        EXPECT_TRUE(contents.warnings[0].startsWith("Wiersz 2 pliku historii jest uszkodzony"))
            << contents.warnings[0].toStdString();
    }
    // The same keys of their own types, or missing, read.
    HistoryFile file(dir.filePath("typed.jsonl"));
    // The keys here have their own types: a string transmitter and empty arrays. The second line
    // has no transmitter at all, which reads as an empty string with no warning.
    writeFile(file.path(), head + R"("transmitter":"17","parameters":[],"packets":[]})" + '\n' +
                               head + R"("procedure":"program"})" + '\n');
    const HistoryFile::Contents contents = file.load();
    EXPECT_EQ(transmitters(contents.records), (QStringList{"17", ""}));
    EXPECT_TRUE(contents.warnings.isEmpty()) << contents.warnings.join('|').toStdString();
}

// The whole warning text is compared: the line number, the key with the wrong type, and that the
// line was skipped.
TEST(HistoryRead, AWrongTypeIsNamedByItsKey) {
    QTemporaryDir dir;
    HistoryFile file(dir.filePath(HistoryFile::kFileName));
    writeFile(file.path(),
              R"({"time":"2026-03-01T10:00:00","outcome":"programmed","transmitter":17})"
              "\n");
    const HistoryFile::Contents contents = file.load();
    ASSERT_EQ(contents.warnings.size(), 1);
    EXPECT_EQ(contents.warnings[0].toStdString(),
              "Wiersz 1 pliku historii jest uszkodzony (klucz \"transmitter\" ma niewłaściwy "
              "typ) i został pominięty.");
}

// whyNotAppendable gives an empty string for a path that can take a record, and otherwise a reason
// that names what lies there. append must agree with it case by case.
TEST(HistoryAppend, OnlyARegularFileOrANewOneInAWritableFolderTakesARecord) {
    QTemporaryDir dir;
    TestFifo fifo(dir.filePath("fifo.jsonl"));
    NZ330_ASSERT_FIFO(fifo.made());
    ASSERT_TRUE(QDir().mkpath(dir.filePath("folder.jsonl")));
    // A regular file used as a folder, so a history path below it fails with the system's Not a
    // directory text.
    writeFile(dir.filePath("file"), "x");
    // An existing empty history, which must still accept an append.
    writeFile(dir.filePath("history.jsonl"), "");
    const struct {
        const char* what;
        QString path;
        const char* reason; // empty: taken
    } cases[] = {
        {"a FIFO", fifo.path(), "a FIFO"},
        {"an endless device", "/dev/zero", "a character device"},
        {"the null device", "/dev/null", "a character device"},
        {"a directory", dir.filePath("folder.jsonl"), "a directory"},
        {"below a file", dir.filePath("file/history.jsonl"), "Not a directory"},
        {"a regular file", dir.filePath("history.jsonl"), ""},
        {"a new file", dir.filePath("history-new.jsonl"), ""},
        {"a new file in new folders", dir.filePath("a/b/history.jsonl"), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HistoryFile file(c.path);
        // The reason is checked two ways. It must contain the expected text, and it must be empty
        // exactly when that text is empty, because every string contains the empty one.
        const QString reason = file.whyNotAppendable();
        EXPECT_TRUE(reason.contains(QLatin1String(c.reason))) << reason.toStdString();
        EXPECT_EQ(reason.isEmpty(), QByteArray(c.reason).isEmpty()) << reason.toStdString();
        // append() refuses the same, without opening it.
        EXPECT_EQ(file.append(sampleRecord("0001")), reason.isEmpty());
        // A path that accepted the record must load exactly that record back. A refused path must
        // leave errorString equal to the reason.
        if (reason.isEmpty())
            EXPECT_EQ(transmitters(file.load().records), QStringList{"0001"});
        else
            EXPECT_EQ(file.errorString(), reason);
    }
    EXPECT_FALSE(fifo.unblocked());
}

// Printable ASCII stays as it is, a quote or backslash gets a backslash before it, and any other
// byte becomes \xHH in upper-case hex.
TEST(HistoryRecordText, BytesAreQuotedReadably) {
    EXPECT_EQ(readableBytes("S1"), "S1");
    // The explicit length of 5 keeps the embedded NUL, which would otherwise end the literal.
    EXPECT_EQ(readableBytes(QByteArray("S\0\xFF\x7F\n", 5)), "S\\x00\\xFF\\x7F\\x0A");
    EXPECT_EQ(readableBytes("a\"b\\c"), "a\\\"b\\\\c");
    EXPECT_EQ(readableBytes({}), "");
    // A settings file's text keeps its Polish letters (code page 1250); a reply does not.
    EXPECT_EQ(readableBytes("\xB9\xA3\xFF", true), QString::fromUtf8("ąŁ\\xFF"));
    EXPECT_EQ(readableBytes("\xB9\xA3\xFF"), "\\xB9\\xA3\\xFF");
}
