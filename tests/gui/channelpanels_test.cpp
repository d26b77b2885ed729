/*
 * Exercises the main window's two channel panels through their real widgets: their texts and
 * defaults, how the menu actions and the Anuluj buttons show and hide them, the band check made
 * when the focus leaves a frequency field, and the whole Ustaw procedure against a simulated
 * transmitter. Each test builds a ShownRig, which creates the window and makes it active so that
 * focus and key events reach it. Messages are read back from the rig's recording prompts, and the
 * bytes written are read back from its simulated port. Parameterised suites pair typed input or a
 * transmitter setup with the messages and results expected.
 */
#include "app/programmer.h"
#include "channelpanels.h"
#include "guifixture.h"
#include "maskedlineedit.h"
#include "toolmessages.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace nz330 {
namespace {

// The caption with no file suffix; the menu test appends " - (a.okt)" to it to see which action
// puts it back.
const QString kCaption = QStringLiteral("KORVAN - Program ustawienia nadajnika radiowego NZ330");

// Collects the object names of the panels that would be visible if the window were shown, in the
// order panels() lists them. isVisibleTo judges against the window, so the result does not depend
// on the window itself being on screen.
QStringList visiblePanels(MainWindow& window) {
    QStringList names;
    for (QGroupBox* panel : window.panels())
        if (panel->isVisibleTo(&window))
            names << panel->objectName();
    return names;
}

/// The window shown, with the focus in it.
struct ShownRig : WindowRig {
    // create() must come before showActive(), which needs the window. EXPECT is used rather than
    // ASSERT, so a window that fails to activate is reported while the test still runs.
    ShownRig() {
        create();
        EXPECT_TRUE(showActive());
    }
    // Dereferences the rig's window, so it is only valid after create().
    MainWindow& w() { return *window; }
};

TEST(ChannelPanels, TheirControls) {
    ShownRig r;
    ChannelChoicePanel* choice = parts(r.w()).channelChoicePanel;
    EXPECT_EQ(choice->title(), "Wybór częstotliwości pracy nadajnika NZ330");
    QStringList radios;
    for (QRadioButton* b : {choice->channelAButton, choice->channelBButton, choice->channelCButton,
                            choice->channelDButton})
        radios << b->objectName() + "=" + b->text();
    // Checks both the order A to D and the text beside each radio; channel A starts checked.
    EXPECT_EQ(radios,
              (QStringList{"channelAButton=Częstotliwość A:", "channelBButton=Częstotliwość B:",
                           "channelCButton=Częstotliwość C:", "channelDButton=Częstotliwość D:"}));
    EXPECT_TRUE(choice->channelAButton->isChecked());
    EXPECT_EQ(choice->setButton->text(), "Ustaw");
    // Ustaw is the default button; a later test presses Return on a channel radio and expects the
    // Ustaw procedure to run.
    EXPECT_TRUE(choice->setButton->isDefault());
    EXPECT_EQ(choice->cancelButton->text(), "Anuluj");

    ChannelFrequenciesPanel* frequencies = parts(r.w()).channelFrequenciesPanel;
    EXPECT_EQ(frequencies->title(), "Programowanie częstotliwości i hasła operatora (kod PIN)");
    QStringList fields;
    for (MaskedLineEdit* e : {frequencies->channelAEdit, frequencies->channelBEdit,
                              frequencies->channelCEdit, frequencies->channelDEdit})
        fields << e->objectName() + " " + e->field().mask().source() + " " + e->text();
    EXPECT_EQ(fields,
              (QStringList{"channelA 000.0000;1;_ 155.3000", "channelB 000.0000;1;_ 155.3000",
                           "channelC 000.0000 155.3000", "channelD 000.0000 155.3000"}));
    QStringList labels;
    for (QLabel* label : frequencies->findChildren<QLabel*>())
        labels << label->text();
    // Only these three labels must be present; others may exist. The literals hold Polish letters,
    // so they are read as UTF-8.
    for (const char* text : {"Czestotliwość A:", "Czestotliwość D:", "MHz"})
        EXPECT_TRUE(labels.contains(QString::fromUtf8(text))) << text;
    EXPECT_EQ(frequencies->cancelButton->text(), "Anuluj");
    // Both panels exist from the start but stay hidden until a menu item shows one.
    EXPECT_TRUE(visiblePanels(r.w()).isEmpty());
}

TEST(ChannelPanels, MenuItemsAndAnulujShowAndHideThem) {
    ShownRig r;
    MainWindow& w = r.w();
    parts(w).systemSelector->setCurrentIndex(selectorIndexOf(QStringLiteral("lars_octal")));
    // The suffix lets the two actions be told apart: the frequencies item keeps the caption, while
    // the choice item resets it to kCaption.
    w.surface().setWindowCaption(kCaption + " - (a.okt)");

    parts(w).channelFrequenciesAction->trigger();
    EXPECT_EQ(visiblePanels(w), QStringList{"channelFrequenciesPanel"});
    EXPECT_EQ(w.windowTitle(), kCaption + " - (a.okt)"); // left as it was

    parts(w).channelChoiceAction->trigger();
    EXPECT_EQ(visiblePanels(w), QStringList{"channelChoicePanel"});
    EXPECT_EQ(w.windowTitle(), kCaption);

    QTest::mouseClick(parts(w).channelChoicePanel->cancelButton, Qt::LeftButton);
    EXPECT_TRUE(visiblePanels(w).isEmpty());

    parts(w).channelFrequenciesAction->trigger();
    QTest::mouseClick(parts(w).channelFrequenciesPanel->cancelButton, Qt::LeftButton);
    EXPECT_TRUE(visiblePanels(w).isEmpty());

    // A system's panel takes the place of either.
    parts(w).channelChoiceAction->trigger();
    // Choosing a system while the choice panel is open hides the choice panel and shows the
    // system's panel in its place.
    parts(w).systemSelector->setCurrentIndex(selectorIndexOf(QStringLiteral("milcol_d")));
    EXPECT_EQ(visiblePanels(w), QStringList{"milcol_d_panel"});
}

// One band check: the field's object name, the keys typed over a full selection, the messages
// expected, and the text that the field and its model must hold afterwards.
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
    parts(r.w()).channelFrequenciesAction->trigger();
    auto* edit = r.w().findChild<MaskedLineEdit*>(QString::fromLatin1(c.field));
    // The field is focused as a Tab would focus it, and selectAll makes the typed digits replace
    // the whole value.
    ASSERT_TRUE(focusOn(edit, Qt::TabFocusReason));
    edit->selectAll();
    QTest::keyClicks(edit, c.typed);
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_FALSE(edit->hasFocus());
    // The check runs once the focus has gone.
    EXPECT_TRUE(eventually([&] { return edit->text() == c.after; }));
    // Lets pending events run before the messages are compared.
    QCoreApplication::processEvents();
    EXPECT_EQ(r.prompts.texts(), c.messages);
    EXPECT_EQ(edit->text(), c.after);
    // The edit's text and its field's text must agree after the check.
    EXPECT_EQ(edit->field().text(), c.after);
}

