/*
 * Reads a field's text as a number, leniently for the checks or strictly for the encoder.
 */
#include "systems/common/fieldvalue.h"

#include "link/wirecoding.h"

namespace nz330 {

std::optional<int> digitsValue(const MaskedField& field) {
    bool ok = false;
    const int value = field.text().trimmed().toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

int fieldValue(const MaskedField& field) {
    return toInteger(field.text());
}

} // namespace nz330
