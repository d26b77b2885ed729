/*
 * Turns the simulator's command line into an Options value: a TransmitterConfig carrying every
 * code and fault switch, plus the path of an optional symbolic link. parseOptions registers each
 * known option and lets QCommandLineParser process the list. It then answers --help and --version
 * by printing and exiting 0, rejects positional arguments, and reads the values. The helpers
 * number and code each read one option and return the caller's fallback when it is absent. Every
 * failed check ends the process through fail with status 2, so an Options that is returned has
 * passed all of them.
 */
#include "options.h"

#include "app/commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

namespace nz330::simulator {

namespace {

// Prints the reason after the program name on stderr and exits with status 2, the status main also
// uses for a bad --lang; being noreturn, the helpers need no return after calling it.
[[noreturn]] void fail(const QString& text) {
    std::fprintf(stderr, "nz330-sim: %s\n", qPrintable(text));
    std::exit(2);
}

// Absent gives the fallback unchanged, even -1, though a user can never type -1: "5" gives 5 and
// "0" gives 0, while "-1" or "abc" end the process.
int number(const QCommandLineParser& parser, const QString& name, int fallback) {
    if (!parser.isSet(name))
        return fallback;
    bool ok = false;
    const int value = parser.value(name).toInt(&ok);
    // The ok flag of toInt catches text that is not a number or does not fit an int; negative
    // numbers are refused separately.
    if (!ok || value < 0)
        fail(QCoreApplication::translate("nz330::simulator", "--%1 wymaga liczby 0 lub większej")
                 .arg(name));
    return value;
}

// An access code must be exactly four bytes after Latin-1 conversion, one byte per character:
// "QEH3" passes, while "QEH" or "QEH33" end the process.
QByteArray code(const QCommandLineParser& parser, const QString& name, const QByteArray& fallback) {
    if (!parser.isSet(name))
        return fallback;
    const QByteArray value = parser.value(name).toLatin1();
    if (value.size() != 4)
        fail(QCoreApplication::translate("nz330::simulator", "--%1 wymaga 4 znaków").arg(name));
    return value;
}

} // namespace

Options parseOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    // Shown only in the help text built below.
    const QString description = QCoreApplication::translate(
        "nz330::simulator",
        "Symulowany nadajnik NZ330 w trybie programowania na pseudoterminalu.\n"
        "Wypisuje w pierwszym wierszu ścieżkę urządzenia, potem każdą otrzymaną\n"
        "wiadomość: czas w sekundach, rodzaj, wartość (z przywróconą kolejnością\n"
        "bitów) i bajty na linii szesnastkowo. Opcja --lang wybiera język komunikatów.");
    const QCommandLineOption help = helpOption();
    const QCommandLineOption version = versionOption();
    // A default-constructed config supplies the fallbacks for the codes, the late-echo delay and
    // the stall values, so they match what a field of options.config holds when left alone.
    const sim::TransmitterConfig defaults;
    // One list serves both the parser and the help text, so every registered option is also
    // printed by --help; entries with a value name such as "N" take a value, the rest are flags.
    const QList<QCommandLineOption> known = {
        help,
        version,
        {"lang",
         QCoreApplication::translate("nz330::simulator",
                                     "Język komunikatów: pl (domyślny) albo en."),
         "pl|en"},
        {"link",
         QCoreApplication::translate("nz330::simulator",
                                     "Tworzy też dowiązanie symboliczne ŚCIEŻKA do urządzenia."),
         QCoreApplication::translate("nz330::simulator", "ŚCIEŻKA")},
        {"device-version",
         QCoreApplication::translate(
             "nz330::simulator",
             "Tekst wersji wysyłany w odpowiedzi na bajt sesji (domyślnie S1)."),
         QCoreApplication::translate("nz330::simulator", "TEKST")},
        {"operator-code",
         QCoreApplication::translate("nz330::simulator",
                                     "Kod przyjmowany po bajcie sesji 224 (domyślnie QEH3)."),
         QCoreApplication::translate("nz330::simulator", "KOD")},
        {"manufacturer-code",
         QCoreApplication::translate("nz330::simulator",
                                     "Kod przyjmowany po bajcie sesji 252 (domyślnie PIN2)."),
         QCoreApplication::translate("nz330::simulator", "KOD")},
        {"silent", QCoreApplication::translate("nz330::simulator", "Nie odpowiada na nic.")},
        {"no-echo-from",
         QCoreApplication::translate(
             "nz330::simulator", "Nie odsyła echa żadnego pakietu od pakietu N (liczonego od 0)."),
         "N"},
        {"wrong-echo",
         QCoreApplication::translate("nz330::simulator",
                                     "Odsyła echo pakietu N z odwróconym bajtem 5."),
         "N"},
        {"late-echo",
         QCoreApplication::translate("nz330::simulator",
                                     "Odsyła echo pakietu N z opóźnieniem (zob. --late-ms)."),
         "N"},
        {"late-ms",
         QCoreApplication::translate(
             "nz330::simulator", "Opóźnienie spóźnionego echa w milisekundach (domyślnie 3000)."),
         "MS"},
        {"eight-char-version",
         QCoreApplication::translate("nz330::simulator",
                                     "Odpowiada na bajt sesji dokładnie 8 znakami.")},
        {"vanish-after",
         QCoreApplication::translate("nz330::simulator",
                                     "Znika (zamyka urządzenie i kończy) po pakiecie N."),
         "N"},
        {"version-cut",
         QCoreApplication::translate("nz330::simulator", "Ucina odpowiedź z wersją po N znakach."),
         "N"},
        {"stall-echo",
         QCoreApplication::translate("nz330::simulator",
                                     "Wstrzymuje echo pakietu N (zob. --stall-after, --stall-ms)."),
         "N"},
        {"stall-after",
         QCoreApplication::translate(
             "nz330::simulator",
             "Znaki wstrzymanego echa wysłane przed wstrzymaniem (domyślnie 8)."),
         "K"},
        {"stall-ms",
         QCoreApplication::translate("nz330::simulator",
                                     "Długość wstrzymania w milisekundach (domyślnie 3000)."),
         "MS"},
        {"noise-after",
         QCoreApplication::translate("nz330::simulator",
                                     "Wysyła szum po echu pakietu N (zob. --noise-bytes)."),
         "N"},
        {"noise-bytes",
         QCoreApplication::translate("nz330::simulator",
                                     "Liczba bajtów szumu; wiele daje zalew (domyślnie 3)."),
         QCoreApplication::translate("nz330::simulator", "LICZBA")},
        {"noise-delay",
         QCoreApplication::translate("nz330::simulator",
                                     "Cisza w milisekundach między echem a szumem."),
         "MS"},
    };
    parser.addOptions(known);
    // process reports an unknown option with Qt's own message and ends the program itself.
    parser.process(arguments);
    // --help is checked before --version and before the positional check, so with both given only
    // the help is printed, and a stray argument does not stop it.
    if (parser.isSet(help)) {
        std::fputs(qPrintable(commandLineHelp(
                       QCoreApplication::translate("nz330::simulator", "Użycie: %1 [OPCJE]")
                           .arg(QStringLiteral("nz330-sim")),
                       description,
                       {{QCoreApplication::translate("nz330::simulator", "Opcje:"), known}})),
                   stdout);
        std::exit(0);
    }
    if (parser.isSet(version)) {
        std::printf("%s\n", qPrintable(versionLine(QStringLiteral("nz330-sim"))));
        std::exit(0);
    }
    if (!parser.positionalArguments().isEmpty())
        fail(QCoreApplication::translate("nz330::simulator", "nieoczekiwany argument %1")
                 .arg(parser.positionalArguments().first()));

