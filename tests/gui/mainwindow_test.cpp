/*
 * Tests the main window through a WindowRig fixture that supplies serial devices, a port map,
 * registry data, queued file-dialog answers, recorded prompts and a simulated port. Each test
 * builds its own rig, sets its inputs, calls create(), then reaches the widgets through
 * parts(window) and the status texts through window.surface(). Across the tests, the port list, a
 * mapped device, config.dat and default.dec are prepared before create() or before a system is
 * chosen. The window then reads those inputs. The tests check the window's starting layout, the
 * status bar, the port list, the lazily built system panels, saving and loading through the
 * dialogs, the write flow and closing.
 */
#include "app/programmer.h"
#include "fakesystem.h"
#include "guifixture.h"
#include "larspanel.h"
#include "maskedlineedit.h"
#include "panelstatusbar.h"
#include "portchoicepanel.h"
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

// Collects the object names of the panels that are visible relative to the window. isVisibleTo
// answers for a window that was never shown too, so tests that skip showActive() can use it.
QStringList visiblePanels(const MainWindow& window) {
    QStringList names;
    for (QGroupBox* panel : window.panels())
        if (panel->isVisibleTo(const_cast<MainWindow*>(&window)))
            names << panel->objectName();
    return names;
}

// At start, selector index 0 is current but no system panel is shown yet; a panel appears only
// when a system is chosen or config.dat exists.
TEST(MainWindow, StartsWithItsLayoutAndNoPanel) {
    WindowRig w;
    auto& window = w.create();
    ASSERT_TRUE(w.showActive());

    EXPECT_EQ(window.windowTitle(), "KORVAN - Program ustawienia nadajnika radiowego NZ330");
    // Equal minimum and maximum sizes mean the window has a fixed size that the user cannot
    // resize.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_EQ(parts(window).settingsBox->title(), "Ustawienia");
    QStringList systems;
    for (int i = 0; i < parts(window).systemSelector->count(); ++i)
        systems << parts(window).systemSelector->itemText(i);
    EXPECT_EQ(systems, (QStringList{"LARS Decymalny", "LARS Oktalny", "MILCOL D"}));
    EXPECT_EQ(parts(window).systemSelector->currentIndex(), 0);
    EXPECT_TRUE(visiblePanels(window).isEmpty());
    EXPECT_TRUE(parts(window).systemLabel->font().bold());
    EXPECT_EQ(parts(window).frequencyEdit->text(), "155.3000");
    EXPECT_FALSE(parts(window).readButton->isEnabled());
    EXPECT_TRUE(parts(window).writeButton->isDefault());

    const QMenuBar* bar = window.menuBar();
    QStringList shownMenus;
    for (QAction* action : bar->actions())
        if (action->isVisible())
            shownMenus << QString(action->text()).remove(QLatin1Char('&')); // less the Alt letter
    EXPECT_EQ(shownMenus, (QStringList{"Plik", "Historia", "Informacje", "Pomoc"}));
    EXPECT_EQ(parts(window).fileMenu->actions().size(), 2);
    // The Centurion menu items exist as named actions but stay disabled.
    EXPECT_FALSE(window.findChild<QAction*>("centurion_nr4k3_action")->isEnabled());
    EXPECT_FALSE(window.findChild<QAction*>("centurion_multi_action")->isEnabled());
}

