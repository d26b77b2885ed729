// nz330-cli encode FILE: the parameter packet(s) a write of the settings file would send.

#include "command.h"
#include "offlinesettings.h"
#include "output.h"
#include "settingsfiles.h"

#include "app/prewritecheck.h"
#include "link/wirecoding.h"

#include <QCoreApplication>

namespace nz330::cli {
namespace {

// Loads the file as the window would, runs the checks a write would make, refuses when any of them
// touched a file value, and only then prints one hex line per packet; returns kFailed or kOk.
int runEncode(const CliArguments& args) {
    // kEncodeCommand asks for exactly one positional argument, which is the settings file's path.
    const QString path = args.positional.first();
    OfflineSettings settings;
    if (!settings.load(path))
        return kFailed;
    // What a value changed by a check would encode is not what the file holds.
    settings.checks->checkBeforeWrite();
    settings.checks->printNotes();
    // The notes were printed just above; this adds one line naming the file, so the reason and the
    // refusal both reach stderr.
    if (settings.checks->anyValueChecked()) {
        printError(refusalLine(path, QCoreApplication::translate("nz330::cli", "nie zakodowano")));
        return kFailed;
    }
    // The rest of the check a write makes before it sends anything; a write would stop here.
    if (!checkBeforeWrite(settings.frequency, settings.parameters.get(), settings.ui))
        return kFailed;
    std::vector<Packet> packets;
    // packets() throws ConversionError for a field that does not read as a number; catching it
    // turns that into a message and exit 1.
    try {
        packets = settings.parameters->packets();
    } catch (const ConversionError& error) {
        printError(QCoreApplication::translate(
                       "nz330::cli", "nz330-cli: pole nie daje się odczytać jako liczba: %1")
                       .arg(QString::fromStdString(error.what())));
        return kFailed;
    }
    // Printing starts only after every packet was built, so a conversion failure prints no partial
    // output.
    for (const Packet& packet : packets)
        printLine(packetLine(packet));
    return kOk;
}

} // namespace

// Built on each call, so the text is translated in the language installed for the run; %1 becomes
// the list of known file extensions.
QString encodeHelp() {
    return QCoreApplication::translate(
               "nz330::cli",
               "Użycie: nz330-cli encode PLIK\n\n"
               "Wczytuje plik ustawień PLIK tak jak program (system wynika z rozszerzenia\n"
               "pliku: %1)\n"
               "i wypisuje pakiet(y) parametrów, które wysłałby zapis, po jednym wierszu na\n"
               "pakiet: dziesięć bajtów tak, jak idą na linię, szesnastkowo.\n"
               "Gdy wczytanie (maska pola, odczyt wyboru) albo sprawdzenie pola zmienia albo\n"
               "odrzuca wartość z pliku, przy wczytywaniu albo przy sprawdzeniu przed zapisem\n"
               "(także pole niewypełnione i wejście bez wyboru), stderr podaje pole, wartość\n"
               "z pliku (bajty, które nie są tekstem, jako \\xHH) i tę, która byłaby użyta,\n"
               "z komunikatem sprawdzenia, i nic nie jest wypisywane: plik trzeba poprawić\n"
               "(wczytać, sprawdzić i zapisać w oknie).\n\n"
               "Opcje:\n"
               "  -h, --help  pokazuje tę pomoc")
        .arg(knownExtensions());
}

// Fields in order: name, summary, help, value options, flag options, one positional argument, run
// function.
const CliCommand kEncodeCommand{
    QStringLiteral("encode"),
    QT_TRANSLATE_NOOP("nz330::cli",
                      "wypisuje pakiet(y) parametrów, które wysłałby zapis pliku ustawień"),
    &encodeHelp,
    {},
    {},
    1,
    &runEncode,
};

} // namespace nz330::cli
