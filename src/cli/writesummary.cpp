#include "writesummary.h"

#include "command.h"

#include "history/historyrecord.h"

namespace nz330::cli {

namespace {

/// How the write ended in the terminal's words: the history record's outcome key, spelt out.
QString endedAs(const ProcedureReport& report) {
    const QString key = outcomeKey(report);
    if (key == QLatin1String("incomplete"))
        return QStringLiteral("programmed in part");
    if (key == QLatin1String("echo_mismatch"))
        return outcomeName(Outcome::EchoMismatch);
    if (key == QLatin1String("device_lost"))
        return QStringLiteral("device lost");
    if (key == QLatin1String("abandoned"))
        return QStringLiteral("abandoned");
    return outcomeName(report.outcome);
}

} // namespace

WriteSummary summarizeWrite(const ProcedureReport& report, bool finished) {
    QStringList notEchoed;
    QStringList notSent;
    for (const PacketFate& packet : report.packets) {
        if (packet.result == PacketFate::Result::NoEcho)
            notEchoed << packet.name;
        else if (packet.result == PacketFate::Result::NotSent)
            notSent << packet.name;
    }
    WriteSummary summary;
    const bool allEchoed = notEchoed.isEmpty() && notSent.isEmpty();
    if (finished && !report.abandoned && allEchoed && report.outcome == Outcome::Programmed)
        return summary;

    summary.exitStatus = kFailed;
    if (!finished)
        summary.lines << QStringLiteral("nz330-cli: the write was abandoned; the transmitter "
                                        "may be partly programmed");
    const QString why = QStringLiteral(" (") + endedAs(report) + QLatin1Char(')');
    if (notEchoed.isEmpty() && notSent.size() == int(report.packets.size())) {
        summary.lines << QStringLiteral("nz330-cli: nothing was programmed") + why;
        return summary;
    }
    QStringList missing;
    if (!notEchoed.isEmpty())
        missing << notEchoed.join(QStringLiteral(", ")) + QStringLiteral(" not echoed");
    if (!notSent.isEmpty())
        missing << notSent.join(QStringLiteral(", ")) + QStringLiteral(" not sent");
    summary.lines << (missing.isEmpty() ? QStringLiteral("nz330-cli: not programmed")
                                        : QStringLiteral("nz330-cli: not programmed: ") +
                                              missing.join(QStringLiteral("; "))) +
                         why;
    return summary;
}

} // namespace nz330::cli