// The status bar holds four label panels at fixed x positions, and the progress bar sits inside
// the second one.
TEST(MainWindow, StatusBarPanelsAndProgressBar) {
    WindowRig w;
    auto& window = w.create();
    ASSERT_TRUE(w.showActive());
    const int lefts[] = {0, 300, 400, 450};
    const char* names[] = {"activityPanel", "progressPanel", "deviceVersionPanel",
                           "portStatePanel"};
    for (int i = 0; i < 4; ++i) {
        QLabel* panel = parts(window).panelStatusBar->panel(i);
        EXPECT_EQ(panel->objectName(), names[i]);
        EXPECT_EQ(panel->x(), lefts[i]);
        EXPECT_EQ(panel->width(), PanelStatusBar::kWidths[size_t(i)]);
    }
    EXPECT_EQ(window.surface().statusText(StatusPanel::PortState), "COM: Close");
    EXPECT_EQ(parts(window).progressBar->parentWidget(), parts(window).panelStatusBar);
    // The progress panel starts at x 300, so the bar is inset by 2 pixels across and 3 down within
    // the status bar.
    EXPECT_EQ(parts(window).progressBar->pos(), QPoint(302, 3));
    EXPECT_TRUE(parts(window).progressBar->isVisible());
    EXPECT_EQ(parts(window).progressBar->maximum(), 32);

    // 36 is past the bar's maximum of 32. The surface keeps the requested 36, while the bar shows
    // no more than 32.
    window.surface().setProgress(36);
    EXPECT_EQ(parts(window).progressBar->value(), 32);
    EXPECT_EQ(window.surface().progress(), 36);
    window.surface().setStatusText(StatusPanel::Activity, QStringLiteral("Weryfikacja..."));
    EXPECT_EQ(parts(window).panelStatusBar->panel(0)->text(), "Weryfikacja...");
}

// ttyS0 becomes COM1 and ttyUSB0 becomes COM10, and the mapped COM7 is listed before both of them.
TEST(MainWindow, PortListWithMappedEntriesFirstAndTheirDevices) {
    WindowRig w({{"/dev/ttyUSB0", "/dev/serial/by-id/usb-FTDI", "FT232R"}, {"/dev/ttyS0", {}, {}}});
    // The mapped device is there (a simulator's link, say).
    const QString simulator = w.path("nz330-sim");
    // The mapped path has to exist as a file before create(), or COM7 would not appear in the
    // list.
    ASSERT_TRUE(QFile(simulator).open(QIODevice::WriteOnly));
    w.portMap = {{7, simulator}};
    auto& window = w.create();
    QStringList items;
    for (int i = 0; i < parts(window).portCombo->count(); ++i)
        items << parts(window).portCombo->itemText(i);
    // Traced: the mapped entry COM7 comes first, then the detected devices, so index 2 is COM10,
    // the ttyUSB0 device.
    EXPECT_EQ(items, (QStringList{"COM7", "COM1", "COM10"}));
    EXPECT_EQ(parts(window).portCombo->currentIndex(), 0);
    // The port-state panel's tooltip names the device behind the current item; for a mapped entry,
    // that is the mapped path alone.
    EXPECT_EQ(parts(window).panelStatusBar->panel(3)->toolTip(), simulator);
    // A detected device's tooltip is its path with the description in brackets, then its by-id
    // link on the next line.
    EXPECT_EQ(parts(window).portCombo->itemData(2, Qt::ToolTipRole).toString(),
              "/dev/ttyUSB0 (FT232R)\n/dev/serial/by-id/usb-FTDI");
    parts(window).portCombo->setCurrentIndex(2);
    EXPECT_EQ(parts(window).panelStatusBar->panel(3)->toolTip(),
              "/dev/ttyUSB0 (FT232R)\n/dev/serial/by-id/usb-FTDI");
    EXPECT_TRUE(w.prompts.shown.isEmpty());
}

TEST(MainWindow, NoPortsFound) {
    // An empty device list gives exactly one prompt and an empty combo.
    WindowRig w(QList<SerialDevice>{});
    auto& window = w.create();
    EXPECT_EQ(w.prompts.texts(), QStringList{"Nie wykryto portów COM"});
    EXPECT_EQ(parts(window).portCombo->count(), 0);
}