using toolmessages::kTooHigh;
using toolmessages::kTooLow;

INSTANTIATE_TEST_SUITE_P(
    ChannelPanels, LeavingAChannelFrequency,
    ::testing::Values(ChannelLeaveCase{"channelA", "1479999", {kTooLow}, "148.0000"},
                      ChannelLeaveCase{"channelB", "1760000", {kTooHigh}, "175.0000"},
                      ChannelLeaveCase{"channelC", "0999999", {kTooLow}, "148.0000"},
                      ChannelLeaveCase{"channelC", "1759999", {}, "175.9999"},
                      ChannelLeaveCase{"channelD", "2000000", {kTooHigh}, "175.0000"},
                      ChannelLeaveCase{"channelD", "1480000", {}, "148.0000"}));

// Only two of the seven digits are typed. Tab keeps the focus in the field and no message is
// shown, whereas the out-of-band cases let the focus go.
TEST(ChannelPanels, AnIncompleteFrequencyCannotBeLeft) {
    ShownRig r;
    parts(r.w()).channelFrequenciesAction->trigger();
    MaskedLineEdit* fd = parts(r.w()).channelFrequenciesPanel->channelDEdit;
    ASSERT_TRUE(focusOn(fd, Qt::TabFocusReason));
    fd->selectAll();
    QTest::keyClicks(fd, QStringLiteral("15"));
    QTest::keyClick(fd, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_TRUE(fd->hasFocus());
    EXPECT_TRUE(r.prompts.shown.isEmpty());
}

// One Ustaw run. configure alters the simulated transmitter, portOpen decides whether the port is
// opened first, messages lists the prompts expected, and packetSent says whether the packet tail
// reaches the wire.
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
    // Records whether the window is enabled at each message. The test expects false every time,
    // and an enabled window once the run is over.
    QList<bool> enabledAtMessage;
    r.prompts.onMessage = [&](const RecordingPrompts::Shown&) {
        enabledAtMessage << r.w().isEnabled();
    };
    parts(r.w()).channelChoiceAction->trigger();
    QTest::mouseClick(parts(r.w()).channelChoicePanel->setButton, Qt::LeftButton);

    EXPECT_EQ(r.prompts.texts(), c.messages);
    EXPECT_EQ(enabledAtMessage, QList<bool>(c.messages.size(), false));
    EXPECT_FALSE(parts(r.w()).channelChoicePanel->isVisible());
    EXPECT_TRUE(r.w().isEnabled());
    EXPECT_EQ(r.rig.port.openCount(), c.portOpen ? 1 : 0);
    EXPECT_EQ(r.w().surface().statusText(StatusPanel::Activity), QString());
    // Compared with endsWith, so the bytes written earlier in the session do not matter.
    const QByteArray packet = QByteArray(6, '\0') + wireOf("QEH3");
    EXPECT_EQ(r.rig.port.written().endsWith(packet), c.packetSent);
}

