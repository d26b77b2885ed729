// A settings file holding a value that a field check changes or refuses, through nz330-cli:
// show says what was changed, encode and write refuse the file and send nothing.
#include "command.h"
#include "commandrun.h"

#include "recordingsurface.h"
#include "systems/centurion_nr4k3/nokfile.h"
#include "systems/common/parameterset.h"
#include "systems/lars_decimal/larsdecimal.h"
#include "systems/lars_octal/larsoctal.h"
#include "systems/milcol_d/visfile.h"
#include "systems/registry.h"
#include "testfiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace nz330::cli {
namespace {

/// The record of the system's default panel with the default frequency, as the tool saves it.
QByteArray defaultRecord(const QString& extension) {
    RecordingSurface ui;
    return systemForExtension(extension)->createModel(ui)->record(QStringLiteral("155.3000"));
}

/// Puts a short string of the given capacity into the record at offset.
QByteArray withText(QByteArray record, int offset, int capacity, const QByteArray& text) {
    record.replace(offset, capacity + 1, QByteArray(capacity + 1, '\0'));
    record[offset] = char(text.size());
    record.replace(offset + 1, text.size(), text);
    return record;
}

/// Lines as stderr carries them.
std::string lines(const QStringList& list) {
    return (list.join('\n') + '\n').toStdString();
}

enum Stage { OnLoad, BeforeWrite };

/// The line that ties a check's message to its field and the two values.
QString checkLine(Stage stage, const QString& field, const QString& held, const QString& left,
                  const QString& message) {
    const QString check =
        stage == OnLoad ? "sprawdzenie wstawiło" : "sprawdzenie przed zapisem wstawiłoby";
    return QStringLiteral("nz330-cli: %1%2plik zawiera \"%3\", %4 w jego miejsce \"%5\": %6")
        .arg(field, field.endsWith(':') ? " " : ": ", held, check, left, message);
}

const QString kMustBeCorrected = QStringLiteral(
    ": wczytanie albo sprawdzenie pola zmienia albo odrzuca wartość z pliku; plik trzeba "
    "poprawić (wczytać, "
    "sprawdzić i zapisać w oknie)");

const char* const kRange1to7 = "Wpisz wartość z zakresu 1-7";
const char* const kRange1to9 = "Dopuszczalne wartości z zakresu 1-9";
const char* const kRange0to3 = "Wpisz wartość z zakresu 0-3";
const char* const kMax63 = "Wartość maksymalna - 63!";
const char* const kMax15 = "Wartość maksymalna - 15 !";
const char* const kOctal = "Wartość oktalna 000-777";
const char* const kGroup = "Wartość od A do P";
const char* const kCode = "Wartość 0-9 lub od A do F";
const char* const kTooHigh = "Za duża częstotliwosc !!! Wpisz f < 175 MHz!";
const char* const kTooLow = "Za mala częstotliwosc !!! Wpisz f > 148 MHz!";

/// One value a check does not leave as the file holds it.
struct CheckCase {
    const char* extensions; // the systems whose files share the slot, as "nok mul"
    int offset;
    int capacity;
    const char* text; // what the file holds in the slot
    Stage stage;
    const char* field;
    const char* held; // the value as the file holds it, as the line quotes it
    const char* left; // and as the check leaves it
    const char* message;
};

const CheckCase kCases[] = {
    // LARS decimal: the change checks, then those on leaving a field and the frequency's.
    {"dec", kDecFile.fields.systemNumber.offset, 1, "9", OnLoad, "Numer systemu:", "9", "1",
     kRange1to7},
    {"dec", kDecFile.fields.systemNumber.offset, 1, "8", OnLoad, "Numer systemu:", "8", "1",
     kRange1to7},
    {"dec", kDecFile.fields.systemNumber.offset, 1, "0", OnLoad, "Numer systemu:", "0", "1",
     kRange1to7},
    {"dec", kDecFile.fields.systemNumber.offset, 1, "", OnLoad, "Numer systemu:", "", "1",
     kRange1to7},
    {"dec", kDecFile.fields.codesPerTelegram.offset, 1, "0", OnLoad,
     "Liczba kodów w telegramie:", "0", "8", kRange1to9},
    {"dec", kDecFile.fields.codesPerTelegram.offset, 1, "", OnLoad,
     "Liczba kodów w telegramie:", "", "8", kRange1to9},
    {"dec", kDecFile.fields.testPeriodQuarters.offset, 1, "4", OnLoad,
     "Czas powtarzania testów: [kwd]", "4", "0", kRange0to3},
    {"dec", kDecFile.fields.mainsFailureDelayQuarters.offset, 1, "9", OnLoad,
     "Opóźnienie zaniku zasilania: [kwd]", "9", "0", kRange0to3},
    {"dec", kDecFile.fields.transmitterNumber.offset, 4, "9999", BeforeWrite,
     "Numer nadajnika (0000-8191):", "9999", "0000", "Wpisz wartość z zakresu od 0 do 8191 !"},
    {"dec", kDecFile.fields.testPeriodHours.offset, 2, "64", BeforeWrite,
     "Czas powtarzania testów: [h]", "64", "63", kMax63},
    {"dec", kDecFile.frequency, 9, "176.0000", BeforeWrite, "Częstotliwość:", "176.0000",
     "175.0000", kTooHigh},
    {"dec", kDecFile.frequency, 9, "147.9999", BeforeWrite, "Częstotliwość:", "147.9999",
     "148.0000", kTooLow},

    // LARS octal.
    {"okt", kOktFile.fields.systemNumber.offset, 1, "4", OnLoad, "Numer systemu:", "4", "0",
     kRange0to3},
    {"okt", kOktGroupSlot.offset, 1, "", OnLoad, "Grupa:", "", "A", kGroup},
    {"okt", kOktGroupSlot.offset, 1, "Q", OnLoad, "Grupa:", "Q", "P", kGroup},
    {"okt", kOktFile.fields.transmitterNumber.offset, 3, "8 1", OnLoad,
     "Numer nadajnika (000-777):", "8 1", "000", kOctal},
    {"okt", kOktFile.fields.transmitterNumber.offset, 3, " 9 ", OnLoad,
     "Numer nadajnika (000-777):", " 9 ", "000", kOctal},
    {"okt", kOktFile.fields.transmitterNumber.offset, 3, "778", OnLoad,
     "Numer nadajnika (000-777):", "778", "000", kOctal},
    {"okt", kOktFile.fields.codesPerTelegram.offset, 1, "0", OnLoad,
     "Liczba kodów w telegramie:", "0", "8", kRange1to9},
    {"okt", kOktFile.fields.testRepeats.offset, 1, "0", OnLoad, "Liczba powtórzeń testu:", "0", "2",
     kRange1to9},
    {"okt", kOktFile.fields.alarmRepeats.offset, 1, "", OnLoad, "Liczba powtórzeń alarmu:", "",
     "4", kRange1to9},
    {"okt", kOktFile.fields.testPeriodQuarters.offset, 1, "7", OnLoad, "Okres testów [kwd]", "7",
     "0", kRange0to3},
    {"okt", kOktFile.fields.mainsFailureDelayQuarters.offset, 1, "4", OnLoad,
     "Opóźnienie zaniku zasilania: [kwd]", "4", "0", kRange0to3},
    {"okt", kOktFile.fields.testPeriodHours.offset, 2, "64", BeforeWrite, "Okres testów [h]", "64",
     "63", kMax63},
    {"okt", kOktFile.frequency, 9, "199.9999", BeforeWrite, "Częstotliwość:", "199.9999",
     "175.0000", kTooHigh},

    // MILCOL D: one change check; the others run on leaving a field.
    {"vis", VisFileRecord::kFields.transmitterNumber.offset, 3, "800", OnLoad,
     "Numer nadajnika (000-777):", "800", "000", kOctal},
    {"vis", VisFileRecord::kFields.transmitterNumber.offset, 3, "  9", OnLoad,
     "Numer nadajnika (000-777):", "  9", "000", kOctal},
    {"vis", VisFileRecord::kFields.systemNumber.offset, 3, "256", BeforeWrite,
     "Numer systemu (000-255):", "256", "255", "Wartość maksymalna numeru systemu - 255!"},
    {"vis", VisFileRecord::kFields.codesPerTelegram.offset, 2, "16", BeforeWrite,
     "Liczba kodów w telegramie:", "16", "15", kMax15},
    {"vis", VisFileRecord::kFields.testPeriodHours.offset, 2, "99", BeforeWrite,
     "Czas powtarzania testów: [h]", "99", "63", kMax63},
    {"vis", VisFileRecord::kFields.testPeriodQuarters.offset, 1, "4", BeforeWrite,
     "Czas powtarzania testów: [kwd]", "4", "0", kRange0to3},
    {"vis", VisFileRecord::kFields.mainsFailureDelayQuarters.offset, 1, "9", BeforeWrite,
     "Opóźnienie zaniku zasilania: [kwd]", "9", "0", kRange0to3},
    {"vis", VisFileRecord::kAlarmCodes + 2 * 2, 1, "G", BeforeWrite, "Wejście 3: Alarm", "G", "F",
     kCode},
    {"vis", VisFileRecord::kRestoreCodes + 2 * 7, 1, "", BeforeWrite, "Wejście 8: Powrót", "", "0",
     kCode},
    {"vis", VisFileRecord::kTestCode, 1, "Z", BeforeWrite, "Kod testu okresowego:", "Z", "F",
     kCode},
    {"vis", VisFileRecord::kPowerCode, 1, "", BeforeWrite,
     "Kod zaniku zasilania sieciowego: (pole 1 z 2)", "", "0", kCode},
    {"vis", VisFileRecord::kPowerRestoreCode, 1, "X", BeforeWrite,
     "Kod zaniku zasilania sieciowego: (pole 2 z 2)", "X", "F", kCode},
    {"vis", VisFileRecord::kBatteryRestoreCode, 1, "-", BeforeWrite,
     "Kod niskiego napięcia akumulatora: (pole 2 z 2)", "-", "0", kCode},
    {"vis", VisFileRecord::kFrequency, 9, "100.0000", BeforeWrite, "Częstotliwość:", "100.0000",
     "148.0000", kTooLow},

    // Centurion NR4-K3 and MULTI: every check runs on leaving a field.
    {"nok mul", NokFileRecord::kSystem, 3, "512", BeforeWrite, "Numer systemu (000-511):", "512",
     "511", "Wartość maksymalna numeru sieci - 511!"},
    {"nok mul", NokFileRecord::kTransmitter, 3, "999", BeforeWrite,
     "Numer abonenta (000-255):", "999", "255", "Wartość maksymalna numeru nadajnika - 255!"},
    {"nok mul", NokFileRecord::kCodes, 2, "31", BeforeWrite, "Liczba kodów w telegramie:", "31",
     "30", "Maksymalna ilość paczek - 30!"},
    {"nok mul", NokFileRecord::kAlarmRepeats, 2, "16", BeforeWrite,
     "Liczba powtórzeń alarmu:", "16", "15", kMax15},
    {"nok mul", NokFileRecord::kTestPeriod, 3, "256", BeforeWrite,
     "Czas powtarzania testów: [min.]", "256", "255", "Wartość maksymalna - 255!"},
    {"nok mul", NokFileRecord::kPowerQuarters, 1, "4", BeforeWrite,
     "Opóźnienie zaniku zasilania: [kwd]", "4", "0", kRange0to3},
};

class FieldCheckCli : public ::testing::Test {
protected:
    QString file(const QString& name, const QByteArray& bytes) {
        return writeFileIn(dir, name, bytes);
    }
    QHash<QString, QString> writeOptions() const {
        // A port that is not there: a write that began would say so and be recorded.
        return {{QStringLiteral("port"), dir.filePath(QStringLiteral("no-such-port"))},
                {QStringLiteral("manufacturer-code"), QStringLiteral("PIN2")},
                {QStringLiteral("history"), historyPath()}};
    }
    QString historyPath() const { return dir.filePath(QStringLiteral("history.jsonl")); }
    QTemporaryDir dir;
};

TEST_F(FieldCheckCli, EveryCheckOfAFileValueIsNamedAndTheFileIsNeitherEncodedNorWritten) {
    int number = 0;
    for (const CheckCase& c : kCases) {
        for (const QString& extension : QString(c.extensions).split(' ')) {
            const QString name = QStringLiteral("case%1.%2").arg(++number).arg(extension);
            SCOPED_TRACE((name + ": " + c.field + " \"" + c.text + '"').toStdString());
            const QByteArray defaults = defaultRecord(extension);
            const QString path = file(name, withText(defaults, c.offset, c.capacity, c.text));
            const QString line = checkLine(c.stage, c.field, c.held, c.left, c.message);

            // show: the panel as loaded, the line, and what encode and write will do.
            const CommandRun shown = runCommand(kShowCommand, path);
            EXPECT_EQ(shown.exitCode, kOk);
            EXPECT_EQ(shown.err.toStdString(),
                      lines({line, "nz330-cli: " + path +
                                       ": encode i write odrzucają ten plik, "
                                       "dopóki nie zostanie poprawiony (wczytany, "
                                       "sprawdzony i zapisany w oknie)"}));
            if (c.stage == OnLoad) {
                // The panel shows what the check put in the field.
                const QString corrected = file("corrected." + extension,
                                               withText(defaults, c.offset, c.capacity, c.left));
                EXPECT_EQ(shown.out.toStdString(),
                          runCommand(kShowCommand, corrected).out.toStdString());
            }

            const CommandRun encoded = runCommand(kEncodeCommand, path);
            EXPECT_EQ(encoded.exitCode, kFailed);
            EXPECT_EQ(encoded.out, QString());
            EXPECT_EQ(encoded.err.toStdString(),
                      lines({line, "nz330-cli: " + path + ": nie zakodowano" + kMustBeCorrected}));

            if (systemForExtension(extension)->selectorIndex) {
                const CommandRun written = runCommand(kWriteCommand, path, writeOptions());
                EXPECT_EQ(written.exitCode, kFailed);
                EXPECT_EQ(
                    written.err.toStdString(),
                    lines({line, "nz330-cli: " + path + ": nic nie wysłano" + kMustBeCorrected}));
                EXPECT_FALSE(QFile::exists(historyPath())) << "a write began";
            }
        }
    }
}

TEST_F(FieldCheckCli, AWriteOfTheSameFileCorrectedBeginsAndIsRecorded) {
    // The other side of the table's "nic nie wysłano": the port is tried, the write recorded.
    const CommandRun written =
        runCommand(kWriteCommand, file("default.dec", defaultRecord("dec")), writeOptions());
    EXPECT_EQ(written.exitCode, kFailed);
    EXPECT_TRUE(QFile::exists(historyPath()));
    EXPECT_FALSE(written.err.contains("sprawdzenie pola")) << written.err.toStdString();
}

TEST_F(FieldCheckCli, EveryValueChangedIsNamedInTheOrderTheChecksMeetThem) {
    QByteArray record = defaultRecord("dec");
    record = withText(record, kDecFile.fields.systemNumber.offset, 1, "9");
    record = withText(record, kDecFile.fields.transmitterNumber.offset, 4, "9999");
    record = withText(record, kDecFile.fields.codesPerTelegram.offset, 1, "0");
    record = withText(record, kDecFile.fields.testPeriodHours.offset, 2, "70");
    const QString path = file("several.dec", record);
    const CommandRun encoded = runCommand(kEncodeCommand, path);
    EXPECT_EQ(encoded.exitCode, kFailed);
    EXPECT_EQ(encoded.out, QString());
    EXPECT_EQ(encoded.err.toStdString(),
              ("nz330-cli: Numer systemu: plik zawiera \"9\", sprawdzenie wstawiło w jego "
               "miejsce \"1\": Wpisz wartość z zakresu 1-7\n"
               "nz330-cli: Liczba kodów w telegramie: plik zawiera \"0\", sprawdzenie wstawiło "
               "w jego miejsce \"8\": Dopuszczalne wartości z zakresu 1-9\n"
               "nz330-cli: Numer nadajnika (0000-8191): plik zawiera \"9999\", sprawdzenie "
               "przed zapisem wstawiłoby w jego miejsce \"0000\": Wpisz wartość z zakresu od 0 "
               "do 8191 !\n"
               "nz330-cli: Czas powtarzania testów: [h]: plik zawiera \"70\", sprawdzenie przed "
               "zapisem wstawiłoby w jego miejsce \"63\": Wartość maksymalna - 63!\n"
               "nz330-cli: " +
               path + ": nie zakodowano" + kMustBeCorrected + "\n")
                  .toStdString());

    // show: the corrected values on stdout, the transmitter number as the file holds it.
    const CommandRun shown = runCommand(kShowCommand, path);
    EXPECT_EQ(shown.exitCode, kOk);
    EXPECT_EQ(shown.err.count('\n'), 5);
    EXPECT_TRUE(shown.out.contains("Numer systemu: 1\n"));
    EXPECT_TRUE(shown.out.contains("Liczba kodów w telegramie: 8\n"));
    EXPECT_TRUE(shown.out.contains("Numer nadajnika (0000-8191): 9999\n"));
    EXPECT_TRUE(shown.out.contains("Czas powtarzania testów: 70 [h] 0 [kwd]\n"));
}

} // namespace
} // namespace nz330::cli
