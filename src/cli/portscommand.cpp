// nz330-cli ports: the items of the window's "Port COM:" list.

#include "command.h"
#include "output.h"

#include "app/portdiscovery.h"
#include "app/toolsetup.h"

#include <QCoreApplication>

namespace nz330::cli {
namespace {

int runPorts(const CliArguments&) {
    // The same discovery as the window's, with the same settings file and remembered numbers.
    ToolSetup setup;
    const std::optional<QList<PortItem>> items = setup.ports.discover();
    // As the window: no registry of serial devices, or no device found, is a message; a
    // registry without COM ports is an empty list.
    if (!items || (items->isEmpty() && !setup.ports.readsRegistry())) {
        printError(QCoreApplication::translate("nz330::cli", "Nie wykryto portów COM"));
        return kFailed;
    }
    for (const PortItem& item : *items)
        printLine(item.name);
    return kOk;
}

} // namespace

QString portsHelp() {
    return QCoreApplication::translate(
        "nz330::cli",
        "Użycie: nz330-cli ports\n"
        "\n"
        "Wypisuje na stdout, po jednej w wierszu i w tej samej kolejności, pozycje listy\n"
        "\"Port COM:\" okna: w Windows nazwy portów z rejestru urządzeń szeregowych\n"
        "(HARDWARE\\DEVICEMAP\\SERIALCOMM), które zawierają \"COM\", bez sortowania,\n"
        "z powtórzeniami; w Linuksie porty znalezione w systemie i przypisane w nz330.ini\n"
        "[ports]. Każda z nich nadaje się jako PORT polecenia write.\n"
        "Gdy klucza rejestru nie ma (w Linuksie: gdy nie znaleziono żadnego portu), stderr\n"
        "mówi \"Nie wykryto portów COM\", a kod wyjścia to 1. Klucz bez portów COM daje\n"
        "pustą listę i kod wyjścia 0.\n"
        "\n"
        "Opcje:\n"
        "  -h, --help  pokazuje tę pomoc");
}

const CliCommand kPortsCommand{
    QStringLiteral("ports"),
    QT_TRANSLATE_NOOP("nz330::cli", "wypisuje porty z listy \"Port COM:\" okna"),
    &portsHelp,
    {},
    {},
    0,
    &runPorts,
};

} // namespace nz330::cli
