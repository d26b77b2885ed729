#include "cliprocess.h"
#include "testfifo.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using nz330::CliRun;
using nz330::runCli;
using nz330::TestFifo;

namespace {

/// The tool as a user without privileges runs it: as root the permission checks would not bind,
/// so the tool then runs as "nobody".
CliRun runCliWithoutPrivileges(const QStringList& args) {
#ifdef Q_OS_UNIX
    if (geteuid() == 0)
        return runCli(args, {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"});
#endif
    return runCli(args);
}

/// The record of the default LARS decimal panel with the default frequency.
QByteArray defaultDecRecord() {
    QByteArray record = QByteArray::fromHex("0131 0430303031 0138 0132 0134 023132 0130 023130 "
                                            "013200 0130 01 01");
    for (int input = 1; input <= 8; ++input)
        record += QByteArray::fromHex(input == 8 ? "01000000" : "00000000");
    for (int input = 1; input <= 8; ++input)
        record += QByteArray::fromHex("01000000");
    record += QByteArray::fromHex("08313535 2E333030 3000 0000");
    return record;
}

/// Puts a short string into a record slot of the given capacity.
void putString(QByteArray& record, int offset, int capacity, const QByteArray& text) {
    record.replace(offset, capacity + 1, QByteArray(capacity + 1, '\0'));
    record[offset] = char(text.size());
    record.replace(offset + 1, text.size(), text);
}

class CliTest : public ::testing::Test {
protected:
    QString writeFile(const QString& name, const QByteArray& bytes) {
        return nz330::writeFileIn(dir, name, bytes);
    }
    /// A settings file with one slot changed, and the first line encode stops with.
    struct Refused {
        const char* name;
        int offset;
        int capacity;
        QByteArray text;
        QString message;
    };
    /// encode refuses each file (defaults with the case's slot changed), its message first.
    void expectEncodeRefuses(const QByteArray& defaults, std::initializer_list<Refused> cases) {
        for (const Refused& c : cases) {
            QByteArray record = defaults;
            putString(record, c.offset, c.capacity, c.text);
            const CliRun run = runCli({QStringLiteral("encode"), writeFile(c.name, record)});
            EXPECT_NE(run.exitCode, 0) << c.name;
            EXPECT_EQ(run.out, QString()) << c.name;
            EXPECT_EQ(run.err.section(QLatin1Char('\n'), 0, 0).toStdString(),
                      c.message.toStdString())
                << c.name;
        }
    }
    QTemporaryDir dir;
};

const QString kDefaultPacket = QStringLiteral("01 FF 1D CA 20 0C 50 10 01 14");

TEST_F(CliTest, EncodePrintsTheParameterPacketOnly) {
    ASSERT_EQ(defaultDecRecord().size(), 104);
    const CliRun run =
        runCli({QStringLiteral("encode"), writeFile("default.dec", defaultDecRecord())});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, kDefaultPacket + QLatin1Char('\n'));
    EXPECT_EQ(run.err, QString());
}

TEST_F(CliTest, EncodeReadsEveryFieldOfTheRecord) {
    // System 5, transmitter 1234, inputs 1 and 3 NO, all B, 3 codes, 1 test and 9 alarm
    // repetitions, 63 h 3 q, 99 s, 9 h 3 q, both boxes unchecked.
    QByteArray record = defaultDecRecord();
    putString(record, 0, 1, "5");
    putString(record, 2, 4, "1234");
    putString(record, 7, 1, "3");
    putString(record, 9, 1, "1");
    putString(record, 11, 1, "9");
    putString(record, 13, 2, "63");
    putString(record, 16, 1, "3");
    putString(record, 18, 2, "99");
    putString(record, 21, 2, "9");
    putString(record, 24, 1, "3");
    record[26] = 0;
    record[27] = 0;
    for (int input = 0; input < 8; ++input) {
        record[28 + 4 * input] = char(input == 0 || input == 2 ? 1 : 0);
        record[60 + 4 * input] = 0;
    }
    const CliRun run = runCli({QStringLiteral("encode"), writeFile("other.dec", record)});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, QStringLiteral("A0 00 CB 48 90 FF C6 E4 9B 24\n"));
    EXPECT_EQ(run.err, QString());
}

TEST_F(CliTest, EncodeReportsLoadMessagesOnStderrOneLineEach) {
    QByteArray record = defaultDecRecord();
    putString(record, 0, 1, "9"); // the change check puts "1" in its place: not encoded
    const QString sys9 = writeFile("sys9.dec", record);
    const CliRun badSystem = runCli({QStringLiteral("encode"), sys9});
    EXPECT_EQ(badSystem.exitCode, 1);
    EXPECT_EQ(badSystem.out, QString());
    EXPECT_EQ(badSystem.err.toStdString(),
              QStringLiteral(
                  "nz330-cli: Numer systemu: plik zawiera \"9\", sprawdzenie wstawiło w "
                  "jego miejsce \"1\": Wpisz wartość z zakresu 1-7\n"
                  "nz330-cli: %1: nie zakodowano: wczytanie albo sprawdzenie pola zmienia albo "
                  "odrzuca wartość z pliku; plik trzeba poprawić (wczytać, sprawdzić "
                  "i zapisać w oknie)\n")
                  .arg(sys9)
                  .toStdString());

    const CliRun earlier =
        runCli({QStringLiteral("encode"), writeFile("old.dec", defaultDecRecord().left(92))});
    EXPECT_EQ(earlier.exitCode, 0);
    EXPECT_EQ(earlier.out, kDefaultPacket + QLatin1Char('\n'));
    EXPECT_EQ(earlier.err, QStringLiteral("Uwaga !!! Plik ustawień został utworzony wcześniejszą "
                                          "wersją programu... Aby go uaktualnić zapisz ponownie "
                                          "załadowane ustawienia\n"));
}

TEST_F(CliTest, EncodeStopsWhereAWriteWould) {
    expectEncodeRefuses(
        defaultDecRecord(),
        {
            {"big.dec", 2, 4, "9999",
             QStringLiteral("nz330-cli: Numer nadajnika (0000-8191): plik zawiera \"9999\", "
                            "sprawdzenie przed zapisem wstawiłoby w jego miejsce \"0000\": "
                            "Wpisz wartość z zakresu od 0 do 8191 !")},
            {"hours.dec", 13, 2, "64",
             QStringLiteral("nz330-cli: Czas powtarzania testów: [h]: plik zawiera \"64\", "
                            "sprawdzenie przed zapisem wstawiłoby w jego miejsce \"63\": "
                            "Wartość maksymalna - 63!")},
            {"high.dec", 92, 9, "176.0000",
             QStringLiteral("nz330-cli: Częstotliwość: plik zawiera \"176.0000\", sprawdzenie "
                            "przed zapisem wstawiłoby w jego miejsce \"175.0000\": Za duża "
                            "częstotliwosc !!! Wpisz f < 175 MHz!")},
            {"short.dec", 92, 9, "155.3",
             QStringLiteral("nz330-cli: Częstotliwość: plik zawiera \"155.3\", sprawdzenie "
                            "przed zapisem odrzuca \"155.3___\": Pole \"Częstotliwość:\" nie "
                            "jest wypełnione: 155.3___ Uzupełnij je przed zapisem do nadajnika.")},
            {"repeats.dec", 9, 1, "",
             QStringLiteral("nz330-cli: Liczba powtórzeń testu: plik zawiera \"\", sprawdzenie "
                            "przed zapisem odrzuca \"_\": Pole \"Liczba powtórzeń testu:\" nie "
                            "jest wypełnione: _ Uzupełnij je przed zapisem do nadajnika.")},
        });
}

TEST_F(CliTest, FileErrorsFailWithTheSystemsReasonAndNothingOnStdout) {
    writeFile("settings.txt", defaultDecRecord());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.dec")));
    const TestFifo fifo(dir.filePath("fifo.dec"));
    NZ330_ASSERT_FIFO(fifo.made());
    // A directory the user cannot search: its file cannot even be looked at.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("locked")));
    const QString hidden = writeFile("locked/settings.dec", defaultDecRecord());
    QFile::setPermissions(dir.filePath("locked"), QFile::ReadOwner | QFile::WriteOwner);

    const struct {
        QString path;
        QString reason;
        bool unprivileged = false;
    } cases[] = {
        {dir.filePath("missing.dec"), "nie można odczytać: No such file or directory"},
        {dir.filePath("settings.txt"),
         "nieznany rodzaj pliku ustawień (znane: .okt, .dec, .vis, .nok, .mul)"},
        {dir.filePath("folder.dec"), "nie można odczytać: Not a regular file (a directory)"},
        {fifo.path(), "nie można odczytać: Not a regular file (a FIFO)"},
        {hidden, "nie można odczytać: Permission denied", true},
    };
    const QStringList commands = {"encode", "show", "write"};
    for (const auto& c : cases) {
        for (const QString& command : commands) {
            SCOPED_TRACE((command + ' ' + c.path).toStdString());
            QStringList args{command, c.path};
            if (command == "write")
                args << "--port" << dir.filePath("no-such-port");
            const CliRun run = c.unprivileged ? runCliWithoutPrivileges(args) : runCli(args);
            EXPECT_EQ(run.exitCode, 1);
            EXPECT_EQ(run.out, QString());
            EXPECT_EQ(run.err.split('\n').first().toStdString(),
                      QStringLiteral("nz330-cli: %1: %2").arg(c.path, c.reason).toStdString());
        }
    }
    EXPECT_FALSE(fifo.unblocked()); // nothing waited on it
    QFile::setPermissions(dir.filePath("locked"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(CliTest, AWriteWhoseHistoryTheUserCannotWriteIsRefusedBeforeAnythingIsSent) {
    // Another user's read-only file and folder, and a folder the user cannot even search.
    const QFileDevice::Permissions open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                          QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                          QFile::ExeOther;
    const QFileDevice::Permissions locked = QFile::permissions(dir.path());
    ASSERT_TRUE(QFile::setPermissions(dir.path(), open));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("readonly")));
    ASSERT_TRUE(QFile::setPermissions(dir.filePath("readonly"), open));
    const QString readOnlyFile = writeFile("readonly/history.jsonl", "");
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("locked")));
    QFile::setPermissions(dir.filePath("locked"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The settings file lies where that user can read it (the checkout may not be).
    const QString settings = writeFile("site.dec", defaultDecRecord());
    for (const QString& history :
         {readOnlyFile, dir.filePath("readonly/new.jsonl"), dir.filePath("locked/h.jsonl")}) {
        SCOPED_TRACE(history.toStdString());
        const CliRun run =
            runCliWithoutPrivileges({"write", settings, "--port", dir.filePath("no-such-port"),
                                     "--manufacturer-code", "PIN2", "--history", history});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err.trimmed().toStdString(),
                  ("nz330-cli: " + history +
                   ": nie można dopisać wpisu do historii programowania (Permission denied); nic "
                   "nie wysłano")
                      .toStdString());
    }
    QFile::setPermissions(dir.path(), locked);
}

TEST_F(CliTest, WriteToAComNumberWithoutADeviceSaysHowToMapOne) {
    for (const char* item : {"COM77", "COM98"}) {
        SCOPED_TRACE(item);
        const CliRun run = runCli({"write", NZ330_EXAMPLES "/default.dec", "--port", item,
                                   "--manufacturer-code", "PIN2"});
        EXPECT_EQ(run.exitCode, 1);
        const QStringList lines = run.err.split('\n', Qt::SkipEmptyParts);
        ASSERT_GE(lines.size(), 2) << run.err.toStdString();
        EXPECT_EQ(lines[0], QStringLiteral("Wybierz właściwy port COM !!!"));
        EXPECT_TRUE(lines[1].contains(QString(item) + ": pod tym numerem nie jest znane"))
            << run.err.toStdString();
        EXPECT_TRUE(lines[1].contains(QString(item) + "=/dev/ttyUSB0"));
        EXPECT_FALSE(run.err.contains("Nie można otworzyć"));
    }
}

TEST_F(CliTest, ShowListsThePanelAndTheFrequency) {
    QByteArray record = defaultDecRecord();
    record[28 + 4 * 2] = 1; // input 3 NO
    record[60 + 4 * 5] = 0; // input 6 B
    record[27] = 0;
    const CliRun run = runCli({QStringLiteral("show"), writeFile("default.dec", record)});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, QString());
    const QStringList lines = run.outLines();
    for (const char* expected : {
             "Numer systemu: 1",
             "Numer nadajnika (0000-8191): 0001",
             "Liczba kodów w telegramie: 8",
             "Czas powtarzania testów: 12 [h] 0 [kwd]",
             "Opóźnienie zaniku zasilania: 2 [h] 0 [kwd]",
             "Alarm zaniku zasilania aktywny: [x]",
             "Zerowanie czasu testu przez alarm: [ ]",
             "Wejście 1: NC P",
             "Wejście 3: NO P",
             "Wejście 6: NC B",
             "Wejście 8: NO P",
         })
        EXPECT_TRUE(lines.contains(QString::fromUtf8(expected))) << expected;
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.last(), QStringLiteral("Częstotliwość: 155.3000 MHz"));
}

