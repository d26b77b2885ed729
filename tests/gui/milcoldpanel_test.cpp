/*
 * Exercises the MILCOL D panel inside the main window. It covers leave checks that report
 * out-of-range values and replace them, immediate refusal of octal digits above seven, labels and
 * hints, two-way binding of radio buttons and check boxes, reloading default.vis whenever the
 * system is selected, .vis saving and loading through the File menu, and programming over the
 * rig's port. MilcolPanelRig creates the window, selects milcol_d and activates the window.
 * w.prompts collects the messages the code would show, and w.files answers file dialogs from its
 * answers queue; a dialog with no answer queued counts as cancelled.
 */
#include "app/programmer.h"
#include "guifixture.h"
#include "maskedlineedit.h"
#include "milcoldpanel.h"
#include "systems/milcol_d/milcold.h"
#include "toolmessages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace nz330 {
namespace {

using toolmessages::kPlainCaption;
// The message shared by all code fields when a value is not a hexadecimal digit.
const QString kCodeRange = QStringLiteral("Wartość 0-9 lub od A do F");

/// The main window with MILCOL D chosen in the selector, the focus in its window.
struct MilcolPanelRig : WindowRig {
    // The system is selected before the window is shown and activated, so its panel is the visible
    // one when the tests start.
    MilcolPanelRig() {
        create();
        parts(window).systemSelector->setCurrentIndex(selectorIndexOf(QStringLiteral("milcol_d")));
        EXPECT_TRUE(showActive());
    }
    // The parameter set held by the window's programmer, the same object the panel's edits are
    // bound to.
    MilcolDParameterSet& model() {
        return window->programmer().parameterSets.of<MilcolDParameterSet>();
    }
    QGroupBox* panel() { return window->findChild<QGroupBox*>("milcol_d_panel"); }
};

struct MilcolDLeaveCase {
    QString field;
    QString typed;
    QStringList messages;
    QString after;
};

// Lets gtest print a failing case as its field and typed text.
void PrintTo(const MilcolDLeaveCase& c, std::ostream* os) {
    *os << c.field.toStdString() << " <- " << c.typed.toStdString();
}

class MilcolDLeavingAField : public ::testing::TestWithParam<MilcolDLeaveCase> {};

// Typing alone shows nothing; the check runs on leaving. The second comparison, after
// processEvents, makes sure no extra message follows the expected ones.
TEST_P(MilcolDLeavingAField, RunsItsLeaveCheck) {
    const MilcolDLeaveCase& c = GetParam();
    MilcolPanelRig w;
    w.typeInto(c.field, c.typed);
    EXPECT_TRUE(w.prompts.shown.isEmpty()); // nothing while typing
    w.leave(c.field);
    EXPECT_FALSE(w.edit(c.field)->hasFocus());
    EXPECT_TRUE(eventually([&] { return w.prompts.texts() == c.messages; }))
        << w.prompts.texts().join('|').toStdString();
    QCoreApplication::processEvents();
    EXPECT_EQ(w.prompts.texts(), c.messages);
    EXPECT_EQ(w.edit(c.field)->text(), c.after);
}

// Over-maximum values are reported and replaced by the maximum: 256 or 999 in systemNumber becomes
// "255" and 16 in codesPerTelegram becomes "15". Quarter fields reject 4 with a range message and
// drop back to "0", not 3. A non-hex code such as "g" becomes "F", while "a" is accepted and shown
// upper-cased as "A" with no message.
INSTANTIATE_TEST_SUITE_P(
    MilcolDPanel, MilcolDLeavingAField,
    ::testing::Values(
        MilcolDLeaveCase{
            "systemNumber", "256", {"Wartość maksymalna numeru systemu - 255!"}, "255"},
        MilcolDLeaveCase{
            "systemNumber", "999", {"Wartość maksymalna numeru systemu - 255!"}, "255"},
        MilcolDLeaveCase{"systemNumber", "255", {}, "255"},
        MilcolDLeaveCase{"codesPerTelegram", "16", {"Wartość maksymalna - 15 !"}, "15"},
        MilcolDLeaveCase{"codesPerTelegram", "00", {}, "00"},
        MilcolDLeaveCase{"testPeriodHours", "64", {"Wartość maksymalna - 63!"}, "63"},
        MilcolDLeaveCase{"testPeriodQuarters", "4", {"Wpisz wartość z zakresu 0-3"}, "0"},
        MilcolDLeaveCase{"mainsFailureDelayQuarters", "4", {"Wpisz wartość z zakresu 0-3"}, "0"},
        MilcolDLeaveCase{"alarmRepeatInterval", "99", {}, "99"},
        MilcolDLeaveCase{"alarmCode1", "g", {kCodeRange}, "F"},
        MilcolDLeaveCase{"restoreCode3", "Z", {kCodeRange}, "F"},
        MilcolDLeaveCase{"testCode", "a", {}, "A"},
        MilcolDLeaveCase{"batteryRestoreCode", "7", {}, "7"}));

// The octal check runs on each key, not on leaving. After "12" the third position still holds 0,
// giving "120". Typing '8' there shows the message at once and resets both the field and the model
// to zero. Leaving afterwards adds no second message.
TEST(MilcolDPanel, AnOctalDigitAboveSevenIsRefusedAtOnce) {
    MilcolPanelRig w;
    w.typeInto("transmitterNumber", QStringLiteral("12"));
    EXPECT_TRUE(w.prompts.shown.isEmpty());
    EXPECT_EQ(w.edit("transmitterNumber")->text(), "120");
    QTest::keyClicks(w.edit("transmitterNumber"), QStringLiteral("8"));
    EXPECT_EQ(w.prompts.texts(), QStringList{"Wartość oktalna 000-777"});
    EXPECT_EQ(w.edit("transmitterNumber")->text(), "000");
    EXPECT_EQ(w.model().transmitterNumberValue(), 0);

    // Empty positions count as digits: the field can be left as it is.
    w.leave("transmitterNumber");
    EXPECT_FALSE(w.edit("transmitterNumber")->hasFocus());
    QCoreApplication::processEvents();
    EXPECT_EQ(w.prompts.shown.size(), 1);
}

// alarmCodes[1] is the model behind the edit named alarmCode2. An empty text, not typed by the
// installer, lets the focus go and is turned into "0" with the range message.
TEST(MilcolDPanel, AnEmptyCodeFromADamagedFileBecomesZeroWhenLeft) {
    MilcolPanelRig w;
    w.model().alarmCodes[1].setText(QString()); // as a damaged file leaves it
    ASSERT_TRUE(focusOn(w.edit("alarmCode2"), Qt::TabFocusReason));
    w.leave("alarmCode2");
    EXPECT_FALSE(w.edit("alarmCode2")->hasFocus());
    EXPECT_TRUE(eventually([&] { return w.prompts.texts() == QStringList{kCodeRange}; }));
    EXPECT_EQ(w.edit("alarmCode2")->text(), "0");
}

// Emptied by Backspace to "_", the code keeps the focus silently. Typing 'c' lets it go, and
// restoreCodes[4] (restoreCode5) stores "C".
TEST(MilcolDPanel, ACodeTheInstallerEmptiedKeepsTheFocus) {
    MilcolPanelRig w;
    ASSERT_TRUE(focusOn(w.edit("restoreCode5"), Qt::TabFocusReason));
    w.edit("restoreCode5")->setCursorPosition(1);
    QTest::keyClick(w.edit("restoreCode5"), Qt::Key_Backspace);
    EXPECT_EQ(w.edit("restoreCode5")->text(), "_");
    w.leave("restoreCode5");
    EXPECT_TRUE(w.edit("restoreCode5")->hasFocus());
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.prompts.shown.isEmpty());
    QTest::keyClicks(w.edit("restoreCode5"), QStringLiteral("c"));
    w.leave("restoreCode5");
    EXPECT_FALSE(w.edit("restoreCode5")->hasFocus());
    EXPECT_EQ(w.model().restoreCodes[4].text(), "C");
}

