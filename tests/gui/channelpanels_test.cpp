#include "toolmessages.h"
#include "app/tool.h"
#include "channelpanels.h"
#include "guifixture.h"
#include "maskedlineedit.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace nz330 {
namespace {

const QString kCaption = QStringLiteral("KORVAN - Program ustawienia nadajnika radiowego NZ330");

QStringList visiblePanels(TForm1& window) {
    QStringList names;
    for (QGroupBox* panel : window.panels())
        if (panel->isVisibleTo(&window))
            names << panel->objectName();
    return names;
}

/// The window shown, with the focus in it.
struct ShownRig : WindowRig {
    ShownRig() {
        create();
        EXPECT_TRUE(showActive());
    }
    TForm1& w() { return *window; }
};

TEST(ChannelPanels, TheirControls) {
    ShownRig r;
    ChannelChoicePanel* choice = r.w().GroupBox4;
    EXPECT_EQ(choice->title(), "Wybór częstotliwości pracy nadajnika NZ330");
    QStringList radios;
    for (QRadioButton* b :
         {choice->RadioButton1, choice->RadioButton2, choice->RadioButton3, choice->RadioButton4})
        radios << b->objectName() + "=" + b->text();
    EXPECT_EQ(radios,
              (QStringList{"RadioButton1=Częstotliwość A:", "RadioButton2=Częstotliwość B:",
                           "RadioButton3=Częstotliwość C:", "RadioButton4=Częstotliwość D:"}));
    EXPECT_TRUE(choice->RadioButton1->isChecked());
    EXPECT_EQ(choice->Button7->text(), "Ustaw");
    EXPECT_TRUE(choice->Button7->isDefault());
    EXPECT_EQ(choice->Button8->text(), "Anuluj");

    FrequencyPanel* frequencies = r.w().GroupBox8;
    EXPECT_EQ(frequencies->title(), "Programowanie częstotliwości i hasła operatora (kod PIN)");
    QStringList fields;
    for (MaskedLineEdit* e : {frequencies->Fa, frequencies->Fb, frequencies->Fc, frequencies->Fd})
        fields << e->objectName() + " " + e->field().mask().source() + " " + e->text();
    EXPECT_EQ(fields, (QStringList{"Fa 000.0000;1;_ 155.3000", "Fb 000.0000;1;_ 155.3000",
                                   "Fc 000.0000 155.3000", "Fd 000.0000 155.3000"}));
    QStringList labels;
    for (QLabel* label : frequencies->findChildren<QLabel*>())
        labels << label->text();
    for (const char* text : {"Czestotliwość A:", "Czestotliwość D:", "MHz"})
        EXPECT_TRUE(labels.contains(QString::fromUtf8(text))) << text;
    EXPECT_EQ(frequencies->Button26->text(), "Anuluj");
    EXPECT_TRUE(visiblePanels(r.w()).isEmpty());
}

TEST(ChannelPanels, MenuItemsAndAnulujShowAndHideThem) {
    ShownRig r;
    TForm1& w = r.w();
    w.ComboBox1->setCurrentIndex(kLarsOctal);
    w.setWindowCaption(kCaption + " - (a.okt)");

    w.Programowanie1->trigger();
    EXPECT_EQ(visiblePanels(w), QStringList{"GroupBox8"});
    EXPECT_EQ(w.windowTitle(), kCaption + " - (a.okt)"); // left as it was

    w.Wybr1->trigger();
    EXPECT_EQ(visiblePanels(w), QStringList{"GroupBox4"});
    EXPECT_EQ(w.windowTitle(), kCaption);

    QTest::mouseClick(w.GroupBox4->Button8, Qt::LeftButton);
    EXPECT_TRUE(visiblePanels(w).isEmpty());

    w.Programowanie1->trigger();
    QTest::mouseClick(w.GroupBox8->Button26, Qt::LeftButton);
    EXPECT_TRUE(visiblePanels(w).isEmpty());

    // A system's panel takes the place of either.
    w.Wybr1->trigger();
    w.ComboBox1->setCurrentIndex(kMilcolD);
    EXPECT_EQ(visiblePanels(w), QStringList{"GroupBox3"});
}

struct ChannelLeaveCase {
    const char* field;
    QString typed;
    QStringList messages;
    QString after;
};

class LeavingAChannelFrequency : public ::testing::TestWithParam<ChannelLeaveCase> {};

TEST_P(LeavingAChannelFrequency, ChecksTheBand) {
    const ChannelLeaveCase& c = GetParam();
    ShownRig r;
    r.w().Programowanie1->trigger();
    auto* edit = r.w().findChild<MaskedLineEdit*>(QString::fromLatin1(c.field));
    ASSERT_TRUE(focusOn(edit, Qt::TabFocusReason));
    edit->selectAll();
    QTest::keyClicks(edit, c.typed);
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_FALSE(edit->hasFocus());
    // The check runs once the focus has gone.
    EXPECT_TRUE(eventually([&] { return edit->text() == c.after; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(r.prompts.texts(), c.messages);
    EXPECT_EQ(edit->text(), c.after);
    EXPECT_EQ(edit->field().text(), c.after);
}

using toolmessages::kTooHigh;
using toolmessages::kTooLow;

INSTANTIATE_TEST_SUITE_P(ChannelPanels, LeavingAChannelFrequency,
                         ::testing::Values(ChannelLeaveCase{"Fa", "1479999", {kTooLow}, "148.0000"},
                                           ChannelLeaveCase{"Fb", "1760000", {kTooHigh}, "175.0000"},
                                           ChannelLeaveCase{"Fc", "0999999", {kTooLow}, "148.0000"},
                                           ChannelLeaveCase{"Fc", "1759999", {}, "175.9999"},
                                           ChannelLeaveCase{"Fd", "2000000", {kTooHigh}, "175.0000"},
                                           ChannelLeaveCase{"Fd", "1480000", {}, "148.0000"}));

TEST(ChannelPanels, AnIncompleteFrequencyCannotBeLeft) {
    ShownRig r;
    r.w().Programowanie1->trigger();
    MaskedLineEdit* fd = r.w().GroupBox8->Fd;
    ASSERT_TRUE(focusOn(fd, Qt::TabFocusReason));
    fd->selectAll();
    QTest::keyClicks(fd, QStringLiteral("15"));
    QTest::keyClick(fd, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_TRUE(fd->hasFocus());
    EXPECT_TRUE(r.prompts.shown.isEmpty());
}

struct ProcedureCase {
    const char* name;
    std::function<void(sim::TransmitterConfig&)> configure;
    bool portOpen;
    QStringList messages;
    bool packetSent;
};

class SettingTheFrequency : public ::testing::TestWithParam<ProcedureCase> {};

TEST_P(SettingTheFrequency, EndsWithThePanelClosedAndTheWindowEnabled) {
    const ProcedureCase& c = GetParam();
    ShownRig r;
    if (c.configure)
        c.configure(r.rig.model.config());
    if (c.portOpen)
        r.rig.openPort();
    QList<bool> enabledAtMessage;
    r.prompts.onMessage = [&](const RecordingPrompts::Shown&) {
        enabledAtMessage << r.w().isEnabled();
    };
    r.w().Wybr1->trigger();
    QTest::mouseClick(r.w().GroupBox4->Button7, Qt::LeftButton);

    EXPECT_EQ(r.prompts.texts(), c.messages);
    EXPECT_EQ(enabledAtMessage, QList<bool>(c.messages.size(), false));
    EXPECT_FALSE(r.w().GroupBox4->isVisible());
    EXPECT_TRUE(r.w().isEnabled());
    EXPECT_EQ(r.rig.port.openCount(), c.portOpen ? 1 : 0);
    EXPECT_EQ(r.w().statusText(0), QString());
    const QByteArray packet = QByteArray(6, '\0') + wireOf("QEH3");
    EXPECT_EQ(r.rig.port.written().endsWith(packet), c.packetSent);
}

INSTANTIATE_TEST_SUITE_P(
    ChannelPanels, SettingTheFrequency,
    ::testing::Values(
        ProcedureCase{
            "success", {}, true, {"Parametry pracy NZ330 zaprogramowane poprawnie !!!"}, true},
        ProcedureCase{"silent",
                      [](auto& c) { c.silent = true; },
                      true,
                      {"                        Brak komunikacji z NZ330 !!!\r\r\n"
                       "Sprawdź połączenie i ustaw nadajnik w tryb programowania !"},
                      false},
        ProcedureCase{"refused",
                      [](auto& c) { c.operatorCode = "XXXX"; },
                      true,
                      {"Podano nieprawidłowy kod !!!"},
                      false},
        ProcedureCase{"no_echo",
                      [](auto& c) { c.noEchoFromPacket = 0; },
                      true,
                      {"Wystapił błąd w trakcie programowania !!!"},
                      true},
        ProcedureCase{"port_not_open", {}, false, {"Wybierz właściwy port COM !!!"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChannelPanels, EnterOnAChannelPressesUstawAndOnAnulujOnlyCloses) {
    ShownRig r;
    r.rig.openPort();
    r.w().Wybr1->trigger();
    ChannelChoicePanel* panel = r.w().GroupBox4;
    ASSERT_TRUE(focusOn(panel->RadioButton3, Qt::TabFocusReason));
    QTest::keyClick(panel->RadioButton3, Qt::Key_Return);
    EXPECT_EQ(r.prompts.texts(), QStringList{"Parametry pracy NZ330 zaprogramowane poprawnie !!!"});
    EXPECT_FALSE(panel->isVisible());

    r.w().Wybr1->trigger();
    ASSERT_TRUE(focusOn(panel->Button8, Qt::TabFocusReason));
    QTest::keyClick(panel->Button8, Qt::Key_Return);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(r.rig.model.packetCount(), 1);
}

TEST(ChannelPanels, APortLostDuringTheProcedureStillClosesThePanel) {
    ShownRig r;
    r.rig.openPort();
    Link& link = r.w().tool().link;
    const auto deliver = r.rig.port.onDataAvailable;
    r.rig.port.onDataAvailable = [&] {
        deliver();
        if (link.RxPacket[0] == 6) // the code was accepted: the adapter is pulled out
            r.rig.port.unplug();
    };
    r.w().Wybr1->trigger();
    QTest::mouseClick(r.w().GroupBox4->Button7, Qt::LeftButton);
    EXPECT_EQ(r.prompts.texts(), QStringList{"Port not open"});
    EXPECT_FALSE(r.w().GroupBox4->isVisible());
    EXPECT_TRUE(r.w().isEnabled());
}

} // namespace
} // namespace nz330
