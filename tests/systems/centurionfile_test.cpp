/*
 * Checks the two Centurion record formats, ".nok" and ".mul", byte for byte through
 * saveSettingsShown and loadSettingsShown. The fixture gives each test a temporary directory, a
 * RecordingSurface that logs messages, captions and events, one parameter set per format and a
 * frequency field. The ".mul" record is the ".nok" record followed by frequency bytes, so one
 * table of offsets serves both. A parameterised suite changes one value at a time, checks the
 * record built in memory, then writes that record, resets the model and loads it back. Other tests
 * cover damaged bytes, short or unreadable files, saving over longer files and writes that fail.
 */
#include "app/settingsfileshown.h"
#include "radio/frequency.h"
#include "recordingsurface.h"
#include "shownchecks.h"
#include "systems/centurion_multi/centurionmulti.h"
#include "systems/centurion_multi/mulfile.h"
#include "systems/centurion_nr4k3/centurionnr4k3.h"
#include "systems/centurion_nr4k3/nokfile.h"
#include "testfiles.h"
#include "ui/caption.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

using namespace nz330;

namespace {

// Spaces are removed first, and QByteArray::fromHex skips any other non-hex character, so the '|'
// separators in the tables only mark field boundaries for the reader.
QByteArray hex(const char* text) {
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// The default panel: the ".nok" record, and the ".mul" one with the default frequency.
const QByteArray kDefaultNok = hex("03 30 30 31 | 03 30 30 31 | 02 31 38 | 01 34 00 | 02 31 30 |"
                                   "03 30 33 30 | 02 31 30 | 01 32 00 | 01 30 | 01 | 01 | 00 |"
                                   "01000000 01000000 01000000 01000000"
                                   "01000000 01000000 01000000 01000000");
// The default ".nok" table comes to 64 bytes and the tail adds 12, so this record is 76 bytes
// long.
const QByteArray kDefaultMul = kDefaultNok + hex("08 31 35 35 2E 33 30 30 30 00 | 00 00");

class CenturionFile : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    RecordingSurface ui;
    // Both models report to the same surface, so a message or caption from either one lands in the
    // same logs.
    ShownChecks<CenturionNr4k3ParameterSet> nok{ui};
    ShownChecks<CenturionMultiParameterSet> mul{ui};
    MaskedField frequency = frequencyField(QStringLiteral("frequency"));
};

TEST_F(CenturionFile, DefaultPanelRecordsAreByteExact) {
    // The sizes are checked first, so a table that has drifted from the record layout fails here
    // rather than as a long hex diff.
    ASSERT_EQ(kDefaultNok.size(), NokFileRecord::kSize);
    ASSERT_EQ(kDefaultMul.size(), MulFileRecord::kSize);

    ASSERT_TRUE(saveSettingsShown(nok, path("default.nok"), frequency, ui));
    // Comparing the hex text instead of the raw bytes makes a mismatch print readable byte pairs.
    EXPECT_EQ(readFile(path("default.nok")).toHex(' '), kDefaultNok.toHex(' '));
    ASSERT_TRUE(saveSettingsShown(mul, path("default.mul"), frequency, ui));
    EXPECT_EQ(readFile(path("default.mul")).toHex(' '), kDefaultMul.toHex(' '));
    // No confirmation: the caption alone names the file.
    EXPECT_TRUE(ui.messages.isEmpty());
    // Each save sets the caption exactly once and in save order; no other caption may appear.
    EXPECT_EQ(ui.captionLog, (QStringList{captionWithFile(path("default.nok")),
                                          captionWithFile(path("default.mul"))}));
}

// change edits one value on a model; bytes are the hex that must then stand at offset in the
// record, with every other byte left at its default.
struct LayoutCase {
    const char* name;
    std::function<void(CenturionParameterSet&)> change;
    int offset;
    const char* bytes;
};

// Lets Google Test print a case by its name instead of dumping the struct and its std::function.
void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

class CenturionRecordLayout : public CenturionFile,
                              public ::testing::WithParamInterface<LayoutCase> {};

// Each value has its place in both records, in both directions.
TEST_P(CenturionRecordLayout, PutsEachValueInItsPlace) {
    const LayoutCase& c = GetParam();
    // The same case runs on both models; one offset fits both because the ".mul" record begins
    // with the ".nok" layout.
    for (CenturionParameterSet* model :
         {static_cast<CenturionParameterSet*>(&nok), static_cast<CenturionParameterSet*>(&mul)}) {
        const bool isMul = model == &mul;
        SCOPED_TRACE(isMul ? "mul" : "nok");
        QByteArray expected = isMul ? kDefaultMul : kDefaultNok;
        // For "input 8 NC" the four bytes at offset 60 are overwritten, and the rest of the
        // default record stays as it is.
        expected.replace(c.offset, int(hex(c.bytes).size()), hex(c.bytes));

        c.change(*model);
        EXPECT_EQ(model->settingsFile().record(frequency.text()).toHex(' '), expected.toHex(' '));

        const QString file = path(isMul ? "layout.mul" : "layout.nok");
        writeFile(file, expected);
        // Resetting before the load means the values checked afterwards can only have come from
        // the file.
        model->resetToDefaults();
        ASSERT_TRUE(loadSettingsShown(*model, file, frequency, ui));
        EXPECT_EQ(model->settingsFile().record(frequency.text()).toHex(' '), expected.toHex(' '));
    }
    EXPECT_TRUE(ui.messages.isEmpty());
}

void setField(MaskedField& field, const char* text) {
    field.setText(QString::fromLatin1(text));
}

// The input slots are four bytes each from offset 32, so input n sits at 32 + 4 * (n - 1): 32 for
// input 1, 48 for input 5, 60 for input 8. "system left incomplete" shows that an incomplete entry
// still fills its whole four-byte slot.
INSTANTIATE_TEST_SUITE_P(
    Fields, CenturionRecordLayout,
    ::testing::Values(
        LayoutCase{"system", [](CenturionParameterSet& m) { setField(m.systemNumber, "511"); }, 0,
                   "03 35 31 31"},
        LayoutCase{"system left incomplete",
                   [](CenturionParameterSet& m) { setField(m.systemNumber, "1"); }, 0,
                   "03 31 20 20"},
        LayoutCase{"transmitter",
                   [](CenturionParameterSet& m) { setField(m.transmitterNumber, "255"); }, 4,
                   "03 32 35 35"},
        LayoutCase{"codes", [](CenturionParameterSet& m) { setField(m.codesPerTelegram, "30"); }, 8,
                   "02 33 30"},
        LayoutCase{"test repetitions",
                   [](CenturionParameterSet& m) { setField(m.testRepeats, "9"); }, 11, "01 39 00"},
        LayoutCase{"alarm repetitions",
                   [](CenturionParameterSet& m) { setField(m.alarmRepeats, "15"); }, 14,
                   "02 31 35"},
        LayoutCase{"test period",
                   [](CenturionParameterSet& m) { setField(m.testPeriodMinutes, "255"); }, 17,
                   "03 32 35 35"},
        LayoutCase{"alarm interval",
                   [](CenturionParameterSet& m) { setField(m.alarmRepeatInterval, "99"); }, 21,
                   "02 39 39"},
        LayoutCase{"power hours",
                   [](CenturionParameterSet& m) { setField(m.mainsFailureDelayHours, "9"); }, 24,
                   "01 39 00"},
        LayoutCase{"power quarters",
                   [](CenturionParameterSet& m) { setField(m.mainsFailureDelayQuarters, "3"); }, 27,
                   "01 33"},
        LayoutCase{"power alarm box",
                   [](CenturionParameterSet& m) { m.reportMainsFailure = false; }, 29, "00"},
        LayoutCase{"retransmitters box", [](CenturionParameterSet& m) { m.retransmitters = false; },
                   30, "00"},
        LayoutCase{"input 1 NC", [](CenturionParameterSet& m) { m.inputNormallyOpen[0] = 0; }, 32,
                   "00 00 00 00"},
        LayoutCase{"input 8 NC", [](CenturionParameterSet& m) { m.inputNormallyOpen[7] = 0; }, 60,
                   "00 00 00 00"},
        LayoutCase{"input 5 without a choice",
                   [](CenturionParameterSet& m) { m.inputNormallyOpen[4] = -1; }, 48,
                   "FF FF FF FF"}));

// The ".nok" record stays equal to the default even though the frequency has changed, so only
// ".mul" stores it. Loading ".mul" then restores the transmitter from the file but leaves the
// frequency field as typed.
TEST_F(CenturionFile, TheFrequencyIsWrittenToMulOnlyAndNeverRead) {
    frequency.setText(QStringLiteral("160.1250"));
    EXPECT_EQ(nok.settingsFile().record(frequency.text()), kDefaultNok);
    ASSERT_TRUE(saveSettingsShown(mul, path("a.mul"), frequency, ui));
    EXPECT_EQ(readFile(path("a.mul")).mid(MulFileRecord::kFrequency),
              hex("08 31 36 30 2E 31 32 35 30 00 00 00"));

    frequency.setText(QStringLiteral("170.0000"));
    mul.transmitterNumber.setText(QStringLiteral("077"));
    ASSERT_TRUE(loadSettingsShown(mul, path("a.mul"), frequency, ui));
    EXPECT_EQ(mul.transmitterNumber.text(), "001");
    EXPECT_EQ(frequency.text(), "170.0000");
}

// Every boolean starts false, so only the load can turn it on; a stored byte of 2 must count as
// checked.
TEST_F(CenturionFile, BooleanBytesHoldingTwoLoadChecked) {
    QByteArray record = kDefaultNok;
    record[NokFileRecord::kPowerAlarm] = 2;
    record[NokFileRecord::kRetransmitters] = 2;
    writeFile(path("a.nok"), record);
    writeFile(path("a.mul"), record);
    nok.reportMainsFailure = false;
    nok.retransmitters = false;
    mul.reportMainsFailure = false;
    mul.retransmitters = false;
    ASSERT_TRUE(loadSettingsShown(nok, path("a.nok"), frequency, ui));
    ASSERT_TRUE(loadSettingsShown(mul, path("a.mul"), frequency, ui));
    EXPECT_TRUE(nok.reportMainsFailure);
    EXPECT_TRUE(nok.retransmitters);
    EXPECT_TRUE(mul.reportMainsFailure);
    EXPECT_TRUE(mul.retransmitters);
}

// The loop stores each value little-endian, so 7 becomes 07 00 00 00. As the expected list shows,
// any positive value loads as 1, any negative one as -1 and zero as 0, including the int32
// extremes.
TEST_F(CenturionFile, DamagedChoiceIndexesAreShownAsARadioGroupTakesThem) {
    QByteArray record = kDefaultNok;
    const std::int32_t stored[8] = {2, 7, -1, -5, 0, 1, INT32_MIN, INT32_MAX};
    for (int i = 0; i < 8; ++i)
        for (int b = 0; b < 4; ++b)
            record[NokFileRecord::kInputs + 4 * i + b] = char((stored[i] >> (8 * b)) & 0xFF);
    writeFile(path("a.nok"), record);
    ASSERT_TRUE(loadSettingsShown(nok, path("a.nok"), frequency, ui));
    const int shown[8] = {1, 1, -1, -1, 0, 1, -1, 1};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(nok.inputNormallyOpen[size_t(i)].get(), shown[i]) << "input " << i + 1;
}

// 999 and 7 are loaded as stored, with no message, because loading does not run the checks made
// when a field is left.
TEST_F(CenturionFile, ValuesLoadWithoutTheLeaveChecks) {
    QByteArray record = kDefaultNok;
    record.replace(NokFileRecord::kTransmitter, 4, hex("03 39 39 39"));
    record.replace(NokFileRecord::kPowerQuarters, 2, hex("01 37"));
    writeFile(path("a.nok"), record);
    ASSERT_TRUE(loadSettingsShown(nok, path("a.nok"), frequency, ui));
    EXPECT_EQ(nok.transmitterNumber.text(), "999");
    EXPECT_EQ(nok.mainsFailureDelayQuarters.text(), "7");
    EXPECT_TRUE(ui.messages.isEmpty());
}

// A 63-byte file is one byte short of the ".nok" layout. Every failed load must leave the model,
// the messages and the caption unchanged. clearLogs runs after setting the caption, so "before" is
// the only state to compare against.
TEST_F(CenturionFile, AFileThatCannotBeReadOrIsShortLoadsNothing) {
    writeFile(path("short.nok"), kDefaultNok.left(63));
    writeFile(path("short.mul"), kDefaultMul.left(63));
    writeFile(path("empty.nok"), {});
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.nok"));
    nok.systemNumber.setText(QStringLiteral("300"));
    mul.systemNumber.setText(QStringLiteral("300"));
    ui.setWindowCaption(QStringLiteral("before"));
    ui.clearLogs();
    for (const char* name : {"short.nok", "empty.nok", "folder.nok", "missing.nok"})
        EXPECT_FALSE(loadSettingsShown(nok, path(name), frequency, ui)) << name;
    EXPECT_FALSE(loadSettingsShown(mul, path("short.mul"), frequency, ui));
    EXPECT_EQ(nok.systemNumber.text(), "300");
    EXPECT_EQ(mul.systemNumber.text(), "300");
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(ui.caption, "before");
}

// 64 bytes cover every panel value, so a ".mul" file without its frequency tail still loads fully.
// retransmitters starts false so that the load has to set it.
TEST_F(CenturionFile, A64ByteMulLoadsLikeAWholeOne) {
    mul.retransmitters = false;
    writeFile(path("short.mul"), kDefaultMul.left(64));
    ASSERT_TRUE(loadSettingsShown(mul, path("short.mul"), frequency, ui));
    EXPECT_TRUE(mul.retransmitters);
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(ui.caption, captionWithFile(path("short.mul")));
}

// Saving ".nok" over a 200-byte file replaces only the first 64 bytes and keeps the tail. Saving
// ".mul" over a 64-byte file leaves exactly the full record.
TEST_F(CenturionFile, SavingOverAnOldFile) {
    QByteArray old(200, '\0');
    for (int i = 0; i < old.size(); ++i)
        old[i] = char(i);
    writeFile(path("long.nok"), old);
    ASSERT_TRUE(saveSettingsShown(nok, path("long.nok"), frequency, ui));
    const QByteArray now = readFile(path("long.nok"));
    EXPECT_EQ(now.left(64), kDefaultNok);
    EXPECT_EQ(now.mid(64), old.mid(64));

    writeFile(path("old.mul"), old.left(64));
    ASSERT_TRUE(saveSettingsShown(mul, path("old.mul"), frequency, ui));
    EXPECT_EQ(readFile(path("old.mul")), kDefaultMul);
}

TEST_F(CenturionFile, AFileThatCannotBeCreatedIsReportedAndTheCaptionStays) {
    ui.setWindowCaption(QStringLiteral("before"));
    // On Unix, /dev/null is not a directory, so the file can't be created there.
    EXPECT_FALSE(saveSettingsShown(nok, "/dev/null/nowy.nok", frequency, ui));
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(
        ui.messages[0].startsWith("Nie można zapisać ustawień w pliku: /dev/null/nowy.nok\r\n"));
    // Text must follow the prefix, path and line break, so the message holds a reason and not just
    // the path.
    EXPECT_GT(ui.messages[0].size(),
              QString("Nie można zapisać ustawień w pliku: /dev/null/nowy.nok\r\n").size());
    EXPECT_EQ(ui.caption, "before");
}

#ifdef Q_OS_UNIX // a file size limit (setrlimit) makes the write fail after opening
// Here the file opens and the caption is set before the write fails, unlike the case where the
// file can't be created.
TEST_F(CenturionFile, AWriteFailingAfterTheFileOpenedNamesItAndKeepsTheOldFile) {
    const QByteArray old(100, 'x');
    writeFile(path("full.nok"), old);
    // Files may grow to 50 bytes only; the write then fails instead of raising a signal.
    rlimit saved{};
    // If the file size limit is exceeded, the system raises SIGXFSZ, which ends the process by
    // default. Ignoring it makes the write fail with an error instead.
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit limited = saved;
    limited.rlim_cur = 50;
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const bool ok = saveSettingsShown(nok, path("full.nok"), frequency, ui);
    // The limit and the handler are restored before any assertion, so a failing check that returns
    // early can't leave them in force for later tests.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(ok);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].startsWith("Nie można zapisać ustawień w pliku: "));
    EXPECT_EQ(ui.caption, captionWithFile(path("full.nok")));
    // The caption names the file before the failure is told.
    ASSERT_EQ(ui.events.size(), 2);
    EXPECT_EQ(ui.events[0], "caption: " + captionWithFile(path("full.nok")));
    EXPECT_TRUE(ui.events[1].startsWith("message: Nie można zapisać ustawień w pliku: "));
    // The old contents survive, and no other file is left behind in the directory.
    EXPECT_EQ(readFile(path("full.nok")), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"full.nok"});
}
#endif

} // namespace
