/*
 * Produces the Polish row labels of the eight inputs and the text lines that summarise an input
 * table and a check box.
 */
#include "systems/common/inputtable.h"

namespace nz330 {

QString inputRowLabel(int input) {
    // One text per input, so that the window can show each in the run's language.
    static const char* const kLabels[] = {
        QT_TRANSLATE_NOOP("nz330::ui", "Wejście 1:"), QT_TRANSLATE_NOOP("nz330::ui", "Wejście 2:"),
        QT_TRANSLATE_NOOP("nz330::ui", "Wejście 3:"), QT_TRANSLATE_NOOP("nz330::ui", "Wejście 4:"),
        QT_TRANSLATE_NOOP("nz330::ui", "Wejście 5:"), QT_TRANSLATE_NOOP("nz330::ui", "Wejście 6:"),
        QT_TRANSLATE_NOOP("nz330::ui", "Wejście 7:"), QT_TRANSLATE_NOOP("nz330::ui", "Wejście 8:")};
    // input must be 1..8. QT_TRANSLATE_NOOP only marks the texts, so the stored Polish text is
    // returned.
    return QString::fromUtf8(kLabels[input - 1]);
}

QStringList inputLines(const InputChoices& inputs, const InputChoices& restores,
                       QString (*shown)(const QString&)) {
    QStringList lines;
    for (size_t i = 0; i < inputs.size(); ++i) {
        // Any value other than 0 shows NO or P. For example, inputs[2] = 1 and restores[2] = 0
        // give "Wejście 3: NO B", with the label passed through shown.
        lines << QStringLiteral("%1 %2 %3")
                     .arg(shown(inputRowLabel(int(i) + 1)),
                          inputs[i] == 0 ? QStringLiteral("NC") : QStringLiteral("NO"),
                          restores[i] == 0 ? QStringLiteral("B") : QStringLiteral("P"));
    }
    return lines;
}

QString checkBoxLine(const QString& caption, bool checked) {
    // Blanks are trimmed from both ends of the caption before the box mark is added.
    return caption.trimmed() + (checked ? QStringLiteral(" [x]") : QStringLiteral(" [ ]"));
}

} // namespace nz330
