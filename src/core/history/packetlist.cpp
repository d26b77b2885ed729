/*
 * Rebuilds, from a finished report, the packets a procedure sent and what became of each, and
 * turns the stored Polish packet names into the run's language. packetFates walks
 * report.sentEchoed in send order, one entry per packet that went out, and names each packet by
 * the procedure's kind. shownPacketName translates those names only when they are displayed.
 */
#include "history/packetlist.h"

#include <QCoreApplication>
#include <algorithm>

namespace nz330 {

std::vector<PacketFate> packetFates(const ProcedureReport& report) {
    using Result = PacketFate::Result;
    using Kind = PacketFate::Kind;
    const std::vector<bool>& sent = report.sentEchoed;
    size_t next = 0;
    // The next packet sent, in the order of the procedure; NotSent once none is left.
    const auto fate = [&](const QString& name, Kind kind, bool wasSent = true) {
        Result result = Result::NotSent;
        if (wasSent && next < sent.size())
            result = sent[next++] ? Result::Echoed : Result::NoEcho;
        return PacketFate{name, result, kind};
    };
    std::vector<PacketFate> fates;
    switch (report.kind) {
    case ProcedureKind::SetFrequency:
        fates.push_back(fate(QStringLiteral("Ustaw częstotliwość"), Kind::SetFrequency));
        return fates;
    case ProcedureKind::FullWrite: {
        fates.push_back(fate(QStringLiteral("PIN"), Kind::Pin));
        const std::vector<int>& skipped = report.skippedChannels;
        for (int channel = 0; channel < 4; ++channel) {
            const bool wasSkipped =
                std::find(skipped.begin(), skipped.end(), channel) != skipped.end();
            fates.push_back(
                fate(QStringLiteral("Kanał ") + QChar(u'A' + channel), Kind::Channel, !wasSkipped));
        }
        break;
    }
    case ProcedureKind::ProgramParameters:
        break;
    }
    // What follows is the parameter packets: every one the system has, sent or not.
    const size_t count =
        std::max(report.parameterPackets, sent.size() - std::min(next, sent.size()));
    for (size_t i = 0; i < count; ++i) {
        const QString name =
            count == 1 ? QStringLiteral("Parametry") : QStringLiteral("Parametry %1").arg(i + 1);
        fates.push_back(fate(name, Kind::Parameters));
    }
    return fates;
}

QString shownPacketName(const QString& name) {
    static const char* const names[] = {QT_TRANSLATE_NOOP("nz330::app", "PIN"),
                                        QT_TRANSLATE_NOOP("nz330::app", "Kanał A"),
                                        QT_TRANSLATE_NOOP("nz330::app", "Kanał B"),
                                        QT_TRANSLATE_NOOP("nz330::app", "Kanał C"),
                                        QT_TRANSLATE_NOOP("nz330::app", "Kanał D"),
                                        QT_TRANSLATE_NOOP("nz330::app", "Parametry"),
                                        QT_TRANSLATE_NOOP("nz330::app", "Ustaw częstotliwość")};
    for (const char* known : names)
        if (name == QString::fromUtf8(known))
            return QCoreApplication::translate("nz330::app", known);
    // Exact names are matched first, so plain "Parametry" never reaches this prefix test; a
    // numbered name keeps its number and gets the translated word.
    const QString numbered = QStringLiteral("Parametry ");
    if (name.startsWith(numbered))
        return QCoreApplication::translate("nz330::app", "Parametry %1")
            .arg(name.mid(numbered.size()));
    return name;
}

} // namespace nz330
