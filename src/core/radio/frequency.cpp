#include "radio/frequency.h"

#include "fields/numbertext.h"
#include "link/wirecoding.h"
#include "ui/usersurface.h"

#include <QCoreApplication>
#include <cmath>

// A frequency text that is incomplete (blank positions) or outside 148.0000..175.9999 can reach
// the computations when a write starts before the field's checks have run (the write button is
// the window's default button, so Enter in the frequency field starts it). Any value guessed for
// such a text would program the transmitter onto a frequency the installer never typed, so
// dividerWord and potValue refuse every text that isProgrammableFrequency rejects with a
// ConversionError, which abandons the write before anything of the frequency is sent. For the same
// reason the field check treats a text it cannot fully read as too low: it shows the too-low
// message and puts "148.0000" in, so an incomplete text never passes the check that runs before
// every write. Band values of 32000 and more only come from texts of 320 MHz and more, which are
// refused the same way; the pot tables therefore end at 17401..31999.

namespace nz330 {

MaskedField frequencyField(const QString& name) {
    return MaskedField(name, kFrequencyMask, 8, kDefaultFrequency);
}

namespace {

bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

/// "DDD.DDDD": three digits, a point, four digits; nothing more, nothing less.
bool isCompleteFrequencyText(const QString& text) {
    if (text.size() != 8 || text[3] != QLatin1Char('.'))
        return false;
    for (int i = 0; i < 8; ++i) {
        if (i != 3 && !isDigit(text[i]))
            return false;
    }
    return true;
}

void requireProgrammable(const QString& text) {
    if (!isProgrammableFrequency(text))
        throw ConversionError("not a frequency of 148.0000..175.9999 MHz: '" + text.toStdString() +
                              "'");
}

/// Upper band value (10 kHz units, inclusive) and pot values of tables S and G.
struct PotBand {
    int upTo;
    std::uint8_t tableS;
    std::uint8_t tableG;
};

// A frequency on a whole MHz belongs to the band below it: each band ends at x.00 MHz.
constexpr PotBand kPotBands[] = {
    {14900, 61, 40}, {15000, 53, 38}, {15100, 47, 38}, {15200, 45, 38}, {15300, 51, 36},
    {15400, 59, 32}, {15500, 53, 28}, {15600, 58, 28}, {15700, 67, 32}, {15800, 67, 36},
    {15900, 51, 40}, {16000, 49, 42}, {16100, 49, 42}, {16200, 50, 32}, {16300, 51, 32},
    {16400, 57, 38}, {16500, 65, 42}, {16600, 67, 42}, {16700, 69, 40}, {16800, 69, 38},
    {16900, 54, 40}, {17000, 39, 40}, {17100, 33, 38}, {17200, 27, 30}, {17300, 21, 26},
    {17400, 17, 19}, {31999, 14, 15},
};

} // namespace

double dividerSteps(const QString& frequencyText) {
    if (!isCompleteFrequencyText(frequencyText))
        throw ConversionError("not a frequency text DDD.DDDD: '" + frequencyText.toStdString() +
                              "'");
    // QString::toDouble always reads '.' as the separator, whatever the locale. Multiplying by
    // 80 gives the same double as dividing by 0.0125 in extended precision and rounding once;
    // dividing by the double 0.0125 would land just below exact multiples of 64 steps.
    bool ok = false;
    const double f = frequencyText.toDouble(&ok);
    if (!ok)
        throw ConversionError("not a number: '" + frequencyText.toStdString() + "'");
    return f * 80.0;
}

std::array<std::uint8_t, 3> dividerWord(const QString& frequencyText) {
    requireProgrammable(frequencyText);
    const double steps = dividerSteps(frequencyText);
    const int blocks = int(std::floor(steps / 64.0));
    // nearbyint rounds halves to the even neighbour (default rounding mode). A may be 64: the
    // transmitter takes (B, 64) as the same divider as (B + 1, 0).
    const int rest = int(std::nearbyint(steps - 64.0 * blocks));
    const std::uint32_t word = std::uint32_t(blocks) * 8192u + std::uint32_t(rest) * 64u;
    return {std::uint8_t(word >> 16), std::uint8_t(word >> 8), std::uint8_t(word)};
}

bool usesPotTableS(const QString& deviceVersion) {
    return deviceVersion == QLatin1String("S1") || deviceVersion == QLatin1String("S2");
}

std::uint8_t potValue(const QString& frequencyText, const QString& deviceVersion) {
    requireProgrammable(frequencyText);
    // Whole MHz and the first two decimals: 10 kHz units; further decimals do not count.
    const int band = wholeDecimal(frequencyText.left(3) + frequencyText.mid(4, 2));
    const bool tableS = usesPotTableS(deviceVersion);
    for (const PotBand& b : kPotBands) {
        if (band <= b.upTo)
            return tableS ? b.tableS : b.tableG;
    }
    throw ConversionError("no pot band for " + std::to_string(band)); // unreachable
}

bool isProgrammableFrequency(const QString& frequencyText) {
    if (!isCompleteFrequencyText(frequencyText))
        return false;
    const int mhz = frequencyText.left(3).toInt();
    return mhz >= kMinFrequencyMHz && mhz <= kMaxFrequencyMHz;
}

std::optional<FrequencyCorrection> checkFrequency(const QString& frequencyText) {
    const FrequencyCorrection tooLow{
        QCoreApplication::translate("nz330::radio",
                                    "Za mala częstotliwosc !!!\r\n\n   Wpisz f > 148 MHz!"),
        QStringLiteral("148.0000")};
    const FrequencyCorrection tooHigh{
        QCoreApplication::translate("nz330::radio",
                                    "Za duża częstotliwosc !!!\r\n\n   Wpisz f < 175 MHz!"),
        QStringLiteral("175.0000")};

    int mhz = 0;
    try {
        mhz = wholeDecimal(frequencyText.left(3));
    } catch (const ConversionError&) {
        return tooLow;
    }
    if (mhz < kMinFrequencyMHz)
        return tooLow;
    if (mhz > kMaxFrequencyMHz)
        return tooHigh;
    // Whole MHz in range but the text not complete (blank decimals, " 15" read as 15 is
    // already too low): never let it through to the packets.
    if (!isProgrammableFrequency(frequencyText))
        return tooLow;
    return std::nullopt;
}

bool checkFrequencyOnLeave(MaskedField& field, UserSurface& ui) {
    const auto correction = checkFrequency(field.text());
    if (!correction)
        return true;
    ui.showInformation(correction->message);
    field.setText(correction->resetText);
    return false;
}

} // namespace nz330
