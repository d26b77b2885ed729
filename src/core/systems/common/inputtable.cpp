#include "systems/common/inputtable.h"

namespace nz330 {

QString inputRowLabel(int input) {
    return InputTexts::tr("Wejście %1:").arg(input);
}

QStringList inputLines(const InputChoices& inputs, const InputChoices& restores) {
    QStringList lines;
    for (size_t i = 0; i < inputs.size(); ++i) {
        lines << QStringLiteral("%1 %2 %3")
                     .arg(inputRowLabel(int(i) + 1),
                          inputs[i] == 0 ? QStringLiteral("NC") : QStringLiteral("NO"),
                          restores[i] == 0 ? QStringLiteral("B") : QStringLiteral("P"));
    }
    return lines;
}

QString checkBoxLine(const QString& caption, bool checked) {
    return caption.trimmed() + (checked ? QStringLiteral(" [x]") : QStringLiteral(" [ ]"));
}

} // namespace nz330
