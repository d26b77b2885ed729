/*
 * Checks how EditMask reads a mask of the form "positions;save literals;blank character" and how
 * MaskedField shows, reads and judges text against it. The parameterised cases feed whole texts
 * through setText; the single tests cover typing and clearing one position, setting display text,
 * plain fields with no mask, and listener calls. The listener tests fix the order of nested
 * notifications and that a listener dropped mid-notification is not called, and the last test
 * holds RadioGroup to the same notify-on-change rule.
 */
#include "fields/maskedfield.h"

#include <gtest/gtest.h>

using nz330::EditMask;
using nz330::MaskedField;

namespace {

// display is what the field shows, text what it reads back with unfilled positions as spaces,
// complete whether every required position is filled.
struct SetTextCase {
    const char* mask;
    const char* input;
    const char* display;
    const char* text;
    bool complete;
};

// Prints a case as mask and input, so gtest names a failing one readably.
void PrintTo(const SetTextCase& c, std::ostream* os) {
    *os << '"' << c.mask << "\" <- \"" << c.input << '"';
}

class MaskedFieldSetText : public ::testing::TestWithParam<SetTextCase> {};

TEST_P(MaskedFieldSetText, ShowsReadsAndJudgesCompleteness) {
    const SetTextCase& c = GetParam();
    MaskedField field(QStringLiteral("f"), QString::fromUtf8(c.mask), 0, {});
    field.setText(QString::fromUtf8(c.input));
    EXPECT_EQ(field.displayText(), QString::fromUtf8(c.display));
    EXPECT_EQ(field.text(), QString::fromUtf8(c.text));
    EXPECT_EQ(field.isComplete(), c.complete);
}

// With literals saved, input maps position by position: "1553000" on "000.0000;1;_" puts '3' on
// the point, where it is dropped, and shows "155.000_"; with literals not saved the same input
// fills the inputs in order as "155.3000". A character a position does not accept, such as the x
// in "8x7", leaves it unfilled.
INSTANTIATE_TEST_SUITE_P(
    Masks, MaskedFieldSetText,
    ::testing::Values(
        // Optional digit showing unfilled positions as '0': a typed 0 reads as a blank.
        SetTextCase{"9;1;0", "1", "1", "1", true}, SetTextCase{"9;1;0", "", "0", " ", true},
        SetTextCase{"9;1;0", "0", "0", " ", true}, SetTextCase{"9;1;0", " ", "0", " ", true},
        SetTextCase{"999;1;0", "  1", "001", "  1", true},
        SetTextCase{"999;1;0", "101", "101", "1 1", true},
        SetTextCase{"999;1;0", "1234", "123", "123", true},
        SetTextCase{"999;1;0", "8x7", "807", "8 7", true},
        // A required position showing the blank character is unfilled.
        SetTextCase{"0;1;0", "0", "0", " ", false},
        // Frequency: literals take their place and belong to the text.
        SetTextCase{"000.0000;1;_", "155.3000", "155.3000", "155.3000", true},
        SetTextCase{"000.0000;1;_", "155", "155.____", "155.    ", false},
        SetTextCase{"000.0000;1;_", "", "___.____", "   .    ", false},
        SetTextCase{"000.0000;1;_", "155,3000", "155.3000", "155.3000", true},
        SetTextCase{"000.0000;1;_", "1553000", "155.000_", "155.000 ", false},
        SetTextCase{"000.0000;1;_", "155.30001", "155.3000", "155.3000", true},
        // Literals not saved: the text skips them and fills the inputs in order.
        SetTextCase{"000.0000;0;_", "1553000", "155.3000", "1553000", true},
        SetTextCase{"0000;1;_", "0001", "0001", "0001", true},
        SetTextCase{"0000;1;_", "12a4", "12_4", "12 4", false},
        SetTextCase{"0000;1;_", "12 4", "12_4", "12 4", false},
        SetTextCase{"0000;1;_", "12345", "1234", "1234", true},
        SetTextCase{"00;1;_", "6", "6_", "6 ", false},
        SetTextCase{"00;1;_", "63", "63", "63", true},
        // A mask of 0 alone behaves as 0;1;_.
        SetTextCase{"0", "2", "2", "2", true}, SetTextCase{"0", "", "_", " ", false},
        SetTextCase{"0", "x", "_", " ", false},
        // Upper-cased letters or digits, and letters with a blank display character.
        SetTextCase{">A;1;_", "f", "F", "F", true}, SetTextCase{">A;1;_", "7", "7", "7", true},
        SetTextCase{">A;1;_", "-", "_", " ", false}, SetTextCase{">A;1;_", "", "_", " ", false},
        SetTextCase{">L;1; ", "b", "B", "B", true}, SetTextCase{">L;1; ", "1", " ", " ", false},
        SetTextCase{">L;1; ", "", " ", " ", false}, SetTextCase{"<ll;1;_", "QR", "qr", "qr", true},
        SetTextCase{">L<>L;1;_", "ab", "Ab", "Ab", true},
        // An escaped mask character is a literal; optional letters may stay empty.
        SetTextCase{"\\0 0;1;_", "0 5", "0 5", "0 5", true},
        SetTextCase{"l9;1;_", "", "__", "  ", true}));

// Five positions: '>' upper-cases without taking a position, A at 0, the escaped ';' a literal at
// 1, required digit 0 at 2, literal '.' at 3, optional 9 at 4; then 0 for literals not saved and
// '*' as the blank.
TEST(EditMask, ParsesPositionsAndOptions) {
    const EditMask mask(QStringLiteral(">A\\;0.9;0;*"));
    ASSERT_EQ(mask.length(), 5);
    EXPECT_TRUE(mask.isRequired(0));
    EXPECT_TRUE(mask.isLiteral(1));
    EXPECT_EQ(mask.literalAt(1), QLatin1Char(';'));
    EXPECT_TRUE(mask.isRequired(2));
    EXPECT_EQ(mask.literalAt(3), QLatin1Char('.'));
    EXPECT_FALSE(mask.isRequired(4));
    EXPECT_FALSE(mask.saveLiterals());
    EXPECT_EQ(mask.blank(), QLatin1Char('*'));
    EXPECT_EQ(mask.convert(0, QLatin1Char('x')), QLatin1Char('X'));
    EXPECT_TRUE(mask.accepts(0, QLatin1Char('x')));
    EXPECT_FALSE(mask.accepts(2, QLatin1Char('x')));

    // A mask with no options saves literals and uses '_' as its blank.
    const EditMask plain(QStringLiteral("0"));
    EXPECT_TRUE(plain.saveLiterals());
    EXPECT_EQ(plain.blank(), QLatin1Char('_'));
}

TEST(MaskedField, TypingFollowsTheMask) {
    MaskedField f(QStringLiteral("frequency"), QStringLiteral("000.0000;1;_"), 8,
                  QStringLiteral("155.3000"));
    // typeAt refuses a literal position, a character the position does not accept, and position 8,
    // one past the eight positions.
    EXPECT_FALSE(f.typeAt(3, QLatin1Char('5'))); // the literal point
    EXPECT_FALSE(f.typeAt(0, QLatin1Char('x')));
    EXPECT_FALSE(f.typeAt(8, QLatin1Char('1')));
    EXPECT_TRUE(f.typeAt(0, QLatin1Char('2')));
    // Clearing position 7 shows the blank, while clearing the point at 3 changes nothing.
    f.clearAt(7);
    f.clearAt(3); // a literal cannot be cleared
    EXPECT_EQ(f.displayText(), QStringLiteral("255.300_"));
    EXPECT_TRUE(f.isUnfilled(7));
    EXPECT_FALSE(f.isUnfilled(3));
    EXPECT_FALSE(f.isComplete());

    MaskedField code(QStringLiteral("alarmCode1"), QStringLiteral(">A;1;_"), 1,
                     QStringLiteral("1"));
    EXPECT_TRUE(code.typeAt(0, QLatin1Char('c')));
    EXPECT_EQ(code.text(), QStringLiteral("C"));
}

TEST(MaskedField, DisplayTextIsMatchedPositionByPosition) {
    // Literals are not saved, so the text has seven characters and the '_' at position 6 reads
    // back as a space.
    MaskedField f(QStringLiteral("f"), QStringLiteral("000.0000;0;_"), 8, {});
    f.setDisplayText(QStringLiteral("148.12_5"));
    EXPECT_EQ(f.displayText(), QStringLiteral("148.12_5"));
    EXPECT_EQ(f.text(), QStringLiteral("14812 5"));
}

TEST(MaskedField, UnmaskedFieldIsPlainTextCutToMaxLength) {
    // With no mask the text is cut to the maximum length of 4 and counts as complete.
    MaskedField f(QStringLiteral("f"), QString(), 4, QStringLiteral("abcdef"));
    EXPECT_EQ(f.text(), QStringLiteral("abcd"));
    EXPECT_TRUE(f.isComplete());
}

TEST(MaskedField, NotifiesOnlyWhenTheDisplayChanges) {
    // Starting from "1", only the switch to "0" and the later '5' change what is shown; "1" again,
    // "0", " ", typing '0' and clearing all leave the display as it was.
    MaskedField f(QStringLiteral("f"), QStringLiteral("9;1;0"), 1, QStringLiteral("1"));
    int calls = 0;
    f.subscribe([&] { ++calls; });
    f.setText(QStringLiteral("1"));
    f.setText(QStringLiteral("x")); // shows "0"
    f.setText(QStringLiteral("0")); // still shows "0"
    f.setText(QStringLiteral(" "));
    EXPECT_EQ(calls, 1);
    f.typeAt(0, QLatin1Char('0'));
    f.clearAt(0);
    EXPECT_EQ(calls, 1);
    f.typeAt(0, QLatin1Char('5'));
    EXPECT_EQ(calls, 2);
}

TEST(MaskedField, ListenerMayResetTheField) {
    MaskedField f(QStringLiteral("f"), QStringLiteral("0;1;_"), 1, QStringLiteral("8"));
    QStringList seen;
    // The first listener's reset notifies again before the outer call reaches the second listener,
    // so the nested round runs to its end first, and both rounds read the field's current text
    // "8".
    f.subscribe([&] {
        seen << f.text();
        if (f.text() == QLatin1String("0"))
            f.setText(QStringLiteral("8")); // notifies again, re-entrantly
    });
    f.subscribe([&] { seen << QStringLiteral("second:") + f.text(); });
    f.setText(QStringLiteral("0"));
    EXPECT_EQ(f.text(), QStringLiteral("8"));
    EXPECT_EQ(seen, (QStringList{"0", "8", "second:8", "second:8"}));
}

TEST(MaskedField, ListenerDroppedDuringNotificationIsNotCalled) {
    MaskedField f(QStringLiteral("f"), QStringLiteral("0;1;_"), 1, QStringLiteral("8"));
    int later = -1;
    bool laterCalled = false;
    // subscribe returns an id, and unsubscribing it during the notification stops that listener
    // from being called in the same round.
    f.subscribe([&] { f.unsubscribe(later); });
    later = f.subscribe([&] { laterCalled = true; });
    f.setText(QStringLiteral("5"));
    EXPECT_FALSE(laterCalled);
}

TEST(Observable, NotifiesOnChangeOnly) {
    // RadioGroup starts at 1, so assigning 1 sends nothing and only the change to 0 notifies.
    nz330::RadioGroup group(1);
    int calls = 0;
    group.subscribe([&] { ++calls; });
    group = 1;
    group = 0;
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(group.get(), 0);
}

} // namespace
