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
    const QString path = args.positional.first();
    OfflineSettings settings;
    if (!settings.load(path))
        return kFailed;
    // What a value changed by a check would encode is not what the file holds.
    settings.checks->checkBeforeWrite();
    settings.checks->printNotes();
    if (settings.checks->anyValueChecked()) {
        printError(refusalLine(path, QStringLiteral("not encoded")));
        return kFailed;
    }
    // The rest of the check a write makes before it sends anything; a write would stop here.
    if (!checkBeforeWrite(settings.frequency, settings.parameters.get(), settings.ui))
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
            "Where a field check changes or refuses a value of the file, whether while it\n"
            "loads or in the check a write makes first, stderr names the field, the value the\n"
            "file holds and the one the check puts in its place, with the check's message, and\n"
            "nothing is printed: the file must be corrected (loaded, checked and saved in the\n"
            "window). The write's other checks (a field not filled in, an input without a\n"
            "choice) stop it with their own message on stderr.\n\n"
            "Options:\n"
            "  -h, --help  show this help"),
    {},
    {},
    1,
    &runEncode,
};

} // namespace nz330::cli
