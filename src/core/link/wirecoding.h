#pragma once

#include "fields/numbertext.h"

#include <QString>
#include <cstdint>

namespace nz330 {

/// Bit-order mirror of the low 8 bits of value: the transmitter's byte order on the line.
std::uint8_t reverseBits(int value);

/// Decimal text to a digit string in the target base ("" for "").
QString decimalToBase(const QString& text, int targetBase);
/// Digit string in the source base to decimal text ("" for ""); each digit is read by
/// hexOrDecimalDigit whatever the base, so "19" in base 2 gives "11".
QString baseToDecimal(const QString& text, int sourceBase);
/// Digit string from one base to another, through decimal text.
QString convertBase(const QString& text, int sourceBase, int targetBase);
/// "A".."F" for 10..15, the decimal text otherwise.
QString digitText(int digit);

} // namespace nz330
