// Reading the history: whatever lies at its path, the reader returns at once and holds one line
// at a time.
#include "history/historyfile.h"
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

TEST(HistoryRead, AnythingButARegularFileIsRefusedAtOnce) {
    QTemporaryDir dir;
    TestFifo fifo(dir.filePath("fifo.jsonl"));
    ASSERT_TRUE(fifo.made());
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
        const HistoryFile::Contents contents = HistoryFile(c.path).load();
        EXPECT_LT(timer.elapsed(), 1000) << c.what;
        EXPECT_TRUE(contents.records.isEmpty()) << c.what;
        ASSERT_EQ(contents.warnings.size(), 1) << c.what;
        EXPECT_TRUE(contents.warnings[0].startsWith("Nie można odczytać pliku historii"))
            << contents.warnings[0].toStdString();
        EXPECT_TRUE(contents.warnings[0].contains(c.reason)) << contents.warnings[0].toStdString();
    }
    EXPECT_FALSE(fifo.unblocked());
}

TEST(HistoryRead, AMissingFileHasNoRecordsAndNoWarning) {
    QTemporaryDir dir;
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

TEST(HistoryRead, ManyDamagedLinesAreNamedUpToALimitAndTheRestCounted) {
    QTemporaryDir dir;
    HistoryFile file(dir.filePath(HistoryFile::kFileName));
    QByteArray garbage;
    for (int i = 0; i < HistoryFile::kMaxLineWarnings + 30; ++i)
        garbage += "\x01\x02 not a record\n";
    writeFile(file.path(), garbage);
    ASSERT_TRUE(file.append(sampleRecord("0003")));
    const HistoryFile::Contents contents = file.load();
    EXPECT_EQ(transmitters(contents.records), QStringList{"0003"});
    ASSERT_EQ(contents.warnings.size(), HistoryFile::kMaxLineWarnings + 1);
    EXPECT_TRUE(contents.warnings.last().contains("30")) << contents.warnings.last().toStdString();
}

TEST(HistoryRead, ARecordIsReadAgainWhereItsLineBeginsAndNowhereElse) {
    QTemporaryDir dir;
    HistoryFile file(dir.filePath(HistoryFile::kFileName));
    for (const char* number : {"0001", "0002", "0003"})
        ASSERT_TRUE(file.append(sampleRecord(number)));
    QList<qint64> offsets;
    file.read([&offsets](HistoryRecord&&, qint64 offset) { offsets << offset; });
    ASSERT_EQ(offsets.size(), 3);

    QStringList read;
    file.readAt({offsets[2], offsets[0], offsets[1] + 1, offsets[1]},
                [&read](HistoryRecord&& r, qint64) { read << r.transmitter; });
    // The offset inside a line finds nothing.
    EXPECT_EQ(read, (QStringList{"0003", "0001", "0002"}));
    EXPECT_EQ(file.recordAt(offsets[1])->transmitter, "0002");
    EXPECT_FALSE(file.recordAt(offsets[2] + 5));
}
