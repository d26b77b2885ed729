#pragma once

#include "fields/maskedfield.h"

#include <optional>

namespace nz330 {

/// The digits of a field as a number, as the checks read them; nothing for a blank or
/// malformed text. In a field that shows unfilled positions as 0, a typed 0 reads as a blank.
std::optional<int> digitsValue(const MaskedField& field);

/// The field's text as the encoder reads it (toInteger); throws ConversionError when it does
/// not read as a number.
int fieldValue(const MaskedField& field);

} // namespace nz330
