/*
 * Drives MaskedLineEdit with real key and focus events in a shown, active window. It checks that
 * each keystroke changes the bound MaskedField only as its mask allows and that every refused key
 * emits refused. It also checks that a field the installer left incomplete keeps the focus, and
 * that the leave hook runs only when the focus moves to another widget of the same window.
 * EditWindow builds the field first, then the edit bound to it, next to a plain edit that takes
 * the focus away. The table-driven Typing cases start from a given cursor or a full selection,
 * press keys and compare the text, cursor and refusal count.
 */
#include "guifixture.h"
#include "maskedlineedit.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace nz330 {
namespace {

/// A window with the edit under test and a plain edit to move the focus to.
struct EditWindow {
    // The field is declared before the window and the edit, so it exists before the edit that
    // binds to it. The window must be active for the focus tests that follow.
    EditWindow(const QString& mask, const QString& text)
        : field(QStringLiteral("Field"), mask, 8, text, QStringLiteral("Podpowiedź")) {
        edit = new MaskedLineEdit(field, &window);
        other = new QLineEdit(&window);
        other->setObjectName(QStringLiteral("Other"));
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(edit);
        layout->addWidget(other);
        window.show();
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // Deleting the edit here removes it while the window and field it works with still exist.
    ~EditWindow() { delete edit; }

    MaskedField field;
    QWidget window;
    MaskedLineEdit* edit;
    QLineEdit* other;
};

// Keys: '\b' Backspace, '\x7f' Delete, any other character is typed.
void press(QWidget* widget, const QString& keys) {
    // Each character becomes one key press, so a string can mix typing with Backspace and Delete.
    for (const QChar c : keys) {
        if (c == u'\b')
            QTest::keyClick(widget, Qt::Key_Backspace);
        else if (c == u'\x7f')
            QTest::keyClick(widget, Qt::Key_Delete);
        else
            QTest::keyClicks(widget, QString(c));
    }
}

struct TypingCase {
    const char* what;
    QString mask;
    QString initial;
    int cursor; // -1: everything selected, as after entering the field with Tab
    QString keys;
    // Expected text of both the field and the edit, with '_' marking empty positions.
    QString display;
    int cursorAfter;
    // Number of refused signals the keys should cause.
    int refusals;
};

class Typing : public ::testing::TestWithParam<TypingCase> {};

TEST_P(Typing, EditsTheModelAsTheMaskAllows) {
    const TypingCase& c = GetParam();
    EditWindow w(c.mask, c.initial);
    ASSERT_TRUE(focusOn(w.edit));
    if (c.cursor < 0)
        w.edit->selectAll();
    else
        w.edit->setCursorPosition(c.cursor);
    // The spy is created after the cursor is placed, so only the case's own keys are counted.
    QSignalSpy refused(w.edit, &MaskedLineEdit::refused);

    press(w.edit, c.keys);

    EXPECT_EQ(w.field.displayText(), c.display) << c.what;
    EXPECT_EQ(w.edit->text(), c.display) << c.what;
    EXPECT_EQ(w.edit->cursorPosition(), c.cursorAfter) << c.what;
    EXPECT_EQ(refused.count(), c.refusals) << c.what;
}

// Eight positions with a literal point at index 3; the cases show empty positions as '_'.
const QString kFrequency = QStringLiteral("000.0000;1;_");

// Case one: from cursor 0, "1499999" fills positions 0–2, steps over the point and fills 4–7,
// giving "149.9999" with the cursor at 8. Backspace at 4 skips the point at 3 and empties position
// 2: "15_.3000", cursor 2. In the last case 'k' and '9' fill two positions, '-' is refused and the
// rest stays empty from the selection: "k9__", cursor 2, one refusal.
INSTANTIATE_TEST_SUITE_P(
    MaskedLineEdit, Typing,
    ::testing::Values(TypingCase{"overwrites and steps over the point", kFrequency, "155.3000", 0,
                                 "1499999", "149.9999", 8, 0},
                      TypingCase{"typing the literal steps over it", kFrequency, "155.3000", 3,
                                 ".7", "155.7000", 5, 0},
                      TypingCase{"a letter in a digit position beeps", kFrequency, "155.3000", 0,
                                 "2a", "255.3000", 1, 1},
                      TypingCase{"nothing can be typed past the end", kFrequency, "155.3000", 8,
                                 "1", "155.3000", 8, 1},
                      TypingCase{"typing over the selection empties it", kFrequency, "155.3000", -1,
                                 "1", "1__.____", 1, 0},
                      TypingCase{"a refused key leaves the selection", kFrequency, "155.3000", -1,
                                 "x", "155.3000", 8, 1},
                      TypingCase{"backspace empties the position before, over the point",
                                 kFrequency, "155.3000", 4, "\b", "15_.3000", 2, 0},
                      TypingCase{"delete empties the position at the cursor", kFrequency,
                                 "155.3000", 0, "\x7f", "_55.3000", 0, 0},
                      TypingCase{"letters are upper-cased", QStringLiteral(">LL;1;_"), "", 0, "ab",
                                 "AB", 2, 0},
                      TypingCase{"letters or digits", QStringLiteral("AAAA;1;_"), "XXXX", -1, "k9-",
                                 "k9__", 2, 1}));

// The edit takes its object name and tooltip from the field and shows changes made through the
// field.
TEST(MaskedLineEdit, ShowsProgramChangesAndItsHint) {
    EditWindow w(kFrequency, QStringLiteral("155.3000"));
    EXPECT_EQ(w.edit->objectName(), "Field");
    EXPECT_EQ(w.edit->toolTip(), "Podpowiedź");
    w.field.setText(QStringLiteral("148.0000"));
    EXPECT_EQ(w.edit->text(), "148.0000");
}

// With "15_.3000" the field is incomplete. Both a Tab and a mouse focus change are refused, hence
// two refused signals. Typing '5' at the cursor (position 2) completes "155.3000", and only then
// does Tab leave. The hook is awaited with eventually, since it need not have run when keyClick
// returns.
TEST(MaskedLineEdit, AnIncompleteFieldCannotBeLeft) {
    EditWindow w(kFrequency, QStringLiteral("155.3000"));
    int exits = 0;
    w.edit->setLeaveHook([&] { ++exits; });
    ASSERT_TRUE(focusOn(w.edit));
    w.edit->setCursorPosition(4);
    press(w.edit, QStringLiteral("\b")); // "15_.3000"
    QSignalSpy refused(w.edit, &MaskedLineEdit::refused);

    QTest::keyClick(w.edit, Qt::Key_Tab);
    EXPECT_TRUE(w.edit->hasFocus());
    w.other->setFocus(Qt::MouseFocusReason); // a click elsewhere
    EXPECT_TRUE(w.edit->hasFocus());
    EXPECT_FALSE(w.other->hasFocus());
    EXPECT_EQ(refused.count(), 2);

    press(w.edit, QStringLiteral("5"));
    QTest::keyClick(w.edit, Qt::Key_Tab);
    EXPECT_TRUE(w.other->hasFocus());
    EXPECT_TRUE(eventually([&] { return exits == 1; }));
    EXPECT_EQ(w.field.displayText(), "155.3000");
}

// An incomplete text the installer never touched does not hold the focus; its own leave check
// decides about it. Once it has been edited, it must be completed before Tab moves on.
TEST(MaskedLineEdit, AnIncompleteFieldTheInstallerDidNotEditCanBeLeft) {
    EditWindow w(kFrequency, QStringLiteral("15")); // as a damaged file leaves it
    int exits = 0;
    w.edit->setLeaveHook([&] { ++exits; });
    ASSERT_TRUE(focusOn(w.edit, Qt::TabFocusReason));
    QTest::keyClick(w.edit, Qt::Key_Tab);
    EXPECT_TRUE(w.other->hasFocus());
    EXPECT_TRUE(eventually([&] { return exits == 1; })); // its on-leave check judges it

    // Entered again and edited, it has to be completed first.
    ASSERT_TRUE(focusOn(w.edit, Qt::TabFocusReason));
    w.edit->setCursorPosition(0);
    press(w.edit, QStringLiteral("1"));
    QTest::keyClick(w.edit, Qt::Key_Tab);
    EXPECT_TRUE(w.edit->hasFocus());
    EXPECT_EQ(exits, 1);
}

// Neither a change made through the field nor the window losing and regaining activation counts as
// leaving. Only the focus moving to the other edit runs the hook.
TEST(MaskedLineEdit, LeaveHookRunsOnlyWhenTheFocusLeaves) {
    EditWindow w(kFrequency, QStringLiteral("155.3000"));
    int exits = 0;
    w.edit->setLeaveHook([&] { ++exits; });
    w.field.setText(QStringLiteral("999.0000")); // a program change
    ASSERT_TRUE(focusOn(w.edit));
    QWidget popup; // another window taking the focus is no leave
    popup.show();
    QApplication::setActiveWindow(&popup);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&popup));
    QApplication::setActiveWindow(&w.window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
    QCoreApplication::processEvents();
    EXPECT_EQ(exits, 0);

    ASSERT_TRUE(focusOn(w.other));
    EXPECT_TRUE(eventually([&] { return exits == 1; }));
}

} // namespace
} // namespace nz330
