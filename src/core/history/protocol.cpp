#include "history/protocol.h"

#include <QStringList>

#ifndef NZ330_VERSION
#define NZ330_VERSION "?"
#endif

namespace nz330 {

namespace {

QString row(const QString& label, const QString& value) {
    return QStringLiteral("<tr><td width=\"32%\"><b>%1</b></td><td>%2</td></tr>")
        .arg(label.toHtmlEscaped(), value.toHtmlEscaped());
}

QString multiline(const QString& text) {
    return text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

/// The frequency each channel was left with by the write.
QString channelsTable(const HistoryRecord& record) {
    QString html = QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"3\" "
                                  "border=\"1\"><tr><th>Kanał</th><th>Częstotliwość</th>"
                                  "<th>Pakiet</th></tr>");
    for (int channel = 0; channel < 4; ++channel) {
        const QString name = QStringLiteral("Kanał ") + QChar(u'A' + channel);
        QString result;
        for (const HistoryRecord::Packet& packet : record.packets)
            if (packet.name == name)
                result = packetResultText(packet.result);
        html += QStringLiteral("<tr><td>%1</td><td>%2 MHz</td><td>%3</td></tr>")
                    .arg(QChar(u'A' + channel))
                    .arg(record.frequency.toHtmlEscaped(), result.toHtmlEscaped());
    }
    return html + QStringLiteral("</table>");
}

QString packetsTable(const HistoryRecord& record) {
    QString html = QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"3\" "
                                  "border=\"1\"><tr><th>Pakiet</th><th>Echo nadajnika</th></tr>");
    for (const HistoryRecord::Packet& packet : record.packets)
        html +=
            QStringLiteral("<tr><td>%1</td><td>%2</td></tr>")
                .arg(packet.name.toHtmlEscaped(), packetResultText(packet.result).toHtmlEscaped());
    return html + QStringLiteral("</table>");
}

} // namespace

QString toolNameAndVersion() {
    return QStringLiteral("nz330 ") + QStringLiteral(NZ330_VERSION);
}

QString protocolHtml(const HistoryRecord& record, const ProtocolNotes& notes) {
    QString html = QStringLiteral("<html><body style=\"font-size:10pt\">");
    html += QStringLiteral("<h2>Protokół programowania nadajnika NZ330</h2>");
    html += QStringLiteral("<p>%1 · wydruk %2</p>")
                .arg(toolNameAndVersion().toHtmlEscaped(),
                     QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    html += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\">");
    html += row(QStringLiteral("Data programowania:"),
                record.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    html += QStringLiteral("<tr><td width=\"32%\"><b>Obiekt:</b></td><td>%1</td></tr>")
                .arg(multiline(notes.site));
    html += row(QStringLiteral("Procedura:"), procedureText(record.procedure));
    html += row(QStringLiteral("Port:"),
                record.device.isEmpty()
                    ? record.port
                    : record.port + QStringLiteral(" (") + record.device + QLatin1Char(')'));
    html += row(QStringLiteral("Wersja nadajnika:"), record.deviceVersion);
    html += row(QStringLiteral("System:"), record.systemName);
    html += row(QStringLiteral("Numer nadajnika:"), record.transmitter);
    html += row(QStringLiteral("Plik ustawień:"), record.settingsFile);
    html += row(QStringLiteral("Wynik:"), outcomeText(record.outcome));
    if (!record.error.isEmpty())
        html += row(QStringLiteral("Błąd:"), record.error);
    html += QStringLiteral("</table>");

    if (!record.parameters.isEmpty()) {
        html += QStringLiteral("<h3>Zapisane parametry</h3><table cellspacing=\"0\" "
                               "cellpadding=\"1\">");
        for (const QString& line : record.parameters)
            html += QStringLiteral("<tr><td>%1</td></tr>").arg(line.toHtmlEscaped());
        html += QStringLiteral("</table>");
    }
    if (!record.frequency.isEmpty()) {
        html += QStringLiteral("<h3>Częstotliwości</h3>") + channelsTable(record);
    } else if (record.setFrequencyPacket) {
        html += QStringLiteral("<h3>Częstotliwości</h3><p>Wysłano pakiet ustawienia "
                               "częstotliwości (nie zawiera częstotliwości).</p>");
    }
    html += QStringLiteral("<h3>Pakiety</h3>") + packetsTable(record);
    html += QStringLiteral("<h3>Uwagi</h3><p>%1</p>").arg(multiline(notes.remarks));
    html += QStringLiteral("<p><br><br>Podpis instalatora: ................................"
                           "</p></body></html>");
    return html;
}

} // namespace nz330
