#pragma once

#include "fields/maskedfield.h"

#include <QString>
#include <QStringList>
#include <array>

namespace nz330 {

/// The table of the eight alarm inputs that LARS and MILCOL panels share: a convention
/// (0 = NC, 1 = NO) and a restore reporting (0 = B, 1 = P) per input.
using InputChoices = std::array<RadioGroup, 8>;

/// The texts of the input table, the same in every panel that has one. Like every text of the
/// systems, they are kept in Polish; the window shows them through shownText().
class InputTexts {
public:
    static QString title() { return QT_TRANSLATE_NOOP("nz330::ui", "Konwencja wejść"); }
    static QString normallyOpenColumnHead() { return QT_TRANSLATE_NOOP("nz330::ui", "NC / NO"); }
    static QString restoreColumnHead() { return QT_TRANSLATE_NOOP("nz330::ui", "B    P"); }
    /// The hint of an input's NC/NO group (MILCOL D has its own).
    static QString normallyOpenHint() {
        return QT_TRANSLATE_NOOP("nz330::ui", "NC - normalnie zwarte;  NO - normalnie otwarte");
    }
};

/// "Wejście 1:" .. "Wejście 8:" for input 1..8.
QString inputRowLabel(int input);

/// The table as "Wejście 1: NC P" lines, input 1 first.
QStringList inputLines(const InputChoices& inputs, const InputChoices& restores,
                       QString (*shown)(const QString&));

/// A check box as "<caption without its trailing blanks> [x]" or "... [ ]".
QString checkBoxLine(const QString& caption, bool checked);

} // namespace nz330
