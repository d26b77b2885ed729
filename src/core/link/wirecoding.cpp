#include "link/wirecoding.h"

#include <cmath>

namespace nz330 {

namespace {

[[noreturn]] void notAnInteger(const QString& text) {
    throw ConversionError(
        QStringLiteral("'%1' is not a valid integer value").arg(text).toStdString());
}

} // namespace

int toInteger(const QString& text) {
    int i = 0;
    const int n = int(text.size());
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
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            notAnInteger(text);
        value = value * 10 + (c.unicode() - '0');
        if (value > qint64(2147483648LL))
            notAnInteger(text);
    }
    if (negative)
        value = -value;
    if (value > 2147483647LL)
        notAnInteger(text);
    return int(value);
}

QString digitText(int digit) {
    if (digit >= 10 && digit <= 15)
        return QString(QChar('A' + (digit - 10)));
    return QString::number(digit);
}

int digitValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= 'A' && u <= 'F')
        return 10 + (u - 'A');
    if (u >= 'a' && u <= 'f')
        return 10 + (u - 'a');
    return toInteger(QString(c));
}

QString decimalToBase(const QString& text, int targetBase) {
    if (text.isEmpty())
        return {};
    int n = toInteger(text);
    QString result;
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
        const auto power = qint32(std::lround(std::pow(double(sourceBase), length - 1 - i)));
        sum = qint32(quint32(sum) + quint32(digitValue(text[i])) * quint32(power));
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
    for (int i = 1; i <= n; ++i) {
        mirrored.insert(i - 1, binary[n - i]);
        mirrored.truncate(8);
    }
    return std::uint8_t(toInteger(convertBase(mirrored, 2, 10)));
}

} // namespace nz330
