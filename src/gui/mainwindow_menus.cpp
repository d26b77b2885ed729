// The main menu of MainWindow and the handlers that choose the visible panel.
#include "mainwindow.h"
#include "portchoicepanel.h"

#include "app/commandinterpreter.h"
#include "app/errorhandler.h"
#include "app/programmer.h"
#include "history/preferences.h"
#include "installerrecords.h"
#include "languagemenu.h"
#include "manualwindow.h"
#include "systempanel.h"
#include "systems/registry.h"
#include "ui/caption.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>

namespace nz330 {

namespace {

// Adds an item to a menu and gives it an object name, which is what lookups by name such as
// findChild go by.
QAction* item(QMenu* menu, const QString& name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

// The menu and its items exist even when visible is false: only its entry on the bar is hidden, so
// the program can still trigger the items. The bar entry is named after the menu plus "Action",
// e.g. "fileMenu" gives "fileMenuAction".
QMenu* topMenu(QMenuBar* bar, const QString& name, const QString& caption, bool visible) {
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name + QStringLiteral("Action"));
    menu->menuAction()->setVisible(visible);
    return menu;
}

} // namespace

void MainWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));

    // Every shown menu has a letter of its own for Alt+letter ("Historia" takes H, "Pomoc"
    // takes M); the captions read as before.
    fileMenu_ = topMenu(bar, QStringLiteral("fileMenu"), tr("&Plik"), true);
    loadSettingsAction_ =
        item(fileMenu_, QStringLiteral("loadSettingsAction"), tr("Załaduj ustawienia z dysku"));
    saveSettingsAction_ =
        item(fileMenu_, QStringLiteral("saveSettingsAction"), tr("Zapisz ustawienia na dysk"));
    connect(loadSettingsAction_, &QAction::triggered, this, &MainWindow::loadSettingsFile);
    connect(saveSettingsAction_, &QAction::triggered, this, &MainWindow::saveSettingsFile);

    // The records take portCombo_, writeButton_ and programmer_ as they are now, so buildMenus has
    // to run after those are built. Adding their menu here places "Historia" right after "Plik",
    // since the bar keeps the order menus are added in.
    records_ =
        std::make_unique<InstallerRecords>(RecordsWindow{*this, *programmer_, surface_, portCombo_,
                                                         writeButton_, [this] { onPortChanged(); }},
                                           services_);
    records_->addMenu(bar);

    // Hidden menus: the program triggers some of their items itself.
    systemMenu_ = topMenu(bar, QStringLiteral("systemMenu"), tr("Wybór systemu"), false);
    // One item per registered system, stored in systemMenuItems_ in registry order. The handler
    // keeps a reference to the registry entry, so that entry has to stay in place for as long as
    // the action can fire. Triggering builds the system's panel on first use (systemPanel), then
    // restores the number kept for that system.
    for (const SystemEntry& system : systemRegistry()) {
        QAction* action = item(systemMenu_, system.menuItemName(), shownText(system.menuCaption));
        action->setEnabled(system.menuEnabled);
        connect(action, &QAction::triggered, this, [this, &system] {
            systemPanel(system)->menuItemClick();
            records_->restoreKeptNumber(system);
        });
        systemMenuItems_.push_back(action);
    }

    frequencyMenu_ = topMenu(bar, QStringLiteral("frequencyMenu"), tr("Częstotliwość"), false);
    channelChoiceAction_ =
        item(frequencyMenu_, QStringLiteral("channelChoiceAction"), tr("Wybór częstotliwości"));
    channelFrequenciesAction_ = item(frequencyMenu_, QStringLiteral("channelFrequenciesAction"),
                                     tr("Programowanie częstotliwości"));
    connect(channelChoiceAction_, &QAction::triggered, this, &MainWindow::showChannelChoice);
    connect(channelFrequenciesAction_, &QAction::triggered, this,
            &MainWindow::showChannelFrequencies);

    // "Opcje" is an action placed directly on the bar, not a menu, and it is hidden like the other
    // menus the program drives itself.
    portChoiceAction_ = bar->addAction(tr("Opcje"));
    portChoiceAction_->setObjectName(QStringLiteral("portChoiceAction"));
    portChoiceAction_->setVisible(false);
    connect(portChoiceAction_, &QAction::triggered, this, &MainWindow::showPortChoice);

    // "&Informacje" gives Alt+I, and the caption's "&" marks that letter.
    aboutAction_ = bar->addAction(tr("&Informacje"));
    aboutAction_->setObjectName(QStringLiteral("aboutAction"));
    connect(aboutAction_, &QAction::triggered, this, &MainWindow::showAbout);

    // "Pomoc": the installer's manual (F1), then the language.
    helpMenu_ = (new HelpMenu(bar, this))->menu;
    // The language items go into the help menu just built, and the chosen language is stored in
    // the installer's settings file.
    languageMenu_ = new LanguageMenu(this, surface_, helpMenu_, services_.userSettingsFile());

    extrasMenu_ = topMenu(bar, QStringLiteral("extrasMenu"), tr("Dodatki"), false);
    dosInstallerAction_ =
        item(extrasMenu_, QStringLiteral("dosInstallerAction"), tr("Uruchom wersję DOS-ową"));
    dosFrequencyToolAction_ =
        item(extrasMenu_, QStringLiteral("dosFrequencyToolAction"), tr("Częstotliwość"));
    connect(dosInstallerAction_, &QAction::triggered, this, &MainWindow::runDosInstaller);
    connect(dosFrequencyToolAction_, &QAction::triggered, this, &MainWindow::runDosFrequencyTool);

    // F10 opens the first menu, as it does in the desktops' own programs; Alt alone and
    // Alt+letter are the menu bar's.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    // F10 makes "Plik" the bar's active action, which opens that menu.
    connect(f10, &QShortcut::activated, this,
            [this] { menuBar()->setActiveAction(fileMenu_->menuAction()); });
}

