/*
 * Reads field texts and single characters as integers, in strict and lenient ways. wholeDecimal is
 * the strict parser, throwing ConversionError through notAnInteger, and the digit and field
 * readers use it. trimmedDecimalOrNothing relies on QString::toInt instead, and
 * hexLetterOrLeadingDigits never throws.
 */
#include "fields/numbertext.h"

#include "fields/maskedfield.h"

namespace nz330 {

namespace {

[[noreturn]] void notAnInteger(const QString& text) {
    throw ConversionError(
        QStringLiteral("'%1' is not a valid integer value").arg(text).toStdString());
}

bool isDecimalDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

int wholeDecimal(const QString& text) {
    int i = 0;
    const int n = int(text.size());
    // " -12" skips the blank, takes the sign and gives -12; "12 " throws at the trailing blank.
    while (i < n && text[i] == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    if (i >= n)
        notAnInteger(text);
    qint64 value = 0;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (!isDecimalDigit(c))
            notAnInteger(text);
        value = value * 10 + (c.unicode() - '0');
        // 2147483648 is still allowed so that "-2147483648" reads; the positive form is refused
        // after the sign is applied, and the check keeps value from growing without bound.
        if (value > qint64(2147483648LL))
            notAnInteger(text);
    }
    if (negative)
        value = -value;
    if (value > 2147483647LL)
        notAnInteger(text);
    return int(value);
}

int hexOrDecimalDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= 'A' && u <= 'F')
        return 10 + (u - 'A');
    if (u >= 'a' && u <= 'f')
        return 10 + (u - 'a');
    // A single decimal digit gives its value; any other character throws.
    return wholeDecimal(QString(c));
}

std::optional<int> trimmedDecimalOrNothing(const MaskedField& field) {
    bool ok = false;
    // toInt fails on an empty, blank or non-numeric text, which gives nothing instead of an
    // exception.
    const int value = field.text().trimmed().toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

int typedDecimal(const MaskedField& field) {
    return wholeDecimal(field.text());
}

int shownDecimal(const MaskedField& field) {
    return wholeDecimal(field.displayText());
}

std::uint8_t hexLetterOrLeadingDigits(const QString& text) {
    static const QString kHex = QStringLiteral("ABCDEF");
    if (text.size() == 1) {
        const int hex = kHex.indexOf(text[0].toUpper());
        // Only the ASCII letters A to F and a to f count as hex here.
        if (hex >= 0 && text[0].unicode() < 0x80)
            return std::uint8_t(10 + hex);
    }
    // The integer conversion keeps the digits read before the first character it cannot take.
    int i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        negative = text[i++] == QLatin1Char('-');
    std::uint32_t value = 0;
    for (; i < text.size() && isDecimalDigit(text[i]); ++i)
        value = value * 10 + std::uint32_t(text[i].unicode() - '0');
    // The digits are summed modulo 2^32 and then cut to 8 bits: "300" gives 44 and "-1" gives 255.
    return std::uint8_t(negative ? 0u - value : value);
}

} // namespace nz330
