/*
 * Tests for saving and loading LarsOctal panel settings in the .okt file format: the byte-exact
 * default record, blanks stored for zeros, round trips, whole, short and damaged files, upgrading
 * an earlier-version file, the order of load messages, and damaged choice indexes. The fixture
 * holds a temporary directory, a RecordingSurface, a ShownChecks-wrapped LarsOctalParameterSet and
 * a separate frequency field. saveSettingsShown and loadSettingsShown write and read that field
 * together with the panel. Loads read into either the fixture's model or a freshly built one, then
 * compare shown texts, packets, messages and the window caption.
 */
#include "systems/lars_octal/larsoctal.h"

#include "app/settingsfileshown.h"
#include "radio/frequency.h"
#include "recordingsurface.h"
#include "shownchecks.h"
#include "systems/common/settingsfile.h"
#include "systems/lars_octal/larsoctal.h"
#include "testfiles.h"
#include "ui/caption.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace nz330;

namespace {

// The default panel with the default frequency: zeros of the 0-showing fields as blanks.
const QByteArray kDefaultOktRecord =
    QByteArray::fromHex("0120"     // system 0
                        "0141"     // group A
                        "03202031" // transmitter 001
                        "0138"     // 8 codes
                        "0132"     // 2 test repetitions
                        "0135"     // 5 alarm repetitions
                        "023132"   // 12 h
                        "0120"     // 0 q
                        "023120"   // 10 s
                        "013200"   // 2 h
                        "0120"     // 0 q
                        "01"       // power failure reported
                        "01"       // alarm restarts the test period
                        "000000"   // gap
                        "00000000000000000000000000000000000000000000000000000000"
                        "01000000" // inputs 1..7 NC, 8 NO
                        "0100000001000000010000000100000001000000010000000100000001000000"
                        "083135352E3330303000"
                        "0000");

// The fixture members are built in declaration order, so ui exists before model is bound to it,
// and the temporary directory is removed together with the files written into it.
class OktFile : public ::testing::Test {
protected:
    // Every test file lives in the fixture's temporary directory under the name the save message
    // quotes.
    QString path(const QString& name = QStringLiteral("ustawienia.okt")) const {
        return dir.filePath(name);
    }
    /// A panel unlike the defaults in every value.
    void fillNonDefault() {
        model.systemNumber.setDisplayText("2");
        model.groupLetter.setDisplayText("K");
        model.transmitterNumber.setDisplayText("605");
        model.codesPerTelegram.setDisplayText("3");
        model.testRepeats.setDisplayText("7");
        model.alarmRepeats.setDisplayText("1");
        model.testPeriodHours.setDisplayText("05");
        model.testPeriodQuarters.setDisplayText("2");
        model.alarmRepeatInterval.setDisplayText("45");
        model.mainsFailureDelayHours.setDisplayText("9");
        model.mainsFailureDelayQuarters.setDisplayText("3");
        model.reportMainsFailure = false;
        model.alarmRestartsTestPeriod = false;
        for (size_t i = 0; i < 8; ++i) {
            model.inputNormallyOpen[i] = int(i % 2);
            model.reportInputRestore[i] = i < 4 ? 1 : 0;
        }
        frequency.setText("169.1250");
    }
    /// Every value of the panel and the frequency field as one comparable list.
    QStringList snapshot() const {
        QStringList values;
        for (const MaskedField* f : model.fields())
            values << f->displayText();
        values << QString::number(model.reportMainsFailure)
               << QString::number(model.alarmRestartsTestPeriod);
        for (size_t i = 0; i < 8; ++i)
            values << QString::number(model.inputNormallyOpen[i]) +
                          QString::number(model.reportInputRestore[i]);
        values << frequency.displayText();
        return values;
    }