// The four buttons exist in the window but are hidden while this panel is shown.
TEST(MilcolDPanel, LabelsHintsAndHiddenButtons) {
    MilcolPanelRig w;
    EXPECT_EQ(w.panel()->title(), "MILCOL D");
    QStringList labels;
    for (QLabel* label : w.panel()->findChildren<QLabel*>())
        labels << label->text();
    for (const char* text :
         {"Numer systemu (000-255):", "Numer nadajnika (000-777):", "Liczba kodów w telegramie:",
          "Czas powtarzania testów:", "[h]", "[kwd]", "[s]",
          "Opóźnienie zaniku zasilania:", "Konwencja wejść", "NC / NO", "B    P", "Alarm", "Powrót",
          "Kod", "Wejście 8:", "Kod testu okresowego:", "Kod zaniku zasilania sieciowego:",
          "Kod niskiego napięcia akumulatora:", "Aktywny"})
        EXPECT_TRUE(labels.contains(QString::fromUtf8(text))) << text;
    EXPECT_EQ(w.edit("transmitterNumber")->toolTip(),
              "Numer nadajnika (wartość oktalna 000 do 777)");
    EXPECT_EQ(w.edit("lowBatteryCode")->toolTip(), "Kod zdarzenia (0-9 oraz A-F)");
    EXPECT_EQ(w.window->findChild<QWidget*>("input4")->toolTip(),
              "NO - normalnie otwarte; NC - normalnie zamknięte");
    auto* zero = w.window->findChild<QCheckBox*>("alarmRestartsTestPeriod");
    EXPECT_EQ(zero->text(), "Zerowanie czasu testu przez alarm:  ");
    EXPECT_EQ(zero->toolTip(), "Włączenie funkcji zerowania licznika czasu testów przez alarmy");
    EXPECT_EQ(w.window->findChild<QCheckBox*>("reportMainsFailure")->text(), QString());
    for (const char* name : {"programButton", "loadButton", "saveButton", "cancelButton"}) {
        auto* button = w.window->findChild<QPushButton*>(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_FALSE(button->isVisible()) << name;
    }
    EXPECT_EQ(w.window->findChild<QPushButton*>("cancelButton")->text(), "Anuluj");
}

// Anuluj hides the panel and resets the caption to kPlainCaption, whatever caption was set before.
TEST(MilcolDPanel, AnulujHidesThePanelWithThePlainCaption) {
    MilcolPanelRig w;
    w.window->surface().setWindowCaption(QStringLiteral("inny"));
    w.window->findChild<QPushButton*>("cancelButton")->click();
    EXPECT_FALSE(w.panel()->isVisible());
    EXPECT_EQ(w.window->windowTitle(), kPlainCaption);
}

// Radio names are input<N>_<value>, with N counted from 1 against a 0-based model index: clicking
// input3_1 sets inputNormallyOpen[2] to 1. Assigning to the model checks the matching radio
// button, and the same holds for the check boxes.
TEST(MilcolDPanel, ChoicesAndBoxesFollowTheModelBothWays) {
    MilcolPanelRig w;
    MilcolDParameterSet& m = w.model();
    auto radio = [&](const char* name) { return w.window->findChild<QRadioButton*>(name); };
    EXPECT_TRUE(radio("input8_1")->isChecked());
    EXPECT_TRUE(radio("input1_0")->isChecked());
    EXPECT_TRUE(radio("input1Restore_1")->isChecked());
    QTest::mouseClick(radio("input3_1"), Qt::LeftButton);
    QTest::mouseClick(radio("input6Restore_0"), Qt::LeftButton);
    EXPECT_EQ(m.inputNormallyOpen[2].get(), 1);
    EXPECT_EQ(m.reportInputRestore[5].get(), 0);
    m.inputNormallyOpen[7] = 0;
    EXPECT_TRUE(radio("input8_0")->isChecked());

    auto* battery = w.window->findChild<QCheckBox*>("reportLowBattery");
    QTest::mouseClick(battery, Qt::LeftButton);
    EXPECT_FALSE(m.reportLowBattery.get());
    m.reportMainsFailure = false;
    EXPECT_FALSE(w.window->findChild<QCheckBox*>("reportMainsFailure")->isChecked());
}

// Without default.vis the first selection leaves the built-in defaults ("001") and the plain
// caption. After saving "077" there, changing the model to "100", switching to another system and
// back reloads "077" into both the model and the edit. The caption then names the file.
TEST(MilcolDPanel, SelectingTheSystemReloadsItsDefaultFileEveryTime) {
    WindowRig w;
    auto& window = w.create();
    parts(window).systemSelector->setCurrentIndex(selectorIndexOf(QStringLiteral("milcol_d")));
    MilcolDParameterSet& m = window.programmer().parameterSets.of<MilcolDParameterSet>();
    EXPECT_EQ(m.systemNumber.text(), "001"); // no default.vis: the defaults
    EXPECT_EQ(window.windowTitle(), kPlainCaption);

    m.systemNumber.setText(QStringLiteral("077"));
    w.files.answers.push_back(w.path("default.vis"));
    parts(window).saveSettingsAction->trigger();
    ASSERT_EQ(QFile(w.path("default.vis")).size(), 148);

    m.systemNumber.setText(QStringLiteral("100"));
    parts(window).systemSelector->setCurrentIndex(selectorIndexOf(QStringLiteral("lars_decimal")));
    parts(window).systemSelector->setCurrentIndex(selectorIndexOf(QStringLiteral("milcol_d")));
    EXPECT_EQ(m.systemNumber.text(), "077");
    EXPECT_EQ(window.findChild<MaskedLineEdit*>("systemNumber")->text(), "077");
    EXPECT_EQ(window.windowTitle(), kPlainCaption + " - (default.vis)");
}

// The first save has no queued answer, so it is cancelled: the request is still recorded with the
// data directory, the name "default", the filter and the suffix, and no message is shown. Later,
// loading restores the saved "7". A cancelled open re-reads the previously chosen file, passed
// back as the request's fileName. Once that file is deleted, loading leaves "2" untouched and adds
// no message to the single save message.
TEST(MilcolDPanel, FileMenuSavesAndLoadsVisFiles) {
    MilcolPanelRig w;
    MilcolDParameterSet& m = w.model();
    parts(w.window).saveSettingsAction->trigger(); // cancelled
    ASSERT_EQ(w.files.saveRequests.size(), 1);
    const FileDialogRequest& save = w.files.saveRequests[0];
    EXPECT_EQ(save.directory, w.dataDir());
    EXPECT_EQ(save.fileName, "default");
    EXPECT_EQ(save.filter, "milcol (*.vis)");
    EXPECT_EQ(save.defaultSuffix, "vis");
    EXPECT_TRUE(w.prompts.shown.isEmpty());

    m.testCode.setText(QStringLiteral("7"));
    w.files.answers.push_back(w.path("obiekt.vis"));
    parts(w.window).saveSettingsAction->trigger();
    EXPECT_EQ(QFile(w.path("obiekt.vis")).size(), 148);
    EXPECT_EQ(w.prompts.texts(), QStringList{"Zapisano ustawienia w pliku: obiekt.vis"});

    m.testCode.setText(QStringLiteral("1"));
    w.files.answers.push_back(w.path("obiekt.vis"));
    parts(w.window).loadSettingsAction->trigger();
    EXPECT_EQ(w.files.openRequests[0].directory, w.dataDir());
    EXPECT_EQ(w.files.openRequests[0].filter, "milcol (*.vis)");
    EXPECT_EQ(w.edit("testCode")->text(), "7");

    // A cancelled dialog reads the file chosen before once more; a vanished one changes nothing.
    m.testCode.setText(QStringLiteral("2"));
    parts(w.window).loadSettingsAction->trigger();
    EXPECT_EQ(w.files.openRequests[1].fileName, w.path("obiekt.vis"));
    EXPECT_EQ(m.testCode.text(), "7");
    ASSERT_TRUE(QFile::remove(w.path("obiekt.vis")));
    m.testCode.setText(QStringLiteral("2"));
    parts(w.window).loadSettingsAction->trigger();
    EXPECT_EQ(m.testCode.text(), "2");
    EXPECT_EQ(w.prompts.shown.size(), 1);
}

// Programming needs an open port. The click sends three packets, reports success, leaves the
// progress bar at 32 and re-enables the window.
TEST(MilcolDPanel, ProgramujWritesTheThreePackets) {
    MilcolPanelRig w;
    w.rig.port.open();
    w.window->findChild<QPushButton*>("programButton")->click();
    EXPECT_EQ(w.prompts.texts(), QStringList{"Parametry pracy NZ330 zaprogramowane poprawnie !!!"});
    EXPECT_EQ(w.rig.model.packetCount(), 3);
    EXPECT_EQ(parts(w.window).progressBar->value(), 32);
    EXPECT_TRUE(w.window->isEnabled());
}

} // namespace
} // namespace nz330
