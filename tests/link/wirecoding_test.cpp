/*
 * Tests reverseBits, which mirrors the bit order of a byte. It also tests the conversions between
 * digit strings in different bases, including the error they raise on malformed digits.
 */
#include "link/wirecoding.h"

#include <gtest/gtest.h>

using namespace nz330;

TEST(ReverseBits, MirrorsTheBitOrder) {
    // For example, 6 is 00000110 and mirrors to 01100000, which is 96.
    const struct {
        int value;
        int mirrored;
    } cases[] = {{0, 0},    {1, 128}, {6, 96},   {25, 152}, {33, 132},
                 {170, 85}, {224, 7}, {252, 63}, {255, 255}};
    for (const auto& c : cases)
        EXPECT_EQ(reverseBits(c.value), c.mirrored) << c.value;
}

TEST(ReverseBits, IsItsOwnInverseAndAMirrorForEveryByte) {
    for (int v = 0; v < 256; ++v) {
        int expected = 0;
        for (int bit = 0; bit < 8; ++bit)
            if (v & (1 << bit))
                expected |= 1 << (7 - bit);
        ASSERT_EQ(reverseBits(v), expected) << v;
        ASSERT_EQ(reverseBits(reverseBits(v)), v) << v;
    }
}

TEST(ReverseBits, TakesOnlyTheLowEightBits) {
    // Only the low byte counts: 257 leaves 1, which mirrors to 128.
    EXPECT_EQ(reverseBits(257), 128);
    EXPECT_EQ(reverseBits(256 + 224), 7);
}

// Empty text stays empty, and hex digits of either case are read and written back in capitals. In
// base 2, "19" works out as 1 times 2 plus 9, giving 11.
TEST(BaseConversions, FollowTheDigitStringRules) {
    EXPECT_EQ(decimalToBase("0", 2), "0");
    EXPECT_EQ(decimalToBase("255", 16), "FF");
    EXPECT_EQ(decimalToBase("", 2), "");
    EXPECT_EQ(baseToDecimal("ff", 16), "255");
    EXPECT_EQ(baseToDecimal("FF", 16), "255");
    EXPECT_EQ(baseToDecimal("00000011", 2), "3");
    EXPECT_EQ(baseToDecimal("", 2), "");
    EXPECT_EQ(baseToDecimal("19", 2), "11"); // digits are accepted whatever the base
    EXPECT_EQ(convertBase("10000000", 2, 10), "128");
    EXPECT_EQ(convertBase("6", 10, 2), "110");
    EXPECT_EQ(digitText(15), "F");
    EXPECT_EQ(digitText(7), "7");
}

TEST(BaseConversions, MalformedInputRaisesAConversionError) {
    EXPECT_THROW(decimalToBase("12a", 2), ConversionError);
    EXPECT_THROW(baseToDecimal("1z", 16), ConversionError);
}
