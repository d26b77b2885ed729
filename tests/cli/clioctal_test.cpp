// nz330-cli encode and show with LARS octal settings files.

#include "cliprocess.h"
#include "testfiles.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

/// The record of the default LARS octal panel with the default frequency.
QByteArray defaultOktRecord() {
    // Builds the record from a fixed hex prefix, then two runs of eight four-byte entries (the
    // first run sets only its eighth entry differently), then a fixed tail; the offsets the tests
    // below change point into this layout.
    QByteArray record = QByteArray::fromHex("0120 0141 03202031 0138 0132 0135 023132 0120 023120 "
                                            "013200 0120 01 01 000000");
    for (int input = 1; input <= 8; ++input)
        record += QByteArray::fromHex(input == 8 ? "01000000" : "00000000");
    for (int input = 1; input <= 8; ++input)
        record += QByteArray::fromHex("01000000");
    return record + QByteArray::fromHex("083135352E3330303000 0000");
}

// Writes text as a length byte at offset followed by its bytes, replacing exactly text.size()
// bytes so the record keeps its length: withText(r, 4, "777") puts 3 at index 4 and "777" at
// indexes 5 to 7.
QByteArray withText(QByteArray record, int offset, const QByteArray& text) {
    record[offset] = char(text.size());
    record.replace(offset + 1, text.size(), text);
    return record;
}

class CliOctal : public ::testing::Test {
protected:
    // Writes bytes under name into the fixture's temporary folder and returns the path; the folder
    // and its files go when the test ends.
    QString file(const QString& name, const QByteArray& bytes) {
        return nz330::writeFileIn(dir, name, bytes);
    }
    QTemporaryDir dir;
};

TEST_F(CliOctal, EncodePrintsWhatAWriteWouldSend) {
    const QString kNotEncoded =
        "nz330-cli: FILE: nie zakodowano: wczytanie albo sprawdzenie pola zmienia albo "
        "odrzuca wartość z pliku; plik trzeba poprawić (wczytać, "
        "sprawdzić i zapisać w oknie)\n";
    QByteArray example = defaultOktRecord(); // system 3, group P, transmitter 777, ...
    // Each change keeps the record's size, so every later offset still points where it did in the
    // default record.
    for (auto [offset, text] : {std::pair{0, "3"},
                                {2, "P"},
                                {4, "777"},
                                {8, "9"},
                                {10, "9"},
                                {12, "9"},
                                {14, "63"},
                                {17, "3"},
                                {19, "99"},
                                {22, "9"},
                                {25, "3"}})
        example = withText(example, offset, text);
    example[27] = 0;
    // Changes the first byte of each entry in both runs of eight, giving each input a different
    // setting from the default.
    for (int input = 0; input < 8; ++input) {
        example[32 + 4 * input] = char(input == 1 || input == 7 ? 1 : 0);
        example[64 + 4 * input] = char(input % 2 == 0 ? 1 : 0);
    }
    // Each case gives the exit status and the exact stdout and stderr expected; FILE in err stands
    // for the case's path.
    const struct {
        const char* name;
        QByteArray bytes;
        int exitCode;
        QString out;
        QString err;
    } cases[] = {
        {"default.okt", defaultOktRecord(), 0, "01 FF 1C CA A0 0C 50 10 03 00\n", ""},
        {"example.okt", example, 0, "41 AA 98 5A 90 FF C6 E4 FF FF\n", ""},
        {"old.okt", defaultOktRecord().left(96), 0, "01 FF 1C CA A0 0C 50 10 03 00\n",
         "Uwaga !!! Plik ustawień został utworzony wcześniejszą wersją programu... Aby go "
         "uaktualnić zapisz ponownie załadowane ustawienia\n"},
        // A value a check changes is named with both values, and nothing is encoded.
        {"eight.okt", withText(defaultOktRecord(), 4, "8 1"), 1, "",
         "nz330-cli: Numer nadajnika (000-777): plik zawiera \"8 1\", sprawdzenie wstawiło w "
         "jego miejsce \"000\": Wartość oktalna 000-777\n" +
             kNotEncoded},
        {"hours.okt", withText(defaultOktRecord(), 14, "64"), 1, "",
         "nz330-cli: Okres testów [h]: plik zawiera \"64\", sprawdzenie przed zapisem wstawiłoby "
         "w jego miejsce \"63\": Wartość maksymalna - 63!\n" +
             kNotEncoded},
    };
    // Each case is written under its own name, so a failure's trace and path name the case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = file(c.name, c.bytes);
        const nz330::CliRun run = nz330::runCli({QStringLiteral("encode"), path});
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_EQ(run.out, c.out);
        // Only err has the path substituted, since the messages are the only output that names the
        // file.
        EXPECT_EQ(run.err.toStdString(), QString(c.err).replace("FILE", path).toStdString());
    }
}

TEST_F(CliOctal, ShowListsThePanel) {
    // Spaces around the digit: the shown number comes out padded to three octal digits as 010.
    QByteArray record = withText(defaultOktRecord(), 4, " 1 ");
    record[32 + 4 * 2] = 1; // input 3 NO
    const nz330::CliRun run =
        nz330::runCli({QStringLiteral("show"), file(QStringLiteral("a.okt"), record)});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, QString());
    // Empty parts are dropped so the trailing newline adds no line; each expected line is looked
    // for anywhere, not in order.
    const QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const char* expected :
         {"Numer systemu: 0", "Grupa: A", "Numer nadajnika (000-777): 010",
          "Okres testów 12 [h] 0 [kwd]", "Czas powtarzania alarmów: 10 [s]",
          "Alarm zaniku zasilania aktywny: [x]", "Wejście 3: NO P", "Częstotliwość: 155.3000 MHz"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(expected))) << expected;
}

} // namespace
