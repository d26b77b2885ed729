#pragma once

#include "fields/maskedfield.h"

#include <QString>
#include <functional>
#include <optional>

namespace nz330 {

/// What a field's check found wrong: the field, where the installer finds it, what it held,
/// what goes in its place and what the installer is told. A check that passes gives none.
struct CheckVerdict {
    MaskedField* field = nullptr;
    /// The label of the field's row, as the parameter set keeps it (Polish).
    QString label = {};
    /// The field as the check found it, as the panel shows it.
    QString found = {};
    /// The text put in the field's place; an empty text empties the field. Nothing: the value
    /// is refused as it stands.
    std::optional<QString> replacement = std::nullopt;
    /// The check's own message.
    QString message = {};
};

/// Puts the verdict's replacement into its field; the field's change check runs on the new text
/// as on any other.
inline void applyVerdict(const CheckVerdict& verdict) {
    if (verdict.field && verdict.replacement)
        verdict.field->setText(*verdict.replacement);
}

/// Whoever owns the panel: told each verdict of a change check as the check runs, it shows the
/// message and then applies the replacement.
using VerdictHandler = std::function<void(const CheckVerdict& verdict)>;

} // namespace nz330
