#pragma once

#include "fields/maskedfield.h"

#include <QString>
#include <QStringList>
#include <array>

namespace nz330 {

/// The table of the eight alarm inputs that LARS and MILCOL panels share: a convention
/// (0 = NC, 1 = NO) and a restore reporting (0 = B, 1 = P) per input.
using InputChoices = std::array<RadioGroup, 8>;

inline const QString kInputsTitle = QStringLiteral("Konwencja wejść");
inline const QString kInputColumnHead = QStringLiteral("NC / NO");
inline const QString kRestoreColumnHead = QStringLiteral("B    P");

/// "Wejście 1:" .. "Wejście 8:" for input 1..8.
QString inputRowLabel(int input);

/// The table as "Wejście 1: NC P" lines, input 1 first.
QStringList inputLines(const InputChoices& inputs, const InputChoices& restores);

/// A check box as "<caption without its trailing blanks> [x]" or "... [ ]".
QString checkBoxLine(const QString& caption, bool checked);

} // namespace nz330