TEST(MainWindow, PortsFromTheRegistry) {
    // As on Windows: only a missing key is "no ports"; a key without COM values empties the list.
    const struct {
        const char* what;
        std::optional<QStringList> data;
        QStringList items;
        QStringList messages;
    } cases[] = {
        {"COM1 and COM3", QStringList{"COM1", "COM3"}, {"COM1", "COM3"}, {}},
        {"duplicates in registry order",
         QStringList{"COM4", "LPT1", "COM2", "COM4"},
         {"COM4", "COM2", "COM4"},
         {}},
        {"no COM value", QStringList{"LPT1"}, {}, {}},
        {"no key", std::nullopt, {}, {"Nie wykryto portów COM"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WindowRig w;
        // The registry reader returns an optional list: nullopt stands for a missing key, and a
        // list stands for the key's values.
        w.ports.readRegistry([&c] { return c.data; });
        auto& window = w.create();
        QStringList items;
        for (int i = 0; i < parts(window).portCombo->count(); ++i)
            items << parts(window).portCombo->itemText(i);
        EXPECT_EQ(items, c.items);
        // For an empty list, value(0) gives an empty string, so no port item is selected at all.
        EXPECT_EQ(window.selectedPortItem(), c.items.value(0));
        EXPECT_EQ(w.prompts.texts(), c.messages);
    }
}

TEST(MainWindow, SystemSelectorShowsOnePanelAndLoadsTheDefaultFile) {
    WindowRig w;
    auto& window = w.create();
    // Picking a selector index shows exactly that system's panel and records the index in the
    // programmer.
    parts(window).systemSelector->setCurrentIndex(selectorIndexOf(QStringLiteral("lars_octal")));
    EXPECT_EQ(visiblePanels(window), QStringList{"lars_octal_panel"});
    EXPECT_EQ(window.programmer().selectorIndex, selectorIndexOf(QStringLiteral("lars_octal")));
    parts(window).systemSelector->setCurrentIndex(selectorIndexOf(QStringLiteral("milcol_d")));
    EXPECT_EQ(visiblePanels(window), QStringList{"milcol_d_panel"});

    // Without default.dec the panel keeps its values and the plain caption.
    parts(window).systemSelector->setCurrentIndex(selectorIndexOf(QStringLiteral("lars_decimal")));
    EXPECT_EQ(visiblePanels(window), QStringList{"lars_decimal_panel"});
    EXPECT_EQ(window.windowTitle(), "KORVAN - Program ustawienia nadajnika radiowego NZ330");

    window.programmer().parameterSets.of<LarsDecimalParameterSet>().transmitterNumber.setText(
        QStringLiteral("0777"));
    // No dialog answer is queued, so the button's dialog gets nothing back and no file is written.
    window.findChild<QPushButton*>("saveButton")->click(); // nothing chosen: no file
    // The queued path answers the next dialog, so the save through the menu writes default.dec.
    w.files.answers.push_back(w.path("default.dec"));
    parts(window).saveSettingsAction->trigger();
    ASSERT_TRUE(QFile::exists(w.path("default.dec")));
    // The field is set to 0001 after saving, so reading 0777 back proves that default.dec was
    // loaded.
    window.programmer().parameterSets.of<LarsDecimalParameterSet>().transmitterNumber.setText(
        QStringLiteral("0001"));
    // Leaving the decimal system and choosing it again is what loads default.dec and adds its name
    // to the title.
    parts(window).systemSelector->setCurrentIndex(selectorIndexOf(QStringLiteral("lars_octal")));
    parts(window).systemSelector->setCurrentIndex(selectorIndexOf(QStringLiteral("lars_decimal")));
    EXPECT_EQ(
        window.programmer().parameterSets.of<LarsDecimalParameterSet>().transmitterNumber.text(),
        "0777");
    EXPECT_EQ(window.windowTitle(),
              "KORVAN - Program ustawienia nadajnika radiowego NZ330 - (default.dec)");
}

// No system panel exists until its system is first chosen, and choosing a system again must reuse
// the panel it already has.
TEST(MainWindow, ASystemPanelIsBuiltWhenFirstChosenTabReachesItAndTheWindowFitsIt) {
    WindowRig w;
    auto& window = w.create();
    ASSERT_TRUE(w.showActive());
    for (const char* name : {"lars_octal_panel", "lars_decimal_panel", "milcol_d_panel",
                             "centurion_nr4k3_panel", "centurion_multi_panel"})
        EXPECT_EQ(window.findChild<QGroupBox*>(name), nullptr) << name;

    // LARS Oktalny appears twice so that the second visit can check no duplicate panel is built.
    for (const char* system : {"LARS Oktalny", "MILCOL D", "LARS Decymalny", "LARS Oktalny"}) {
        ASSERT_TRUE(chooseItem(parts(window).systemSelector, system)) << system;
        const QStringList shown = visiblePanels(window);
        ASSERT_EQ(shown.size(), 1) << system;
        auto* panel = window.findChild<QGroupBox*>(shown.front());
        EXPECT_EQ(window.findChildren<QGroupBox*>(shown.front()).size(), 1) << system;

        // Fixed, and the panel shown fits (the window's fitting: windowfit_test.cpp).
        EXPECT_EQ(window.minimumSize(), window.maximumSize()) << system;
        // expandedTo takes the larger value in each dimension, so the two sizes match only when
        // the panel is at least as big as its minimum size hint.
        EXPECT_TRUE(eventually([panel] {
            return panel->size().expandedTo(panel->minimumSizeHint()) == panel->size();
        })) << system;

        // Tab leaves the frequency field for the panel's first control.
        ASSERT_TRUE(focusOn(parts(window).frequencyEdit, Qt::TabFocusReason));
        // Tab from the frequency field must land on a control inside the panel just shown.
        QTest::keyClick(parts(window).frequencyEdit, Qt::Key_Tab);
        EXPECT_TRUE(eventually([panel] {
            return panel->isAncestorOf(QApplication::focusWidget());
        })) << system;
    }
}

TEST(MainWindow, ChoosingTheSelectedSystemShowsItsPanelOnlyWhileNoneIsShown) {
    WindowRig w;
    auto& window = w.create();
    LarsDecimalParameterSet& dec = window.programmer().parameterSets.of<LarsDecimalParameterSet>();
    dec.transmitterNumber.setText(QStringLiteral("0777"));
    QFile defaults(w.path("default.dec"));
    ASSERT_TRUE(defaults.open(QIODevice::WriteOnly));
    // default.dec is written from the decimal set's own record for frequency 155.3000, while the
    // field holds 0777.
    defaults.write(dec.settingsFile().record(QStringLiteral("155.3000")));
    defaults.close();
    // Setting the field back to 0001 means a 0777 shown later can only have come from the file.
    dec.transmitterNumber.setText(QStringLiteral("0001"));
    ASSERT_TRUE(w.showActive());

    // A start without config.dat: the current item brings up its panel and default file.
    ASSERT_TRUE(visiblePanels(window).isEmpty());
    // LARS Decymalny is already the current item, so this choice shows the panel without changing
    // the index.
    ASSERT_TRUE(chooseItem(parts(window).systemSelector, "LARS Decymalny"));
    auto* number = window.findChild<MaskedLineEdit*>("transmitterNumber");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(visiblePanels(window), QStringList{"lars_decimal_panel"});
    EXPECT_EQ(number->text(), "0777");
    EXPECT_EQ(window.windowTitle(),
              "KORVAN - Program ustawienia nadajnika radiowego NZ330 - (default.dec)");

    // With its panel shown, choosing it again keeps the installer's edits.
    ASSERT_TRUE(focusOn(number, Qt::TabFocusReason));
    number->selectAll();
    QTest::keyClicks(number, QStringLiteral("1234"));
    // Choosing the same system again while its panel is shown must not reload default.dec over the
    // typed 1234.
    ASSERT_TRUE(chooseItem(parts(window).systemSelector, "LARS Decymalny"));
    EXPECT_EQ(visiblePanels(window), QStringList{"lars_decimal_panel"});
    EXPECT_EQ(number->text(), "1234");

    // Another panel in its place: the system item brings the system's panel back.
    parts(window).portChoiceAction->trigger();
    ASSERT_TRUE(chooseItem(parts(window).systemSelector, "LARS Decymalny"));
    EXPECT_EQ(visiblePanels(window), QStringList{"lars_decimal_panel"});
    EXPECT_TRUE(w.prompts.shown.isEmpty());
}

TEST(MainWindow, StatusBarFollowsThePortAndTheWrite) {
    WindowRig w({{"/dev/ttyS0", {}, {}}, {"/dev/ttyUSB0", "/dev/serial/by-id/usb-FTDI", "FT232R"}});
    auto& window = w.create();
    ASSERT_TRUE(w.showActive());
    EXPECT_EQ(
        parts(window).panelStatusBar->findChildren<QLabel*>(Qt::FindDirectChildrenOnly).size(), 4);
    EXPECT_EQ(window.surface().statusText(StatusPanel::PortState), "COM: Close");
    EXPECT_EQ(parts(window).panelStatusBar->panel(3)->toolTip(), "/dev/ttyS0");

    // A successful write leaves the port open and clears the activity and device-version texts.
    QTest::mouseClick(parts(window).writeButton, Qt::LeftButton);
    EXPECT_EQ(w.prompts.texts(), QStringList{"Parametry pracy NZ330 zaprogramowane poprawnie !!!"});
    EXPECT_EQ(window.surface().statusText(StatusPanel::Activity), "");
    EXPECT_EQ(window.surface().statusText(StatusPanel::DeviceVersion), "");
    EXPECT_EQ(window.surface().statusText(StatusPanel::PortState), "COM: Open");

    // Another port: closed, and StatusPanel::PortState names its device.
    ASSERT_TRUE(chooseItem(parts(window).portCombo, "COM10"));
    EXPECT_FALSE(w.rig.port.isOpen());
    EXPECT_EQ(window.surface().statusText(StatusPanel::PortState), "COM: Close");
    EXPECT_EQ(parts(window).panelStatusBar->panel(3)->toolTip(),
              "/dev/ttyUSB0 (FT232R)\n/dev/serial/by-id/usb-FTDI");

    // A port that cannot be opened leaves nothing stale behind.
    w.rig.port.setOpenFails(true);
    QTest::mouseClick(parts(window).writeButton, Qt::LeftButton);
    ASSERT_EQ(w.prompts.shown.size(), 2);
    EXPECT_EQ(w.prompts.shown[1].text, "Wybierz właściwy port COM !!!");
    EXPECT_EQ(window.surface().statusText(StatusPanel::Activity), "");
    EXPECT_EQ(window.surface().statusText(StatusPanel::PortState), "COM: Close");
    EXPECT_TRUE(window.isEnabled());
}

TEST(MainWindow, StateFileBringsUpTheDecimalPanel) {
    WindowRig w;
    // An empty config.dat is enough: at create() the window shows the decimal panel.
    QFile(w.path("config.dat")).open(QIODevice::WriteOnly);
    auto& window = w.create();
    EXPECT_EQ(visiblePanels(window), QStringList{"lars_decimal_panel"});
}

TEST(MainWindow, FileMenuSavesAndLoadsThroughTheDialogs) {
    WindowRig w;
    auto& window = w.create();
    Programmer& tool = window.programmer();

    // A cancelled save still records one dialog request, which carries the data directory, the
    // default name, the filter and the suffix.
    w.files.answers.push_back(std::nullopt); // cancelled: nothing written
    parts(window).saveSettingsAction->trigger();
    ASSERT_EQ(w.files.saveRequests.size(), 1);
    const FileDialogRequest& save = w.files.saveRequests[0];
    EXPECT_EQ(save.directory, w.dataDir());
    EXPECT_EQ(save.fileName, "default");
    EXPECT_EQ(save.filter, "decymalny (*.dec)");
    EXPECT_EQ(save.defaultSuffix, "dec");
    EXPECT_TRUE(w.prompts.shown.isEmpty());

    tool.parameterSets.of<LarsDecimalParameterSet>().transmitterNumber.setText(
        QStringLiteral("1234"));
    w.files.answers.push_back(w.path("a.dec"));
    parts(window).saveSettingsAction->trigger();
    // Unlike the cancelled save, this one writes a file and shows one information prompt that
    // names the file.
    EXPECT_EQ(QFile(w.path("a.dec")).size(), 104);
    ASSERT_EQ(w.prompts.shown.size(), 1);
    EXPECT_EQ(w.prompts.shown[0].kind, Prompts::Kind::Information);
    EXPECT_EQ(w.prompts.shown[0].text, "Zapisano ustawienia w pliku: a.dec");
    // A later save still suggests "default" rather than the last file saved.
    EXPECT_EQ(w.files.saveRequests[1].fileName, "default");

    tool.parameterSets.of<LarsDecimalParameterSet>().transmitterNumber.setText(
        QStringLiteral("0001"));
    w.files.answers.push_back(w.path("a.dec"));
    parts(window).loadSettingsAction->trigger();
    EXPECT_EQ(w.files.openRequests[0].directory, w.dataDir());
    EXPECT_EQ(tool.parameterSets.of<LarsDecimalParameterSet>().transmitterNumber.text(), "1234");
    EXPECT_EQ(window.findChild<MaskedLineEdit*>("transmitterNumber")->text(), "1234");

    // Cancelling the load dialog reads the file named before once more.
    tool.parameterSets.of<LarsDecimalParameterSet>().transmitterNumber.setText(
        QStringLiteral("0002"));
    // No answer is queued, so the dialog is cancelled; the request carries a.dec, and that file is
    // read once more, bringing 1234 back over 0002.
    parts(window).loadSettingsAction->trigger();
    EXPECT_EQ(w.files.openRequests[1].fileName, w.path("a.dec"));
    EXPECT_EQ(tool.parameterSets.of<LarsDecimalParameterSet>().transmitterNumber.text(), "1234");

    // With another system selected, the items use that system's dialogs.
    parts(window).systemSelector->setCurrentIndex(selectorIndexOf(QStringLiteral("lars_octal")));
    parts(window).loadSettingsAction->trigger();
    parts(window).saveSettingsAction->trigger();
    ASSERT_EQ(w.files.openRequests.size(), 3);
    ASSERT_EQ(w.files.saveRequests.size(), 3);
    EXPECT_EQ(w.files.openRequests[2].filter, "oktalny (*.okt)");
    EXPECT_EQ(w.files.saveRequests[2].defaultSuffix, "okt");
    EXPECT_EQ(tool.parameterSets.of<LarsDecimalParameterSet>().transmitterNumber.text(), "1234");
}

TEST(MainWindow, InformationBox) {
    WindowRig w;
    auto& window = w.create();
    parts(window).aboutAction->trigger();
    ASSERT_EQ(w.prompts.shown.size(), 1);
    EXPECT_EQ(w.prompts.shown[0].kind, Prompts::Kind::Information);
    EXPECT_EQ(w.prompts.shown[0].text,
              QStringLiteral("      Radiowy Nadajnik Alarmowy\n\r\r    Program nadzorczy "
                             "instalatora\n\r\r                   Wersja 4.1 \n\r\r(Wersja dla "
                             "nadajników serii S i K)"));
}

// With two ports listed, the first item is used, so the write goes through port number 1.
TEST(MainWindow, FullWriteThroughTheChosenPortThenAPortChangeClosesIt) {
    WindowRig w({{"/dev/ttyS0", {}, {}}, {"/dev/ttyS2", {}, {}}});
    auto& window = w.create();
    parts(window).writeButton->click();
    EXPECT_EQ(w.prompts.texts(), QStringList{"Parametry pracy NZ330 zaprogramowane poprawnie !!!"});
    EXPECT_EQ(w.rig.port.portNumber(), 1);
    EXPECT_TRUE(w.rig.port.isOpen());
    EXPECT_EQ(window.surface().statusText(StatusPanel::PortState), "COM: Open");
    EXPECT_TRUE(window.isEnabled());
    // After a completed write, the progress bar returns to 0 and the port stays open until the
    // port item changes.
    EXPECT_EQ(parts(window).progressBar->value(), 0);

    parts(window).portCombo->setCurrentIndex(1);
    EXPECT_FALSE(w.rig.port.isOpen());
    EXPECT_EQ(window.surface().statusText(StatusPanel::PortState), "COM: Close");
}

TEST(MainWindow, ATypedPortTextIsNeverUsed) {
    WindowRig w;
    auto& window = w.create();
    // Text typed into the combo does not name a port, so the write sends no bytes and shows no
    // prompt.
    parts(window).portCombo->setEditText(QStringLiteral("COM9"));
    parts(window).writeButton->click();
    EXPECT_TRUE(w.rig.port.written().isEmpty());
    EXPECT_TRUE(w.prompts.shown.isEmpty());
    EXPECT_TRUE(window.isEnabled());
}

TEST(MainWindow, ClosingReleasesThePort) {
    WindowRig w;
    auto& window = w.create();
    // DTR is raised and the port opened first, so the close must bring both back down.
    w.rig.port.setDtr(true);
    w.rig.port.open();
    window.close();
    EXPECT_FALSE(w.rig.port.isOpen());
    EXPECT_FALSE(w.rig.port.dtr());
    EXPECT_FALSE(w.rig.port.rts());
}

TEST(MainWindow, ClosingDuringAWriteWaitsForItsEnd) {
    WindowRig w;
    auto& window = w.create();
    bool closedDuringWrite = true;
    // Ask for the close while the session opening waits for the manufacturer code.
    w.prompts.codeAnswer = QByteArray("PIN2");
    // Clearing the manufacturer code makes the session ask for one, and the onCode hook runs while
    // the write is still in progress.
    w.rig.codes.codes.manufacturerS.reset();
    int closeAttempts = 0;
    w.prompts.onCode = [&] {
        ++closeAttempts;
        // window.close() returns false during the write, and the write goes on to finish.
        closedDuringWrite = window.close();
    };
    parts(window).writeButton->click();
    EXPECT_EQ(closeAttempts, 1);
    EXPECT_FALSE(closedDuringWrite);
    EXPECT_EQ(w.prompts.texts(), QStringList{"Parametry pracy NZ330 zaprogramowane poprawnie !!!"});
    // Once the write has ended, close() succeeds and releases the port.
    EXPECT_TRUE(window.close()); // afterwards it closes
    EXPECT_FALSE(w.rig.port.isOpen());
}

TEST(MainWindow, PortNumberPanel) {
    WindowRig w;
    auto& window = w.create();
    parts(window).systemSelector->setCurrentIndex(selectorIndexOf(QStringLiteral("lars_octal")));
    // The port-choice panel opens with COM1 checked, and its radio buttons exclude one another.
    parts(window).portChoiceAction->trigger();
    EXPECT_EQ(visiblePanels(window), QStringList{"portChoicePanel"});
    EXPECT_TRUE(parts(window).portChoicePanel->com1Button->isChecked());
    parts(window).portChoicePanel->com3Button->setChecked(true);
    EXPECT_FALSE(parts(window).portChoicePanel->com1Button->isChecked());
    // The port is opened before accepting, so the test can show that accepting closes it and
    // switches to port 3.
    w.rig.port.open();
    parts(window).portChoicePanel->acceptButton->click();
    EXPECT_EQ(w.rig.port.portNumber(), 3);
    EXPECT_FALSE(w.rig.port.isOpen());
    EXPECT_TRUE(visiblePanels(window).isEmpty());

    parts(window).portChoiceAction->trigger();
    // Cancelling hides the panel just as accepting does.
    parts(window).portChoicePanel->cancelButton->click();
    EXPECT_TRUE(visiblePanels(window).isEmpty());
}

} // namespace
} // namespace nz330

namespace nz330 {
namespace {

TEST(MainWindow, ASystemRegisteredLaterHasItsItemMenuAndPanel) {
    // The fake system stays registered for this scope; it is registered before the rig and the
    // window exist, so they pick it up at create().
    const ScopedSystemRegistration fake(fakeSystemEntry());
    const int fakeItem = selectorIndexOf(QStringLiteral("fake"));
    WindowRig w;
    auto& window = w.create();
    EXPECT_EQ(parts(window).systemSelector->itemText(fakeItem), "Próbny");
    auto* item = window.findChild<QAction*>("fake_action");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "NZ330 - Próbny");
    parts(window).systemSelector->setCurrentIndex(fakeItem);
    EXPECT_EQ(visiblePanels(window), QStringList{"fake_panel"});
    EXPECT_EQ(window.programmer().selectedSystem()->id, "fake");
}

} // namespace
} // namespace nz330
