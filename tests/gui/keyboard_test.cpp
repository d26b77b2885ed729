// The window from the keyboard alone: the menus through Alt, F10 and Alt+letter, and Tab
// into the panels' choices.
#include "guifixture.h"
#include "installerrecords.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <functional>
#include <gtest/gtest.h>

namespace nz330 {
namespace {

TEST(Keyboard, EachShownMenuHasALetterOfItsOwnAndKeepsItsCaption) {
    WindowRig w;
    auto& window = w.create();
    QStringList captions;
    QList<QKeySequence> letters;
    for (QAction* action : window.menuBar()->actions())
        if (action->isVisible()) {
            captions << QString(action->text()).remove(QLatin1Char('&'));
            letters << QKeySequence::mnemonic(action->text());
        }
    EXPECT_EQ(captions, (QStringList{"Plik", "Historia", "Informacje", "Pomoc"}));
    EXPECT_EQ(letters, (QList<QKeySequence>{
                           QKeySequence(Qt::ALT | Qt::Key_P), QKeySequence(Qt::ALT | Qt::Key_H),
                           QKeySequence(Qt::ALT | Qt::Key_I), QKeySequence(Qt::ALT | Qt::Key_M)}));
}

struct MenuKeyCase {
    const char* keys;
    std::function<void(QWidget* focused)> press;
    const char* menu; // the menu that opens
};

void PrintTo(const MenuKeyCase& c, std::ostream* os) {
    *os << c.keys;
}

class KeyboardMenus : public ::testing::TestWithParam<MenuKeyCase> {};

TEST_P(KeyboardMenus, OpenFromAField) {
    const MenuKeyCase& c = GetParam();
    WindowRig w;
    auto& window = w.create();
    ASSERT_TRUE(w.showActive());
    ASSERT_TRUE(focusOn(parts(window).frequencyEdit, Qt::TabFocusReason));
    c.press(parts(window).frequencyEdit);
    auto* menu = window.findChild<QMenu*>(QString::fromLatin1(c.menu));
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(eventually([menu] { return menu->isVisible(); }));
    QTest::keyClick(menu, Qt::Key_Escape);
    EXPECT_TRUE(eventually([menu] { return !menu->isVisible(); }));
}

INSTANTIATE_TEST_SUITE_P(
    Keyboard, KeyboardMenus,
    ::testing::Values(
        MenuKeyCase{"Alt+P", [](QWidget* f) { QTest::keyClick(f, Qt::Key_P, Qt::AltModifier); },
                    "fileMenu"},
        MenuKeyCase{"Alt+H", [](QWidget* f) { QTest::keyClick(f, Qt::Key_H, Qt::AltModifier); },
                    "historyMenu"},
        MenuKeyCase{"Alt+M", [](QWidget* f) { QTest::keyClick(f, Qt::Key_M, Qt::AltModifier); },
                    "helpMenu"},
        MenuKeyCase{"F10", [](QWidget* f) { QTest::keyClick(f, Qt::Key_F10); }, "fileMenu"},
        MenuKeyCase{"Alt, then Down",
                    [](QWidget* f) {
                        QTest::keyClick(f, Qt::Key_Alt);
                        // The menu bar has the focus now, on its first menu.
                        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
                    },
                    "fileMenu"}));

TEST(Keyboard, AltIShowsTheInformation) {
    WindowRig w;
    auto& window = w.create();
    ASSERT_TRUE(w.showActive());
    ASSERT_TRUE(focusOn(parts(window).frequencyEdit, Qt::TabFocusReason));
    QTest::keyClick(parts(window).frequencyEdit, Qt::Key_I, Qt::AltModifier);
    EXPECT_TRUE(eventually([&] {
        return w.prompts.texts() == QStringList{MainWindow::information()};
    })) << w.prompts.texts().join('|').toStdString();
}

/// The nearest Tab stop before or after a group's buttons, outside the group.
QWidget* tabStopBeside(QButtonGroup* group, bool before) {
    QWidget* from = before ? group->buttons().front() : group->buttons().back();
    for (QWidget* w = before ? from->previousInFocusChain() : from->nextInFocusChain(); w != from;
         w = before ? w->previousInFocusChain() : w->nextInFocusChain()) {
        auto* button = qobject_cast<QAbstractButton*>(w);
        if (button && button->group() == group)
            continue;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled())
            return w;
    }
    return nullptr;
}

// Each choice of every panel (the NC/NO and B/P pairs of the inputs, the channel and the
// port-number choice) set as a loaded file or config.dat sets it: Tab and Shift+Tab into the
// group reach the checked button, so that Space there changes nothing.
TEST(Keyboard, TabIntoAChoiceReachesItsCheckedButton) {
    WindowRig w;
    auto& window = w.create();
    ASSERT_TRUE(w.showActive());
    for (const char* item : {"lars_decimal_action", "lars_octal_action", "milcol_d_action",
                             "channelChoiceAction", "portChoiceAction"}) {
        window.findChild<QAction*>(QString::fromLatin1(item))->trigger();
        QGroupBox* panel = nullptr;
        for (QGroupBox* p : window.panels())
            if (p->isVisible())
                panel = p;
        ASSERT_NE(panel, nullptr) << item;
        const QList<QButtonGroup*> groups = panel->findChildren<QButtonGroup*>();
        ASSERT_FALSE(groups.isEmpty()) << item;
        for (QButtonGroup* group : groups) {
            for (const bool forward : {true, false}) {
                SCOPED_TRACE(group->buttons().front()->objectName().toStdString() +
                             (forward ? " Tab" : " Shift+Tab"));
                // The button Tab would meet last in the group is the one not checked.
                QAbstractButton* checked =
                    forward ? group->buttons().back() : group->buttons().front();
                checked->setChecked(true);
                QWidget* start = tabStopBeside(group, forward);
                ASSERT_NE(start, nullptr);
                ASSERT_TRUE(focusOn(start, Qt::TabFocusReason));
                QTest::keyClick(start, Qt::Key_Tab, forward ? Qt::NoModifier : Qt::ShiftModifier);
                EXPECT_TRUE(eventually([checked] { return checked->hasFocus(); }))
                    << QApplication::focusWidget()->objectName().toStdString();

                // Space on it keeps the choice.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
                EXPECT_TRUE(checked->isChecked());
            }
        }
    }
}

// A choice the installer changes with the arrow keys is where Tab comes back to.
TEST(Keyboard, TabComesBackToAChoiceChangedWithTheArrowKeys) {
    WindowRig w;
    auto& window = w.create();
    window.findChild<QAction*>("lars_decimal_action")->trigger();
    ASSERT_TRUE(w.showActive());
    auto* no = window.findChild<QAbstractButton*>("input3_1");
    auto* nc = window.findChild<QAbstractButton*>("input3_0");
    ASSERT_TRUE(nc && no);
    ASSERT_TRUE(nc->isChecked());
    ASSERT_TRUE(focusOn(nc, Qt::TabFocusReason));
    QTest::keyClick(nc, Qt::Key_Right);
    ASSERT_TRUE(no->isChecked());
    QWidget* before = tabStopBeside(no->group(), true);
    ASSERT_TRUE(focusOn(before, Qt::TabFocusReason));
    QTest::keyClick(before, Qt::Key_Tab);
    EXPECT_TRUE(eventually([no] { return no->hasFocus(); }));
}

} // namespace
} // namespace nz330