    Options options;
    sim::TransmitterConfig& c = options.config;
    options.linkPath = parser.value("link");
    // Without --device-version the version keeps its default; a given one must be 1 to 8 bytes, so
    // "S1" passes and an empty value or nine characters fail.
    if (parser.isSet("device-version")) {
        c.version = parser.value("device-version").toLatin1();
        if (c.version.isEmpty() || c.version.size() > 8)
            fail(QCoreApplication::translate("nz330::simulator",
                                             "--device-version wymaga od 1 do 8 znaków"));
    }
    c.operatorCode = code(parser, "operator-code", defaults.operatorCode);
    c.manufacturerCode = code(parser, "manufacturer-code", defaults.manufacturerCode);
    c.silent = parser.isSet("silent");
    // Packet switches fall back to -1 when absent; since number refuses negative input, -1 can
    // come only from an unset option. Packets count from 0, as the help texts say.
    c.noEchoFromPacket = number(parser, "no-echo-from", -1);
    c.wrongEchoPacket = number(parser, "wrong-echo", -1);
    c.lateEchoPacket = number(parser, "late-echo", -1);
    // The delays and the stall count fall back to the default config's values, not to -1.
    c.lateEchoMs = number(parser, "late-ms", defaults.lateEchoMs);
    c.eightCharVersion = parser.isSet("eight-char-version");
    c.vanishAfterPacket = number(parser, "vanish-after", -1);
    c.versionCutAfter = number(parser, "version-cut", -1);
    c.stallEchoPacket = number(parser, "stall-echo", -1);
    c.stallEchoAfter = number(parser, "stall-after", defaults.stallEchoAfter);
    c.stallEchoMs = number(parser, "stall-ms", defaults.stallEchoMs);
    c.noiseAfterPacket = number(parser, "noise-after", -1);
    c.noiseDelayMs = number(parser, "noise-delay", 0);
    // The noise is appended to c.noise in a fixed pattern: the default count of 3 gives 11, 48 and
    // 85, --noise-bytes 0 adds nothing, and from the eighth byte on the & 0xFF wraps (7*37+11 =
    // 270 becomes 14).
    const int noiseBytes = number(parser, "noise-bytes", 3);
    for (int i = 0; i < noiseBytes; ++i)
        c.noise += char((i * 37 + 11) & 0xFF); // varied values
    return options;
}

} // namespace nz330::simulator
