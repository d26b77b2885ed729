/*
 * Builds field checks and editable fields from the data rows that describe a system's panel.
 */
#include "systems/common/fieldtable.h"

#include "fields/numbertext.h"

namespace nz330 {

FieldCheck rangeCheck(int minimum, int maximum, bool blankPasses, const QString& message,
                      const QString& resetText) {
    return {message, [=](const MaskedField& field) -> std::optional<QString> {
                const std::optional<int> value = trimmedDecimalOrNothing(field);
                // A blank or unreadable text yields resetText unless blankPasses is set.
                if (!value)
                    return blankPasses ? std::nullopt : std::optional<QString>(resetText);
                // Both bounds are inclusive: with 1..255, 255 passes and 256 is reset to
                // resetText.
                if (*value >= minimum && *value <= maximum)
                    return std::nullopt;
                return resetText;
            }};
}

MaskedField makeField(const FieldRow& tableRow) {
    return MaskedField(tableRow.name, tableRow.mask, tableRow.maxLength, tableRow.defaultText,
                       tableRow.hint);
}

} // namespace nz330
