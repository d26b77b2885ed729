// A settings file holding a value that a field check changes or refuses, through nz330-cli:
// show says what was changed, encode and write refuse the file and send nothing.
#include "command.h"
#include "commandrun.h"
#include "shownchecks.h"

#include "app/prewritecheck.h"
#include "clisurface.h"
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
#include <QtEndian>
#include <gtest/gtest.h>

namespace nz330::cli {
namespace {

/// The record of the system's default panel with the default frequency, as the tool saves it.
QByteArray defaultRecord(const QString& extension) {
    RecordingSurface ui;
    return createShownParameterSet(*systemForExtension(extension), ui)
        ->settingsFile()
        .record(QStringLiteral("155.3000"));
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
    {"okt", kOktFile.fields.alarmRepeats.offset, 1, "", OnLoad, "Liczba powtórzeń alarmu:", "", "4",
     kRange1to9},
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

/// A text slot as a record holds it: the length byte, then the characters, zeros behind them.
QByteArray slot(int capacity, const QByteArray& text, int lengthByte = -1) {
    QByteArray bytes(capacity + 1, '\0');
    bytes[0] = char(lengthByte >= 0 ? lengthByte : int(text.size()));
    bytes.replace(1, text.size(), text);
    return bytes;
}

/// A radio group's index as a record holds it.
QByteArray choice(std::int32_t index) {
    QByteArray bytes(4, '\0');
    qToLittleEndian(index, bytes.data());
    return bytes;
}

/// The line of a value the field's mask, or the reader's rule for a choice, did not take as
/// the file holds it.
QString readLine(const QString& field, const QString& held, const QString& used,
                 const QString& reason = {}) {
    return QStringLiteral("nz330-cli: %1%2plik zawiera \"%3\", wczytanie wstawiło w jego "
                          "miejsce \"%4\"%5")
        .arg(field, field.endsWith(':') ? " " : ": ", held, used,
             reason.isEmpty() ? QString() : ": " + reason);
}

/// The line of a value the write's check refuses as it stands.
QString refusedLine(const QString& field, const QString& held, const QString& shown,
                    const QString& message) {
    return QStringLiteral(
               "nz330-cli: %1%2plik zawiera \"%3\", sprawdzenie przed zapisem odrzuca \"%4\": %5")
        .arg(field, field.endsWith(':') ? " " : ": ", held, shown, CliSurface::oneLine(message));
}

QString unfinished(const QString& label, const QString& shown) {
    return incompleteFieldMessage(label, shown);
}

/// A file whose bytes at offset the panel does not take as they stand, and the lines that
/// name them (every one a default file with those bytes changed).
struct MaskedCase {
    const char* extensions;
    int offset;
    QByteArray bytes;
    QStringList lines;
};

const QString kDecTransmitter = QStringLiteral("Numer nadajnika (0000-8191):");
const QString kOctalTransmitter = QStringLiteral("Numer nadajnika (000-777):");
const QString kFrequency = QStringLiteral("Częstotliwość:");

const MaskedCase kMaskedCases[] = {
    // The frequency's mask: a digit at the point's place is taken by the point, any other
    // character there becomes the point, a tenth character is dropped.
    {"dec",
     kDecFile.frequency,
     slot(9, "15530000"),
     {readLine(kFrequency, "15530000", "155.0000")}},
    {"dec",
     kDecFile.frequency,
     slot(9, "155,3000"),
     {readLine(kFrequency, "155,3000", "155.3000")}},
    {"dec",
     kDecFile.frequency,
     slot(9, "155x3000"),
     {readLine(kFrequency, "155x3000", "155.3000")}},
    {"dec",
     kDecFile.frequency,
     slot(9, "155.30009"),
     {readLine(kFrequency, "155.30009", "155.3000")}},
    {"okt",
     kOktFile.frequency,
     slot(9, "155x3000"),
     {readLine(kFrequency, "155x3000", "155.3000")}},
    {"vis",
     VisFileRecord::kFrequency,
     slot(9, "15530000"),
     {readLine(kFrequency, "15530000", "155.0000")}},
    // A character a digit position does not take leaves it unfilled: read as 0 where the
    // field shows unfilled positions as 0, refused as unfinished where it does not.
    {"okt",
     kOktFile.fields.transmitterNumber.offset,
     slot(3, "1x1"),
     {readLine(kOctalTransmitter, "1x1", "101")}},
    {"vis",
     VisFileRecord::kFields.transmitterNumber.offset,
     slot(3, "1x1"),
     {readLine(kOctalTransmitter, "1x1", "101")}},
    {"dec",
     kDecFile.fields.transmitterNumber.offset,
     slot(4, "12x4"),
     {readLine(kDecTransmitter, "12x4", "12_4"),
      refusedLine(kDecTransmitter, "12x4", "12_4", unfinished(kDecTransmitter, "12_4"))}},
    {"vis",
     VisFileRecord::kFields.systemNumber.offset,
     slot(3, "1\"2"),
     {readLine("Numer systemu (000-255):", "1\\\"2", "1_2"),
      refusedLine("Numer systemu (000-255):", "1\\\"2", "1_2",
                  unfinished("Numer systemu (000-255):", "1_2"))}},
    // A slot longer than the field: the rest is dropped.
    {"nok mul",
     NokFileRecord::kTestRepeats,
     slot(2, "12"),
     {readLine("Liczba powtórzeń testu:", "12", "1")}},
    // Letters upper-cased by the mask.
    {"okt", kOktGroupSlot.offset, slot(1, "c"), {readLine("Grupa:", "c", "C")}},
    {"vis", VisFileRecord::kAlarmCodes, slot(1, "b"), {readLine("Wejście 1: Alarm", "b", "B")}},
    // A length byte that claims more than the slot holds.
    {"dec",
     kDecFile.fields.systemNumber.offset,
     slot(1, "1", 5),
     {readLine("Numer systemu:", "1", "1",
               "bajt długości w pliku podaje 5 znaków, pole ma miejsce na 1")}},
    // Bytes that are not text, quoted as the file holds them; the check's line says it all.
    {"dec",
     kDecFile.fields.systemNumber.offset,
     slot(1, QByteArray(1, '\0')),
     {checkLine(OnLoad, "Numer systemu:", "\\x00", "1", kRange1to7)}},
    {"dec",
     kDecFile.fields.systemNumber.offset,
     slot(1, "\xFF"),
     {checkLine(OnLoad, "Numer systemu:", "\\xFF", "1", kRange1to7)}},
    {"dec",
     kDecFile.fields.systemNumber.offset,
     slot(1, "\x07"),
     {checkLine(OnLoad, "Numer systemu:", "\\x07", "1", kRange1to7)}},
    {"dec",
     kDecFile.fields.systemNumber.offset,
     slot(1, "-"),
     {checkLine(OnLoad, "Numer systemu:", "-", "1", kRange1to7)}},
    // A choice index outside 0/1: what the reader makes of it.
    {"dec", kDecFile.inputs, choice(2), {readLine("Wejście 1: NC / NO", "2", "1 (NO)")}},
    {"okt", kOktFile.restores + 4 * 7, choice(-1), {readLine("Wejście 8: B P", "-1", "0 (B)")}},
    {"vis",
     VisFileRecord::kInputs + 4 * 2,
     choice(256),
     {readLine("Wejście 3: NC / NO", "256", "1 (NO)")}},
    {"nok mul",
     NokFileRecord::kInputs + 4 * 1,
     choice(5),
     {readLine("Wejście 2: NC / NO", "5", "1 (NO)")}},
    {"nok mul",
     NokFileRecord::kInputs + 4 * 3,
     choice(-7),
     {readLine("Wejście 4: NC / NO", "-7", "-1 (brak wyboru)"),
      refusedLine("Wejście 4: NC / NO", "-7", "-1 (brak wyboru)", noChoiceMessage("Wejście 4:"))}},
};

TEST_F(FieldCheckCli, EveryValueTheMaskOrTheReaderChangesIsNamedAndTheFileRefused) {
    int number = 0;
    for (const MaskedCase& c : kMaskedCases) {
        for (const QString& extension : QString(c.extensions).split(' ')) {
            const QString name = QStringLiteral("masked%1.%2").arg(++number).arg(extension);
            SCOPED_TRACE((name + ": " + c.lines.first()).toStdString());
            QByteArray record = defaultRecord(extension);
            record.replace(c.offset, int(c.bytes.size()), c.bytes);
            const QString path = file(name, record);

            const CommandRun shown = runCommand(kShowCommand, path);
            EXPECT_EQ(shown.exitCode, kOk);
            EXPECT_FALSE(shown.out.isEmpty());
            EXPECT_EQ(shown.err.toStdString(),
                      lines(c.lines + QStringList{"nz330-cli: " + path +
                                                  ": encode i write odrzucają ten plik, dopóki "
                                                  "nie zostanie poprawiony (wczytany, "
                                                  "sprawdzony i zapisany w oknie)"}));

            const CommandRun encoded = runCommand(kEncodeCommand, path);
            EXPECT_EQ(encoded.exitCode, kFailed);
            EXPECT_EQ(encoded.out, QString());
            EXPECT_EQ(encoded.err.toStdString(),
                      lines(c.lines + QStringList{"nz330-cli: " + path + ": nie zakodowano" +
                                                  kMustBeCorrected}));

            const CommandRun written = runCommand(kWriteCommand, path, writeOptions());
            EXPECT_EQ(written.exitCode, kFailed);
            const QString refusal =
                systemForExtension(extension)->selectorIndex
                    ? "nz330-cli: " + path + ": nic nie wysłano" + kMustBeCorrected
                    : "nz330-cli: " + path +
                          ": pełny zapis nie programuje tego systemu (jego pozycja menu jest "
                          "wyłączona)";
            EXPECT_EQ(written.err.toStdString(), lines(c.lines + QStringList{refusal}));
            EXPECT_FALSE(QFile::exists(historyPath())) << "a write began";
        }
    }
}

TEST_F(FieldCheckCli, ValuesThePanelTakesAsTheyStandAreNotNamed) {
    // Where the field shows an unfilled position as 0, a 0 or a blank in the file is the same
    // value; a missing character at a text's end leaves an optional position unfilled; a
    // Boolean's nonzero byte is true by the file format's own rule.
    const struct {
        const char* extension;
        int offset;
        QByteArray bytes;
    } cases[] = {
        {"okt", kOktFile.fields.transmitterNumber.offset, slot(3, "001")},
        {"okt", kOktFile.fields.transmitterNumber.offset, slot(3, "  1")},
        {"okt", kOktFile.fields.alarmRepeatInterval.offset, slot(2, "1")},
        {"vis", VisFileRecord::kFields.transmitterNumber.offset, slot(3, "0 1")},
        {"dec", kDecFile.reportMainsFailure, QByteArray(1, '\x02')},
        {"vis", VisFileRecord::kBatteryReported, QByteArray(1, '\xFF')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.extension + (" at " + std::to_string(c.offset)));
        const QByteArray defaults = defaultRecord(c.extension);
        QByteArray record = defaults;
        record.replace(c.offset, int(c.bytes.size()), c.bytes);
        const CommandRun encoded =
            runCommand(kEncodeCommand, file(QStringLiteral("kept.") + c.extension, record));
        EXPECT_EQ(encoded.exitCode, kOk);
        EXPECT_EQ(encoded.err, QString());
        EXPECT_EQ(encoded.out, runCommand(kEncodeCommand,
                                          file(QStringLiteral("defaults.") + c.extension, defaults))
                                   .out);
    }
}

} // namespace
} // namespace nz330::cli