TEST_F(CliTest, FrequencyPrintsFourChannelPackets) {
    const CliRun s1 = runCli({QStringLiteral("frequency"), QStringLiteral("155.3000"),
                              QStringLiteral("--version"), QStringLiteral("S1")});
    EXPECT_EQ(s1.exitCode, 0);
    EXPECT_EQ(s1.err, QString());
    EXPECT_EQ(s1.out, QStringLiteral("18 42 00 88 00 04 00 00 5C 00\n"
                                     "18 42 00 88 00 04 00 00 5C 08\n"
                                     "18 42 00 88 00 04 00 00 5C 04\n"
                                     "18 42 00 88 00 04 00 00 5C 0C\n"));

    // No version given: as when no transmitter answered ("XX"), table G.
    const CliRun g = runCli({QStringLiteral("frequency"), QStringLiteral("155.3000")});
    EXPECT_EQ(g.exitCode, 0);
    ASSERT_EQ(g.outLines().size(), 4);
    EXPECT_EQ(g.outLines()[1], QStringLiteral("18 42 00 88 00 04 00 00 38 08"));
    const CliRun k = runCli(
        {QStringLiteral("frequency"), QStringLiteral("155.3000"), QStringLiteral("--version=K1")});
    EXPECT_EQ(k.out, g.out);
}

