#pragma once

#include <QChar>
#include <QString>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace nz330 {

class MaskedField;

/// Raised when a text does not read as a number (a malformed field, a damaged digit string).
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The ways a text is read as a number. They differ in how much of the text they take (all of
// it, one character, the leading digits), in which text of a field they read (what was typed
// or what is shown), and in what a text that is not a number gives (an exception, nothing,
// or 0).

/// The whole text as a signed 32-bit decimal integer, the way the toolkit's integer
/// conversion reads it: blanks before it, an optional sign, digits and nothing after them.
/// Throws ConversionError for anything else (an empty text, a blank behind the digits, an
/// overflow).
int wholeDecimal(const QString& text);

/// One digit of a digit string in any base up to 16: "A".."F" or "a".."f" for 10..15, else the
/// character as a whole decimal; throws ConversionError for anything else.
int hexOrDecimalDigit(QChar c);

/// The field's typed text, trimmed, as a decimal number; nothing for a blank or malformed text.
/// This is how the field checks read a field: in a field that shows unfilled positions as 0,
/// a typed 0 reads as a blank.
std::optional<int> trimmedDecimalOrNothing(const MaskedField& field);

/// The field's typed text read by wholeDecimal (how the encoders read a field); throws.
int typedDecimal(const MaskedField& field);

/// The text the field shows read by wholeDecimal: an unfilled 0-position counts as the digit
/// 0. Throws for a field whose blanks show as blanks.
int shownDecimal(const MaskedField& field);

/// An event code: one letter "A".."F" (either case) gives 10..15; any other text gives the
/// decimal digits it begins with (after blanks and a sign; 0 where there are none), modulo
/// 256. Never throws: "G", " " and "-" give 0.
std::uint8_t hexLetterOrLeadingDigits(const QString& text);

} // namespace nz330