    QTemporaryDir dir;
    RecordingSurface ui;
    ShownChecks<LarsOctalParameterSet> model{ui};
    // Created with the default frequency, the value a load falls back to.
    MaskedField frequency{QStringLiteral("frequency"), kFrequencyMask, 8, kDefaultFrequency};
};

// The record length must equal kOktFile.size before the save, and a successful save must also set
// the caption and show exactly one information message.
TEST_F(OktFile, DefaultPanelIsSavedByteForByte) {
    ASSERT_EQ(kDefaultOktRecord.size(), kOktFile.size);
    ASSERT_TRUE(saveSettingsShown(model, path(), frequency, ui));
    EXPECT_EQ(readFile(path()).toHex(), kDefaultOktRecord.toHex());
    EXPECT_EQ(ui.caption, captionWithFile(path()));
    ASSERT_EQ(ui.messageLog.size(), 1);
    EXPECT_EQ(ui.messageLog[0].kind, RecordingSurface::Kind::Information);
    EXPECT_EQ(ui.messages[0], "Zapisano ustawienia w pliku: ustawienia.okt");
}

// Each case sets a shown value, builds the record and compares the length byte and the stored
// characters at the field's offset; fields showing unfilled positions as "_" store their zeros as
// digits.
TEST_F(OktFile, ZerosOfFieldsShowingZerosAreStoredAsBlanks) {
    const struct {
        MaskedField* field;
        const char* shown;
        int offset;
        const char* stored; // length byte and characters, in hexadecimal
    } cases[] = {
        {&model.transmitterNumber, "001", kOktFile.fields.transmitterNumber.offset, "03202031"},
        {&model.transmitterNumber, "010", kOktFile.fields.transmitterNumber.offset, "03203120"},
        {&model.transmitterNumber, "100", kOktFile.fields.transmitterNumber.offset, "03312020"},
        {&model.transmitterNumber, "000", kOktFile.fields.transmitterNumber.offset, "03202020"},
        {&model.alarmRepeatInterval, "10", kOktFile.fields.alarmRepeatInterval.offset, "023120"},
        {&model.alarmRepeatInterval, "05", kOktFile.fields.alarmRepeatInterval.offset, "022035"},
        {&model.systemNumber, "0", kOktFile.fields.systemNumber.offset, "0120"},
        {&model.mainsFailureDelayQuarters, "0", kOktFile.fields.mainsFailureDelayQuarters.offset,
         "0120"},
        // The test hours show unfilled positions as "_": their zeros are digits.
        {&model.testPeriodHours, "00", kOktFile.fields.testPeriodHours.offset, "023030"},
        {&model.testPeriodHours, "05", kOktFile.fields.testPeriodHours.offset, "023035"},
        {&model.groupLetter, "P", kOktGroupSlot.offset, "0150"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field->name().toStdString() + " " + c.shown);
        c.field->setDisplayText(QString::fromUtf8(c.shown));
        const QByteArray stored = QByteArray::fromHex(c.stored);
        // The record is built in memory with the current frequency text, so the save bytes can be
        // checked without writing a file.
        const QByteArray record = model.settingsFile().record(frequency.text());
        EXPECT_EQ(record.mid(c.offset, stored.size()).toHex(), stored.toHex());

        // And a blank loads as the 0 it stood for.
        RecordingSurface otherUi;
        ShownChecks<LarsOctalParameterSet> other(otherUi);
        writeFile(path(), record);
        ASSERT_TRUE(loadSettingsShown(other, path(), frequency, otherUi));
        EXPECT_EQ(other.field(c.field->name())->displayText(), QString::fromUtf8(c.shown));
        EXPECT_EQ(other.packet(), model.packet());
    }
}

// The panel and frequency are reset before loading, so a matching snapshot can only come from the
// file; the load must raise no message and set the caption once.
TEST_F(OktFile, SaveLoadRoundTrip) {
    fillNonDefault();
    const QStringList saved = snapshot();
    const Packet packet = model.packet();
    ASSERT_TRUE(saveSettingsShown(model, path(), frequency, ui));
    EXPECT_EQ(readFile(path()).size(), kOktFile.size);

    model.resetToDefaults();
    frequency.setText(kDefaultFrequency);
    ui.clearLogs();
    ASSERT_TRUE(loadSettingsShown(model, path(), frequency, ui));
    EXPECT_EQ(snapshot(), saved);
    EXPECT_EQ(model.packet(), packet);
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(ui.captionLog, QStringList{captionWithFile(path())});
}

// Each row gives a file's bytes, the messages its load raises, the eleven fields as shown and the
// frequency afterwards.
TEST_F(OktFile, LoadsOfWholeShortAndDamagedFiles) {
    const QString warning = earlierVersionMessage();
    const QString group = "Wartość od A do P";
    const QString range = "Dopuszczalne wartości z zakresu 1-9";
    const struct {
        const char* name;
        QByteArray bytes;
        QStringList messages;
        QStringList shown; // the eleven fields as shown
        const char* frequency;
    } cases[] = {
        {"default file",
         kDefaultOktRecord,
         {},
         {"0", "A", "001", "8", "2", "5", "12", "0", "10", "2", "0"},
         "155.3000"},
        {"earlier version (96 bytes)",
         kDefaultOktRecord.left(96),
         {warning},
         {"0", "A", "001", "8", "2", "5", "12", "0", "10", "2", "0"},
         "155.3000"},
        {"empty file",
         QByteArray(),
         {warning, group, range, range, range},
         {"0", "A", "000", "8", "2", "4", "__", "0", "00", "0", "0"},
         "155.3000"},
        {"transmitter with 8 first",
         QByteArray(kDefaultOktRecord)
             .replace(kOktFile.fields.transmitterNumber.offset, 4, QByteArray::fromHex("03383120")),
         {"Wartość oktalna 000-777"},
         {"0", "A", "000", "8", "2", "5", "12", "0", "10", "2", "0"},
         "155.3000"},
        {"transmitter with 9 last",
         QByteArray(kDefaultOktRecord)
             .replace(kOktFile.fields.transmitterNumber.offset, 4, QByteArray::fromHex("03313139")),
         {"Wartość oktalna 000-777"},
         {"0", "A", "000", "8", "2", "5", "12", "0", "10", "2", "0"},
         "155.3000"},
        // Out of range where only leaving the field checks it: loaded as it stands.
        {"test hours 99",
         QByteArray(kDefaultOktRecord)
             .replace(kOktFile.fields.testPeriodHours.offset, 3, QByteArray::fromHex("023939")),
         {},
         {"0", "A", "001", "8", "2", "5", "99", "0", "10", "2", "0"},
         "155.3000"},
        // Texts that do not fit the mask leave their position unfilled.
        {"group '1', system 7, codes '*'",
         QByteArray(kDefaultOktRecord)
             .replace(kOktGroupSlot.offset, 2, QByteArray::fromHex("0131"))
             .replace(kOktFile.fields.systemNumber.offset, 2, QByteArray::fromHex("0137"))
             .replace(kOktFile.fields.codesPerTelegram.offset, 2, QByteArray::fromHex("012A")),
         {"Wpisz wartość z zakresu 0-3", group, range},
         {"0", "A", "001", "8", "2", "5", "12", "0", "10", "2", "0"},
         "155.3000"},
    };
    // Each row loads into a new model whose restore choices are first set to 0 and a frequency set
    // to 170.0000, so values the file supplies can be told apart from ones left unchanged.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingSurface loadUi;
        ShownChecks<LarsOctalParameterSet> loaded(loadUi);
        for (size_t i = 0; i < 8; ++i)
            loaded.reportInputRestore[i] = 0;
        frequency.setText("170.0000");
        writeFile(path(), c.bytes);
        ASSERT_TRUE(loadSettingsShown(loaded, path(), frequency, loadUi));
        EXPECT_EQ(loadUi.messages, c.messages);
        QStringList shown;
        for (const MaskedField* f : std::as_const(loaded).fields())
            shown << f->displayText();
        EXPECT_EQ(shown, c.shown);
        // Every row ends at 155.3000, even the empty file, so 170.0000 never survives a load.
        EXPECT_EQ(frequency.text(), QString::fromUtf8(c.frequency));
        EXPECT_EQ(loadUi.caption, captionWithFile(path()));
        // What the file does not hold is unchecked and choice 0.
        const bool whole = c.bytes.size() >= kOktFile.earlierSize;
        EXPECT_EQ(loaded.reportMainsFailure.get(), whole);
        EXPECT_EQ(loaded.inputNormallyOpen[7].get(), whole ? 1 : 0);
        EXPECT_EQ(loaded.reportInputRestore[0].get(), whole ? 1 : 0);
    }
}

