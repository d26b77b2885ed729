#include "history/csv.h"

#include <QStringList>

namespace nz330 {

namespace {

QString field(QString text) {
    if (text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"')) ||
        text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'))) {
        text.replace(QLatin1String("\""), QLatin1String("\"\""));
        return QLatin1Char('"') + text + QLatin1Char('"');
    }
    return text;
}

QString line(const QStringList& fields) {
    QStringList quoted;
    for (const QString& text : fields)
        quoted << field(text);
    return quoted.join(QLatin1Char(',')) + QLatin1Char('\n');
}

} // namespace

QString historyCsv(const QList<HistoryRecord>& records) {
    QString csv =
        line({"Data", "Procedura", "Port", "Urządzenie", "Wersja", "System", "Numer nadajnika",
              "Częstotliwość", "Plik ustawień", "Wynik", "Pakiety bez echa", "Błąd", "Parametry"});
    for (const HistoryRecord& r : records) {
        const QString frequency =
            r.setFrequencyPacket ? QStringLiteral("pakiet ustawienia częstotliwości") : r.frequency;
        csv += line({r.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                     procedureText(r.procedure), r.port, r.device, r.deviceVersion, r.systemName,
                     r.transmitter, frequency, r.settingsFile, outcomeText(r.outcome),
                     r.failedPackets().join(QStringLiteral("; ")), r.error,
                     r.parameters.join(QStringLiteral("; "))});
    }
    return csv;
}

} // namespace nz330
