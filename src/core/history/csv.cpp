#include "history/csv.h"

#include "app/procedurereport.h"
#include "history/packetlist.h"

#include <QCoreApplication>
#include <QStringList>

namespace nz330 {

namespace {

QString quoted(QString text) {
    text.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString field(const QString& text) {
    if (text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"')) ||
        text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')))
        return quoted(text);
    return text;
}

/// A text read from the history: a spreadsheet would run one that begins with =, +, -, @, a
/// tab or a carriage return as a formula. None of the tool's own texts and numbers (transmitter
/// numbers, frequencies) begins so; a hand-edited history may.
QString textField(const QString& text) {
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    if (!text.isEmpty() && formulaStarts.contains(text.front()))
        return quoted(QLatin1Char('\'') + text);
    return field(text);
}

} // namespace

QString historyCsvHeader() {
    QStringList fields;
    for (const char* name : {QT_TRANSLATE_NOOP("nz330::history", "Data"),
                             QT_TRANSLATE_NOOP("nz330::history", "Procedura"),
                             QT_TRANSLATE_NOOP("nz330::history", "Port"),
                             QT_TRANSLATE_NOOP("nz330::history", "Urządzenie"),
                             QT_TRANSLATE_NOOP("nz330::history", "Wersja"),
                             QT_TRANSLATE_NOOP("nz330::history", "System"),
                             QT_TRANSLATE_NOOP("nz330::history", "Numer nadajnika"),
                             QT_TRANSLATE_NOOP("nz330::history", "Częstotliwość"),
                             QT_TRANSLATE_NOOP("nz330::history", "Plik ustawień"),
                             QT_TRANSLATE_NOOP("nz330::history", "Wynik"),
                             QT_TRANSLATE_NOOP("nz330::history", "Pakiety bez echa"),
                             QT_TRANSLATE_NOOP("nz330::history", "Błąd"),
                             QT_TRANSLATE_NOOP("nz330::history", "Parametry")})
        fields << field(QCoreApplication::translate("nz330::history", name));
    return fields.join(QLatin1Char(',')) + QLatin1Char('\n');
}

QString historyCsvLine(const HistoryRecord& r) {
    ShownRecordTexts shown;
    return historyCsvLine(r, shown);
}

QString historyCsvLine(const HistoryRecord& r, ShownRecordTexts& shown) {
    const QString frequency =
        r.setFrequencyPacket
            ? QCoreApplication::translate("nz330::history", "pakiet ustawienia częstotliwości")
            : r.frequency;
    // The date is the tool's own writing of a parsed date; every other cell holds what the file
    // holds (unknown procedure and outcome keys are shown as they are).
    QStringList failed;
    for (const QString& name : r.failedPackets())
        failed << shownPacketName(name);
    // A reply that gave no version is quoted beside the outcome, as the record keeps it.
    const QString outcome = r.reply.isEmpty() ? outcomeText(r.outcome)
                                              : outcomeText(r.outcome) + QStringLiteral(": \"") +
                                                    r.reply + QLatin1Char('"');
    QStringList fields{field(r.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))};
    for (const QString& text :
         {procedureText(r.procedure), r.port, r.device, r.deviceVersion, shown.systemName(r),
          r.transmitter, frequency, r.settingsFile, outcome, failed.join(QStringLiteral("; ")),
          r.error, shown.parameters(r).join(QStringLiteral("; "))})
        fields << textField(text);
    return fields.join(QLatin1Char(',')) + QLatin1Char('\n');
}

QString historyCsv(const QList<HistoryRecord>& records) {
    QString csv = historyCsvHeader();
    ShownRecordTexts shown;
    for (const HistoryRecord& r : records)
        csv += historyCsvLine(r, shown);
    return csv;
}

} // namespace nz330