TEST_F(CliTest, FrequencyRefusesWhatCouldNotBeProgrammedWithTheRightReason) {
    const QString tooLow = QStringLiteral("Za mala częstotliwosc !!! Wpisz f > 148 MHz!");
    const QString tooHigh = QStringLiteral("Za duża częstotliwosc !!! Wpisz f < 175 MHz!");
    const QString form =
        QStringLiteral("nz330-cli: wpisz częstotliwość jako DDD.DDDD, np. 155.3000");
    const QString positive = QStringLiteral(
        "nz330-cli: częstotliwość musi być dodatnia; wpisz częstotliwość jako DDD.DDDD, np. "
        "155.3000");
    const struct {
        QStringList args;
        QString message;
    } cases[] = {
        {{"147.9999"}, tooLow},
        {{"099.0000"}, tooLow},
        {{"176.0000"}, tooHigh},
        // Not of the field's form: the form alone, whatever the number.
        {{"155.3"}, form},
        {{"155,3000"}, form},
        {{"155.300"}, form},
        {{" 155.3000"}, form},
        {{"155.3000\n"}, form},
        {{"1e2.0000"}, form},
        {{"140,0000"}, form},
        {{"١٥٥.٣٠٠٠"}, form},
        // A negative number is not taken for an option.
        {{"-155.3000"}, positive},
        {{"--", "-155.3000"}, positive},
        {{"-1"}, positive},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliRun run = runCli(QStringList{"frequency"} + c.args);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.out, QString());
        EXPECT_EQ(run.err.toStdString(), (c.message + QLatin1Char('\n')).toStdString());
    }
    // "--" ends the options for a frequency that is fine too, and the help says so.
    EXPECT_EQ(runCli({"frequency", "--", "155.3000"}).outLines().size(), 4);
    EXPECT_TRUE(runCli({"frequency", "--help"}).out.contains("\n  --  "));
}

