// nz330-cli show FILE: the parameter set of a settings file as its panel shows it.

#include "command.h"
#include "offlinesettings.h"
#include "output.h"
#include "ui/usersurface.h"

#include <QCoreApplication>

namespace nz330::cli {
namespace {

int runShow(const CliArguments& args) {
    const QString path = args.positional.first();
    OfflineSettings settings;
    if (!settings.load(path))
        return kFailed;
    for (const QString& line : panelLines(*settings.parameters, &shownText))
        printLine(line);
    // A system whose files do not give the frequency has none to show.
    if (settings.parameters->settingsFile().loadsFrequency())
        printLine(QCoreApplication::translate("nz330::cli", "Częstotliwość: %1 MHz")
                      .arg(settings.frequency.displayText()));
    // Shown as loaded; then what the check before a write would make of it.
    settings.checks->checkBeforeWrite();
    settings.checks->printNotes();
    if (settings.checks->anyValueChecked())
        printError(QCoreApplication::translate(
                       "nz330::cli",
                       "nz330-cli: %1: encode i write odrzucają ten plik, dopóki nie zostanie "
                       "poprawiony (wczytany, sprawdzony i zapisany w oknie)")
                       .arg(path));
    return kOk;
}

} // namespace

QString showHelp() {
    return QCoreApplication::translate(
        "nz330::cli",
        "Użycie: nz330-cli show PLIK\n"
        "\n"
        "Wczytuje plik ustawień PLIK tak jak program i wypisuje jego parametry, po jednym\n"
        "wierszu na pole z etykietą panelu, a potem częstotliwość, gdy plik ją zawiera.\n"
        "Wartość, którą maska pola albo sprawdzenie pola zmieniło przy wczytywaniu, jest\n"
        "pokazana tak, jak ją zostawiły. Na stderr po jednym wierszu na każdą wartość,\n"
        "którą wczytanie (maska pola, odczyt wyboru) albo sprawdzenie pola zmieniło albo\n"
        "odrzuciło, przy wczytywaniu lub przy sprawdzeniu przed zapisem: pole, wartość\n"
        "z pliku (bajty, które nie są tekstem, jako \\xHH), ta, która byłaby użyta,\n"
        "i komunikat sprawdzenia; encode i write odrzucają taki plik.\n"
        "\n"
        "Opcje:\n"
        "  -h, --help  pokazuje tę pomoc");
}

const CliCommand kShowCommand{
    QStringLiteral("show"),
    QT_TRANSLATE_NOOP("nz330::cli", "wypisuje parametry pliku ustawień tak, jak pokazuje je panel"),
    &showHelp,
    {},
    {},
    1,
    &runShow,
};

} // namespace nz330::cli
