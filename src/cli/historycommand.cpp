// nz330-cli history: the programming history as CSV.

#include "command.h"
#include "output.h"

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
    const auto put = [](const QString& text) {
        const QByteArray bytes = text.toUtf8();
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    };
    const HistoryFile::ReadOutcome outcome =
        HistoryFile(historyPath(args)).read([&](HistoryRecord&& record, qint64) {
            if (!std::exchange(headerWritten, true))
                put(historyCsvHeader());
            put(historyCsvLine(record));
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

const CliCommand kHistoryCommand{
    QStringLiteral("history"),
    QStringLiteral("print the programming history as CSV"),
    QStringLiteral(
        "Usage: nz330-cli history [--history FILE]\n\n"
        "Prints every record of the programming history as CSV on stdout: a header line,\n"
        "then one line per write, oldest first (date, procedure, port, device, version,\n"
        "system, transmitter number, frequency, settings file, outcome, packets without a\n"
        "matching echo, error, parameters). Damaged lines are skipped with a warning on\n"
        "stderr. A history that is not a regular file (a FIFO, a device) is refused.\n\n"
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
