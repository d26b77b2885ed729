// nz330-cli history: the programming history as CSV.

#include "command.h"
#include "output.h"

#include "app/consoletext.h"
#include "app/tooldirectory.h"
#include "history/csv.h"
#include "history/historyfile.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <utility>

namespace nz330::cli {

/// The history file: --history PATH, else the one the window keeps in the tool's data directory.
QString historyPath(const CliArguments& args) {
    const QString given = args.values.value(QStringLiteral("history"));
    if (!given.isEmpty())
        return given;
    return toolDirectory() + QLatin1Char('/') + HistoryFile::kFileName;
}

namespace {

int runHistory(const CliArguments& args) {
    // Line by line from the file to stdout: a history of any length takes little memory.
    bool headerWritten = false;
    const auto put = [](const QString& text) { writeText(stdout, text.toUtf8()); };
    // The records keep Polish; the lines come in the run's language.
    ShownRecordTexts shown;
    const HistoryFile::ReadOutcome outcome =
        HistoryFile(historyPath(args)).read([&](HistoryRecord&& record, qint64) {
            if (!std::exchange(headerWritten, true))
                put(historyCsvHeader());
            put(historyCsvLine(record, shown));
        });
    if (!outcome.error.isEmpty()) {
        printError(QStringLiteral("nz330-cli: ") + outcome.error);
        return kFailed;
    }
    if (!headerWritten)
        put(historyCsvHeader());
    std::fflush(stdout);
    for (const QString& warning : outcome.warnings)
        printError(QStringLiteral("nz330-cli: ") + warning);
    return kOk;
}

} // namespace

QString historyHelp() {
    return QCoreApplication::translate(
        "nz330::cli",
        "Użycie: nz330-cli history [--history PLIK]\n"
        "\n"
        "Wypisuje wszystkie wpisy historii programowania jako CSV na stdout: wiersz\n"
        "nagłówka, potem po jednym wierszu na zapis, od najstarszego (data, procedura,\n"
        "port, urządzenie, wersja, system, numer nadajnika, częstotliwość, plik ustawień,\n"
        "wynik, pakiety bez zgodnego echa, błąd, parametry). Uszkodzone wiersze są\n"
        "pomijane z ostrzeżeniem na stderr. Historia, która nie jest zwykłym plikiem\n"
        "(FIFO, urządzenie), jest odrzucana.\n"
        "\n"
        "Opcje:\n"
        "  --history PLIK  plik historii (domyślnie: nz330-history.jsonl w katalogu danych\n"
        "                  programu, gdzie trzyma go okno)\n"
        "  -h, --help      pokazuje tę pomoc");
}

const CliCommand kHistoryCommand{
    QStringLiteral("history"),
    QT_TRANSLATE_NOOP("nz330::cli", "wypisuje historię programowania jako CSV"),
    &historyHelp,
    {QStringLiteral("history")},
    {},
    0,
    &runHistory,
};

} // namespace nz330::cli