// An earlier-version file holds the panel but not the frequency: loading warns once, keeps every
// panel value and reverts the frequency, and saving again writes the full size with the frequency
// at its offset.
TEST_F(OktFile, EarlierVersionIsUpgradedBySaving) {
    fillNonDefault();
    QStringList expected = snapshot();
    writeFile(path(), model.settingsFile().record(frequency.text()).left(kOktFile.earlierSize));
    model.resetToDefaults();
    ui.clearLogs();
    ASSERT_TRUE(loadSettingsShown(model, path(), frequency, ui));
    EXPECT_EQ(ui.messages, QStringList{earlierVersionMessage()});
    // The last snapshot entry is the frequency, which the short file does not hold.
    expected.last() = "155.3000";
    EXPECT_EQ(snapshot(), expected);

    ASSERT_TRUE(saveSettingsShown(model, path(), frequency, ui));
    const QByteArray upgraded = readFile(path());
    EXPECT_EQ(upgraded.size(), kOktFile.size);
    EXPECT_EQ(upgraded.mid(kOktFile.frequency), QByteArray::fromHex("083135352E33303030000000"));
}

// The order of events is checked as a whole: the version notice, then each refused field's message
// as it is loaded, then the caption last.
TEST_F(OktFile, ALoadShowsTheNoticeThenEachFieldsCheckAsItGoesInThenTheCaption) {
    // A file of the earlier version whose system number and group their change checks refuse.
    RecordBuffer record(kDefaultOktRecord.left(kOktFile.earlierSize));
    // The system number "5" and the group "Z" are written into the earlier-version record; the
    // load leaves the system number blank and turns the group into "P".
    record.putString(0, 1, QStringLiteral("5"));
    record.putString(2, 1, QStringLiteral("Z"));
    writeFile(path(), record.bytes());
    ui.clearLogs();
    ASSERT_TRUE(loadSettingsShown(model, path(), frequency, ui));
    EXPECT_EQ(
        ui.events,
        (QStringList{"message: " + earlierVersionMessage(), "message: Wpisz wartość z zakresu 0-3",
                     "message: Wartość od A do P", "caption: " + captionWithFile(path())}));
    EXPECT_EQ(model.systemNumber.text(), " ");
    EXPECT_EQ(model.groupLetter.text(), "P");
}

