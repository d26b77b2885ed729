#include "history/protocol.h"

#include <QStringList>

#include <algorithm>

#ifndef NZ330_VERSION
#define NZ330_VERSION "?"
#endif

namespace nz330 {

namespace {

const QString kTable = QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\"");

QString cell(const QString& text) {
    return QStringLiteral("<td>%1</td>").arg(text.toHtmlEscaped());
}

/// A label and its value.
QString pairRow(const QString& label, const QString& value) {
    return QStringLiteral("<tr><td width=\"30%\"><b>%1</b></td><td>%2</td></tr>")
        .arg(label.toHtmlEscaped(), value.toHtmlEscaped());
}

const QString kNotSent = QStringLiteral("not_sent");

/// What a packet carries, in the installer's words (never the access code it may hold).
QString packetContent(const HistoryRecord& record, const HistoryRecord::Packet& packet) {
    const QString& name = packet.name;
    if (name == QStringLiteral("PIN"))
        return QStringLiteral("PIN operatora");
    if (name.startsWith(QStringLiteral("Kanał "))) {
        // A frequency that never went out is not the transmitter's.
        if (packet.result == kNotSent || record.frequency.isEmpty())
            return QString();
        return record.frequency + QStringLiteral(" MHz");
    }
    if (name.startsWith(QStringLiteral("Parametry")))
        return QStringLiteral("parametry ") + record.systemName;
    return QStringLiteral("bez częstotliwości");
}

QString packetsTable(const HistoryRecord& record) {
    QString html = kTable + QStringLiteral(" border=\"1\"><tr><th>Pakiet</th><th>Zawartość</th>"
                                           "<th>Echo nadajnika</th></tr>");
    for (const HistoryRecord::Packet& packet : record.packets)
        html += QStringLiteral("<tr>") + cell(packet.name) + cell(packetContent(record, packet)) +
                cell(packetResultText(packet.result)) + QStringLiteral("</tr>");
    return html + QStringLiteral("</table>");
}

/// The parameter rows in two columns.
QString parametersTable(const QStringList& lines) {
    const int half = int(lines.size() + 1) / 2;
    QString html = kTable + QLatin1Char('>');
    for (int i = 0; i < half; ++i)
        html += QStringLiteral("<tr>") + cell(lines[i]) +
                cell(i + half < lines.size() ? lines[i + half] : QString()) +
                QStringLiteral("</tr>");
    return html + QStringLiteral("</table>");
}

} // namespace

QString toolNameAndVersion() {
    return QStringLiteral("nz330 ") + QStringLiteral(NZ330_VERSION);
}

QString protocolHtml(const HistoryRecord& record, const ProtocolNotes& notes) {
    QString html = QStringLiteral("<html><body style=\"font-size:9pt\">"
                                  "<h2>Protokół programowania nadajnika NZ330</h2>");
    html += QStringLiteral("<p>%1, wydruk %2</p>")
                .arg(toolNameAndVersion().toHtmlEscaped(),
                     QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    const QString port =
        record.device.isEmpty() || record.device == record.port
            ? record.port
            : record.port + QStringLiteral(" (") + record.device + QLatin1Char(')');
    html += kTable + QLatin1Char('>');
    html += pairRow(QStringLiteral("Data programowania:"),
                    record.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    html += pairRow(QStringLiteral("Obiekt:"), notes.site);
    html += pairRow(QStringLiteral("Procedura:"), procedureText(record.procedure));
    html += pairRow(QStringLiteral("Port:"), port);
    html += pairRow(QStringLiteral("Wersja nadajnika:"), record.deviceVersion);
    html += pairRow(QStringLiteral("System:"), record.systemName);
    html += pairRow(QStringLiteral("Numer nadajnika:"), record.transmitter);
    html += pairRow(QStringLiteral("Plik ustawień:"), record.settingsFile);
    html += pairRow(QStringLiteral("Wynik:"), outcomeText(record.outcome));
    if (!record.error.isEmpty())
        html += pairRow(QStringLiteral("Błąd:"), record.error);
    html += QStringLiteral("</table>");
    if (!record.parameters.isEmpty()) {
        const bool parametersSent =
            std::any_of(record.packets.begin(), record.packets.end(), [](const auto& packet) {
                return packet.name.startsWith(QStringLiteral("Parametry")) &&
                       packet.result != kNotSent;
            });
        html += (parametersSent ? QStringLiteral("<h3>Zapisane parametry</h3>")
                                : QStringLiteral("<h3>Parametry w panelu (nie wysłano)</h3>")) +
                parametersTable(record.parameters);
    }
    html += QStringLiteral("<h3>Pakiety i częstotliwości</h3>") + packetsTable(record);
    if (record.setFrequencyPacket)
        html += QStringLiteral("<p>Wysłano pakiet ustawienia częstotliwości (nie zawiera "
                               "częstotliwości).</p>");
    html +=
        QStringLiteral("<h3>Uwagi</h3><p>%1</p>")
            .arg(notes.remarks.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")));
    html += QStringLiteral("<p><br>Podpis instalatora: ................................</p>"
                           "</body></html>");
    return html;
}

} // namespace nz330