TEST_F(CliTest, HelpOfEveryCommandGoesToStdout) {
    const CliRun top = runCli({QStringLiteral("--help")});
    EXPECT_EQ(top.exitCode, 0);
    EXPECT_EQ(top.err, QString());
    for (const QString& command : {QStringLiteral("encode"), QStringLiteral("show"),
                                   QStringLiteral("frequency"), QStringLiteral("ports")}) {
        EXPECT_TRUE(top.out.contains(QStringLiteral("  ") + command + QLatin1Char(' ')))
            << command.toStdString();
        const CliRun help = runCli({command, QStringLiteral("--help")});
        EXPECT_EQ(help.exitCode, 0) << command.toStdString();
        EXPECT_EQ(help.err, QString()) << command.toStdString();
        EXPECT_TRUE(help.out.startsWith(QStringLiteral("Użycie: nz330-cli ") + command))
            << help.out.toStdString();
    }
}

TEST_F(CliTest, UsageErrorsGoToStderr) {
    const QList<QStringList> cases = {
        {},
        {QStringLiteral("program")},
        {QStringLiteral("encode")},
        {QStringLiteral("encode"), QStringLiteral("a.dec"), QStringLiteral("b.dec")},
        {QStringLiteral("show"), QStringLiteral("--port"), QStringLiteral("7")},
        {QStringLiteral("frequency"), QStringLiteral("155.3000"), QStringLiteral("--version")},
    };
    for (const QStringList& args : cases) {
        const CliRun run = runCli(args);
        EXPECT_EQ(run.exitCode, 2) << args.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(run.out, QString()) << args.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("Użycie: nz330-cli")));
    }
}