// Only "success" and "no_echo" send the packet; "no_echo" still fails because no echo comes back.
// With "port_not_open", nothing is opened. The name lambda makes each case's name the test's
// suffix.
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

// Return on a channel radio runs the whole procedure, while Return on Anuluj only hides the panel.
TEST(ChannelPanels, EnterOnAChannelPressesUstawAndOnAnulujOnlyCloses) {
    ShownRig r;
    r.rig.openPort();
    parts(r.w()).channelChoiceAction->trigger();
    ChannelChoicePanel* panel = parts(r.w()).channelChoicePanel;
    ASSERT_TRUE(focusOn(panel->channelCButton, Qt::TabFocusReason));
    QTest::keyClick(panel->channelCButton, Qt::Key_Return);
    EXPECT_EQ(r.prompts.texts(), QStringList{"Parametry pracy NZ330 zaprogramowane poprawnie !!!"});
    EXPECT_FALSE(panel->isVisible());

    parts(r.w()).channelChoiceAction->trigger();
    ASSERT_TRUE(focusOn(panel->cancelButton, Qt::TabFocusReason));
    QTest::keyClick(panel->cancelButton, Qt::Key_Return);
    EXPECT_FALSE(panel->isVisible());
    // The single packet is the one sent by the first Return.
    EXPECT_EQ(r.rig.model.packetCount(), 1);
}

TEST(ChannelPanels, APortLostDuringTheProcedureStillClosesThePanel) {
    ShownRig r;
    r.rig.openPort();
    Link& link = r.w().programmer().link;
    // The port's own callback is kept so the wrapper can still deliver the data before it checks
    // the link.
    const auto deliver = r.rig.port.onDataAvailable;
    r.rig.port.onDataAvailable = [&] {
        deliver();
        if (link.receivedPacket[0] == 6) // the code was accepted: the adapter is pulled out
            r.rig.port.unplug();
    };
    parts(r.w()).channelChoiceAction->trigger();
    QTest::mouseClick(parts(r.w()).channelChoicePanel->setButton, Qt::LeftButton);
    // "Port not open" is the only message, yet the panel still closes and the window is enabled
    // again.
    EXPECT_EQ(r.prompts.texts(), QStringList{"Port not open"});
    EXPECT_FALSE(parts(r.w()).channelChoicePanel->isVisible());
    EXPECT_TRUE(r.w().isEnabled());
}

} // namespace
} // namespace nz330
