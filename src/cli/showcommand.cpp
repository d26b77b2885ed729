// nz330-cli show FILE: the parameter set of a settings file as its panel shows it.

#include "clisurface.h"
#include "command.h"
#include "offlinetool.h"
#include "output.h"
#include "settingsfiles.h"

namespace nz330::cli {
namespace {

int runShow(const CliArguments& args) {
    CliSurface ui;
    OfflineTool offline(ui);
    const SettingsSystem* system = loadSettingsFile(args.positional.first(), offline.tool);
    if (!system)
        return kFailed;
    for (const QString& line : system->panelLines(offline.tool))
        printLine(line);
    printLine(QStringLiteral("Częstotliwość: %1 MHz").arg(offline.tool.Fx.displayText()));
    return kOk;
}

} // namespace

const CliCommand kShowCommand{
    QStringLiteral("show"),
    QStringLiteral("print the parameter set of a settings file as the panel shows it"),
    QStringLiteral("Usage: nz330-cli show FILE\n\n"
                   "Loads the settings file FILE as the tool does and prints its parameter set,\n"
                   "one line per field with the panel's label, then the frequency.\n"
                   "Messages of the checks that run while the file is loaded go to stderr.\n\n"
                   "Options:\n"
                   "  -h, --help  show this help"),
    {},
    {},
    1,
    &runShow,
};

} // namespace nz330::cli