// The programmer gets the raw selector index even when it names no system, such as -1 for an empty
// selector. Otherwise the choice goes through the system's menu item, so the selector and the menu
// take the same path.
void MainWindow::onSystemSelected() {
    programmer_->selectorIndex = systemSelector_->currentIndex();
    if (const SystemEntry* system = systemAtSelectorIndex(systemSelector_->currentIndex()))
        systemMenuItem(*system)->trigger();
}

// The caption is set again here and in showPortChoice, but not in showChannelFrequencies.
void MainWindow::showChannelChoice() {
    surface_.setWindowCaption(windowCaption());
    showOnly(channelChoicePanel_);
}

void MainWindow::showChannelFrequencies() {
    showOnly(channelFrequenciesPanel_);
}

void MainWindow::showPortChoice() {
    surface_.setWindowCaption(windowCaption());
    showOnly(portChoicePanel_);
}

// Acts on the system chosen in the selector by clicking its panel's load button. Nothing happens
// for a panel without one, or when the index names no system.
void MainWindow::loadSettingsFile() {
    if (const SystemEntry* system = systemAtSelectorIndex(systemSelector_->currentIndex()))
        if (QPushButton* load = systemPanel(*system)->loadButton())
            load->click();
}

void MainWindow::saveSettingsFile() {
    if (const SystemEntry* system = systemAtSelectorIndex(systemSelector_->currentIndex()))
        if (QPushButton* save = systemPanel(*system)->saveButton())
            save->click();
}

void MainWindow::showAbout() {
    surface_.showInformation(information());
}

void MainWindow::runDosInstaller() {
    // The command interpreter runs each "&&" step only if the one before succeeded: drive D:, then
    // NZ330, then Operator, then the program.
    startExternal(QStringLiteral("d:&&cd NZ330&&CD Operator&&Nz330ins.exe"));
}

void MainWindow::runDosFrequencyTool() {
    startExternal(QStringLiteral("d:&&cd NZ330&&CD Producent&&PRG_Freq.exe"));
}

void MainWindow::startExternal(const QString& commands) {
#ifdef Q_OS_WIN
    // The port is released before the external command is started. runGuarded is given the surface
    // that the procedures report to.
    runGuarded(surface_, [this] { programmer_->closePort(); });
    // Whether the program started is neither looked at nor told.
    startCommandInterpreter(commands);
#else
    // The two programs exist only on the installers' Windows machines.
    Q_UNUSED(commands);
#endif
}

} // namespace nz330
