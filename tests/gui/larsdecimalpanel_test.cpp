/*
 * Drives the LARS decimal panel of the main window and checks its field checks, captions and
 * bindings. Table-driven cases either type a value and leave the field, expecting the leave
 * check's prompt and corrected text, or type a value rejected at once. That value must stay
 * visible while its prompt is up, then be replaced. Other tests cover incomplete input, a window
 * disabled and re-enabled, labels and tooltips, controls bound both ways to
 * LarsDecimalParameterSet, and the hidden Programuj button.
 */
#include "app/programmer.h"
#include "guifixture.h"
#include "larspanel.h"
#include "maskedlineedit.h"
#include "systems/lars_decimal/larsdecimal.h"

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace nz330 {
namespace {

/// The main window shown with the LARS decimal panel, the focus in its window.
struct PanelRig : WindowRig {
    // Picks the panel through its menu action after creating the window; each test here starts
    // from this shown, active state.
    PanelRig() {
        create();
        window->findChild<QAction*>("lars_decimal_action")->trigger();
        EXPECT_TRUE(showActive());
    }
};

// field is the edit's object name, messages the prompts expected in order, after the field's text
// once the check has run.
struct DecimalLeaveCase {
    const char* field;
    QString typed;
    QStringList messages;
    QString after;
};

class LeavingAField : public ::testing::TestWithParam<DecimalLeaveCase> {};

TEST_P(LeavingAField, RunsItsLeaveCheck) {
    const DecimalLeaveCase& c = GetParam();
    PanelRig w;
    w.typeInto(c.field, c.typed);
    w.leave(c.field);
    EXPECT_FALSE(w.edit(c.field)->hasFocus());
    EXPECT_TRUE(eventually([&] { return w.prompts.texts() == c.messages; }))
        << w.prompts.texts().join('|').toStdString();
    // A further event pass must not add a prompt, so the list is compared again rather than only
    // awaited.
    QCoreApplication::processEvents();
    EXPECT_EQ(w.prompts.texts(), c.messages);
    EXPECT_EQ(w.edit(c.field)->text(), c.after);
}

// Out-of-range values are replaced: 8192 becomes 0000 and 64 hours becomes 63. A frequency below
// or above the band becomes the edge, so 1479999 gives 148.0000 and 1760000 gives 175.0000. The
// in-range twins show no prompt.
INSTANTIATE_TEST_SUITE_P(
    LarsDecimalPanel, LeavingAField,
    ::testing::Values(DecimalLeaveCase{"transmitterNumber",
                                       "8192",
                                       {"Wpisz wartość z zakresu od 0 do 8191 !"},
                                       "0000"},
                      DecimalLeaveCase{"transmitterNumber", "8191", {}, "8191"},
                      DecimalLeaveCase{"testPeriodHours", "64", {"Wartość maksymalna - 63!"}, "63"},
                      DecimalLeaveCase{"testPeriodHours", "63", {}, "63"},
                      DecimalLeaveCase{"frequency",
                                       "1479999",
                                       {"Za mala częstotliwosc !!!\r\n\n   Wpisz f > 148 MHz!"},
                                       "148.0000"},
                      DecimalLeaveCase{"frequency",
                                       "1760000",
                                       {"Za duża częstotliwosc !!!\r\n\n   Wpisz f < 175 MHz!"},
                                       "175.0000"}));

struct TypeCase {
    const char* field;
    QString before;
    QString typed;
    QString message;
    QString after;
};

class TypingIntoAField : public ::testing::TestWithParam<TypeCase> {};

// before is set straight into the field; typing then hits the immediate check rather than the
// leave check.
TEST_P(TypingIntoAField, ShowsTheRejectedValueWithItsMessageThenResets) {
    const TypeCase& c = GetParam();
    PanelRig w;
    w.edit(c.field)->field().setText(c.before);
    QString shownDuringMessage;
    // Runs while the prompt is up, recording what the field showed at that moment.
    w.prompts.onMessage = [&](const RecordingPrompts::Shown&) {
        shownDuringMessage = w.edit(c.field)->text();
    };
    w.typeInto(c.field, c.typed);
    EXPECT_EQ(w.prompts.texts(), QStringList{c.message});
    EXPECT_EQ(shownDuringMessage, c.typed);
    EXPECT_EQ(w.edit(c.field)->text(), c.after);
}

// The replacement is fixed per field, not the previous text: systemNumber becomes 1 from both 1
// and 5, and mainsFailureDelayQuarters goes from 2 to 0.
INSTANTIATE_TEST_SUITE_P(
    LarsDecimalPanel, TypingIntoAField,
    ::testing::Values(
        TypeCase{"systemNumber", "1", "8", "Wpisz wartość z zakresu 1-7", "1"},
        TypeCase{"systemNumber", "5", "9", "Wpisz wartość z zakresu 1-7", "1"},
        TypeCase{"codesPerTelegram", "8", "0", "Dopuszczalne wartości z zakresu 1-9", "8"},
        TypeCase{"testPeriodQuarters", "0", "4", "Wpisz wartość z zakresu 0-3", "0"},
        TypeCase{"mainsFailureDelayQuarters", "2", "5", "Wpisz wartość z zakresu 0-3", "0"}));

TEST(LarsDecimalPanel, AnIncompleteNumberKeepsTheFocusWithoutAMessage) {
    PanelRig w;
    w.typeInto("transmitterNumber", QStringLiteral("12"));
    w.leave("transmitterNumber");
    EXPECT_TRUE(w.edit("transmitterNumber")->hasFocus());
    // Two of four digits leave the mask's underscores; leaving is refused and no prompt follows.
    EXPECT_EQ(w.edit("transmitterNumber")->text(), "12__");
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.prompts.shown.isEmpty());
}

TEST(LarsDecimalPanel, ARunningProcedureDoesNotLeaveTheField) {
    PanelRig w;
    // Set in the model without passing through the field, so no check has run on 9999 yet.
    w.window->programmer().parameterSets.of<LarsDecimalParameterSet>().transmitterNumber.setText(
        QStringLiteral("9999")); // as from a file
    ASSERT_TRUE(focusOn(w.edit("transmitterNumber")));
    // Disabling and re-enabling the window must not count as leaving the field: no prompt, focus
    // kept.
    w.window->surface().setWindowEnabled(false);
    QCoreApplication::processEvents();
    w.window->surface().setWindowEnabled(true);
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.prompts.shown.isEmpty());
    EXPECT_TRUE(w.edit("transmitterNumber")->hasFocus());

    w.leave("transmitterNumber"); // now the check runs
    EXPECT_TRUE(eventually([&] { return w.prompts.shown.size() == 1; }));
}

