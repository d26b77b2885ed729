// nz330-cli history: the programming history as CSV.

#include "command.h"
#include "output.h"

#include "app/tooldirectory.h"
#include "history/csv.h"
#include "history/historyfile.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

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
    const HistoryFile::Contents contents = HistoryFile(historyPath(args)).load();
    for (const QString& warning : contents.warnings)
        printError(QStringLiteral("nz330-cli: ") + warning);
    const QByteArray csv = historyCsv(contents.records).toUtf8();
    std::fwrite(csv.constData(), 1, size_t(csv.size()), stdout);
    std::fflush(stdout);
    return kOk;
}

} // namespace

const CliCommand kHistoryCommand{
    QStringLiteral("history"),
    QStringLiteral("print the programming history as CSV"),
    QStringLiteral(
        "Usage: nz330-cli history [--history FILE]\n\n"
        "Prints every record of the programming history as CSV on stdout: a header line,\n"
        "then one line per write, oldest first (date, procedure, port, device, version,\n"
        "system, transmitter number, frequency, settings file, outcome, packets without a\n"
        "matching echo, error, parameters). Damaged lines are skipped with a warning on\n"
        "stderr.\n\n"
        "Options:\n"
        "  --history FILE  the history file (default: nz330-history.jsonl in the tool's data\n"
        "                  directory, where the window keeps it)\n"
        "  -h, --help      show this help"),
    {QStringLiteral("history")},
    {},
    0,
    &runHistory,
};

} // namespace nz330::cli
