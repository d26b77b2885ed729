#include "systems/milcol_d/visfile.h"

#include "radio/frequency.h"
#include "recordingsurface.h"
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
const QByteArray kDefaultVisRecord = QByteArray::fromHex("03303031" // Nr_sys_vis "001"
                                                      "03202031" // Nr_nad_vis "  1"
                                                      "023135"   // Licz_kod_vis "15"
                                                      "0133"     // Licz_test_vis
                                                      "0134"     // Licz_alarm_vis
                                                      "023132"   // Czash_test_vis
                                                      "0130"     // Czas_test_vis
                                                      "023130"   // Czas_alarm_vis
                                                      "0132"     // Czash_zasil_vis
                                                      "0130"     // Czas_zasil_vis
                                                      "010101"   // the three boxes
                                                      "0000"     // gap
                                                      "00000000000000000000000000000000"
                                                      "000000000000000000000000"
                                                      "01000000" // Wej8_vis NO
                                                      "01000000010000000100000001000000"
                                                      "01000000010000000100000001000000"
                                                      "0131013201330134013501360137"
                                                      "0138" // Kod1..Kod8
                                                      "0143" // Kod_niska_bat
                                                      "0141" // Kod_zanik_zas
                                                      "0146" // Kodt
                                                      "0131013201330134013501360137"
                                                      "0138"                   // Kodp1..Kodp8
                                                      "0144"                   // Kod_pow_niska_bat
                                                      "0142"                   // Kod_pow_zas
                                                      "083135352E3330303000"); // Fx

class VisFile : public ::testing::Test {
protected:
    QString path(const QString& name = QStringLiteral("ustawienia.vis")) const {
        return dir.filePath(name);
    }
    /// A panel unlike the defaults in every value.
    void fillNonDefault() {
        const char* numbers[] = {"200", "123", "07", "5", "6", "33", "2", "45", "7", "3"};
        for (int i = 0; i < 10; ++i)
            model.fields()[size_t(i)]->setText(QString::fromLatin1(numbers[i]));
        model.Zasil_akt = false;
        model.Bat_akt = false;
        model.Zero_alarm = false;
        const QString codes = QStringLiteral("9ABCDEF0");
        for (int i = 0; i < 8; ++i) {
            model.Wej_vis[size_t(i)] = i % 2;
            model.WejAB_vis[size_t(i)] = i < 4 ? 1 : 0;
            model.Kod[size_t(i)].setText(codes.mid(i, 1));
            model.Kodp[size_t(i)].setText(codes.mid(7 - i, 1));
        }
        model.Kodt.setText("1");
        model.Kod_zanik_zas.setText("2");
        model.Kod_pow_zas.setText("3");
        model.Kod_niska_bat.setText("4");
        model.Kod_pow_niska_bat.setText("5");
        Fx.setText("169.1250");
    }
    /// Every value of the panel and Fx as one comparable list.
    QStringList snapshot() {
        QStringList values;
        for (const MaskedField* f : model.fields())
            values << f->displayText();
        values << QString::number(model.Zasil_akt) << QString::number(model.Bat_akt)
               << QString::number(model.Zero_alarm);
        for (int i = 0; i < 8; ++i)
            values << QString::number(model.Wej_vis[size_t(i)]) +
                          QString::number(model.WejAB_vis[size_t(i)]);
        values << Fx.displayText();
        return values;
    }

    QTemporaryDir dir;
    RecordingSurface ui;
    MilcolDModel model{ui};
    MaskedField Fx{QStringLiteral("Fx"), kFrequencyMask, 8, kDefaultFrequency};
};

TEST_F(VisFile, DefaultPanelRecordIsByteExact) {
    ASSERT_EQ(kDefaultVisRecord.size(), VisFileRecord::kSize);
    ASSERT_TRUE(Zapis_vis(path(), model, Fx, ui));
    EXPECT_EQ(readFile(path()).toHex(' '), kDefaultVisRecord.toHex(' '));
    EXPECT_EQ(ui.caption, captionWithFile(path()));
    ASSERT_EQ(ui.messageLog.size(), 1);
    EXPECT_EQ(ui.messageLog[0].kind, RecordingSurface::Kind::Information);
    EXPECT_EQ(ui.messages[0], "Zapisano ustawienia w pliku: ustawienia.vis");
}