/// Whether line reads as pattern, where "…" stands for any text: what a system's panel and
/// checks say (a field's label, a check's message) is the system's, not the command line's.
bool readsAs(const QString& line, const QString& pattern) {
    QStringList parts = pattern.split(QStringLiteral("…"));
    for (QString& part : parts)
        part = QRegularExpression::escape(part);
    return QRegularExpression(QRegularExpression::anchoredPattern(parts.join(QStringLiteral(".+"))))
        .match(line)
        .hasMatch();
}

TEST_F(CliTest, WithLangEnTheCommandLinesOwnTextsAreEnglish) {
    QByteArray record = defaultDecRecord();
    putString(record, 0, 1, "9");
    const QString sys9 = writeFile("sys9.dec", record);
    record = defaultDecRecord();
    putString(record, 13, 2, "64");
    const QString hours = writeFile("hours.dec", record);
    record = defaultDecRecord();
    putString(record, 9, 1, "");
    const QString noRepeats = writeFile("repeats.dec", record);
    const QString missing = dir.filePath("missing.dec");
    const QString text = writeFile("settings.txt", defaultDecRecord());
    const QString history = dir.filePath("history.jsonl");
    const QString noPort = dir.filePath("no-such-port");
    const QString mustBeCorrected = QStringLiteral(
        ": the load or a field check changes or refuses a value the file holds; the file must be "
        "corrected "
        "(loaded, checked and saved in the window)");
    const struct {
        QStringList args;
        int exitCode;
        QStringList errHead; // the first lines of stderr
        QString errLast;     // the last line of stderr, when it is not among errHead
        QString outHead;     // the first line of stdout
    } cases[] = {
        // Usage and help.
        {{"--lang", "en"},
         2,
         {"Usage: nz330-cli COMMAND [ARGUMENTS]", "       nz330-cli COMMAND --help"}},
        {{"encode", "--lang", "en"},
         2,
         {"nz330-cli encode: missing argument", "Usage: nz330-cli encode FILE"}},
        {{"--lang=en", "show", "--port", "7"},
         2,
         {"nz330-cli show: unknown option --port", "Usage: nz330-cli show FILE"}},
        {{"--lang", "en", "program"},
         2,
         {"nz330-cli: unknown command 'program'", "Usage: nz330-cli COMMAND [ARGUMENTS]"}},
        {{"--lang", "en", "write", "--help"},
         0,
         {},
         {},
         "Usage: nz330-cli write FILE --port PORT [--manufacturer-code CODE] [--series N]"},
        {{"--lang", "pl", "encode"},
         2,
         {"nz330-cli encode: brak argumentu", "Użycie: nz330-cli encode PLIK"}},
        // A file that cannot be read.
        {{"encode", missing, "--lang", "en"},
         1,
         {"nz330-cli: " + missing + ": cannot read: No such file or directory"}},
        {{"--lang", "en", "show", text},
         1,
         {"nz330-cli: " + text +
          ": unknown settings file type (known: .okt, .dec, .vis, .nok, .mul)"}},
        // A value a field check changes, when the file loads and before a write.
        {{"--lang", "en", "encode", sys9},
         1,
         {"nz330-cli: System number: the file holds \"9\", the check put \"1\" in its place: "
          "Enter a value from 1 to 7",
          "nz330-cli: " + sys9 + ": not encoded" + mustBeCorrected}},
        {{"--lang", "en", "show", hours},
         0,
         {"nz330-cli: Test period: [h]: the file holds \"64\", the check before a write would "
          "put \"63\" in its place: The highest value is 63!",
          "nz330-cli: " + hours +
              ": encode and write refuse this file until it is corrected (loaded, checked and "
              "saved in the window)"},
         {},
         "System number: 1"},
        {{"--lang", "en", "write", sys9, "--port", noPort},
         1,
         {"nz330-cli: …: the file holds \"9\", the check put \"1\" in its place: …",
          "nz330-cli: " + sys9 + ": nothing was sent" + mustBeCorrected}},
        // A field the check before a write finds unfinished: named as the panel labels it.
        {{"--lang", "en", "encode", noRepeats},
         1,
         {"nz330-cli: Test repetitions: the file holds \"\", the check before a write refuses "
          "\"_\": The field \"Test repetitions:\" is not filled in: _ Complete it before "
          "writing to the transmitter."},
         "nz330-cli: " + noRepeats + ": not encoded" + mustBeCorrected},
        {{"--lang", "en", "write", noRepeats, "--port", noPort, "--history", history},
         1,
         {"nz330-cli: Test repetitions: the file holds \"\", the check before a write refuses "
          "\"_\": The field \"Test repetitions:\" is not filled in: _ Complete it before "
          "writing to the transmitter."},
         "nz330-cli: " + noRepeats + ": nothing was sent" + mustBeCorrected},
        {{"--lang", "pl", "write", noRepeats, "--port", noPort, "--history", history},
         1,
         {"nz330-cli: Liczba powtórzeń testu: plik zawiera \"\", sprawdzenie przed zapisem "
          "odrzuca \"_\": Pole \"Liczba powtórzeń testu:\" nie jest wypełnione: _ Uzupełnij "
          "je przed zapisem do nadajnika."}},
        // The frequency.
        {{"--lang", "en", "frequency", "155.3"},
         1,
         {"nz330-cli: write the frequency as DDD.DDDD, e.g. 155.3000"}},
        {{"--lang", "en", "frequency", "--", "-1"},
         1,
         {"nz330-cli: the frequency must be positive; write the frequency as DDD.DDDD, e.g. "
          "155.3000"}},
        // A write: its options, and the last line when nothing could be programmed.
        {{"--lang", "en", "write", NZ330_EXAMPLES "/default.dec", "--port", "COM0"},
         2,
         {"nz330-cli: --port takes COM<number> or a device path"}},
        {{"--lang", "en", "write", NZ330_EXAMPLES "/default.dec", "--port", noPort,
          "--manufacturer-code", "PIN2", "--history", history},
         1,
         {"Choose the right COM port !!!"},
         "nz330-cli: nothing was programmed (port error)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliRun run = runCli(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode);
        const QStringList err = run.err.split('\n', Qt::SkipEmptyParts);
        ASSERT_GE(err.size(), c.errHead.size()) << run.err.toStdString();
        for (int i = 0; i < c.errHead.size(); ++i)
            EXPECT_TRUE(readsAs(err[i], c.errHead[i])) << err[i].toStdString() << "\n  is not\n"
                                                       << c.errHead[i].toStdString();
        if (!c.errLast.isEmpty()) {
            ASSERT_FALSE(err.isEmpty());
            EXPECT_EQ(err.last().toStdString(), c.errLast.toStdString());
        }
        if (c.outHead.isEmpty())
            EXPECT_EQ(run.out, QString());
        else
            EXPECT_TRUE(readsAs(run.out.section('\n', 0, 0), c.outHead)) << run.out.toStdString();
    }
}

TEST_F(CliTest, PolishWhateverTheLocale) {
    for (const char* locale : {"C.UTF-8", "pl_PL.UTF-8", "en_US.UTF-8", "en_GB.UTF-8"}) {
        SCOPED_TRACE(locale);
        const QStringList env{
            "env", QStringLiteral("LANG=%1").arg(locale), QStringLiteral("LC_ALL=%1").arg(locale),
            QStringLiteral("LANGUAGE=%1").arg(QString(locale).section('.', 0, 0))};
        const CliRun usage = runCli({"encode"}, env);
        EXPECT_EQ(usage.exitCode, 2);
        EXPECT_EQ(usage.err.section('\n', 0, 1).toStdString(),
                  "nz330-cli encode: brak argumentu\nUżycie: nz330-cli encode PLIK");
        const CliRun help = runCli({"--help"}, env);
        EXPECT_TRUE(help.out.startsWith("Użycie: nz330-cli POLECENIE [ARGUMENTY]"))
            << help.out.toStdString();
        EXPECT_EQ(runCli({"--lang", "en", "encode"}, env).err.section('\n', 0, 0).toStdString(),
                  "nz330-cli encode: missing argument");
    }
}

} // namespace

