// The Centurion files through nz330-cli: encoded and shown, never written.
#include "command.h"
#include "commandrun.h"

#include "app/language.h"
#include "app/prewritecheck.h"
#include "clisurface.h"
#include "testfiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace nz330::cli {
namespace {

QByteArray hex(const char* text) {
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

const QByteArray kDefaultRecord =
    hex("03303031 03303031 023138 013400 023130 03303330 023130 013200 0130 01 01 00") +
    hex("01000000").repeated(8);

class CenturionCli : public ::testing::Test {
protected:
    QString file(const QString& name, const QByteArray& bytes) {
        return writeFileIn(dir, name, bytes);
    }
    QTemporaryDir dir;
};

TEST_F(CenturionCli, EncodePrintsTheParameterPacket) {
    const struct {
        const char* name;
        QByteArray bytes;
        const char* packet;
    } cases[] = {
        {"default.nok", kDefaultRecord, "FF FF 9E A8 58 78 51 10 00 08\n"},
        // A 64-byte ".mul" loads; the frequency a longer one stores is never read.
        {"short.mul", kDefaultRecord, "FF FF 9F A8 58 78 51 10 00 08\n"},
        {"high.mul", kDefaultRecord + hex("08 31 37 36 2E 30 30 30 30 00 00 00"),
         "FF FF 9F A8 58 78 51 10 00 08\n"},
    };
    for (const auto& c : cases) {
        const CommandRun encoded = runCommand(kEncodeCommand, file(c.name, c.bytes));
        EXPECT_EQ(encoded.exitCode, kOk) << c.name;
        EXPECT_EQ(encoded.out, c.packet) << c.name;
        EXPECT_EQ(encoded.err, QString()) << c.name;
    }
}

TEST_F(CenturionCli, EncodeRefusesWhatAWriteWouldRefuse) {
    const struct {
        const char* name;
        int offset;
        const char* bytes;
        QString message;
    } cases[] = {
        {"big.nok", 4, "03 39 39 39",
         "nz330-cli: Numer abonenta (000-255): plik zawiera \"999\", sprawdzenie przed zapisem "
         "wstawiłoby w jego miejsce \"255\": Wartość maksymalna numeru nadajnika - 255!"},
        {"quarters.mul", 27, "01 35",
         "nz330-cli: Opóźnienie zaniku zasilania: [kwd]: plik zawiera \"5\", sprawdzenie przed "
         "zapisem wstawiłoby w jego miejsce \"0\": Wpisz wartość z zakresu 0-3"},
        {"choice.nok", 40, "FF FF FF FF",
         "nz330-cli: Wejście 3: NC / NO: plik zawiera \"-1\", sprawdzenie przed zapisem odrzuca "
         "\"-1 (brak wyboru)\": " +
             CliSurface::oneLine(noChoiceMessage("Wejście 3:"))},
    };
    for (const auto& c : cases) {
        QByteArray record = kDefaultRecord;
        record.replace(c.offset, int(hex(c.bytes).size()), hex(c.bytes));
        const CommandRun encoded = runCommand(kEncodeCommand, file(c.name, record));
        EXPECT_EQ(encoded.exitCode, kFailed) << c.name;
        EXPECT_EQ(encoded.out, QString()) << c.name;
        EXPECT_EQ(encoded.err.section('\n', 0, 0).toStdString(), c.message.toStdString()) << c.name;
    }
}

TEST_F(CenturionCli, InEnglishTheGroupWithoutAChoiceIsNamedByItsEnglishLabel) {
    QByteArray record = kDefaultRecord;
    record.replace(40, 4, hex("FF FF FF FF"));
    const QString path = file("choice.nok", record);
    ASSERT_TRUE(installLanguage(*QCoreApplication::instance(), Language::English));
    const CommandRun encoded = runCommand(kEncodeCommand, path);
    uninstallLanguage();
    EXPECT_EQ(encoded.exitCode, kFailed);
    EXPECT_EQ(encoded.out, QString());
    EXPECT_EQ(encoded.err.section('\n', 0, 0).toStdString(),
              "nz330-cli: Input 3: NC / NO: the file holds \"-1\", the check before a write "
              "refuses \"-1 (no choice)\": The field \"Input 3:\" has no value chosen. Choose one "
              "before writing to the transmitter.");
}

TEST_F(CenturionCli, AFileTooShortToLoadIsNamedAsSuch) {
    for (const CommandRun& r :
         {runCommand(kEncodeCommand, file("short.nok", kDefaultRecord.left(63))),
          runCommand(kShowCommand, file("short.mul", kDefaultRecord.left(10)))}) {
        EXPECT_EQ(r.exitCode, kFailed);
        EXPECT_EQ(r.out, QString());
        EXPECT_TRUE(r.err.contains("za krótki")) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains("co najmniej 64")) << r.err.toStdString();
    }
}

TEST_F(CenturionCli, ShowListsThePanelWithoutAFrequency) {
    QByteArray record = kDefaultRecord;
    record[30] = 0;                         // no retransmitters
    record.replace(32, 4, hex("00000000")); // input 1 NC
    record.replace(36, 4, hex("FFFFFFFF")); // input 2 without a choice
    const CommandRun shown = runCommand(
        kShowCommand, file("a.mul", record + hex("08 31 36 30 2E 31 32 35 30 00 00 00")));
    EXPECT_EQ(shown.exitCode, kOk);
    // The group without a choice is what a write would refuse: named with the file's index.
    EXPECT_EQ(shown.err.toStdString(),
              "nz330-cli: Wejście 2: NC / NO: plik zawiera \"-1\", sprawdzenie przed zapisem "
              "odrzuca \"-1 (brak wyboru)\": " +
                  CliSurface::oneLine(noChoiceMessage("Wejście 2:")).toStdString() +
                  "\nnz330-cli: " + dir.filePath("a.mul").toStdString() +
                  ": encode i write odrzucają ten plik, dopóki nie zostanie poprawiony "
                  "(wczytany, sprawdzony i zapisany w oknie)\n");
    EXPECT_EQ(shown.out, "Numer systemu (000-511): 001\n"
                         "Numer abonenta (000-255): 001\n"
                         "Liczba kodów w telegramie: 18\n"
                         "Liczba powtórzeń testu: 4\n"
                         "Liczba powtórzeń alarmu: 10\n"
                         "Czas powtarzania testów: 030 [min.]\n"
                         "Czas powtarzania alarmów: 10 [s]\n"
                         "Opóźnienie zaniku zasilania: 2 [h] 0 [kwd]\n"
                         "Alarm zaniku zasilania aktywny: [x]\n"
                         "Włączona praca przez retransmitery: [ ]\n"
                         "Wejście 1: NC \"Partycja 1\"\n"
                         "Wejście 2: (brak wyboru) \"Alarm 2\"\n"
                         "Wejście 3: NO \"Alarm 3\"\n"
                         "Wejście 4: NO \"Alarm 4\"\n"
                         "Wejście 5: NO \"Partycja 2\"\n"
                         "Wejście 6: NO \"Alarm 6\"\n"
                         "Wejście 7: NO \"Alarm 7\"\n"
                         "Wejście 8: NO \"Alarm 8\"\n");
}

TEST_F(CenturionCli, TheFullWriteDoesNotProgramThem) {
    for (const char* name : {"default.nok", "default.mul"}) {
        const CommandRun written = runCommand(kWriteCommand, file(name, kDefaultRecord),
                                              {{QStringLiteral("port"), "COM1"}});
        EXPECT_EQ(written.exitCode, kFailed) << name;
        EXPECT_TRUE(written.err.contains("pełny zapis nie programuje tego systemu"))
            << written.err.toStdString();
    }
}

TEST_F(CenturionCli, EncodeHelpNamesEveryFileType) {
    for (const char* extension : {".dec", ".nok", ".mul"})
        EXPECT_TRUE(kEncodeCommand.help().contains(extension)) << extension;
}

} // namespace
} // namespace nz330::cli
