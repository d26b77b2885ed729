#include "link/wirecoding.h"

#include <gtest/gtest.h>

using namespace nz330;

TEST(InvertByte, MirrorsTheBitOrder) {
    const struct {
        int value;
        int mirrored;
    } cases[] = {{0, 0},    {1, 128}, {6, 96},   {25, 152}, {33, 132},
                 {170, 85}, {224, 7}, {252, 63}, {255, 255}};
    for (const auto& c : cases)
        EXPECT_EQ(InvertByte(c.value), c.mirrored) << c.value;
}

TEST(InvertByte, IsItsOwnInverseAndAMirrorForEveryByte) {
    for (int v = 0; v < 256; ++v) {
        int expected = 0;
        for (int bit = 0; bit < 8; ++bit)
            if (v & (1 << bit))
                expected |= 1 << (7 - bit);
        ASSERT_EQ(InvertByte(v), expected) << v;
        ASSERT_EQ(InvertByte(InvertByte(v)), v) << v;
    }
}

TEST(InvertByte, TakesOnlyTheLowEightBits) {
    EXPECT_EQ(InvertByte(257), 128);
    EXPECT_EQ(InvertByte(256 + 224), 7);
}

TEST(BaseConversions, FollowTheDigitStringRules) {
    EXPECT_EQ(DEC_na_XXX("0", 2), "0");
    EXPECT_EQ(DEC_na_XXX("255", 16), "FF");
    EXPECT_EQ(DEC_na_XXX("", 2), "");
    EXPECT_EQ(XXX_na_DEC("ff", 16), "255");
    EXPECT_EQ(XXX_na_DEC("FF", 16), "255");
    EXPECT_EQ(XXX_na_DEC("00000011", 2), "3");
    EXPECT_EQ(XXX_na_DEC("", 2), "");
    EXPECT_EQ(XXX_na_DEC("19", 2), "11"); // digits are accepted whatever the base
    EXPECT_EQ(XXX_na_YYY("10000000", 2, 10), "128");
    EXPECT_EQ(XXX_na_YYY("6", 10, 2), "110");
    EXPECT_EQ(DigitText(15), "F");
    EXPECT_EQ(DigitText(7), "7");
    EXPECT_EQ(DigitValue(QChar('c')), 12);
}

TEST(BaseConversions, MalformedInputRaisesAConversionError) {
    EXPECT_THROW(DEC_na_XXX("12a", 2), ConversionError);
    EXPECT_THROW(DigitValue(QChar('g')), ConversionError);
    EXPECT_THROW(XXX_na_DEC("1z", 16), ConversionError);
}

TEST(StrToInt, ReadsDecimalIntegersOnly) {
    EXPECT_EQ(StrToInt("0042"), 42);
    EXPECT_EQ(StrToInt(" 7"), 7);
    EXPECT_EQ(StrToInt("-12"), -12);
    for (const char* bad : {"", " ", "1 ", "1 2", "x", "99999999999", "+"})
        EXPECT_THROW(StrToInt(bad), ConversionError) << bad;
}