TEST(LarsDecimalPanel, LabelsUnitsAndHints) {
    PanelRig w;
    QStringList labels;
    for (QLabel* label :
         w.window->findChild<QGroupBox*>("lars_decimal_panel")->findChildren<QLabel*>())
        labels << label->text();
    for (const char* text : {"Numer systemu:", "Numer nadajnika (0000-8191):", "[h]", "[kwd]",
                             "[s]", "Konwencja wejść", "NC / NO", "B    P", "Wejście 8:"})
        EXPECT_TRUE(labels.contains(QString::fromUtf8(text))) << text;
    EXPECT_EQ(w.window->findChild<QGroupBox*>("lars_decimal_panel")->title(), "DECYMALNY");
    EXPECT_EQ(w.edit("codesPerTelegram")->toolTip(), "Liczba paczek w telegramie (1-9)");
    auto* box = w.window->findChild<QCheckBox*>("reportMainsFailure");
    EXPECT_EQ(box->text(), "Alarm zaniku zasilania aktywny:     ");
    EXPECT_EQ(box->toolTip(), "Włączenie sygnalizacji awarii zasilania sieciowego");
    EXPECT_EQ(w.window->findChild<QWidget*>("input1")->toolTip(),
              "NC - normalnie zwarte;  NO - normalnie otwarte");
    EXPECT_EQ(w.window->findChild<QWidget*>("input2")->toolTip(), QString());
    EXPECT_EQ(w.window->findChild<QWidget*>("input2Restore")->toolTip(),
              "P - z sygnalizacją powrotów; B - bez sygnalizacji powrotów");
    for (QPushButton* hidden : {w.window->findChild<QPushButton*>("programButton"),
                                w.window->findChild<QPushButton*>("loadButton"),
                                w.window->findChild<QPushButton*>("saveButton")})
        EXPECT_FALSE(hidden->isVisible());
}

// Clicking a radio writes the model, and setting the model moves the radios. The arrays are
// indexed from zero, so input 3 is index 2. A value other than 0 or 1 leaves both buttons
// unchecked.
TEST(LarsDecimalPanel, ChoicesAndBoxesFollowTheModelBothWays) {
    PanelRig w;
    LarsDecimalParameterSet& dec =
        w.window->programmer().parameterSets.of<LarsDecimalParameterSet>();
    auto radio = [&](const QString& name) { return w.window->findChild<QRadioButton*>(name); };

    EXPECT_TRUE(radio("input8_1")->isChecked()); // input 8 defaults to NO
    EXPECT_TRUE(radio("input1_0")->isChecked());
    QTest::mouseClick(radio("input3_1"), Qt::LeftButton);
    EXPECT_EQ(dec.inputNormallyOpen[2].get(), 1);
    dec.reportInputRestore[4].set(0);
    EXPECT_TRUE(radio("input5Restore_0")->isChecked());
    dec.reportInputRestore[4].set(7); // a damaged file: no choice shown
    EXPECT_FALSE(radio("input5Restore_0")->isChecked());
    EXPECT_FALSE(radio("input5Restore_1")->isChecked());

    auto* box = w.window->findChild<QCheckBox*>("alarmRestartsTestPeriod");
    // alarmRestartsTestPeriod starts true, so one click clears it.
    box->click();
    EXPECT_FALSE(dec.alarmRestartsTestPeriod.get());
    dec.alarmRestartsTestPeriod.set(true);
    EXPECT_TRUE(box->isChecked());
}

TEST(LarsDecimalPanel, ProgramujWritesTheParameters) {
    PanelRig w;
    // The port is opened first; Programuj runs only the parameter step, leaving the progress bar
    // at 32.
    w.rig.port.open();
    w.window->findChild<QPushButton*>("programButton")->click();
    EXPECT_EQ(w.prompts.texts(), QStringList{"Parametry pracy NZ330 zaprogramowane poprawnie !!!"});
    EXPECT_EQ(parts(w.window).progressBar->value(), 32);
}

} // namespace
} // namespace nz330
