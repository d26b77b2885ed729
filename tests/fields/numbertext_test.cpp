#include "fields/numbertext.h"

#include "fields/maskedfield.h"
#include "link/wirecoding.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace nz330;

namespace {

/// What a reader gives for a text: a number, or nothing (an exception, or an empty optional
/// for the reader that answers with one).
using Reading = std::optional<int>;

Reading readingOf(const std::function<int()>& read) {
    try {
        return read();
    } catch (const ConversionError&) {
        return std::nullopt;
    }
}

/// A two-digit field that shows its unfilled positions as 0, so that what it shows and what
/// was typed differ: "7 " shows as "70".
Reading readField(const char* text, const std::function<Reading(const MaskedField&)>& read) {
    MaskedField field(QStringLiteral("f"), QStringLiteral("99;1;0"), 2, {});
    field.setText(QString::fromLatin1(text));
    return read(field);
}

const std::function<Reading(const MaskedField&)> kTrimmed = trimmedDecimalOrNothing;
const std::function<Reading(const MaskedField&)> kTyped = [](const MaskedField& f) {
    return readingOf([&] { return typedDecimal(f); });
};
const std::function<Reading(const MaskedField&)> kShown = [](const MaskedField& f) {
    return readingOf([&] { return shownDecimal(f); });
};

} // namespace

TEST(NumberText, EachReaderKeepsItsOwnEdgeCases) {
    const struct {
        const char* reader;
        const char* text;
        Reading value;
    } cases[] = {
        // The whole text, or an exception.
        {"whole", "0042", 42},
        {"whole", " 7", 7},
        {"whole", "-12", -12},
        {"whole", "+5", 5},
        {"whole", "-2147483648", -2147483647 - 1},
        {"whole", "", {}},
        {"whole", " ", {}},
        {"whole", "1 ", {}},
        {"whole", "1 2", {}},
        {"whole", "x", {}},
        {"whole", "99999999999", {}},
        {"whole", "2147483648", {}},
        {"whole", "+", {}},
        // One digit of a digit string in any base.
        {"digit", "c", 12},
        {"digit", "F", 15},
        {"digit", "7", 7},
        {"digit", "g", {}},
        {"digit", " ", {}},
        // A digit string: every digit is taken whatever the base.
        {"base 2", "19", 11},
        {"base 2", "00000011", 3},
        {"base 16", "ff", 255},
        {"base 16", "1z", {}},
        // A field as the checks read it: trimmed, nothing for a blank or malformed text.
        {"trimmed", "7 ", 7},
        {"trimmed", " 7", 7},
        {"trimmed", "", {}},
        {"trimmed", "0", {}}, // a typed 0 reads as a blank where 0 shows an unfilled position
        // A field as the encoders read it: what was typed, whole.
        {"typed", " 7", 7},
        {"typed", "7 ", {}},
        {"typed", "", {}},
        // A field as it shows: an unfilled position is the digit 0.
        {"shown", "7 ", 70},
        {"shown", " 7", 7},
        {"shown", "", 0},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        const QString reader = QString::fromLatin1(c.reader);
        Reading got;
        if (reader == u"whole")
            got = readingOf([&] { return wholeDecimal(text); });
        else if (reader == u"digit")
            got = readingOf([&] { return hexOrDecimalDigit(text.at(0)); });
        else if (reader.startsWith(u"base "))
            got =
                readingOf([&] { return wholeDecimal(baseToDecimal(text, reader.mid(5).toInt())); });
        else if (reader == u"trimmed")
            got = readField(c.text, kTrimmed);
        else if (reader == u"typed")
            got = readField(c.text, kTyped);
        else if (reader == u"shown")
            got = readField(c.text, kShown);
        else
            FAIL() << "no reader " << c.reader;
        EXPECT_EQ(got, c.value) << c.reader << " \"" << c.text << '"';
    }
}

TEST(NumberText, AnEventCodeIsAHexLetterOrTheLeadingDigitsAsAByte) {
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"a", 10},
        {"A", 10},
        {"b", 11},
        {"c", 12},
        {"D", 13},
        {"e", 14},
        {"F", 15},
        {"f", 15},
        {"0", 0},
        {"7", 7},
        {"9", 9},
        {"G", 0},
        {"Z", 0},
        {" ", 0},
        {"-", 0},
        {"", 0},
        // Whole texts: the digits before the first character that is not one; a byte.
        {"12", 12},
        {"3X", 3},
        {"AB", 0},
        {"300", 44},
        {"-1", 255},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hexLetterOrLeadingDigits(QString::fromLatin1(c.text)), c.value)
            << '"' << c.text << '"';
}
