/*
 * Checks the fixed-size settings record that saveSettingsShown writes and loadSettingsShown reads
 * for a MilcolDParameterSet panel and its frequency field. Each test gets a fixture with a
 * temporary directory, a RecordingSurface that logs captions and messages, the panel model built
 * on that surface, and a frequency MaskedField. Tests compare whole records with
 * kDefaultVisRecord, patch single slots at known offsets, or compare snapshot() lists before and
 * after a save and load. Shorter records stand for earlier file versions: they must load with a
 * notice, reset the frequency to 155.3000 and become a full kSize record on the next save.
 */
#include "systems/milcol_d/visfile.h"

#include "app/settingsfileshown.h"
#include "radio/frequency.h"
#include "recordingsurface.h"
#include "shownchecks.h"
#include "systems/common/settingsfile.h"
#include "systems/milcol_d/milcold.h"
#include "testfiles.h"
#include "ui/caption.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace nz330;

namespace {

// The default panel with the default frequency.
const QByteArray kDefaultVisRecord = QByteArray::fromHex("03303031" // systemNumber "001"
                                                         "03202031" // transmitterNumber "  1"
                                                         "023135"   // codesPerTelegram "15"
                                                         "0133"     // testRepeats
                                                         "0134"     // alarmRepeats
                                                         "023132"   // testPeriodHours
                                                         "0130"     // testPeriodQuarters
                                                         "023130"   // alarmRepeatInterval
                                                         "0132"     // mainsFailureDelayHours
                                                         "0130"     // mainsFailureDelayQuarters
                                                         "010101"   // the three boxes
                                                         "0000"     // gap
                                                         "00000000000000000000000000000000"
                                                         "000000000000000000000000"
                                                         "01000000" // input 8 NO
                                                         "01000000010000000100000001000000"
                                                         "01000000010000000100000001000000"
                                                         "0131013201330134013501360137"
                                                         "0138" // alarm codes 1..8
                                                         "0143" // lowBatteryCode
                                                         "0141" // mainsFailureCode
                                                         "0146" // testCode
                                                         "0131013201330134013501360137"
                                                         "0138" // restore codes 1..8
                                                         "0144" // batteryRestoreCode
                                                         "0142" // mainsRestoreCode
                                                         "083135352E3330303000"); // frequency

// Every TEST_F gets a fresh fixture, so the temporary directory and the files written into it
// never carry over between tests. model is declared after ui so that ui already exists when model
// is constructed from it.
class VisFile : public ::testing::Test {
protected:
    // The default name is the one the save message in DefaultPanelRecordIsByteExact quotes; the
    // file goes away with the fixture's temporary directory.
    QString path(const QString& name = QStringLiteral("ustawienia.vis")) const {
        return dir.filePath(name);
    }
    /// A panel unlike the defaults in every value.
    void fillNonDefault() {
        // These ten texts go to the first ten entries of fields() in order; snapshot and
        // ShortFilesOfEarlierVersions treat those ten entries as the number values.
        const char* numbers[] = {"200", "123", "07", "5", "6", "33", "2", "45", "7", "3"};
        for (int i = 0; i < 10; ++i)
            model.fields()[size_t(i)]->setText(QString::fromLatin1(numbers[i]));
        model.reportMainsFailure = false;
        model.reportLowBattery = false;
        model.alarmRestartsTestPeriod = false;
        const QString codes = QStringLiteral("9ABCDEF0");
        for (int i = 0; i < 8; ++i) {
            // i % 2 makes indices 1, 3, 5 and 7 normally open; restore reporting is 1 only for
            // indices 0 to 3.
            model.inputNormallyOpen[size_t(i)] = i % 2;
            model.reportInputRestore[size_t(i)] = i < 4 ? 1 : 0;
            // Alarm code i takes character i of codes and restore code i takes character 7 - i, so
            // for i = 0 the alarm code is "9" and the restore code is "0"; the two sets are mirror
            // images.
            model.alarmCodes[size_t(i)].setText(codes.mid(i, 1));
            model.restoreCodes[size_t(i)].setText(codes.mid(7 - i, 1));
        }
        model.testCode.setText("1");
        model.mainsFailureCode.setText("2");
        model.mainsRestoreCode.setText("3");
        model.lowBatteryCode.setText("4");
        model.batteryRestoreCode.setText("5");
        frequency.setText("169.1250");
    }
    /// Every value of the panel and the frequency field as one comparable list.
    QStringList snapshot() {
        QStringList values;
        for (const MaskedField* f : model.fields())
            values << f->displayText();
        values << QString::number(model.reportMainsFailure)
               << QString::number(model.reportLowBattery)
               << QString::number(model.alarmRestartsTestPeriod);
        // Each input gives one two-character entry, for example "10" for normally open without
        // restore reporting.
        for (int i = 0; i < 8; ++i)
            values << QString::number(model.inputNormallyOpen[size_t(i)]) +
                          QString::number(model.reportInputRestore[size_t(i)]);
        // The frequency is always the last element, which ShortFilesOfEarlierVersions relies on
        // when it replaces expected.last().
        values << frequency.displayText();
        return values;
    }

