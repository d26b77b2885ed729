/*
 * Drives the main window through WindowRig and checks what the installer sees: the fixed layout at
 * start, the status bar panels and progress bar, the port list and its tooltips, the system
 * selector with its lazily built panels and default files, the file menu's dialogs, the
 * information box, a write through the chosen port, and closing. Each test calls `w.create()`
 * before touching the window, and calls `showActive()` first wherever geometry, focus or
 * visibility on screen matters. Results are read back from the recording fakes: `w.prompts` for
 * messages, `w.files` for dialog requests and queued answers, and `w.rig.port` for the serial
 * line.
 */
#include "app/tool.h"
#include "fakesystem.h"
#include "guifixture.h"
#include "larsdecimalpanel.h"
#include "maskedlineedit.h"
#include "panelstatusbar.h"
#include "systems/lars_decimal/larsdecimal.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace nz330 {
namespace {

// Names of the window's panels that would be visible if the window were shown; `isVisibleTo`
// judges only up to the window, so this works before `showActive()` as well.
QStringList visiblePanels(const TForm1& window) {
    QStringList names;
    for (QGroupBox* panel : window.panels())
        if (panel->isVisibleTo(const_cast<TForm1*>(&window)))
            names << panel->objectName();
    return names;
}

TEST(TForm1, StartsWithItsLayoutAndNoPanel) {
    WindowRig w;
    auto& window = w.create();
    ASSERT_TRUE(w.showActive());

    EXPECT_EQ(window.windowTitle(), "KORVAN - Program ustawienia nadajnika radiowego NZ330");
    // Equal minimum and maximum sizes mean the window cannot be resized by the user.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_EQ(window.GroupBox9->title(), "Ustawienia");
    QStringList systems;
    for (int i = 0; i < window.ComboBox1->count(); ++i)
        systems << window.ComboBox1->itemText(i);
    // The selector lists the registered systems in this order and starts on the first, yet no
    // panel is shown until a system is chosen.
    EXPECT_EQ(systems, (QStringList{"LARS Decymalny", "LARS Oktalny", "MILCOL D"}));
    EXPECT_EQ(window.ComboBox1->currentIndex(), 0);
    EXPECT_TRUE(visiblePanels(window).isEmpty());
    EXPECT_TRUE(window.Label3->font().bold());
    // The frequency field starts with this default text, the same frequency the default decimal
    // record is written with below.
    EXPECT_EQ(window.Fx->text(), "155.3000");
    EXPECT_FALSE(window.Button27->isEnabled());
    EXPECT_TRUE(window.Button25->isDefault());

    const QMenuBar* bar = window.menuBar();
    QStringList shownMenus;
    // Hidden menu actions are skipped, so only the three menus the installer can open are
    // compared.
    for (QAction* action : bar->actions())
        if (action->isVisible())
            shownMenus << QString(action->text()).remove(QLatin1Char('&')); // less the Alt letter
    EXPECT_EQ(shownMenus, (QStringList{"Plik", "Historia", "Informacje"}));
    // The Plik menu holds exactly two actions; the two named Centurion items exist but stay
    // disabled.
    EXPECT_EQ(window.PLIK2->actions().size(), 2);
    EXPECT_FALSE(window.findChild<QAction*>("CenturionNR4K31")->isEnabled());
    EXPECT_FALSE(window.findChild<QAction*>("CenturionMulti1")->isEnabled());
}

TEST(TForm1, StatusBarPanelsAndProgressBar) {
    WindowRig w;
    auto& window = w.create();
    ASSERT_TRUE(w.showActive());
    // Expected left edges of the four status panels, in status bar coordinates.
    const int lefts[] = {0, 300, 400, 450};
    for (int i = 0; i < 4; ++i) {
        QLabel* panel = window.StatusBar1->panel(i);
        EXPECT_EQ(panel->objectName(), "StatusPanel" + QString::number(i));
        EXPECT_EQ(panel->x(), lefts[i]);
        EXPECT_EQ(panel->width(), PanelStatusBar::kWidths[size_t(i)]);
    }
    EXPECT_EQ(window.statusText(3), "COM: Close");
    EXPECT_EQ(window.postep->parentWidget(), window.StatusBar1);
    // The progress bar is a child of the status bar, placed 2 px right of panel 1's left edge at
    // 300 and 3 px down.
    EXPECT_EQ(window.postep->pos(), QPoint(302, 3));
    EXPECT_TRUE(window.postep->isVisible());
    EXPECT_EQ(window.postep->maximum(), 32);

    // 36 is past the bar's maximum of 32: the bar shows 32 while `progress()` still returns the 36
    // asked for, so the window keeps the requested value apart from what the bar displays.
    window.setProgress(36);
    EXPECT_EQ(window.postep->value(), 32);
    EXPECT_EQ(window.progress(), 36);
    window.setStatusText(0, QStringLiteral("Weryfikacja..."));
    EXPECT_EQ(window.StatusBar1->panel(0)->text(), "Weryfikacja...");
}

TEST(TForm1, PortListWithMappedEntriesFirstAndTheirDevices) {
    // One USB adapter with a by-id link and a description, plus one plain serial device listed
    // after it.
    WindowRig w({{"/dev/ttyUSB0", "/dev/serial/by-id/usb-FTDI", "FT232R"}, {"/dev/ttyS0", {}, {}}});
    // The mapped device is there (a simulator's link, say).
    const QString simulator = w.path("nz330-sim");
    // The mapped path is created so that a file exists where port 7 points.
    ASSERT_TRUE(QFile(simulator).open(QIODevice::WriteOnly));
    w.portMap = {{7, simulator}};
    auto& window = w.create();
    QStringList items;
    for (int i = 0; i < window.Port->count(); ++i)
        items << window.Port->itemText(i);
    // The mapped COM7 comes first, then `/dev/ttyS0` as COM1 and `/dev/ttyUSB0` as COM10, whatever
    // order the devices were given in.
    EXPECT_EQ(items, (QStringList{"COM7", "COM1", "COM10"}));
    EXPECT_EQ(window.Port->currentIndex(), 0);
    // Panel 3's tooltip names the device behind the chosen item: the mapped path for COM7, and for
    // a detected device its path with the description and then its by-id link.
    EXPECT_EQ(window.StatusBar1->panel(3)->toolTip(), simulator);
    EXPECT_EQ(window.Port->itemData(2, Qt::ToolTipRole).toString(),
              "/dev/ttyUSB0 (FT232R)\n/dev/serial/by-id/usb-FTDI");
    window.Port->setCurrentIndex(2);
    EXPECT_EQ(window.StatusBar1->panel(3)->toolTip(),
              "/dev/ttyUSB0 (FT232R)\n/dev/serial/by-id/usb-FTDI");
    // A non-empty port list raises no prompt, unlike the case with no ports below.
    EXPECT_TRUE(w.prompts.shown.isEmpty());
}

TEST(TForm1, NoPortsFound) {
    // With no devices, one prompt is shown and the port list stays empty.
    WindowRig w(QList<SerialDevice>{});
    auto& window = w.create();
    EXPECT_EQ(w.prompts.texts(), QStringList{"Nie wykryto portów COM"});
    EXPECT_EQ(window.Port->count(), 0);
}

TEST(TForm1, SystemSelectorShowsOnePanelAndLoadsTheDefaultFile) {
    WindowRig w;
    auto& window = w.create();
    window.ComboBox1->setCurrentIndex(kLarsOctal);
    EXPECT_EQ(visiblePanels(window), QStringList{"GroupBox1"});
    // The tool's own selection follows the selector's index.
    EXPECT_EQ(window.tool().ComboBox1, kLarsOctal);
    window.ComboBox1->setCurrentIndex(kMilcolD);
    EXPECT_EQ(visiblePanels(window), QStringList{"GroupBox3"});

    // Without default.dec the panel keeps its values and the plain caption.
    window.ComboBox1->setCurrentIndex(kLarsDecimal);
    EXPECT_EQ(visiblePanels(window), QStringList{"GroupBox2"});
    EXPECT_EQ(window.windowTitle(), "KORVAN - Program ustawienia nadajnika radiowego NZ330");

    // Set a distinctive number, save it as default.dec, overwrite it, then switch away and back:
    // reselecting the decimal system must reload 0777 from the file and add its name to the
    // caption.
    window.tool().model<LarsDecimalModel>().Nr_nad_dec.setText(QStringLiteral("0777"));
    window.findChild<QPushButton*>("Button18")->click(); // nothing chosen: no file
    w.files.answers.push_back(w.path("default.dec"));
    window.Zapiszustawienia1->trigger();
    ASSERT_TRUE(QFile::exists(w.path("default.dec")));
    window.tool().model<LarsDecimalModel>().Nr_nad_dec.setText(QStringLiteral("0001"));
    window.ComboBox1->setCurrentIndex(kLarsOctal);
    window.ComboBox1->setCurrentIndex(kLarsDecimal);
    EXPECT_EQ(window.tool().model<LarsDecimalModel>().Nr_nad_dec.text(), "0777");
    EXPECT_EQ(window.windowTitle(),
              "KORVAN - Program ustawienia nadajnika radiowego NZ330 - (default.dec)");
}

// Panels are created only when their system is first chosen, so none of the group boxes exists
// yet.
TEST(MainWindow, ASystemPanelIsBuiltWhenFirstChosenTabReachesItAndTheWindowFitsIt) {
    WindowRig w;
    auto& window = w.create();
    ASSERT_TRUE(w.showActive());
    for (const char* name : {"GroupBox1", "GroupBox2", "GroupBox3", "GroupBox5", "GroupBox6"})
        EXPECT_EQ(window.findChild<QGroupBox*>(name), nullptr) << name;

    for (const char* system : {"LARS Oktalny", "MILCOL D", "LARS Decymalny", "LARS Oktalny"}) {
        ASSERT_TRUE(chooseItem(window.ComboBox1, system)) << system;
        const QStringList shown = visiblePanels(window);
        ASSERT_EQ(shown.size(), 1) << system;
        auto* panel = window.findChild<QGroupBox*>(shown.front());
        EXPECT_EQ(window.findChildren<QGroupBox*>(shown.front()).size(), 1) << system;

        // Fixed, and the panel shown fits (the window's fitting: windowfit_test.cpp).
        EXPECT_EQ(window.minimumSize(), window.maximumSize()) << system;
        // Layout settles after the event loop runs, so the panel's size is polled until it is at
        // least its minimum size hint in both directions.
        EXPECT_TRUE(eventually([panel] {
            return panel->size().expandedTo(panel->minimumSizeHint()) == panel->size();
        })) << system;

        // Tab leaves the frequency field for the panel's first control.
        ASSERT_TRUE(focusOn(window.Fx, Qt::TabFocusReason));
        QTest::keyClick(window.Fx, Qt::Key_Tab);
        EXPECT_TRUE(eventually([panel] {
            return panel->isAncestorOf(QApplication::focusWidget());
        })) << system;
    }
}

TEST(TForm1, ChoosingTheSelectedSystemShowsItsPanelOnlyWhileNoneIsShown) {
    WindowRig w;
    auto& window = w.create();
    LarsDecimalModel& dec = window.tool().model<LarsDecimalModel>();
    dec.Nr_nad_dec.setText(QStringLiteral("0777"));
    QFile defaults(w.path("default.dec"));
    ASSERT_TRUE(defaults.open(QIODevice::WriteOnly));
    defaults.write(dec.record(QStringLiteral("155.3000")));
    defaults.close();
    dec.Nr_nad_dec.setText(QStringLiteral("0001"));
    ASSERT_TRUE(w.showActive());

    // A start without config.dat: the current item brings up its panel and default file.
    ASSERT_TRUE(visiblePanels(window).isEmpty());
    // LARS Decymalny is already the current item; choosing it still brings up its panel while no
    // panel is shown.
    ASSERT_TRUE(chooseItem(window.ComboBox1, "LARS Decymalny"));
    auto* number = window.findChild<MaskedLineEdit*>("Nr_nad_dec");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(visiblePanels(window), QStringList{"GroupBox2"});
    EXPECT_EQ(number->text(), "0777");
    EXPECT_EQ(window.windowTitle(),
              "KORVAN - Program ustawienia nadajnika radiowego NZ330 - (default.dec)");

    // With its panel shown, choosing it again keeps the installer's edits.
    ASSERT_TRUE(focusOn(number, Qt::TabFocusReason));
    number->selectAll();
    QTest::keyClicks(number, QStringLiteral("1234"));
    // With its panel already shown, choosing the same item again must not reload default.dec over
    // the typed 1234.
    ASSERT_TRUE(chooseItem(window.ComboBox1, "LARS Decymalny"));
    EXPECT_EQ(visiblePanels(window), QStringList{"GroupBox2"});
    EXPECT_EQ(number->text(), "1234");

    // Another panel in its place: the system item brings the system's panel back.
    window.Opcje2->trigger();
    ASSERT_TRUE(chooseItem(window.ComboBox1, "LARS Decymalny"));
    EXPECT_EQ(visiblePanels(window), QStringList{"GroupBox2"});
    EXPECT_TRUE(w.prompts.shown.isEmpty());
}

TEST(TForm1, StatusBarFollowsThePortAndTheWrite) {
    WindowRig w({{"/dev/ttyS0", {}, {}}, {"/dev/ttyUSB0", "/dev/serial/by-id/usb-FTDI", "FT232R"}});
    auto& window = w.create();
    ASSERT_TRUE(w.showActive());
    // Exactly four labels are direct children of the status bar, one per panel.
    EXPECT_EQ(window.StatusBar1->findChildren<QLabel*>(Qt::FindDirectChildrenOnly).size(), 4);
    EXPECT_EQ(window.statusText(3), "COM: Close");
    EXPECT_EQ(window.StatusBar1->panel(3)->toolTip(), "/dev/ttyS0");

    // A successful write clears panels 0 and 2 and leaves the port open.
    QTest::mouseClick(window.Button25, Qt::LeftButton);
    EXPECT_EQ(w.prompts.texts(), QStringList{"Parametry pracy NZ330 zaprogramowane poprawnie !!!"});
    EXPECT_EQ(window.statusText(0), "");
    EXPECT_EQ(window.statusText(2), "");
    EXPECT_EQ(window.statusText(3), "COM: Open");

    // Another port: closed, and panel 3 names its device.
    ASSERT_TRUE(chooseItem(window.Port, "COM10"));
    EXPECT_FALSE(w.rig.port.isOpen());
    EXPECT_EQ(window.statusText(3), "COM: Close");
    EXPECT_EQ(window.StatusBar1->panel(3)->toolTip(),
              "/dev/ttyUSB0 (FT232R)\n/dev/serial/by-id/usb-FTDI");

    // A port that cannot be opened leaves nothing stale behind.
    w.rig.port.setOpenFails(true);
    QTest::mouseClick(window.Button25, Qt::LeftButton);
    ASSERT_EQ(w.prompts.shown.size(), 2);
    EXPECT_EQ(w.prompts.shown[1].text, "Wybierz właściwy port COM !!!");
    EXPECT_EQ(window.statusText(0), "");
    EXPECT_EQ(window.statusText(3), "COM: Close");
    EXPECT_TRUE(window.isEnabled());
}

TEST(TForm1, StateFileBringsUpTheDecimalPanel) {
    WindowRig w;
    // An empty config.dat is enough for the start to show the decimal panel, whereas without the
    // file no panel is shown.
    QFile(w.path("config.dat")).open(QIODevice::WriteOnly);
    auto& window = w.create();
    EXPECT_EQ(visiblePanels(window), QStringList{"GroupBox2"});
}

TEST(TForm1, FileMenuSavesAndLoadsThroughTheDialogs) {
    WindowRig w;
    auto& window = w.create();
    Tool& tool = window.tool();

    // A `nullopt` answer plays the part of a cancelled dialog; the request is still recorded, and
    // nothing is written or prompted.
    w.files.answers.push_back(std::nullopt); // cancelled: nothing written
    window.Zapiszustawienia1->trigger();
    ASSERT_EQ(w.files.saveRequests.size(), 1);
    const FileDialogRequest& save = w.files.saveRequests[0];
    EXPECT_EQ(save.directory, w.exeDir());
    EXPECT_EQ(save.fileName, "default");
    EXPECT_EQ(save.filter, "decymalny (*.dec)");
    EXPECT_EQ(save.defaultSuffix, "dec");
    EXPECT_TRUE(w.prompts.shown.isEmpty());

    tool.model<LarsDecimalModel>().Nr_nad_dec.setText(QStringLiteral("1234"));
    w.files.answers.push_back(w.path("a.dec"));
    window.Zapiszustawienia1->trigger();
    // One decimal settings file is 104 bytes.
    EXPECT_EQ(QFile(w.path("a.dec")).size(), 104);
    ASSERT_EQ(w.prompts.shown.size(), 1);
    EXPECT_EQ(w.prompts.shown[0].kind, Prompts::Kind::Information);
    EXPECT_EQ(w.prompts.shown[0].text, "Zapisano ustawienia w pliku: a.dec");
    // The next save still suggests "default" rather than the last file saved.
    EXPECT_EQ(w.files.saveRequests[1].fileName, "default");

    tool.model<LarsDecimalModel>().Nr_nad_dec.setText(QStringLiteral("0001"));
    w.files.answers.push_back(w.path("a.dec"));
    window.Zaadujustawienia1->trigger();
    EXPECT_EQ(w.files.openRequests[0].directory, w.exeDir());
    EXPECT_EQ(tool.model<LarsDecimalModel>().Nr_nad_dec.text(), "1234");
    EXPECT_EQ(window.findChild<MaskedLineEdit*>("Nr_nad_dec")->text(), "1234");

    // Cancelling the load dialog reads the file named before once more.
    tool.model<LarsDecimalModel>().Nr_nad_dec.setText(QStringLiteral("0002"));
    window.Zaadujustawienia1->trigger();
    EXPECT_EQ(w.files.openRequests[1].fileName, w.path("a.dec"));
    EXPECT_EQ(tool.model<LarsDecimalModel>().Nr_nad_dec.text(), "1234");

    // With another system selected, the items use that system's dialogs.
    window.ComboBox1->setCurrentIndex(kLarsOctal);
    window.Zaadujustawienia1->trigger();
    window.Zapiszustawienia1->trigger();
    // Three of each request now exist, and the last pair carries the octal filter and suffix,
    // while the decimal model keeps 1234.
    ASSERT_EQ(w.files.openRequests.size(), 3);
    ASSERT_EQ(w.files.saveRequests.size(), 3);
    EXPECT_EQ(w.files.openRequests[2].filter, "oktalny (*.okt)");
    EXPECT_EQ(w.files.saveRequests[2].defaultSuffix, "okt");
    EXPECT_EQ(tool.model<LarsDecimalModel>().Nr_nad_dec.text(), "1234");
}

TEST(TForm1, InformationBox) {
    WindowRig w;
    auto& window = w.create();
    window.Informacje1->trigger();
    ASSERT_EQ(w.prompts.shown.size(), 1);
    EXPECT_EQ(w.prompts.shown[0].kind, Prompts::Kind::Information);
    // The text is compared exactly, including its spaces and `\n\r\r` breaks.
    EXPECT_EQ(w.prompts.shown[0].text,
              QStringLiteral("      Radiowy Nadajnik Alarmowy\n\r\r    Program nadzorczy "
                             "instalatora\n\r\r                   Wersja 4.1 \n\r\r(Wersja dla "
                             "nadajników serii S i K)"));
}

TEST(TForm1, FullWriteThroughTheChosenPortThenAPortChangeClosesIt) {
    WindowRig w({{"/dev/ttyS0", {}, {}}, {"/dev/ttyS2", {}, {}}});
    auto& window = w.create();
    window.Button25->click();
    EXPECT_EQ(w.prompts.texts(), QStringList{"Parametry pracy NZ330 zaprogramowane poprawnie !!!"});
    // The write used the first item, `/dev/ttyS0`, which is COM1, and left the port open with the
    // progress bar back at 0.
    EXPECT_EQ(w.rig.port.portNumber(), 1);
    EXPECT_TRUE(w.rig.port.isOpen());
    EXPECT_EQ(window.statusText(3), "COM: Open");
    EXPECT_TRUE(window.isEnabled());
    EXPECT_EQ(window.postep->value(), 0);

    // Moving to another port closes the one left open by the write.
    window.Port->setCurrentIndex(1);
    EXPECT_FALSE(w.rig.port.isOpen());
    EXPECT_EQ(window.statusText(3), "COM: Close");
}

TEST(TForm1, ATypedPortTextIsNeverUsed) {
    WindowRig w;
    auto& window = w.create();
    // Text typed into the editable port box matches no listed port, so the write sends nothing and
    // shows nothing.
    window.Port->setEditText(QStringLiteral("COM9"));
    window.Button25->click();
    EXPECT_TRUE(w.rig.port.written().isEmpty());
    EXPECT_TRUE(w.prompts.shown.isEmpty());
    EXPECT_TRUE(window.isEnabled());
}

TEST(TForm1, ClosingReleasesThePort) {
    WindowRig w;
    auto& window = w.create();
    // DTR is raised and the port opened so that closing the window can be seen to drop DTR and RTS
    // and close the port.
    w.rig.port.setDtr(true);
    w.rig.port.open();
    window.close();
    EXPECT_FALSE(w.rig.port.isOpen());
    EXPECT_FALSE(w.rig.port.dtr());
    EXPECT_FALSE(w.rig.port.rts());
}

TEST(TForm1, ClosingDuringAWriteWaitsForItsEnd) {
    WindowRig w;
    auto& window = w.create();
    bool closedDuringWrite = true;
    // Ask for the close while the session opening waits for the manufacturer code.
    w.prompts.codeAnswer = QByteArray("PIN2");
    w.rig.codes.codes.manufacturerS.reset();
    int closeAttempts = 0;
    w.prompts.onCode = [&] {
        ++closeAttempts;
        closedDuringWrite = window.close();
    };
    window.Button25->click();
    EXPECT_EQ(closeAttempts, 1);
    // The close asked for during the write is refused, and the write still finishes successfully.
    EXPECT_FALSE(closedDuringWrite);
    EXPECT_EQ(w.prompts.texts(), QStringList{"Parametry pracy NZ330 zaprogramowane poprawnie !!!"});
    EXPECT_TRUE(window.close()); // afterwards it closes
    EXPECT_FALSE(w.rig.port.isOpen());
}

TEST(TForm1, PortNumberPanel) {
    WindowRig w;
    auto& window = w.create();
    window.ComboBox1->setCurrentIndex(kLarsOctal);
    window.Opcje2->trigger();
    EXPECT_EQ(visiblePanels(window), QStringList{"GroupBox7"});
    // RadioButton5 is checked by default; the radio buttons are exclusive, so checking
    // RadioButton8 unchecks it.
    EXPECT_TRUE(window.RadioButton5->isChecked());
    window.RadioButton8->setChecked(true);
    EXPECT_FALSE(window.RadioButton5->isChecked());
    w.rig.port.open();
    // Button13 applies the choice, port 3 here, closes the open port and hides the panel.
    window.Button13->click();
    EXPECT_EQ(w.rig.port.portNumber(), 3);
    EXPECT_FALSE(w.rig.port.isOpen());
    EXPECT_TRUE(visiblePanels(window).isEmpty());

    window.Opcje2->trigger();
    // Button14 also hides the panel.
    window.Button14->click();
    EXPECT_TRUE(visiblePanels(window).isEmpty());
}

} // namespace
} // namespace nz330

namespace nz330 {
namespace {

TEST(TForm1, ASystemRegisteredLaterHasItsItemMenuAndPanel) {
    // Declared before the rig so the registration outlives the window and is removed only after
    // it.
    const ScopedSystemRegistration fake(fakeSystemEntry());
    WindowRig w;
    auto& window = w.create();
    // The registered system becomes the fourth selector item, gets a menu action prefixed with
    // "NZ330 - ", and its panel appears when chosen.
    EXPECT_EQ(window.ComboBox1->itemText(3), "Fałszywy");
    auto* item = window.findChild<QAction*>("Fake1");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "NZ330 - Fałszywy");
    window.ComboBox1->setCurrentIndex(3);
    EXPECT_EQ(visiblePanels(window), QStringList{"GroupBoxFake"});
    EXPECT_EQ(window.tool().selectedSystem()->id, "fake");
}

} // namespace
} // namespace nz330
