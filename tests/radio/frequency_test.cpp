/*
 * Tests the frequency computations on eight-character DDD.DDDD texts in MHz. dividerSteps gives
 * the step count as a double, and dividerWord packs it into three bytes. isProgrammableFrequency
 * accepts complete texts from 148.0000 to 175.9999, and potValue picks a value from one of two
 * tables by version text. checkFrequency and checkFrequencyOnLeave pull an out-of-band text back
 * to a band edge. The helpers build texts from a count n of hundreds of Hz, so the exhaustive
 * loops can compare against integer arithmetic.
 */
#include "link/wirecoding.h"
#include "radio/frequency.h"
#include "recordingsurface.h"
#include "toolmessages.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace nz330 {
namespace {

/// Writes "DDD.DDDD" for n hundreds of Hz into text (kept at 8 characters, no reallocation:
/// the exhaustive loops below run a million times).
void writeFrequencyText(QString& text, int n) {
    // Once the text holds 8 characters this keeps its size, so repeated calls in the loops reuse
    // the same storage.
    text.resize(8);
    QChar* out = text.data();
    for (int i = 7; i >= 0; --i) {
        if (i == 3) {
            out[i] = QLatin1Char('.');
            continue;
        }
        // Digits are written from the right, skipping index 3 for the point, so n = 1553000 gives
        // 155.3000.
        out[i] = QLatin1Char(char('0' + n % 10));
        n /= 10;
    }
}

QString frequencyText(int n) {
    QString text;
    writeFrequencyText(text, n);
    return text;
}

std::array<std::uint8_t, 3> bytesOf(int blocks, int rest) {
    // Blocks go to bit 13 and up and rest to bits 6 to 12, sent high byte first. For 155.3000,
    // blocks 194 and rest 8 give 0x184200, which is the bytes 18 42 00.
    const std::uint32_t word = std::uint32_t(blocks) * 8192u + std::uint32_t(rest) * 64u;
    return {std::uint8_t(word >> 16), std::uint8_t(word >> 8), std::uint8_t(word)};
}

// The divider must see exactly the step count that dividing by 0.0125 in extended precision
// and rounding once to double gives, for every text of the three-digit MHz range. Where long
// double is no wider than double (MSVC), only the product f * 80 is compared.
TEST(DividerSteps, EveryTextMatchesExtendedPrecisionQuotient) {
    constexpr bool extended = sizeof(long double) > sizeof(double);
    int failures = 0;
    QString text;
    // Covers 100.0000 to 199.9999, and stops after ten failures to keep the output short.
    for (int n = 1000000; n <= 1999999 && failures < 10; ++n) {
        writeFrequencyText(text, n);
        const double f = n / 10000.0; // exact operands: the correctly rounded value of the text
        // Without a wider long double the reference is f * 80 itself, so the check reduces to the
        // second comparison.
        const double expected = extended ? double(static_cast<long double>(f) / 0.0125L) : f * 80.0;
        const double steps = dividerSteps(text);
        // The step count must match both the extended-precision quotient and the product f * 80.
        if (steps != expected || steps != f * 80.0) {
            ++failures;
            ADD_FAILURE() << text.toStdString() << " gives " << steps << ", expected " << expected;
        }
    }
}

// Exact integer arithmetic on the text: F = n / 125 steps, n in 100 Hz. No text lies half a
// step past an integer, so rounding A is unambiguous.
TEST(DividerWord, EveryProgrammableTextMatchesExactArithmetic) {
    int failures = 0;
    QString text;
    // Runs over the whole band, 148.0000 to 175.9999.
    for (int n = 1480000; n <= 1759999 && failures < 10; ++n) {
        writeFrequencyText(text, n);
        // One block is 8000 hundreds of Hz, that is 64 steps of 125. Adding 62 before dividing
        // rounds the remainder to the nearest step: 155.3062 leaves 1062 and gives 8, while
        // 155.3063 leaves 1063 and gives 9.
        const int blocks = n / 8000;
        const int rest = (n % 8000 + 62) / 125;
        if (dividerWord(text) != bytesOf(blocks, rest)) {
            ++failures;
            ADD_FAILURE() << text.toStdString();
        }
    }
}

TEST(DividerWord, ExactMultiplesOf64StepsHaveNoRemainder) {
    // 64 steps are 0.8 MHz: blocks 185 (148.0000) to 219 (175.2000).
    for (int blocks = 185; blocks <= 219; ++blocks) {
        // blocks times 8000 is a whole block, so 185 gives 1480000, the text 148.0000.
        const QString text = frequencyText(blocks * 8000);
        EXPECT_EQ(dividerWord(text), bytesOf(blocks, 0)) << text.toStdString();
    }
}

TEST(DividerWord, WorkedValues) {
    struct Case {
        const char* text;
        double steps;
        std::array<std::uint8_t, 3> bytes;
    };
    // At 175.9999 rest reaches 64, which sets bit 12 without carrying into the blocks, giving 1B
    // 70 00.
    const Case cases[] = {
        {"155.3000", 12424, {0x18, 0x42, 0x00}},     {"155.2000", 12416, {0x18, 0x40, 0x00}},
        {"148.0000", 11840, {0x17, 0x20, 0x00}},     {"175.0000", 14000, {0x1B, 0x4C, 0x00}},
        {"175.9999", 14079.992, {0x1B, 0x70, 0x00}}, // B = 219, A = 64 sent as it is
        {"149.6000", 11968, {0x17, 0x60, 0x00}},     {"151.2000", 12096, {0x17, 0xA0, 0x00}},
        {"155.3062", 12424.496, {0x18, 0x42, 0x00}}, {"155.3063", 12424.504, {0x18, 0x42, 0x40}},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(dividerSteps(QString::fromLatin1(c.text)), c.steps) << c.text;
        EXPECT_EQ(dividerWord(QString::fromLatin1(c.text)), c.bytes) << c.text;
    }
}

TEST(DividerWord, IgnoresTheLocaleDecimalSeparator) {
    const QLocale saved;
    // The Polish locale uses a comma, yet the point in the text must still be read. The default
    // locale is restored before checking, so later tests do not run under it.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    const auto bytes = dividerWord(QStringLiteral("155.3000"));
    QLocale::setDefault(saved);
    EXPECT_EQ(bytes, (std::array<std::uint8_t, 3>{0x18, 0x42, 0x00}));
}

// Texts below and above the band, blanks and mask underscores, a comma, wrong lengths, empty text,
// signs and a letter.
const char* const kUnprogrammable[] = {
    "147.9999", "176.0000", "320.0000", "999.9999",  "000.0000", "155.3   ", "155.3__0", "1 5.3000",
    "   .    ", "155,3000", "155.300",  "155.30000", "",         "-55.3000", "+55.3000", "15a.3000",
};

TEST(ProgrammableFrequency, AcceptsOnlyCompleteTextsOfTheBand) {
    for (const char* text : {"148.0000", "155.3000", "175.0000", "175.9999"})
        EXPECT_TRUE(isProgrammableFrequency(QString::fromLatin1(text))) << text;
    for (const char* text : kUnprogrammable)
        EXPECT_FALSE(isProgrammableFrequency(QString::fromLatin1(text))) << text;
}

TEST(ProgrammableFrequency, ComputationsRefuseEverythingElse) {
    for (const char* text : kUnprogrammable) {
        // Each refused text makes both computations throw ConversionError instead of producing a
        // value.
        EXPECT_THROW(dividerWord(QString::fromLatin1(text)), ConversionError) << text;
        EXPECT_THROW(potValue(QString::fromLatin1(text), QStringLiteral("S1")), ConversionError)
            << text;
    }
}

TEST(PotValue, BandEdgesOfBothTables) {
    struct Case {
        const char* text;
        int tableS;
        int tableG;
    };
    // Each band runs from x.01 to (x+1).00 MHz; decimals beyond the second do not count.
    const Case cases[] = {
        {"148.0000", 61, 40}, {"149.0000", 61, 40}, {"149.0099", 61, 40}, {"149.0100", 53, 38},
        {"150.0000", 53, 38}, {"150.0100", 47, 38}, {"151.0000", 47, 38}, {"151.0100", 45, 38},
        {"152.0000", 45, 38}, {"152.0100", 51, 36}, {"153.0000", 51, 36}, {"153.0100", 59, 32},
        {"154.0000", 59, 32}, {"154.0100", 53, 28}, {"155.0000", 53, 28}, {"155.0100", 58, 28},
        {"155.3000", 58, 28}, {"155.3099", 58, 28}, {"156.0000", 58, 28}, {"156.0100", 67, 32},
        {"157.0000", 67, 32}, {"157.0100", 67, 36}, {"158.0000", 67, 36}, {"158.0100", 51, 40},
        {"159.0000", 51, 40}, {"159.0100", 49, 42}, {"160.0000", 49, 42}, {"160.0100", 49, 42},
        {"161.0000", 49, 42}, {"161.0100", 50, 32}, {"162.0000", 50, 32}, {"162.0100", 51, 32},
        {"163.0000", 51, 32}, {"163.0100", 57, 38}, {"164.0000", 57, 38}, {"164.0100", 65, 42},
        {"165.0000", 65, 42}, {"165.0100", 67, 42}, {"166.0000", 67, 42}, {"166.0100", 69, 40},
        {"167.0000", 69, 40}, {"167.0100", 69, 38}, {"168.0000", 69, 38}, {"168.0100", 54, 40},
        {"169.0000", 54, 40}, {"169.0100", 39, 40}, {"170.0000", 39, 40}, {"170.0100", 33, 38},
        {"171.0000", 33, 38}, {"171.0100", 27, 30}, {"172.0000", 27, 30}, {"172.0100", 21, 26},
        {"173.0000", 21, 26}, {"173.0100", 17, 19}, {"174.0000", 17, 19}, {"174.0100", 14, 15},
        {"175.9999", 14, 15},
    };
    // "XX" is neither S1 nor S2, so it reads the second table. The pair 149.0099 and 149.0100
    // shows where one band ends and the next begins.
    for (const Case& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(potValue(text, QStringLiteral("S1")), c.tableS) << c.text;
        EXPECT_EQ(potValue(text, QStringLiteral("XX")), c.tableG) << c.text;
    }
}

TEST(PotValue, OnlyS1AndS2SelectTableS) {
    const QString text = QStringLiteral("155.3000");
    for (const char* version : {"S1", "S2"})
        EXPECT_EQ(potValue(text, QString::fromLatin1(version)), 58) << version;
    // The match is exact: lower case, extra digits or padding spaces all fall to the second table.
    for (const char* version : {"XX", "**", "", "S", "S3", "s1", "S12", " S1", "K1", "K2", "S1 "})
        EXPECT_EQ(potValue(text, QString::fromLatin1(version)), 28) << version;
}

using toolmessages::kTooHigh;
using toolmessages::kTooLow;

TEST(CheckFrequency, DecidesOnWholeMHzAndRefusesWhatItCannotRead) {
    struct Case {
        const char* text;
        const QString* message; // nullptr: passes
    };
    const Case cases[] = {
        {"148.0000", nullptr},
        {"155.3000", nullptr},
        {"175.0000", nullptr},
        {"175.9999", nullptr},
        {"147.9999", &kTooLow},
        {"000.0000", &kTooLow},
        {"176.0000", &kTooHigh},
        {"999.9999", &kTooHigh},
        // Nothing that could not be programmed passes: unreadable or incomplete counts as low.
        {"   .    ", &kTooLow},
        {"1 5.3000", &kTooLow},
        {" 15.3000", &kTooLow},
        {"155.3   ", &kTooLow},
        {"160.12 4", &kTooLow},
        {"", &kTooLow},
    };
    // A pass returns no correction. Otherwise a too-low text resets to 148.0000 and a too-high one
    // to 175.0000, and the reset text must itself be programmable.
    for (const Case& c : cases) {
        const auto correction = checkFrequency(QString::fromLatin1(c.text));
        if (!c.message) {
            EXPECT_FALSE(correction) << c.text;
            continue;
        }
        ASSERT_TRUE(correction) << c.text;
        EXPECT_EQ(correction->message, *c.message) << c.text;
        EXPECT_EQ(correction->resetText,
                  c.message == &kTooLow ? QStringLiteral("148.0000") : QStringLiteral("175.0000"))
            << c.text;
        EXPECT_TRUE(isProgrammableFrequency(correction->resetText));
    }
}

TEST(CheckFrequencyOnLeave, ShowsInformationThenResetsTheField) {
    // channelC and channelD show the same positions with the default blank.
    for (const QString& mask : {kFrequencyMask, QStringLiteral("000.0000")}) {
        RecordingSurface ui;
        MaskedField field(QStringLiteral("frequency"), mask, 8, kDefaultFrequency);
        QString textWhenShown;
        // Records the field text at the moment a message box is shown, to prove that the reset
        // comes after it.
        ui.onMessage = [&](const RecordingSurface::Message&) { textWhenShown = field.text(); };

        field.setText(QStringLiteral("176.0000"));
        // A corrected leave returns false and shows one Information box with the too-high text.
        EXPECT_FALSE(checkFrequencyOnLeave(field, ui));
        ASSERT_EQ(ui.messageLog.size(), 1);
        EXPECT_EQ(ui.messageLog[0].kind, RecordingSurface::Kind::Information);
        EXPECT_EQ(ui.messageLog[0].text, kTooHigh);
        EXPECT_EQ(textWhenShown, QStringLiteral("176.0000")); // reset after the box closes
        EXPECT_EQ(field.text(), QStringLiteral("175.0000"));

        // An incomplete text counts as too low and resets to the lower edge.
        field.setText(QStringLiteral("155.3"));
        EXPECT_FALSE(checkFrequencyOnLeave(field, ui));
        EXPECT_EQ(ui.messages.last(), kTooLow);
        EXPECT_EQ(field.text(), QStringLiteral("148.0000"));

        ui.clearLogs();
        // The reset text now passes, so the call returns true and shows no message.
        EXPECT_TRUE(checkFrequencyOnLeave(field, ui));
        EXPECT_TRUE(ui.messages.isEmpty());
        EXPECT_EQ(field.text(), QStringLiteral("148.0000"));
    }
}

} // namespace
} // namespace nz330
