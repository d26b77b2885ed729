/*
 * Tests a traffic journal that sits between the programmer and its port and writes each byte sent
 * or received as one timed line, with the bytes of access codes masked. The helper shown builds
 * the expected line for a visible byte, which holds the wire byte, its bit-reversed value and the
 * printable character when there is one. The helper hidden builds masked lines, and entries strips
 * each line's timestamp so lines can be compared. Each traffic case drives a JournalPort over a
 * RecordingPort with a fixed clock, then checks the lines and that no code appears in any form.
 * Other tests cover file creation at the first byte, pruning to the newest files, an unwritable
 * directory, and a full write that must send the same bytes with and without the journal.
 */
#include "app/errorhandler.h"
#include "app/programmer.h"
#include "link/journal.h"
#include "recordingport.h"
#include "virtualrig.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace nz330;

namespace {

// A fixed clock, so every line starts with the same prefix: 23 characters of date and time plus
// two spaces, which gives the 25 that entries cuts off.
const QDateTime kTime(QDate(2024, 5, 1), QTime(12, 0, 0, 250));

QString readAll(const QString& path) {
    QFile file(path);
    // Latin-1 keeps each byte as one character. A file that cannot be opened, such as an empty
    // path when nothing was written, yields an empty string.
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

/// The lines of a journal without their time.
QStringList entries(const QString& path) {
    // SkipEmptyParts drops the empty piece after the final newline, so a journal with one line
    // gives one entry.
    QStringList lines = readAll(path).split('\n', Qt::SkipEmptyParts);
    for (QString& line : lines)
        line = line.mid(25);
    return lines;
}

/// What the non-secret lines spell in value, wire and character columns: no code may appear.
void expectNoCode(const QString& path, const QList<QByteArray>& codes) {
    // Rebuilds the byte streams from the fixed columns of "TX  wire AB  value CD". The wire hex
    // sits at columns 9–10 and the value hex at 19–20. A code split over several lines still shows
    // up in the joined bytes.
    QByteArray values, wires;
    for (const QString& line : entries(path)) {
        // Masked lines carry no byte to rebuild.
        if (line.contains("**"))
            continue;
        wires += char(line.mid(9, 2).toInt(nullptr, 16));
        values += char(line.mid(19, 2).toInt(nullptr, 16));
    }
    // Each code is looked for four ways: as values, as wire bytes, as plain text anywhere in the
    // file, and as the uppercase hex of its wire form anywhere in the file.
    for (const QByteArray& code : codes) {
        EXPECT_FALSE(values.contains(code)) << code.constData();
        EXPECT_FALSE(wires.contains(wireOf(code))) << code.constData();
        EXPECT_FALSE(readAll(path).contains(QString::fromLatin1(code))) << code.constData();
        EXPECT_FALSE(readAll(path).contains(QString::fromLatin1(wireOf(code).toHex().toUpper())));
    }
}

// One scenario of sends and receives through the journal, with the lines it must leave.
struct TrafficCase {
    const char* name;
    /// "TX hex" or "RX hex" steps: a send of the bytes as one text, or a received batch.
    QList<QPair<bool, QByteArray>> steps;
    // The expected lines without their timestamps, in the form that entries returns.
    QStringList expected;
};

QStringList shown(const char* dir, const QByteArray& wires) {
    QStringList lines;
    for (char w : wires) {
        const auto value = reverseBits(std::uint8_t(w));
        // The value is the bit-reversed wire byte; for example, wire 82 gives value 41. toUpper
        // makes the hex uppercase, and the two replace calls turn the labels back to lowercase.
        QString line = QStringLiteral("%1  wire %2  value %3")
                           .arg(dir)
                           .arg(std::uint8_t(w), 2, 16, QChar('0'))
                           .arg(value, 2, 16, QChar('0'))
                           .toUpper()
                           .replace("WIRE", "wire")
                           .replace("VALUE", "value");
        // Only printable ASCII (0x20 to 0x7E) gets a quoted character, so wire 82 ends with "
        // 'A'".
        if (value >= 0x20 && value < 0x7F)
            line += QStringLiteral("  '%1'").arg(QChar(value));
        lines << line;
    }
    return lines;
}
QStringList hidden(const char* dir, int count) {
    // One masked line per hidden byte, with neither column shown.
    return QStringList(count, QStringLiteral("%1  wire **  value **").arg(dir));
}
// Turns a packet into one send per byte. The journal must then recognise a code that arrives
// spread over separate sends.
QList<QPair<bool, QByteArray>> bytewise(const QByteArray& packet) {
    QList<QPair<bool, QByteArray>> steps;
    for (char c : packet)
        steps << qMakePair(true, QByteArray(1, c));
    return steps;
}

// The expectations show the six leading bytes of each of these two packets and mask the four code
// bytes after them. kLars holds no code and is shown in full.
const QByteArray kPin = hexBytes("00 00 00 00 55 00") + wireOf("QEH3");
const QByteArray kSetFrequency = hexBytes("00 00 00 00 00 00") + wireOf("ZUP8");
const QByteArray kLars = hexBytes("01 FF 1D CA 20 0C 50 10 01 14");

} // namespace

TEST(TrafficJournal, HidesAccessCodesWhereverTheyTravel) {
    // The cases cover a code between visible bytes, an echo split in the middle of the code (8 + 2
    // bytes), an echo behind a stray byte, a received prefix of a code that was just sent, and a
    // packet without a code.
    const QList<TrafficCase> cases = {
        {"session byte and code",
         {{true, "\xFC"}, {false, wireOf("S1")}, {true, wireOf("PIN2")}, {false, wireOf("\x06")}},
         shown("TX", "\xFC") + shown("RX", wireOf("S1")) + hidden("TX", 4) +
             shown("RX", wireOf("\x06"))},
        {"PIN packet and its echo in two batches",
         bytewise(kPin) +
             QList<QPair<bool, QByteArray>>{{false, kPin.left(8)}, {false, kPin.mid(8)}},
         shown("TX", kPin.left(6)) + hidden("TX", 4) + shown("RX", kPin.left(6)) + hidden("RX", 4)},
        {"set-frequency packet, its echo behind a stray byte",
         bytewise(kSetFrequency) + QList<QPair<bool, QByteArray>>{{false, "\x7F" + kSetFrequency}},
         shown("TX", kSetFrequency.left(6)) + hidden("TX", 4) + shown("RX", "\x7F") +
             shown("RX", kSetFrequency.left(6)) + hidden("RX", 4)},
        {"a code echoed back",
         {{true, wireOf("QEH3")}, {false, wireOf("QE")}},
         hidden("TX", 4) + hidden("RX", 2)},
        {"parameter packet shown in full",
         bytewise(kLars) + QList<QPair<bool, QByteArray>>{{false, kLars}},
         shown("TX", kLars) + shown("RX", kLars)},
    };
    for (const TrafficCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh directory per case, so each journal file holds only that case's traffic.
        QTemporaryDir dir;
        TrafficJournal journal(dir.path(), [] { return kTime; });
        RecordingPort inner;
        // The journal only observes: sends go through to inner, and replies come back from it.
        JournalPort port(inner, journal);
        for (const auto& [sent, bytes] : c.steps) {
            if (sent) {
                port.sendText(bytes);
            } else {
                // The queued batch must come back from receiveText unchanged, so masking affects
                // the file only.
                inner.replies << bytes;
                EXPECT_EQ(port.receiveText(), bytes);
            }
        }
        EXPECT_EQ(entries(journal.path()), c.expected);
        EXPECT_TRUE(readAll(journal.path()).startsWith("2024-05-01 12:00:00.250  "));
        expectNoCode(journal.path(), {"QEH3", "PIN2", "ZUP8"});
    }
}

TEST(TrafficJournal, StartsAtTheFirstByteAndKeepsTheNewestTen) {
    QTemporaryDir dir;
    for (int i = 0; i < 12; ++i) {
        // Twelve old journals named for 10 to 21 January 2023, so they sort before the new file.
        QFile old(
            dir.filePath(QStringLiteral("nz330-transmisja-202301%1-000000-000.log").arg(i + 10)));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    }
    // A file whose name is not a journal name must survive pruning.
    QFile other(dir.filePath("config.dat"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();

    TrafficJournal journal(dir.path(), [] { return kTime; });
    // Constructing the journal neither creates a file nor prunes.
    EXPECT_EQ(TrafficJournal::files(dir.path()).size(), 12); // nothing before the first byte
    EXPECT_TRUE(journal.path().isEmpty());
    // The first byte creates the file and prunes. The twelve old files plus the new one come down
    // to kKeptFiles, and the oldest to stay is the one for the 13th.
    journal.write(true, 0xFC, false);
    const QStringList kept = TrafficJournal::files(dir.path());
    ASSERT_EQ(kept.size(), TrafficJournal::kKeptFiles);
    // The new file sorts last, as the newest.
    EXPECT_EQ(kept.last(), journal.path());
    EXPECT_TRUE(kept.first().endsWith("nz330-transmisja-20230113-000000-000.log"));
    EXPECT_TRUE(QFile::exists(dir.filePath("config.dat")));

    // A second run in the same millisecond gets a file of its own.
    TrafficJournal second(dir.path(), [] { return kTime; });
    second.write(false, 0x60, false);
    EXPECT_NE(second.path(), journal.path());
    // The first journal keeps only its own single line; the second run's byte went to its own
    // file.
    EXPECT_EQ(entries(journal.path()).size(), 1);
    // Pruning again after the second file keeps the count at the limit.
    EXPECT_EQ(TrafficJournal::files(dir.path()).size(), TrafficJournal::kKeptFiles);
}

TEST(TrafficJournal, UnwritableDirectoryLeavesTheWriteAlone) {
    QTemporaryDir dir;
    // A plain file named "file" means the directory "file/sub" cannot be created.
    QFile blocker(dir.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    TrafficJournal journal(dir.filePath("file/sub"));
    RecordingPort inner;
    JournalPort port(inner, journal);
    // The send returns normally; the journal just ends up with no file.
    port.sendText("\xFC");
    EXPECT_TRUE(journal.path().isEmpty());
}

TEST(TrafficJournal, FullWriteThroughTheJournalIsUnchanged) {
    // A reference run without the journal, so the journaled run can be compared with it byte for
    // byte.
    VirtualRig plain;
    Programmer plainTool(plain.port, plain.clock, plain.ui, plain.codes);
    ASSERT_TRUE(runGuarded(plain.ui, [&] { plainTool.writeToTransmitter("COM3"); }));

    VirtualRig rig;
    QTemporaryDir dir;
    TrafficJournal journal(dir.path());
    JournalPort port(rig.port, journal);
    Programmer tool(port, rig.clock, rig.ui, rig.codes);
    WriteResult result;
    ASSERT_TRUE(runGuarded(rig.ui, [&] { result = tool.writeToTransmitter("COM3"); }));

    EXPECT_EQ(result.outcome, Outcome::Programmed);
    EXPECT_EQ(rig.port.written().toHex(' '), plain.port.written().toHex(' '));
    EXPECT_EQ(rig.ui.messages, plain.ui.messages);
    EXPECT_EQ(rig.ui.progressLog, plain.ui.progressLog); // send progress came through
    // JournalPort passes dtr and the port number through from the inner port; "COM3" gives 3.
    EXPECT_FALSE(port.dtr());
    EXPECT_EQ(port.portNumber(), 3);
    const QStringList lines = entries(journal.path());
    // One TX line per byte written, whether shown or masked.
    EXPECT_EQ(lines.filter("TX").size(), rig.port.written().size());
    // Codes: 5 manufacturer, 1 operator; PIN packet and its echo.
    EXPECT_EQ(lines.filter("TX  wire **").size(), 6 * 4 + 4);
    // On receive, only the echo of the PIN packet's four code bytes is masked.
    EXPECT_EQ(lines.filter("RX  wire **").size(), 4);
    expectNoCode(journal.path(), {"QEH3", "PIN2"});
}
