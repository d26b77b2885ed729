#pragma once

#include "fields/maskedfield.h"

#include <QString>
#include <functional>
#include <optional>

namespace nz330 {

/// A check of one field: the message it shows and the text it puts in the field's place when
/// the value fails.
struct FieldCheck {
    QString message;
    /// The text the field is reset to when its value fails the check; nothing when it passes.
    std::function<std::optional<QString>(const MaskedField& field)> resetFor;
};

/// The rule most checks are: the field's digits, read as a number, lie within minimum..maximum;
/// a blank or unreadable text passes only when blankPasses. A failing value is reset to
/// resetText.
FieldCheck rangeCheck(int minimum, int maximum, bool blankPasses, const QString& message,
                      const QString& resetText);

/// One edit field of a system's panel, as data: what the panel shows around it, its mask and
/// default, and its checks (on every change of the text, and when the installer leaves it).
struct FieldRow {
    /// The field's name: the object name of its editor.
    QString name = {};
    /// The label of its row ("Numer systemu:"); empty for a field that continues the row
    /// before it, under that row's label.
    QString label = {};
    /// The unit behind it ("[h]"); empty where none.
    QString unit = {};
    QString mask = {};
    int maxLength = 0;
    QString defaultText = {};
    QString hint = {};
    std::optional<FieldCheck> onChange = std::nullopt;
    std::optional<FieldCheck> onLeave = std::nullopt;

    bool continuesRow() const { return label.isEmpty(); }
};

/// The field a table row describes, with its default text.
MaskedField makeField(const FieldRow& tableRow);

/// A check box of a system's panel, as data.
struct CheckBoxRow {
    QString name;
    /// Its caption, exactly as the panel shows it (some end in blanks).
    QString label;
    QString hint;
};

} // namespace nz330