    QTemporaryDir dir;
    RecordingSurface ui;
    ShownChecks<MilcolDParameterSet> model{ui};
    // Built with the same name, mask, width 8 and default as the frequency fields the tests create
    // for loading, so a loaded field and this one behave alike.
    MaskedField frequency{QStringLiteral("frequency"), kFrequencyMask, 8, kDefaultFrequency};
};

TEST_F(VisFile, DefaultPanelRecordIsByteExact) {
    // Checks the literal itself first; if kSize changes, the expected bytes must change too before
    // the comparison below means anything.
    ASSERT_EQ(kDefaultVisRecord.size(), VisFileRecord::kSize);
    ASSERT_TRUE(saveSettingsShown(model, path(), frequency, ui));
    // Comparing space-separated hex strings makes a failure print the record byte by byte instead
    // of as raw binary.
    EXPECT_EQ(readFile(path()).toHex(' '), kDefaultVisRecord.toHex(' '));
    EXPECT_EQ(ui.caption, captionWithFile(path()));
    // A successful save logs exactly one information message, which names the file by its base
    // name only.
    ASSERT_EQ(ui.messageLog.size(), 1);
    EXPECT_EQ(ui.messageLog[0].kind, RecordingSurface::Kind::Information);
    EXPECT_EQ(ui.messages[0], "Zapisano ustawienia w pliku: ustawienia.vis");
}

TEST_F(VisFile, EveryFieldHasItsSlot) {
    // Each case changes one value of a freshly reset panel and gives the offset and bytes that
    // must replace that part of the default record; every other byte must stay as in
    // kDefaultVisRecord.
    const struct {
        const char* what;
        std::function<void(MilcolDParameterSet&)> set;
        int offset;
        const char* bytes;
    } cases[] = {
        {"system number", [](MilcolDParameterSet& m) { m.systemNumber.setText("255"); }, 0,
         "03323535"},
        {"transmitter 010", [](MilcolDParameterSet& m) { m.transmitterNumber.setText("010"); }, 4,
         "03203120"},
        {"transmitter 000", [](MilcolDParameterSet& m) { m.transmitterNumber.setText("000"); }, 4,
         "03202020"},
        {"transmitter 707", [](MilcolDParameterSet& m) { m.transmitterNumber.setText("707"); }, 4,
         "03372037"},
        {"codes per telegram", [](MilcolDParameterSet& m) { m.codesPerTelegram.setText("09"); }, 8,
         "023039"},
        {"incomplete count", [](MilcolDParameterSet& m) { m.codesPerTelegram.setText("1"); }, 8,
         "023120"},
        {"alarm period", [](MilcolDParameterSet& m) { m.alarmRepeatInterval.setText("99"); }, 20,
         "023939"},
        {"mains quarters", [](MilcolDParameterSet& m) { m.mainsFailureDelayQuarters.setText("3"); },
         25, "0133"},
        {"mains box", [](MilcolDParameterSet& m) { m.reportMainsFailure = false; }, 27, "00"},
        {"battery box", [](MilcolDParameterSet& m) { m.reportLowBattery = false; }, 28, "00"},
        {"alarm resets test", [](MilcolDParameterSet& m) { m.alarmRestartsTestPeriod = false; }, 29,
         "00"},
        {"input 2 NO", [](MilcolDParameterSet& m) { m.inputNormallyOpen[1] = 1; }, 36, "01000000"},
        {"input 8 B", [](MilcolDParameterSet& m) { m.reportInputRestore[7] = 0; }, 92, "00000000"},
        {"alarm code 3", [](MilcolDParameterSet& m) { m.alarmCodes[2].setText("e"); }, 100, "0145"},
        {"battery code", [](MilcolDParameterSet& m) { m.lowBatteryCode.setText("0"); }, 112,
         "0130"},
        {"mains code", [](MilcolDParameterSet& m) { m.mainsFailureCode.setText("9"); }, 114,
         "0139"},
        {"test code", [](MilcolDParameterSet& m) { m.testCode.setText("G"); }, 116, "0147"},
        {"restore code 1", [](MilcolDParameterSet& m) { m.restoreCodes[0].setText("A"); }, 118,
         "0141"},
        {"restore code 8", [](MilcolDParameterSet& m) { m.restoreCodes[7].setText("B"); }, 132,
         "0142"},
        {"battery restore", [](MilcolDParameterSet& m) { m.batteryRestoreCode.setText("7"); }, 134,
         "0137"},
        {"mains restore", [](MilcolDParameterSet& m) { m.mainsRestoreCode.setText("6"); }, 136,
         "0136"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Cases share the fixture model, so the reset keeps one case's change from leaking into
        // the next.
        model.resetToDefaults();
        c.set(model);
        const QByteArray expected = QByteArray::fromHex(c.bytes);
        QByteArray record = kDefaultVisRecord;
        // The replacement has the same length as the slot, so the record stays at kSize and any
        // other difference means the value reached a wrong slot.
        record.replace(c.offset, expected.size(), expected);
        // record() gets the frequency text directly, so this checks the panel slots without going
        // through saveSettingsShown or the file.
        EXPECT_EQ(model.settingsFile().record(QStringLiteral("155.3000")).toHex(' '),
                  record.toHex(' '));

        // Loaded back, the slot gives the same panel.
        writeFile(path(), record);
        // A fresh panel and frequency field per case make sure the values come only from the file;
        // encoding them again must give the same bytes.
        ShownChecks<MilcolDParameterSet> loaded(ui);
        MaskedField loadedFx(QStringLiteral("frequency"), kFrequencyMask, 8, kDefaultFrequency);
        ASSERT_TRUE(loadSettingsShown(loaded, path(), loadedFx, ui));
        EXPECT_EQ(loaded.settingsFile().record(QStringLiteral("155.3000")).toHex(' '),
                  record.toHex(' '));
    }
    // No case made loading report anything to the surface, including the transmitter number 000
    // and the one-digit count "1".
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(VisFile, SaveLoadRoundTrip) {
    fillNonDefault();
    const QStringList saved = snapshot();
    ASSERT_TRUE(saveSettingsShown(model, path(), frequency, ui));
    // The size is kSize for a non-default panel as well, so the record length does not depend on
    // the values.
    EXPECT_EQ(readFile(path()).size(), VisFileRecord::kSize);

    // The panel and frequency are reset first so that a load that changed nothing would fail the
    // snapshot comparison; clearLogs drops the save's message and caption so only the load's
    // output is checked.
    model.resetToDefaults();
    frequency.setText(kDefaultFrequency);
    ui.clearLogs();
    ASSERT_TRUE(loadSettingsShown(model, path(), frequency, ui));
    EXPECT_EQ(snapshot(), saved);
    EXPECT_TRUE(ui.messages.isEmpty());
    // Loading sets the caption once, to the loaded file.
    EXPECT_EQ(ui.captionLog, QStringList{captionWithFile(path())});
}

TEST_F(VisFile, ShortFilesOfEarlierVersions) {
    fillNonDefault();
    const QByteArray full = model.settingsFile().record(frequency.text());
    const QStringList nonDefault = snapshot();
    // Each size is a prefix of the same non-default record: kEarlierSize, 40 bytes, which ends
    // right after input 2, and an empty file.
    for (const int size : {VisFileRecord::kEarlierSize, 40, 0}) {
        SCOPED_TRACE(size);
        writeFile(path(), full.left(size));
        model.resetToDefaults();
        // 170.0000 is neither the default nor the saved value, so reading 155.3000 afterwards
        // shows that a short file resets the frequency instead of leaving the field's text.
        frequency.setText("170.0000");
        ui.clearLogs();
        ASSERT_TRUE(loadSettingsShown(model, path(), frequency, ui));
        // Every short size, the empty file included, gives only the earlier-version notice.
        EXPECT_EQ(ui.messages, QStringList{earlierVersionMessage()});
        EXPECT_EQ(frequency.text(), "155.3000");
        const QStringList loaded = snapshot();

        // Saving makes it a whole record.
        ASSERT_TRUE(saveSettingsShown(model, path(), frequency, ui));
        // Saving after a short load always writes the full kSize record.
        EXPECT_EQ(readFile(path()).size(), VisFileRecord::kSize);

        // A kEarlierSize file holds every panel value but no frequency, so the snapshot matches
        // except its last element, which falls back to 155.3000.
        if (size == VisFileRecord::kEarlierSize) { // every panel value
            QStringList expected = nonDefault;
            expected.last() = "155.3000";
            EXPECT_EQ(loaded, expected);
        } else if (size == 40) { // the numbers, the boxes and inputs 1 and 2; the rest empty
            // Inputs start at offset 32, so 40 bytes hold inputs 1 and 2; with fillNonDefault only
            // index 1 is normally open. The restore slots start beyond byte 40 and read 0, and
            // each code field is left as a single space.
            EXPECT_EQ(loaded.mid(0, 10), nonDefault.mid(0, 10));
            for (int i = 0; i < 8; ++i) {
                EXPECT_EQ(model.inputNormallyOpen[size_t(i)].get(), i == 1 ? 1 : 0);
                EXPECT_EQ(model.reportInputRestore[size_t(i)].get(), 0);
            }
            for (const MaskedField* code : model.codeFields())
                EXPECT_EQ(code->text(), " ") << code->name().toStdString();
        }
    }
}

TEST_F(VisFile, AnEmptyFileEmptiesEveryTextButTheFrequency) {
    writeFile(path(), QByteArray());
    ASSERT_TRUE(loadSettingsShown(model, path(), frequency, ui));
    EXPECT_EQ(ui.messages, QStringList{earlierVersionMessage()}); // no check complains
    for (const MaskedField* f : model.fields())
        EXPECT_EQ(f->text().trimmed(), QString()) << f->name().toStdString();
    // An empty transmitter number still displays as 000.
    EXPECT_EQ(model.transmitterNumber.displayText(), "000");
    EXPECT_FALSE(model.reportMainsFailure || model.reportLowBattery ||
                 model.alarmRestartsTestPeriod);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(model.inputNormallyOpen[size_t(i)] + model.reportInputRestore[size_t(i)], 0);
    EXPECT_EQ(frequency.text(), "155.3000");
}

TEST_F(VisFile, LoadRunsOnlyTheTransmitterNumbersCheck) {
    QByteArray record = kDefaultVisRecord;
    // Each patched value below is kept exactly as written and loading shows no message, so load
    // runs no check for these fields.
    record.replace(VisFileRecord::kFields.systemNumber.offset, 4, QByteArray::fromHex("03393939"));
    record.replace(VisFileRecord::kFields.codesPerTelegram.offset, 3,
                   QByteArray::fromHex("023939"));
    record.replace(VisFileRecord::kFields.testPeriodQuarters.offset, 2,
                   QByteArray::fromHex("0137"));
    record.replace(VisFileRecord::kTestCode, 2, QByteArray::fromHex("015A"));   // "Z"
    record.replace(VisFileRecord::kAlarmCodes, 2, QByteArray::fromHex("0000")); // empty
    writeFile(path(), record);
    ASSERT_TRUE(loadSettingsShown(model, path(), frequency, ui));
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(model.systemNumber.text(), "999");
    EXPECT_EQ(model.codesPerTelegram.text(), "99");
    EXPECT_EQ(model.testPeriodQuarters.text(), "7");
    EXPECT_EQ(model.testCode.text(), "Z");
    // An empty alarm code slot loads as a single space, as in a short file.
    EXPECT_EQ(model.alarmCodes[0].text(), " ");

    // 181 contains the digit 8, which is not octal: loading shows the octal-range message and the
    // transmitter number then displays as 000.
    record.replace(VisFileRecord::kFields.transmitterNumber.offset, 4,
                   QByteArray::fromHex("03313831")); // "181"
    writeFile(path(), record);
    ASSERT_TRUE(loadSettingsShown(model, path(), frequency, ui));
    EXPECT_EQ(ui.messages, QStringList{"Wartość oktalna 000-777"});
    EXPECT_EQ(model.transmitterNumber.displayText(), "000");
}

TEST_F(VisFile, DamagedValuesAreShownAsTheyWillBeSent) {
    QByteArray record = kDefaultVisRecord;
    // A box slot holding 0x7F loads as set.
    record[VisFileRecord::kBatteryReported] = char(0x7F);
    record[VisFileRecord::kPowerReported] = 0;
    // Input 1 holding 07000000 loads as normally open, but input 8 holding FDFFFFFF loads as not,
    // so the slot is not read as a plain nonzero test.
    record.replace(VisFileRecord::kInputs, 4, QByteArray::fromHex("07000000"));
    record.replace(VisFileRecord::kInputs + 28, 4, QByteArray::fromHex("FDFFFFFF"));
    // Restore slots for inputs 3 and 4: 00000100 loads as 1 and FFFFFFFF loads as 0.
    record.replace(VisFileRecord::kRestores + 8, 4, QByteArray::fromHex("00000100"));
    record.replace(VisFileRecord::kRestores + 12, 4, QByteArray::fromHex("FFFFFFFF"));
    writeFile(path(), record);
    ASSERT_TRUE(loadSettingsShown(model, path(), frequency, ui));
    EXPECT_TRUE(model.reportLowBattery);
    EXPECT_FALSE(model.reportMainsFailure);
    EXPECT_EQ(model.inputNormallyOpen[0].get(), 1);
    EXPECT_EQ(model.inputNormallyOpen[7].get(), 0);
    EXPECT_EQ(model.reportInputRestore[2].get(), 1);
    EXPECT_EQ(model.reportInputRestore[3].get(), 0);
    // What the panel shows is what goes out and what is saved back.
    const Packet b = model.packet1Values();
    EXPECT_EQ(b[0], 0x01);
    EXPECT_EQ(b[1], 0xF7);
    const QByteArray saved = model.settingsFile().record(frequency.text());
    // Saving again writes 01000000 and 00000000 in place of the damaged words for input 1 and
    // restore 4.
    EXPECT_EQ(saved.mid(VisFileRecord::kInputs, 4), QByteArray::fromHex("01000000"));
    EXPECT_EQ(saved.mid(VisFileRecord::kRestores + 12, 4), QByteArray::fromHex("00000000"));
}

} // namespace
