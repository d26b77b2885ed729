/*
 * Turns the ProcedureReport of a write into the exit status and closing stderr lines of nz330-cli
 * write. summarizeWrite sorts the packet fates from packetFates into not-echoed and not-sent
 * lists, using the names shownPacketName gives them. It returns an empty, successful summary only
 * when everything went through. Otherwise it picks one closing line and ends it with the outcome
 * in parentheses from endedAs, which reads the outcome key the history record uses.
 */
#include "writesummary.h"

#include "command.h"
#include "records/record.h"

#include "history/historyrecord.h"
#include "history/packetlist.h"

#include <QCoreApplication>

namespace nz330::cli {

namespace {

/// How the write ended in the terminal's words: the history record's outcome key, spelt out.
QString endedAs(const ProcedureReport& report) {
    // Each known key gets its own wording; any other key falls back to the outcome's plain name.
    const QString key = outcomeKey(report);
    if (key == QLatin1String("incomplete"))
        return QCoreApplication::translate("nz330::cli", "zaprogramowany częściowo");
    if (key == QLatin1String("echo_mismatch"))
        return outcomeName(Outcome::EchoMismatch);
    if (key == QLatin1String("device_lost"))
        return QCoreApplication::translate("nz330::cli", "utracono urządzenie");
    if (key == QLatin1String("abandoned"))
        return QCoreApplication::translate("nz330::cli", "przerwany");
    // Only bad_reply adds the reply bytes, rendered by readableBytes, after the outcome's name.
    if (key == QLatin1String("bad_reply"))
        // What came instead of a version, as it came: the version itself says only "**".
        return QCoreApplication::translate("nz330::cli", "%1: \"%2\"")
            .arg(outcomeName(report.outcome), readableBytes(report.versionReply));
    return outcomeName(report.outcome);
}

} // namespace

WriteSummary summarizeWrite(const ProcedureReport& report, bool finished) {
    QStringList notEchoed;
    QStringList notSent;
    // The same fate list the history record is built from, so the packet names here match the
    // record's.
    const std::vector<PacketFate> packets = packetFates(report);
    for (const PacketFate& packet : packets) {
        if (packet.result == PacketFate::Result::NoEcho)
            notEchoed << shownPacketName(packet.name);
        else if (packet.result == PacketFate::Result::NotSent)
            notSent << shownPacketName(packet.name);
    }
    WriteSummary summary;
    const bool allEchoed = notEchoed.isEmpty() && notSent.isEmpty();
    // Success needs all four conditions; for example, outcome Programmed with one packet NotSent
    // still fails.
    if (finished && !report.abandoned && allEchoed && report.outcome == Outcome::Programmed)
        return summary;

    // Every path past this point exits with kFailed, even one that names no packet.
    summary.exitStatus = kFailed;
    // An unfinished write prints this warning first, so it ends with two lines.
    if (!finished)
        summary.lines << QCoreApplication::translate("nz330::cli",
                                                     "nz330-cli: zapis został przerwany; nadajnik "
                                                     "może być zaprogramowany częściowo");
    const QString why = QStringLiteral(" (") + endedAs(report) + QLatin1Char(')');
    // Every packet unsent and none awaiting an echo. With zero packets both lists are empty and 0
    // == 0, so this branch is taken as well.
    if (notEchoed.isEmpty() && notSent.size() == int(packets.size())) {
        summary.lines << QCoreApplication::translate("nz330::cli",
                                                     "nz330-cli: nic nie zostało zaprogramowane") +
                             why;
        return summary;
    }
    // Abandoned after every echo arrived: there is no packet to name, only the unfinished end.
    if (report.abandoned && allEchoed) {
        // Lost after the last echo came: the transmitter took every packet, but the write did
        // not come to its end.
        summary.lines << QCoreApplication::translate("nz330::cli",
                                                     "nz330-cli: każdy pakiet wrócił jako echo, "
                                                     "ale zapis nie dobiegł końca") +
                             why;
        return summary;
    }
    // The not-echoed part comes first, then the not-sent part, joined by "; ".
    QStringList missing;
    if (!notEchoed.isEmpty())
        missing << QCoreApplication::translate("nz330::cli", "%1 bez echa")
                       .arg(notEchoed.join(QStringLiteral(", ")));
    if (!notSent.isEmpty())
        missing << QCoreApplication::translate("nz330::cli", "%1 niewysłane")
                       .arg(notSent.join(QStringLiteral(", ")));
    // missing is empty only when every packet echoed and the write was not abandoned, so the
    // failure came from an unfinished run or a non-Programmed outcome.
    summary.lines << (missing.isEmpty() ? QCoreApplication::translate(
                                              "nz330::cli", "nz330-cli: nie zaprogramowano")
                                        : QCoreApplication::translate(
                                              "nz330::cli", "nz330-cli: nie zaprogramowano: %1")
                                              .arg(missing.join(QStringLiteral("; ")))) +
                         why;
    return summary;
}

} // namespace nz330::cli
