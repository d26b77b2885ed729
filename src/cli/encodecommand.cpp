// nz330-cli encode FILE: the parameter packet(s) a write of the settings file would send.

#include "command.h"
#include "offlinesettings.h"
#include "output.h"
#include "settingsfiles.h"

#include "app/prewritecheck.h"
#include "link/wirecoding.h"

namespace nz330::cli {
namespace {

int runEncode(const CliArguments& args) {
    OfflineSettings settings;
    if (!settings.load(args.positional.first()))
        return kFailed;
    // The same checks a write makes before it sends anything; a write would stop here.
    if (!checkBeforeWrite(settings.Fx, settings.parameters.get(), settings.ui))
        return kFailed;
    std::vector<Packet> packets;
    try {
        packets = settings.parameters->packets();
    } catch (const ConversionError& error) {
        printError(QStringLiteral("nz330-cli: a field does not read as a number: %1")
                       .arg(QString::fromStdString(error.what())));
        return kFailed;
    }
    for (const Packet& packet : packets)
        printLine(packetLine(packet));
    return kOk;
}

} // namespace

const CliCommand kEncodeCommand{
    QStringLiteral("encode"),
    QStringLiteral("print the parameter packet(s) a write of a settings file would send"),
    QStringLiteral("Usage: nz330-cli encode FILE\n\n"
                   "Loads the settings file FILE as the tool does (the system follows from its\n"
                   "extension: ") +
        knownExtensions() +
        QStringLiteral(
            ")\n"
            "and prints the parameter packet(s) a write would send, one line per\n"
            "packet: ten bytes as they go on the line, in hexadecimal.\n"
            "The checks of a write run first; a value they reject is reported on stderr and\n"
            "nothing is printed.\n\n"
            "Options:\n"
            "  -h, --help  show this help"),
    {},
    {},
    1,
    &runEncode,
};

} // namespace nz330::cli