// Indexes 7 and 2 load as 1, while -1 and the smallest int load as 0; a flag byte of 0x80 loads as
// checked, and the packet bytes follow what the panel shows.
TEST_F(OktFile, DamagedChoiceIndexesShowWhatWillBeSent) {
    QByteArray record = kDefaultOktRecord;
    record.replace(kOktFile.inputs, 4, QByteArray::fromHex("07000000"));       // 7
    record.replace(kOktFile.inputs + 28, 4, QByteArray::fromHex("FFFFFFFF"));  // -1
    record.replace(kOktFile.restores + 8, 4, QByteArray::fromHex("00000080")); // min
    record.replace(kOktFile.restores + 12, 4, QByteArray::fromHex("02000000"));
    record[kOktFile.reportMainsFailure] = char(0x80);
    writeFile(path(), record);
    ASSERT_TRUE(loadSettingsShown(model, path(), frequency, ui));
    EXPECT_EQ(model.inputNormallyOpen[0].get(), 1);
    EXPECT_EQ(model.inputNormallyOpen[7].get(), 0);
    EXPECT_EQ(model.reportInputRestore[2].get(), 0);
    EXPECT_EQ(model.reportInputRestore[3].get(), 1);
    EXPECT_TRUE(model.reportMainsFailure);
    const Packet b = model.packetValues();
    EXPECT_EQ(b[0], 0x01);
    EXPECT_EQ(b[1], 0xFB);
    // Saved again, the file holds the indexes the panel shows.
    ASSERT_TRUE(saveSettingsShown(model, path(), frequency, ui));
    const QByteArray saved = readFile(path());
    EXPECT_EQ(saved.mid(kOktFile.inputs, 4).toHex(), "01000000");
    EXPECT_EQ(saved.mid(kOktFile.inputs + 28, 4).toHex(), "00000000");
    EXPECT_EQ(saved[kOktFile.reportMainsFailure], 1);
}

} // namespace