namespace {

/// The record of the default MILCOL D panel with the default frequency.
QByteArray defaultVisRecord() {
    QFile file(QStringLiteral(NZ330_EXAMPLES "/default.vis"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

TEST_F(CliTest, EncodePrintsTheThreeMilcolDPackets) {
    QByteArray record = defaultVisRecord();
    ASSERT_EQ(record.size(), 148);
    const CliRun defaults = runCli({QStringLiteral("encode"), writeFile("default.vis", record)});
    EXPECT_EQ(defaults.exitCode, 0);
    EXPECT_EQ(defaults.out, QStringLiteral("01 FF FE 2B 2F 0C 50 10 01 00\n"
                                           "A0 80 70 64 50 40 30 20 10 C0\n"
                                           "B0 80 70 6C 50 40 30 20 10 D0\n"));
    EXPECT_EQ(defaults.err, QString());

    putString(record, 4, 3, "123");
    putString(record, 116, 1, "0"); // test code
    putString(record, 112, 1, "E"); // low-battery code
    const CliRun other = runCli({QStringLiteral("encode"), writeFile("other.vis", record)});
    EXPECT_EQ(other.exitCode, 0);
    EXPECT_EQ(other.out, QStringLiteral("01 FF FE 2B 20 0C 50 10 01 29\n"
                                        "A0 80 70 64 50 40 30 20 10 E0\n"
                                        "B0 80 70 6C 50 40 30 20 10 D0\n"));
}

TEST_F(CliTest, EncodeOfAVisFileStopsWhereAWriteWould) {
    expectEncodeRefuses(
        defaultVisRecord(),
        {
            {"code.vis", 116, 1, "Z",
             QStringLiteral("nz330-cli: Kod testu okresowego: plik zawiera \"Z\", sprawdzenie "
                            "przed zapisem wstawiłoby w jego miejsce \"F\": Wartość 0-9 lub od "
                            "A do F")},
            {"empty.vis", 100, 1, "",
             QStringLiteral("nz330-cli: Wejście 3: Alarm: plik zawiera \"\", sprawdzenie "
                            "przed zapisem wstawiłoby w jego miejsce \"0\": Wartość 0-9 lub od "
                            "A do F")},
            {"system.vis", 0, 3, "300",
             QStringLiteral("nz330-cli: Numer systemu (000-255): plik zawiera \"300\", "
                            "sprawdzenie przed zapisem wstawiłoby w jego miejsce \"255\": "
                            "Wartość maksymalna numeru systemu - 255!")},
        });
}

TEST_F(CliTest, ShowListsTheMilcolDPanel) {
    QByteArray record = defaultVisRecord();
    putString(record, 4, 3, " 1 ");
    record[32 + 4 * 2] = 1; // input 3 NO
    record[28] = 0;         // low battery not reported
    const CliRun run = runCli({QStringLiteral("show"), writeFile("obiekt.vis", record)});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, QString());
    const QStringList lines = run.outLines();
    for (const char* expected : {
             "Numer systemu (000-255): 001",
             "Numer nadajnika (000-777): 010",
             "Wejście 3: Alarm 3",
             "Kod zaniku zasilania sieciowego: A B",
             "Wejście 3: NO P",
             "Kod niskiego napięcia akumulatora: Aktywny [ ]",
         })
        EXPECT_TRUE(lines.contains(QString::fromUtf8(expected))) << expected;
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.last(), QStringLiteral("Częstotliwość: 155.3000 MHz"));
}

} // namespace
