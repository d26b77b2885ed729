// nz330-cli show FILE: the parameter set of a settings file as its panel shows it.

#include "command.h"
#include "offlinesettings.h"
#include "output.h"

namespace nz330::cli {
namespace {

int runShow(const CliArguments& args) {
    OfflineSettings settings;
    if (!settings.load(args.positional.first()))
        return kFailed;
    for (const QString& line : settings.parameters->panelLines())
        printLine(line);
    // A system whose files do not give the frequency has none to show.
    if (settings.parameters->loadsFrequency())
        printLine(QStringLiteral("Częstotliwość: %1 MHz").arg(settings.Fx.displayText()));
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
                   "Messages of the checks that run while the file is loaded go to stderr.\n\n"
                   "Options:\n"
                   "  -h, --help  show this help"),
    {},
    {},
    1,
    &runShow,
};

} // namespace nz330::cli
