// The write button as the installer meets it: pressed with the mouse or with Enter from a
// field, with values the write must refuse first.
#include "app/prewritecheck.h"
#include "fakesystem.h"
#include "guifixture.h"
#include "manufacturercodedialog.h"
#include "maskedlineedit.h"
#include "systems/registry.h"
#include "toolmessages.h"

#include <QKeyEvent>
#include <QPushButton>
#include <gtest/gtest.h>

namespace nz330 {
namespace {

const QString kProgrammed = QStringLiteral("Parametry pracy NZ330 zaprogramowane poprawnie !!!");

enum class Press { Click, Enter, KeypadEnter };

const char* pressName(Press how) {
    switch (how) {
    case Press::Click:
        return "click";
    case Press::Enter:
        return "Enter";
    case Press::KeypadEnter:
        return "keypad Enter";
    }
    return "";
}

/// The window with the LARS decimal panel, active; a message box runs the event loop while it
/// is open, as a modal box does, so that whatever is queued behind it runs too.
struct InstallerRig : WindowRig {
    InstallerRig() {
        create();
        prompts.onMessage = [](const RecordingPrompts::Shown&) {
            QCoreApplication::processEvents();
        };
        window->findChild<QAction*>("lars_decimal_action")->trigger();
        EXPECT_TRUE(showActive());
    }
    /// Presses the write button while the focus is in the field.
    void pressWrite(Press how, const QString& field) {
        switch (how) {
        case Press::Click:
            QTest::mouseClick(parts(window).writeButton, Qt::LeftButton);
            break;
        case Press::Enter:
            QTest::keyClick(edit(field), Qt::Key_Return);
            break;
        case Press::KeypadEnter:
            QTest::keyClick(edit(field), Qt::Key_Enter, Qt::KeypadModifier);
            break;
        }
        // Whatever the press queued (a field's on-leave check) has its turn.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
};

struct RejectCase {
    const char* field;
    QString typed;
    QString message;
    QString after;
};

class PressingWriteWithARejectedValue
    : public ::testing::TestWithParam<std::tuple<RejectCase, Press>> {};

TEST_P(PressingWriteWithARejectedValue, ShowsOneMessageAndSendsNothing) {
    const auto& [c, how] = GetParam();
    SCOPED_TRACE(pressName(how));
    InstallerRig w;
    w.typeInto(c.field, c.typed);
    w.pressWrite(how, c.field);

    EXPECT_EQ(w.prompts.texts(), QStringList{c.message});
    EXPECT_EQ(w.edit(c.field)->text(), c.after);
    EXPECT_EQ(w.rig.port.openCount(), 0);
    EXPECT_TRUE(w.rig.port.written().isEmpty());
    EXPECT_TRUE(w.window->isEnabled());

    // Pressed again, the unfinished text is refused again: nothing the installer did not type
    // is ever programmed.
    if (c.after.contains(u'_')) {
        w.pressWrite(how, c.field);
        EXPECT_EQ(w.prompts.texts(), (QStringList{c.message, c.message}));
        EXPECT_TRUE(w.rig.port.written().isEmpty());
    }
}

using toolmessages::kTooHigh;
using toolmessages::kTooLow;

INSTANTIATE_TEST_SUITE_P(
    Window, PressingWriteWithARejectedValue,
    ::testing::Combine(
        ::testing::Values(
            RejectCase{"frequency", "1601", incompleteFieldMessage("Częstotliwość:", "160.1___"),
                       "160.1___"},
            RejectCase{"frequency", "15", incompleteFieldMessage("Częstotliwość:", "15_.____"),
                       "15_.____"},
            RejectCase{"frequency", "1470000", kTooLow, "148.0000"},
            RejectCase{"frequency", "1760000", kTooHigh, "175.0000"},
            RejectCase{"transmitterNumber", "9999", "Wpisz wartość z zakresu od 0 do 8191 !",
                       "0000"},
            RejectCase{"transmitterNumber", "12",
                       incompleteFieldMessage("Numer nadajnika (0000-8191):", "12__"), "12__"},
            RejectCase{"testPeriodHours", "64", "Wartość maksymalna - 63!", "63"}),
        ::testing::Values(Press::Click, Press::Enter, Press::KeypadEnter)));

TEST(Window, EnterInAFieldWritesExactlyAsAClick) {
    QList<QByteArray> wires;
    for (const Press how : {Press::Click, Press::Enter, Press::KeypadEnter}) {
        SCOPED_TRACE(pressName(how));
        InstallerRig w;
        w.typeInto(QStringLiteral("transmitterNumber"), QStringLiteral("1234"));
        w.pressWrite(how, QStringLiteral("transmitterNumber"));
        EXPECT_EQ(w.prompts.texts(), QStringList{kProgrammed});
        EXPECT_EQ(w.window->surface().statusText(StatusPanel::PortState), "COM: Open");
        EXPECT_TRUE(w.window->isEnabled());
        wires << w.rig.port.written();
    }
    ASSERT_FALSE(wires[0].isEmpty());
    EXPECT_EQ(wires[1], wires[0]);
    EXPECT_EQ(wires[2], wires[0]);
}

struct KeyStep {
    bool otherWindow; // a message box, say, rather than the main window
    bool press;
    quint64 timestamp;
    bool flaggedRepeat;
};

struct HeldCase {
    const char* what;
    QList<KeyStep> steps;
    bool writes;
};

class EnterThroughTheWindow : public ::testing::TestWithParam<HeldCase> {};

TEST_P(EnterThroughTheWindow, StartsAWriteOnlyForAFreshPress) {
    const HeldCase& c = GetParam();
    InstallerRig w;
    QWidget box; // stands for the message box that took the first press
    box.show();
    ASSERT_TRUE(focusOn(w.edit(QStringLiteral("transmitterNumber")), Qt::TabFocusReason));
    for (const KeyStep& step : c.steps) {
        QKeyEvent key(step.press ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key_Return,
                      Qt::NoModifier, QStringLiteral("\r"), step.flaggedRepeat);
        key.setTimestamp(step.timestamp);
        QApplication::sendEvent(step.otherWindow ? box.windowHandle() : w.window->windowHandle(),
                                &key);
    }
    EXPECT_EQ(!w.rig.port.written().isEmpty(), c.writes);
    EXPECT_EQ(w.prompts.texts(), c.writes ? QStringList{kProgrammed} : QStringList{});
}

INSTANTIATE_TEST_SUITE_P(
    Window, EnterThroughTheWindow,
    ::testing::Values(
        HeldCase{"a fresh press", {{false, true, 1000, false}}, true},
        HeldCase{"pressed and released, then pressed again",
                 {{true, true, 900, false}, {false, false, 950, false}, {false, true, 1400, false}},
                 true},
        HeldCase{"a repeat Qt flags", {{true, true, 900, false}, {false, true, 1400, true}}, false},
        // X11 repeats as release and press at the same time; Qt can miss the first pair.
        HeldCase{
            "a repeat pair Qt did not flag",
            {{true, true, 900, false}, {false, false, 1400, false}, {false, true, 1400, false}},
            false},
        // Detectable auto-repeat: presses without releases.
        HeldCase{"a second press without a release",
                 {{true, true, 900, false}, {false, true, 1400, false}},
                 false}));

TEST(Window, EnterInADialogKeepsItsMeaning) {
    InstallerRig w;
    ManufacturerCodeDialog dialog(QStringLiteral("K1"), w.window.get());
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    auto* code = dialog.findChild<MaskedLineEdit*>(QStringLiteral("codeEdit"));
    ASSERT_TRUE(focusOn(code, Qt::TabFocusReason));
    code->selectAll();
    QTest::keyClicks(code, QStringLiteral("PIN2"));
    QTest::keyClick(code, Qt::Key_Return);

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.code(), QByteArray("PIN2"));
    EXPECT_TRUE(w.prompts.shown.isEmpty());
    EXPECT_EQ(w.rig.port.openCount(), 0);
}

TEST(Window, ASystemNotBuiltYetIsRefusedBeforeAnythingIsSent) {
    // A test system without a parameter set stands for every system still being built; the
    // shipped ones that are not built yet are tried too.
    SystemEntry unbuilt = fakeSystemEntry();
    unbuilt.createParameterSet = nullptr;
    const ScopedSystemRegistration registration(std::move(unbuilt));
    QStringList items;
    for (const SystemEntry& system : systemRegistry())
        if (system.selectorIndex && !system.isBuilt())
            items << system.selectorText;
    ASSERT_TRUE(items.contains(QStringLiteral("Próbny")));

    for (const QString& item : items) {
        SCOPED_TRACE(item.toStdString());
        InstallerRig w;
        ASSERT_TRUE(chooseItem(parts(w.window).systemSelector, item));
        QTest::mouseClick(parts(w.window).writeButton, Qt::LeftButton);
        EXPECT_EQ(w.prompts.texts(),
                  QStringList{QStringLiteral("Zapis parametrów systemu \"%1\" nie jest jeszcze "
                                             "dostępny w tym programie.\r\nNic nie zostało "
                                             "wysłane do nadajnika.")
                                  .arg(item)});
        EXPECT_EQ(w.rig.port.openCount(), 0);
        EXPECT_TRUE(w.rig.port.written().isEmpty());
        EXPECT_TRUE(w.window->isEnabled());
        EXPECT_EQ(w.window->surface().statusText(StatusPanel::PortState), "COM: Close");
    }
}

} // namespace
} // namespace nz330
