// nz330-cli show FILE: the parameter set of a settings file as its panel shows it.

#include "command.h"
#include "offlinesettings.h"
#include "output.h"

namespace nz330::cli {
namespace {

int runShow(const CliArguments& args) {
    const QString path = args.positional.first();
    OfflineSettings settings;
    if (!settings.load(path))
        return kFailed;
    for (const QString& line : settings.parameters->panelLines())
        printLine(line);
    // A system whose files do not give the frequency has none to show.
    if (settings.parameters->loadsFrequency())
        printLine(QStringLiteral("Częstotliwość: %1 MHz").arg(settings.frequency.displayText()));
    // Shown as loaded; then what the check before a write would make of it.
    settings.checks->checkBeforeWrite();
    settings.checks->printNotes();
    if (settings.checks->anyValueChecked())
        printError(QStringLiteral("nz330-cli: %1: encode and write refuse this file until it is "
                                  "corrected (loaded, checked and saved in the window)")
                       .arg(path));
    return kOk;
}

} // namespace

const CliCommand kShowCommand{
    QStringLiteral("show"),
    QStringLiteral("print the parameter set of a settings file as the panel shows it"),
    QStringLiteral("Usage: nz330-cli show FILE\n\n"
                   "Loads the settings file FILE as the tool does and prints its parameter set,\n"
                   "one line per field with the panel's label, then the frequency where the\n"
                   "file gives it.\n"
                   "A value a field check changed while the file loaded is shown as the check\n"
                   "left it. On stderr, one line per value a field check changed or refused,\n"
                   "while the file loaded or in the check a write makes first: the field, the\n"
                   "value the file holds, the one the check puts in its place and the check's\n"
                   "message; encode and write refuse such a file.\n\n"
                   "Options:\n"
                   "  -h, --help  show this help"),
    {},
    {},
    1,
    &runShow,
};

} // namespace nz330::cli
