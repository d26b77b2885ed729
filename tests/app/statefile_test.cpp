/*
 * StateFileRecord builds and parses a 45-byte record. Bytes 0–3 are four port flags. Four 9-byte
 * slots follow, each a length byte plus up to 8 characters of a frequency. A final 5-byte slot is
 * written as zeros and ignored when read. writeStateFile overwrites a file's first 45 bytes and
 * reports failure through the UI, and readStateFile reads them back. portButtonsAfterApplying
 * reduces the flags to at most one checked port.
 */
#include "app/statefile.h"

#include "recordingsurface.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace nz330;

namespace {

// Only COM3 is checked, and each frequency is exactly 8 characters, filling its slot.
ProgramState sampleState() {
    ProgramState state;
    state.ports = {false, false, true, false};
    state.frequencies = {QStringLiteral("155.3000"), QStringLiteral("148.0000"),
                         QStringLiteral("175.9999"), QStringLiteral("160.1250")};
    return state;
}

struct LayoutCase {
    const char* what;
    int offset;
    QByteArray bytes;
};

class StateRecordLayout : public ::testing::TestWithParam<LayoutCase> {};

// The record must be 45 bytes. The channel slots start at 4 + 9k, giving 4, 13, 22 and 31, and the
// last slot sits at 40.
TEST_P(StateRecordLayout, HoldsTheFieldAtItsOffset) {
    const LayoutCase& c = GetParam();
    const QByteArray record = StateFileRecord::build(sampleState());
    ASSERT_EQ(record.size(), 45);
    EXPECT_EQ(record.mid(c.offset, c.bytes.size()).toHex(' '), c.bytes.toHex(' ')) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StateRecordLayout,
    ::testing::Values(LayoutCase{"COM1..COM4 checked", 0, QByteArray::fromHex("00000100")},
                      LayoutCase{"channelA", 4,
                                 "\x08"
                                 "155.3000"},
                      LayoutCase{"channelB", 13,
                                 "\x08"
                                 "148.0000"},
                      LayoutCase{"channelC", 22,
                                 "\x08"
                                 "175.9999"},
                      LayoutCase{"channelD", 31,
                                 "\x08"
                                 "160.1250"},
                      LayoutCase{"PIN slot, always empty", 40, QByteArray(5, '\0')}));

TEST(StateRecord, ShortTextsAreZeroPaddedAndLongOnesCut) {
    ProgramState state;
    state.frequencies = {QStringLiteral("15"), QStringLiteral("155.30001"), {}, {}};
    const QByteArray record = StateFileRecord::build(state);
    // "15" is stored as length 2 plus six zero bytes. The 9-character "155.30001" is cut to 8 with
    // length 8. An empty text is nine zeros.
    EXPECT_EQ(record.mid(4, 9), QByteArray("\x02"
                                           "15\0\0\0\0\0\0",
                                           9));
    EXPECT_EQ(record.mid(13, 9), QByteArray("\x08"
                                            "155.3000"));
    EXPECT_EQ(record.mid(22, 9), QByteArray(9, '\0'));
}

TEST(StateRecord, ParsesWhatItBuiltAndIgnoresThePinSlot) {
    QByteArray record = StateFileRecord::build(sampleState());
    // Filling the last slot with length 4 and "ABCD" leaves the parsed state equal to the sample.
    record.replace(40, 5,
                   QByteArray("\x04"
                              "ABCD"));
    const auto state = StateFileRecord::parse(record);
    ASSERT_TRUE(state);
    EXPECT_EQ(*state, sampleState());
}

TEST(StateRecord, ReadsNonzeroAsCheckedAndCapsALengthByte) {
    QByteArray record = StateFileRecord::build(ProgramState{});
    // Any nonzero flag byte reads as checked. A length byte of 0xFF is capped so only the 8
    // characters are read.
    record[1] = 2;
    record.replace(4, 9,
                   QByteArray("\xFF"
                              "150.0000"));
    const auto state = StateFileRecord::parse(record);
    ASSERT_TRUE(state);
    EXPECT_EQ(state->ports, (std::array<bool, 4>{false, true, false, false}));
    EXPECT_EQ(state->frequencies[0], "150.0000");
}

TEST(StateRecord, NothingFromAShortRecord) {
    // One byte short of 45 parses to nothing, as does an empty record.
    EXPECT_FALSE(StateFileRecord::parse(StateFileRecord::build(sampleState()).left(44)));
    EXPECT_FALSE(StateFileRecord::parse({}));
}

TEST(PortButtons, AppliedInOrderTheLastCheckedWins) {
    using B = std::array<bool, 4>;
    // Flags are applied in order, and each checked one unchecks the others. So
    // {true,false,true,true} leaves only COM4, and all false stays all false.
    const std::pair<B, B> cases[] = {
        {{true, false, false, false}, {true, false, false, false}},
        {{false, false, false, true}, {false, false, false, true}},
        {{true, true, false, false}, {false, true, false, false}},
        {{true, false, true, true}, {false, false, false, true}},
        {{false, false, false, false}, {false, false, false, false}},
    };
    for (const auto& [stored, shown] : cases)
        EXPECT_EQ(portButtonsAfterApplying(stored), shown);
}

class StateFile : public ::testing::Test {
protected:
    // Each test gets its own temporary directory, so the file starts missing.
    QString path() const { return dir.filePath(QStringLiteral("config.dat")); }
    void put(const QByteArray& bytes) {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    QByteArray bytes() const {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dir;
    RecordingSurface ui;
};

TEST_F(StateFile, ANewFileIsOneRecord) {
    ASSERT_TRUE(writeStateFile(path(), sampleState(), ui));
    EXPECT_EQ(bytes(), StateFileRecord::build(sampleState()));
    EXPECT_TRUE(ui.messages.isEmpty());
}

// Only the first 45 bytes of a longer file are replaced, so "TAIL!" survives. The old slot at 40
// is overwritten with zeros, and reading back gives the sample state.
TEST_F(StateFile, ALongerFileKeepsItsTailAndLosesItsPin) {
    QByteArray old = StateFileRecord::build(ProgramState{});
    old.replace(40, 5,
                QByteArray("\x04"
                           "ABCD"));
    put(old + "TAIL!");
    ASSERT_TRUE(writeStateFile(path(), sampleState(), ui));
    EXPECT_EQ(bytes(), StateFileRecord::build(sampleState()) + "TAIL!");
    const auto state = readStateFile(path());
    ASSERT_TRUE(state);
    EXPECT_EQ(*state, sampleState());
}

TEST_F(StateFile, NothingFromAMissingShortOrUnreadableFile) {
    EXPECT_FALSE(readStateFile(path()));
    // A 30-byte file is too short to parse.
    put(StateFileRecord::build(sampleState()).left(30));
    EXPECT_FALSE(readStateFile(path()));
    EXPECT_FALSE(readStateFile(dir.path())); // a directory
}

TEST_F(StateFile, AFailedWriteSaysWhyAndLeavesTheOldFile) {
    // A directory at the file's path makes the write fail. The test expects one message giving the
    // path followed by CRLF, and the directory left in place.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("config.dat")));
    EXPECT_FALSE(writeStateFile(path(), sampleState(), ui));
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].startsWith("Nie można zapisać ustawień w pliku: " + path() + "\r\n"))
        << ui.messages[0].toStdString();
    EXPECT_TRUE(QFileInfo(path()).isDir());
}

} // namespace
