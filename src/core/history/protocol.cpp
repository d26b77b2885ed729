/*
 * Builds the printable programming protocol as one HTML string from a history record and the
 * installer's notes. The page holds a heading and print line, a table of labelled facts, the
 * parameter lines in two columns, and a table of packets with their content and echo. Remarks and
 * a signature line close it. Texts go through QCoreApplication::translate in the "nz330::history"
 * context, and values from the record or notes are HTML-escaped by cell or pairRow before they
 * reach the page. ShownRecordTexts turns the stored names and parameter lines into the run's
 * language.
 */
#include "history/protocol.h"
#include "history/shownrecord.h"
#include "ui/usersurface.h"

#include "app/commandline.h"
#include "app/procedurereport.h"
#include "history/packetlist.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace nz330 {

namespace {

// Left open before '>' so a caller can add attributes, as packetsTable adds a border.
const QString kTable = QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\"");

QString cell(const QString& text) {
    return QStringLiteral("<td>%1</td>").arg(text.toHtmlEscaped());
}

/// A label and its value.
QString pairRow(const QString& label, const QString& value) {
    return QStringLiteral("<tr><td width=\"30%\"><b>%1</b></td><td>%2</td></tr>")
        .arg(label.toHtmlEscaped(), value.toHtmlEscaped());
}

// The result a record keeps for a packet that never went out, compared as text with each stored
// result.
const QString kNotSent = QStringLiteral("not_sent");

/// What a packet carries, in the installer's words (never the access code it may hold).
QString packetContent(const HistoryRecord& record, const HistoryRecord::Packet& packet) {
    const QString& name = packet.name;
    if (name == QStringLiteral("PIN"))
        return QCoreApplication::translate("nz330::history", "PIN operatora");
    // A frequency is shown only for a sent channel packet when the record kept one; "868.3" is
    // shown as "868.3 MHz".
    if (name.startsWith(QStringLiteral("Kanał "))) {
        // A frequency that never went out is not the transmitter's.
        if (packet.result == kNotSent || record.frequency.isEmpty())
            return QString();
        return record.frequency + QStringLiteral(" MHz");
    }
    if (name.startsWith(QStringLiteral("Parametry")))
        return QCoreApplication::translate("nz330::history", "parametry %1")
            .arg(shownText(record.systemName));
    // Any other packet, such as the set-frequency one, carries no frequency.
    return QCoreApplication::translate("nz330::history", "bez częstotliwości");
}

QString packetsTable(const HistoryRecord& record) {
    QString html =
        kTable + QStringLiteral(" border=\"1\"><tr><th>%1</th><th>%2</th><th>%3</th></tr>")
                     .arg(QCoreApplication::translate("nz330::history", "Pakiet"),
                          QCoreApplication::translate("nz330::history", "Zawartość"),
                          QCoreApplication::translate("nz330::history", "Echo nadajnika"));
    for (const HistoryRecord::Packet& packet : record.packets)
        html += QStringLiteral("<tr>") + cell(shownPacketName(packet.name)) +
                cell(packetContent(record, packet)) + cell(packetResultText(packet.result)) +
                QStringLiteral("</tr>");
    return html + QStringLiteral("</table>");
}

/// The parameter rows in two columns.
QString parametersTable(const QStringList& lines) {
    // Rounds up so the left column takes the odd line. With 5 lines, half is 3, and the rows pair
    // lines (0,3), (1,4), and (2, empty).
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
    return versionLine(QStringLiteral("nz330"));
}

QString protocolHtml(const HistoryRecord& record, const ProtocolNotes& notes) {
    ShownRecordTexts shown;
    QString html = QStringLiteral("<html><body style=\"font-size:9pt\"><h2>%1</h2>")
                       .arg(QCoreApplication::translate("nz330::history",
                                                        "Protokół programowania nadajnika NZ330"));
    // The outer %1 takes the translated pattern first, leaving its own %1 and %2 for the tool line
    // and the print time. The print time is the current time, not the programming time.
    html += QStringLiteral("<p>%1</p>")
                .arg(QCoreApplication::translate("nz330::history", "%1, wydruk %2"))
                .arg(toolNameAndVersion().toHtmlEscaped(),
                     QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    // The device is named only when it differs from the port. An empty device, or one equal to the
    // port, leaves just the port.
    const QString port =
        record.device.isEmpty() || record.device == record.port
            ? record.port
            : record.port + QStringLiteral(" (") + record.device + QLatin1Char(')');
    html += kTable + QLatin1Char('>');
    html += pairRow(QCoreApplication::translate("nz330::history", "Data programowania:"),
                    record.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    html += pairRow(QCoreApplication::translate("nz330::history", "Obiekt:"), notes.site);
    html += pairRow(QCoreApplication::translate("nz330::history", "Procedura:"),
                    procedureText(record.procedure));
    html += pairRow(QCoreApplication::translate("nz330::history", "Port:"), port);
    html += pairRow(QCoreApplication::translate("nz330::history", "Wersja nadajnika:"),
                    record.deviceVersion);
    // A reply is kept only for a bad reply, so this row shows only then, quoted as it came.
    if (!record.reply.isEmpty())
        html += pairRow(QCoreApplication::translate("nz330::history", "Odpowiedź nadajnika:"),
                        QLatin1Char('"') + record.reply + QLatin1Char('"'));
    html +=
        pairRow(QCoreApplication::translate("nz330::history", "System:"), shown.systemName(record));
    html += pairRow(QCoreApplication::translate("nz330::history", "Numer nadajnika:"),
                    record.transmitter);
    html += pairRow(QCoreApplication::translate("nz330::history", "Plik ustawień:"),
                    record.settingsFile);
    html += pairRow(QCoreApplication::translate("nz330::history", "Wynik:"),
                    outcomeText(record.outcome));
    if (!record.error.isEmpty())
        html += pairRow(QCoreApplication::translate("nz330::history", "Błąd:"), record.error);
    html += QStringLiteral("</table>");
    // The heading says whether the panel's parameters reached the transmitter. They count as
    // written when any parameter packet went out, whatever its echo.
    if (!record.parameters.isEmpty()) {
        const bool parametersSent =
            std::any_of(record.packets.begin(), record.packets.end(), [](const auto& packet) {
                return packet.name.startsWith(QStringLiteral("Parametry")) &&
                       packet.result != kNotSent;
            });
        html += QStringLiteral("<h3>%1</h3>")
                    .arg(parametersSent
                             ? QCoreApplication::translate("nz330::history", "Zapisane parametry")
                             : QCoreApplication::translate("nz330::history",
                                                           "Parametry w panelu (nie wysłano)")) +
                parametersTable(shown.parameters(record));
    }
    html += QStringLiteral("<h3>%1</h3>")
                .arg(QCoreApplication::translate("nz330::history", "Pakiety i częstotliwości")) +
            packetsTable(record);
    if (record.setFrequencyPacket)
        html += QStringLiteral("<p>%1</p>")
                    .arg(QCoreApplication::translate(
                        "nz330::history",
                        "Wysłano pakiet ustawienia częstotliwości (nie zawiera częstotliwości)."));
    // Escaping comes before the line breaks are turned into <br>, so the tags stay markup while
    // the installer's own text stays text.
    html +=
        QStringLiteral("<h3>%1</h3><p>%2</p>")
            .arg(QCoreApplication::translate("nz330::history", "Uwagi"),
                 notes.remarks.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")));
    html += QStringLiteral("<p><br>%1 ................................</p></body></html>")
                .arg(QCoreApplication::translate("nz330::history", "Podpis instalatora:"));
    return html;
}

} // namespace nz330
