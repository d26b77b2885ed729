// The LARS decimal system (".dec") for the command-line tool.

#include "settingsfiles.h"

#include "systems/lars_decimal/decfile.h"

namespace nz330::cli {

// Reads a .dec file into the tool's decimal model and frequency field, with messages going to the
// tool's surface; the reader's result is returned as it is.
bool loadLarsDecimal(const QString& path, Tool& tool) {
    return Odczyt_dec(path, tool.dec, tool.Fx, tool.ui());
}

// Przepis_dec fills the link's transmit packet from the model, so a .dec write is the single
// packet copied out here.
std::vector<Packet> larsDecimalPackets(Tool& tool) {
    tool.dec.Przepis_dec(tool.link);
    return {tool.link.TxPacket};
}

QStringList larsDecimalPanel(const Tool& tool) {
    const LarsDecimalModel& dec = tool.dec;
    QStringList lines;
    for (const MaskedField* field : dec.fields()) {
        const QString label = LarsDecimalModel::labelFor(field->name());
        QString value = field->displayText();
        const QString unit = LarsDecimalModel::unitLabelFor(field->name());
        if (!unit.isEmpty())
            value += QLatin1Char(' ') + unit;
        // A field without a label of its own (the quarter-hours) continues the line above.
        if (label.isEmpty() && !lines.isEmpty())
            lines.last() += QLatin1Char(' ') + value;
        else
            lines << label + QLatin1Char(' ') + value;
    }
    const auto checkBox = [](const QString& name, bool checked) {
        return LarsDecimalModel::labelFor(name).trimmed() +
               (checked ? QStringLiteral(" [x]") : QStringLiteral(" [ ]"));
    };
    lines << checkBox(QStringLiteral("Alarm_zas_akt_dec"), dec.Alarm_zas_akt_dec);
    lines << checkBox(QStringLiteral("Zerow_czas_test_dec"), dec.Zerow_czas_test_dec);
    // The eight inputs, numbered from 1 in their row labels: a zero in Wej_dec shows NC and any
    // other value NO; a zero in WejAB_dec shows B and any other value P.
    for (int i = 0; i < 8; ++i) {
        lines << QStringLiteral("%1 %2 %3")
                     .arg(LarsDecimalModel::inputRowLabel(i + 1),
                          dec.Wej_dec[size_t(i)] == 0 ? QStringLiteral("NC") : QStringLiteral("NO"),
                          dec.WejAB_dec[size_t(i)] == 0 ? QStringLiteral("B")
                                                        : QStringLiteral("P"));
    }
    return lines;
}

} // namespace nz330::cli
