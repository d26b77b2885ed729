#include "app/tool.h"
#include "guifixture.h"
#include "larsdecimalpanel.h"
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
    PanelRig() {
        create();
        window->findChild<QAction*>("LARSDecymalny1")->trigger();
        EXPECT_TRUE(showActive());
    }
};

struct DecimalLeaveCase {
    const char* field;
    QString typed;
    QStringList messages;
    QString after;
};

class LeavingAField : public ::testing::TestWithParam<DecimalLeaveCase> {};

TEST_P(LeavingAField, RunsItsExitCheck) {
    const DecimalLeaveCase& c = GetParam();
    PanelRig w;
    w.typeInto(c.field, c.typed);
    w.leave(c.field);
    EXPECT_FALSE(w.edit(c.field)->hasFocus());
    EXPECT_TRUE(eventually([&] { return w.prompts.texts() == c.messages; }))
        << w.prompts.texts().join('|').toStdString();
    QCoreApplication::processEvents();
    EXPECT_EQ(w.prompts.texts(), c.messages);
    EXPECT_EQ(w.edit(c.field)->text(), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    LarsDecimalPanel, LeavingAField,
    ::testing::Values(
        DecimalLeaveCase{"Nr_nad_dec", "8192", {"Wpisz wartość z zakresu od 0 do 8191 !"}, "0000"},
        DecimalLeaveCase{"Nr_nad_dec", "8191", {}, "8191"},
        DecimalLeaveCase{"Czash_test_dec", "64", {"Wartość maksymalna - 63!"}, "63"},
        DecimalLeaveCase{"Czash_test_dec", "63", {}, "63"},
        DecimalLeaveCase{
            "Fx", "1479999", {"Za mala częstotliwosc !!!\r\n\n   Wpisz f > 148 MHz!"}, "148.0000"},
        DecimalLeaveCase{"Fx",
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

TEST_P(TypingIntoAField, ShowsTheRejectedValueWithItsMessageThenResets) {
    const TypeCase& c = GetParam();
    PanelRig w;
    w.edit(c.field)->field().setText(c.before);
    QString shownDuringMessage;
    w.prompts.onMessage = [&](const RecordingPrompts::Shown&) {
        shownDuringMessage = w.edit(c.field)->text();
    };
    w.typeInto(c.field, c.typed);
    EXPECT_EQ(w.prompts.texts(), QStringList{c.message});
    EXPECT_EQ(shownDuringMessage, c.typed);
    EXPECT_EQ(w.edit(c.field)->text(), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    LarsDecimalPanel, TypingIntoAField,
    ::testing::Values(TypeCase{"MaskEdit1", "1", "8", "Wpisz wartość z zakresu 1-7", "1"},
                      TypeCase{"MaskEdit1", "5", "9", "Wpisz wartość z zakresu 1-7", "1"},
                      TypeCase{"Licz_kod_dec", "8", "0", "Dopuszczalne wartości z zakresu 1-9",
                               "8"},
                      TypeCase{"Czas_test_dec", "0", "4", "Wpisz wartość z zakresu 0-3", "0"},
                      TypeCase{"Czas_zas_dec", "2", "5", "Wpisz wartość z zakresu 0-3", "0"}));

TEST(LarsDecimalPanel, AnIncompleteNumberKeepsTheFocusWithoutAMessage) {
    PanelRig w;
    w.typeInto("Nr_nad_dec", QStringLiteral("12"));
    w.leave("Nr_nad_dec");
    EXPECT_TRUE(w.edit("Nr_nad_dec")->hasFocus());
    EXPECT_EQ(w.edit("Nr_nad_dec")->text(), "12__");
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.prompts.shown.isEmpty());
}

TEST(LarsDecimalPanel, ARunningProcedureDoesNotLeaveTheField) {
    PanelRig w;
    w.window->tool().model<LarsDecimalModel>().Nr_nad_dec.setText(
        QStringLiteral("9999")); // as from a file
    ASSERT_TRUE(focusOn(w.edit("Nr_nad_dec")));
    w.window->setWindowEnabled(false);
    QCoreApplication::processEvents();
    w.window->setWindowEnabled(true);
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.prompts.shown.isEmpty());
    EXPECT_TRUE(w.edit("Nr_nad_dec")->hasFocus());

    w.leave("Nr_nad_dec"); // now the check runs
    EXPECT_TRUE(eventually([&] { return w.prompts.shown.size() == 1; }));
}

TEST(LarsDecimalPanel, LabelsUnitsAndHints) {
    PanelRig w;
    QStringList labels;
    for (QLabel* label : w.window->findChild<QGroupBox*>("GroupBox2")->findChildren<QLabel*>())
        labels << label->text();
    for (const char* text : {"Numer systemu:", "Numer nadajnika (0000-8191):", "[h]", "[kwd]",
                             "[s]", "Konwencja wejść", "NC / NO", "B    P", "Wejście 8:"})
        EXPECT_TRUE(labels.contains(QString::fromUtf8(text))) << text;
    EXPECT_EQ(w.window->findChild<QGroupBox*>("GroupBox2")->title(), "DECYMALNY");
    EXPECT_EQ(w.edit("Licz_kod_dec")->toolTip(), "Liczba paczek w telegramie (1-9)");
    auto* box = w.window->findChild<QCheckBox*>("Alarm_zas_akt_dec");
    EXPECT_EQ(box->text(), "Alarm zaniku zasilania aktywny:     ");
    EXPECT_EQ(box->toolTip(), "Włączenie sygnalizacji awarii zasilania sieciowego");
    EXPECT_EQ(w.window->findChild<QWidget*>("Wej1_dec")->toolTip(),
              "NC - normalnie zwarte;  NO - normalnie otwarte");
    EXPECT_EQ(w.window->findChild<QWidget*>("Wej2_dec")->toolTip(), QString());
    EXPECT_EQ(w.window->findChild<QWidget*>("Wej2AB_dec")->toolTip(),
              "P - z sygnalizacją powrotów; B - bez sygnalizacji powrotów");
    for (QPushButton* hidden : {w.window->findChild<QPushButton*>("Button2"),
                                w.window->findChild<QPushButton*>("Button17"),
                                w.window->findChild<QPushButton*>("Button18")})
        EXPECT_FALSE(hidden->isVisible());
}

TEST(LarsDecimalPanel, ChoicesAndBoxesFollowTheModelBothWays) {
    PanelRig w;
    LarsDecimalModel& dec = w.window->tool().model<LarsDecimalModel>();
    auto radio = [&](const QString& name) { return w.window->findChild<QRadioButton*>(name); };

    EXPECT_TRUE(radio("Wej8_dec_1")->isChecked()); // input 8 defaults to NO
    EXPECT_TRUE(radio("Wej1_dec_0")->isChecked());
    QTest::mouseClick(radio("Wej3_dec_1"), Qt::LeftButton);
    EXPECT_EQ(dec.Wej_dec[2].get(), 1);
    dec.WejAB_dec[4].set(0);
    EXPECT_TRUE(radio("Wej5AB_dec_0")->isChecked());
    dec.WejAB_dec[4].set(7); // a damaged file: no choice shown
    EXPECT_FALSE(radio("Wej5AB_dec_0")->isChecked());
    EXPECT_FALSE(radio("Wej5AB_dec_1")->isChecked());

    auto* box = w.window->findChild<QCheckBox*>("Zerow_czas_test_dec");
    box->click();
    EXPECT_FALSE(dec.Zerow_czas_test_dec.get());
    dec.Zerow_czas_test_dec.set(true);
    EXPECT_TRUE(box->isChecked());
}

TEST(LarsDecimalPanel, ProgramujWritesTheParameters) {
    PanelRig w;
    w.rig.port.open();
    w.window->findChild<QPushButton*>("Button2")->click();
    EXPECT_EQ(w.prompts.texts(), QStringList{"Parametry pracy NZ330 zaprogramowane poprawnie !!!"});
    EXPECT_EQ(w.window->postep->value(), 32);
}

} // namespace
} // namespace nz330