TEST_F(VisFile, EveryFieldHasItsSlot) {
    const struct {
        const char* what;
        std::function<void(MilcolDModel&)> set;
        int offset;
        const char* bytes;
    } cases[] = {
        {"system number", [](MilcolDModel& m) { m.Nr_sys_vis.setText("255"); }, 0, "03323535"},
        {"transmitter 010", [](MilcolDModel& m) { m.Nr_nad_vis.setText("010"); }, 4, "03203120"},
        {"transmitter 000", [](MilcolDModel& m) { m.Nr_nad_vis.setText("000"); }, 4, "03202020"},
        {"transmitter 707", [](MilcolDModel& m) { m.Nr_nad_vis.setText("707"); }, 4, "03372037"},
        {"codes per telegram", [](MilcolDModel& m) { m.Licz_kod_vis.setText("09"); }, 8, "023039"},
        {"incomplete count", [](MilcolDModel& m) { m.Licz_kod_vis.setText("1"); }, 8, "023120"},
        {"alarm period", [](MilcolDModel& m) { m.Czas_alarm_vis.setText("99"); }, 20, "023939"},
        {"mains quarters", [](MilcolDModel& m) { m.Czas_zasil_vis.setText("3"); }, 25, "0133"},
        {"mains box", [](MilcolDModel& m) { m.Zasil_akt = false; }, 27, "00"},
        {"battery box", [](MilcolDModel& m) { m.Bat_akt = false; }, 28, "00"},
        {"alarm resets test", [](MilcolDModel& m) { m.Zero_alarm = false; }, 29, "00"},
        {"input 2 NO", [](MilcolDModel& m) { m.Wej_vis[1] = 1; }, 36, "01000000"},
        {"input 8 B", [](MilcolDModel& m) { m.WejAB_vis[7] = 0; }, 92, "00000000"},
        {"alarm code 3", [](MilcolDModel& m) { m.Kod[2].setText("e"); }, 100, "0145"},
        {"battery code", [](MilcolDModel& m) { m.Kod_niska_bat.setText("0"); }, 112, "0130"},
        {"mains code", [](MilcolDModel& m) { m.Kod_zanik_zas.setText("9"); }, 114, "0139"},
        {"test code", [](MilcolDModel& m) { m.Kodt.setText("G"); }, 116, "0147"},
        {"restore code 1", [](MilcolDModel& m) { m.Kodp[0].setText("A"); }, 118, "0141"},
        {"restore code 8", [](MilcolDModel& m) { m.Kodp[7].setText("B"); }, 132, "0142"},
        {"battery restore", [](MilcolDModel& m) { m.Kod_pow_niska_bat.setText("7"); }, 134, "0137"},
        {"mains restore", [](MilcolDModel& m) { m.Kod_pow_zas.setText("6"); }, 136, "0136"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        model.resetToDefaults();
        c.set(model);
        const QByteArray expected = QByteArray::fromHex(c.bytes);
        QByteArray record = kDefaultVisRecord;
        record.replace(c.offset, expected.size(), expected);
        EXPECT_EQ(model.record(QStringLiteral("155.3000")).toHex(' '), record.toHex(' '));

        // Loaded back, the slot gives the same panel.
        writeFile(path(), record);
        MilcolDModel loaded(ui);
        MaskedField loadedFx(QStringLiteral("Fx"), kFrequencyMask, 8, kDefaultFrequency);
        ASSERT_TRUE(Odczyt_vis(path(), loaded, loadedFx, ui));
        EXPECT_EQ(loaded.record(QStringLiteral("155.3000")).toHex(' '), record.toHex(' '));
    }
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(VisFile, SaveLoadRoundTrip) {
    fillNonDefault();
    const QStringList saved = snapshot();
    ASSERT_TRUE(Zapis_vis(path(), model, Fx, ui));
    EXPECT_EQ(readFile(path()).size(), VisFileRecord::kSize);

    model.resetToDefaults();
    Fx.setText(kDefaultFrequency);
    ui.clearLogs();
    ASSERT_TRUE(Odczyt_vis(path(), model, Fx, ui));
    EXPECT_EQ(snapshot(), saved);
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(ui.captionLog, QStringList{captionWithFile(path())});
}

TEST_F(VisFile, ShortFilesOfEarlierVersions) {
    fillNonDefault();
    const QByteArray full = model.record(Fx.text());
    const QStringList nonDefault = snapshot();
    for (const int size : {VisFileRecord::kEarlierSize, 40, 0}) {
        SCOPED_TRACE(size);
        writeFile(path(), full.left(size));
        model.resetToDefaults();
        Fx.setText("170.0000");
        ui.clearLogs();
        ASSERT_TRUE(Odczyt_vis(path(), model, Fx, ui));
        EXPECT_EQ(ui.messages, QStringList{earlierVersionMessage()});
        EXPECT_EQ(Fx.text(), "155.3000");
        const QStringList loaded = snapshot();

        // Saving makes it a whole record.
        ASSERT_TRUE(Zapis_vis(path(), model, Fx, ui));
        EXPECT_EQ(readFile(path()).size(), VisFileRecord::kSize);

        if (size == VisFileRecord::kEarlierSize) { // every panel value
            QStringList expected = nonDefault;
            expected.last() = "155.3000";
            EXPECT_EQ(loaded, expected);
        } else if (size == 40) { // the numbers, the boxes and inputs 1 and 2; the rest empty
            EXPECT_EQ(loaded.mid(0, 10), nonDefault.mid(0, 10));
            for (int i = 0; i < 8; ++i) {
                EXPECT_EQ(model.Wej_vis[size_t(i)].get(), i == 1 ? 1 : 0);
                EXPECT_EQ(model.WejAB_vis[size_t(i)].get(), 0);
            }
            for (const MaskedField* code : model.codeFields())
                EXPECT_EQ(code->text(), " ") << code->name().toStdString();
        }
    }
}

TEST_F(VisFile, AnEmptyFileEmptiesEveryTextButTheFrequency) {
    writeFile(path(), QByteArray());
    ASSERT_TRUE(Odczyt_vis(path(), model, Fx, ui));
    EXPECT_EQ(ui.messages, QStringList{earlierVersionMessage()}); // no check complains
    for (const MaskedField* f : model.fields())
        EXPECT_EQ(f->text().trimmed(), QString()) << f->name().toStdString();
    EXPECT_EQ(model.Nr_nad_vis.displayText(), "000");
    EXPECT_FALSE(model.Zasil_akt || model.Bat_akt || model.Zero_alarm);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(model.Wej_vis[size_t(i)] + model.WejAB_vis[size_t(i)], 0);
    EXPECT_EQ(Fx.text(), "155.3000");
}

TEST_F(VisFile, SavingOverALongerFileKeepsItsTail) {
    QByteArray old(200, '\0');
    for (int i = 0; i < old.size(); ++i)
        old[i] = char(i);
    writeFile(path(), old);
    ASSERT_TRUE(Zapis_vis(path(), model, Fx, ui));
    const QByteArray now = readFile(path());
    ASSERT_EQ(now.size(), 200);
    EXPECT_EQ(now.left(VisFileRecord::kSize), kDefaultVisRecord);
    EXPECT_EQ(now.mid(VisFileRecord::kSize), old.mid(VisFileRecord::kSize));
}

TEST_F(VisFile, LoadRunsOnlyTheTransmitterNumbersCheck) {
    QByteArray record = kDefaultVisRecord;
    record.replace(VisFileRecord::kSystem, 4, QByteArray::fromHex("03393939"));
    record.replace(VisFileRecord::kCodes, 3, QByteArray::fromHex("023939"));
    record.replace(VisFileRecord::kTestQuarters, 2, QByteArray::fromHex("0137"));
    record.replace(VisFileRecord::kTestCode, 2, QByteArray::fromHex("015A"));   // "Z"
    record.replace(VisFileRecord::kAlarmCodes, 2, QByteArray::fromHex("0000")); // empty
    writeFile(path(), record);
    ASSERT_TRUE(Odczyt_vis(path(), model, Fx, ui));
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(model.Nr_sys_vis.text(), "999");
    EXPECT_EQ(model.Licz_kod_vis.text(), "99");
    EXPECT_EQ(model.Czas_test_vis.text(), "7");
    EXPECT_EQ(model.Kodt.text(), "Z");
    EXPECT_EQ(model.Kod[0].text(), " ");

    record.replace(VisFileRecord::kTransmitter, 4, QByteArray::fromHex("03313831")); // "181"
    writeFile(path(), record);
    ASSERT_TRUE(Odczyt_vis(path(), model, Fx, ui));
    EXPECT_EQ(ui.messages, QStringList{"Wartość oktalna 000-777"});
    EXPECT_EQ(model.Nr_nad_vis.displayText(), "000");
}

TEST_F(VisFile, DamagedValuesAreShownAsTheyWillBeSent) {
    QByteArray record = kDefaultVisRecord;
    record[VisFileRecord::kBatteryReported] = char(0x7F);
    record[VisFileRecord::kPowerReported] = 0;
    record.replace(VisFileRecord::kInputs, 4, QByteArray::fromHex("07000000"));
    record.replace(VisFileRecord::kInputs + 28, 4, QByteArray::fromHex("FDFFFFFF"));
    record.replace(VisFileRecord::kRestores + 8, 4, QByteArray::fromHex("00000100"));
    record.replace(VisFileRecord::kRestores + 12, 4, QByteArray::fromHex("FFFFFFFF"));
    writeFile(path(), record);
    ASSERT_TRUE(Odczyt_vis(path(), model, Fx, ui));
    EXPECT_TRUE(model.Bat_akt);
    EXPECT_FALSE(model.Zasil_akt);
    EXPECT_EQ(model.Wej_vis[0].get(), 1);
    EXPECT_EQ(model.Wej_vis[7].get(), 0);
    EXPECT_EQ(model.WejAB_vis[2].get(), 1);
    EXPECT_EQ(model.WejAB_vis[3].get(), 0);
    // What the panel shows is what goes out and what is saved back.
    const Packet b = model.packet1Values();
    EXPECT_EQ(b[0], 0x01);
    EXPECT_EQ(b[1], 0xF7);
    const QByteArray saved = model.record(Fx.text());
    EXPECT_EQ(saved.mid(VisFileRecord::kInputs, 4), QByteArray::fromHex("01000000"));
    EXPECT_EQ(saved.mid(VisFileRecord::kRestores + 12, 4), QByteArray::fromHex("00000000"));
}

TEST_F(VisFile, MissingOrUnreadableFileChangesNothing) {
    fillNonDefault();
    const QStringList before = snapshot();
    ui.clearLogs();
    EXPECT_FALSE(Odczyt_vis(path("brak.vis"), model, Fx, ui));
    EXPECT_FALSE(Odczyt_vis(dir.path(), model, Fx, ui));
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_TRUE(ui.captionLog.isEmpty());
}

TEST_F(VisFile, PathLongerThanAHundredCharactersWorksWhole) {
    const QString deep = dir.filePath(QString(60, 'k') + "/" + QString(60, 'l'));
    ASSERT_TRUE(QDir().mkpath(deep));
    const QString file = deep + "/ustawienia_z_bardzo_dluga_nazwa.vis";
    ASSERT_GT(file.size(), 150);
    fillNonDefault();
    const QStringList saved = snapshot();
    ASSERT_TRUE(Zapis_vis(file, model, Fx, ui));
    EXPECT_EQ(readFile(file).size(), VisFileRecord::kSize);
    EXPECT_EQ(ui.messages.last(),
              "Zapisano ustawienia w pliku: ustawienia_z_bardzo_dluga_nazwa.vis");

    model.resetToDefaults();
    ASSERT_TRUE(Odczyt_vis(file, model, Fx, ui));
    EXPECT_EQ(snapshot(), saved);
    EXPECT_EQ(ui.caption, captionWithFile(file));
}

TEST_F(VisFile, AFailedSaveIsReportedAndChangesNothing) {
    EXPECT_FALSE(Zapis_vis("/dev/null/nowy.vis", model, Fx, ui));
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(
        ui.messages[0].startsWith("Nie można zapisać ustawień w pliku: /dev/null/nowy.vis\r\n"));
    EXPECT_FALSE(ui.messages[0].endsWith("\r\n")); // the system's reason follows
    EXPECT_TRUE(ui.captionLog.isEmpty());
}

} // namespace
