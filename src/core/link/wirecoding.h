#pragma once

#include <QString>
#include <cstdint>
#include <stdexcept>

namespace nz330 {

/// Raised when a text does not read as a number (a malformed field, a damaged digit string).
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Bit-order mirror of the low 8 bits of value: the transmitter's byte order on the line.
std::uint8_t reverseBits(int value);

/// Decimal text to a digit string in the target base ("" for "").
QString decimalToBase(const QString& text, int targetBase);
/// Digit string in the source base to decimal text ("" for "").
QString baseToDecimal(const QString& text, int sourceBase);
/// Digit string from one base to another, through decimal text.
QString convertBase(const QString& text, int sourceBase, int targetBase);
/// "A".."F" for 10..15, the decimal text otherwise.
QString digitText(int digit);
/// 10..15 for "A".."F"/"a".."f", the decimal digit otherwise; throws on anything else.
int digitValue(QChar c);

/// Reads a whole text as a signed 32-bit decimal integer the way the toolkit's integer conversion
/// does (optional sign, optional surrounding blanks); throws ConversionError when it is not one.
int toInteger(const QString& text);

} // namespace nz330
