/*
 * Converts digit strings between bases through decimal text. reverseBits mirrors a byte the same
 * way: it renders the byte in binary, reverses the digits into an eight-character field and reads
 * the result back.
 */
#include "link/wirecoding.h"

#include <cmath>

namespace nz330 {

QString digitText(int digit) {
    if (digit >= 10 && digit <= 15)
        return QString(QChar('A' + (digit - 10)));
    return QString::number(digit);
}

QString decimalToBase(const QString& text, int targetBase) {
    if (text.isEmpty())
        return {};
    int n = wholeDecimal(text);
    QString result;
    // The do-while runs at least once, so a decimal 0 still gives the single digit "0".
    do {
        result.prepend(digitText(n % targetBase));
        n /= targetBase;
    } while (n != 0);
    return result;
}

QString baseToDecimal(const QString& text, int sourceBase) {
    if (text.isEmpty())
        return {};
    const int length = int(text.size());
    qint32 sum = 0;
    for (int i = 0; i < length; ++i) {
        // This is the positional weight of digit i, counted from the right: for "1A" in base 16 it
        // is 16 then 1, summing to 26.
        const auto power = qint32(std::lround(std::pow(double(sourceBase), length - 1 - i)));
        sum = qint32(quint32(sum) + quint32(hexOrDecimalDigit(text[i])) * quint32(power));
    }
    return QString::number(sum);
}

QString convertBase(const QString& text, int sourceBase, int targetBase) {
    return decimalToBase(baseToDecimal(text, sourceBase), targetBase);
}

std::uint8_t reverseBits(int value) {
    const int byte = value & 0xFF;
    const QString binary = convertBase(QString::number(byte), 10, 2);
    const int n = int(binary.size());
    // Least significant bit first, then the others in rising order, zeros behind.
    QString mirrored = QStringLiteral("00000000");
    // Each pass inserts the next bit from the low end: 6 gives "110", then mirrored "01100000",
    // which reads back as 96.
    for (int i = 1; i <= n; ++i) {
        mirrored.insert(i - 1, binary[n - i]);
        mirrored.truncate(8);
    }
    return std::uint8_t(wholeDecimal(convertBase(mirrored, 2, 10)));
}

} // namespace nz330
