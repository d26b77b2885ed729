#include "systems/common/fieldtable.h"

#include "systems/common/fieldvalue.h"

namespace nz330 {

FieldCheck rangeCheck(int minimum, int maximum, bool blankPasses, const QString& message,
                      const QString& resetText) {
    return {message, [=](const MaskedField& field) -> std::optional<QString> {
                const std::optional<int> value = digitsValue(field);
                if (!value)
                    return blankPasses ? std::nullopt : std::optional<QString>(resetText);
                if (*value >= minimum && *value <= maximum)
                    return std::nullopt;
                return resetText;
            }};
}

MaskedField makeField(const FieldSpec& spec) {
    return MaskedField(spec.name, spec.mask, spec.maxLength, spec.defaultText, spec.hint);
}

} // namespace nz330
