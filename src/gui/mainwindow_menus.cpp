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

QAction* item(QMenu* menu, const QString& name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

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
    fileMenu = topMenu(bar, QStringLiteral("fileMenu"), tr("&Plik"), true);
    loadSettingsAction =
        item(fileMenu, QStringLiteral("loadSettingsAction"), tr("Załaduj ustawienia z dysku"));
    saveSettingsAction =
        item(fileMenu, QStringLiteral("saveSettingsAction"), tr("Zapisz ustawienia na dysk"));
    connect(loadSettingsAction, &QAction::triggered, this, &MainWindow::loadSettingsFile);
    connect(saveSettingsAction, &QAction::triggered, this, &MainWindow::saveSettingsFile);

    records_ =
        std::make_unique<InstallerRecords>(RecordsWindow{*this, *programmer_, surface_, portCombo,
                                                         writeButton, [this] { onPortChanged(); }},
                                           services_);
    records_->addMenu(bar);

    // Hidden menus: the program triggers some of their items itself.
    systemMenu = topMenu(bar, QStringLiteral("systemMenu"), tr("Wybór systemu"), false);
    for (const SystemEntry& system : systemRegistry()) {
        QAction* action = item(systemMenu, system.menuItemName(), shownText(system.menuCaption));
        action->setEnabled(system.menuEnabled);
        connect(action, &QAction::triggered, this, [this, &system] {
            systemPanel(system)->menuItemClick();
            records_->restoreKeptNumber(system);
        });
        systemMenuItems_.push_back(action);
    }

    frequencyMenu = topMenu(bar, QStringLiteral("frequencyMenu"), tr("Częstotliwość"), false);
    channelChoiceAction =
        item(frequencyMenu, QStringLiteral("channelChoiceAction"), tr("Wybór częstotliwości"));
    channelFrequenciesAction = item(frequencyMenu, QStringLiteral("channelFrequenciesAction"),
                                    tr("Programowanie częstotliwości"));
    connect(channelChoiceAction, &QAction::triggered, this, &MainWindow::showChannelChoice);
    connect(channelFrequenciesAction, &QAction::triggered, this,
            &MainWindow::showChannelFrequencies);

    portChoiceAction = bar->addAction(tr("Opcje"));
    portChoiceAction->setObjectName(QStringLiteral("portChoiceAction"));
    portChoiceAction->setVisible(false);
    connect(portChoiceAction, &QAction::triggered, this, &MainWindow::showPortChoice);

    aboutAction = bar->addAction(tr("&Informacje"));
    aboutAction->setObjectName(QStringLiteral("aboutAction"));
    connect(aboutAction, &QAction::triggered, this, &MainWindow::showAbout);

    // "Pomoc": the installer's manual (F1), then the language.
    helpMenu = (new HelpMenu(bar, this))->menu;
    languageMenu = new LanguageMenu(this, surface_, helpMenu, services_.userSettingsFile());

    extrasMenu = topMenu(bar, QStringLiteral("extrasMenu"), tr("Dodatki"), false);
    dosInstallerAction =
        item(extrasMenu, QStringLiteral("dosInstallerAction"), tr("Uruchom wersję DOS-ową"));
    dosFrequencyToolAction =
        item(extrasMenu, QStringLiteral("dosFrequencyToolAction"), tr("Częstotliwość"));
    connect(dosInstallerAction, &QAction::triggered, this, &MainWindow::runDosInstaller);
    connect(dosFrequencyToolAction, &QAction::triggered, this, &MainWindow::runDosFrequencyTool);

    // F10 opens the first menu, as it does in the desktops' own programs; Alt alone and
    // Alt+letter are the menu bar's.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(f10, &QShortcut::activated, this,
            [this] { menuBar()->setActiveAction(fileMenu->menuAction()); });
}

void MainWindow::onSystemSelected() {
    programmer_->selectorIndex = systemSelector->currentIndex();
    if (const SystemEntry* system = systemAtSelectorIndex(systemSelector->currentIndex()))
        systemMenuItem(*system)->trigger();
}

void MainWindow::showChannelChoice() {
    surface_.setWindowCaption(windowCaption());
    showOnly(channelChoicePanel);
}

void MainWindow::showChannelFrequencies() {
    showOnly(channelFrequenciesPanel);
}

void MainWindow::showPortChoice() {
    surface_.setWindowCaption(windowCaption());
    showOnly(portChoicePanel);
}

void MainWindow::loadSettingsFile() {
    if (const SystemEntry* system = systemAtSelectorIndex(systemSelector->currentIndex()))
        if (QPushButton* load = systemPanel(*system)->loadButton())
            load->click();
}

void MainWindow::saveSettingsFile() {
    if (const SystemEntry* system = systemAtSelectorIndex(systemSelector->currentIndex()))
        if (QPushButton* save = systemPanel(*system)->saveButton())
            save->click();
}

void MainWindow::showAbout() {
    surface_.showInformation(information());
}

void MainWindow::runDosInstaller() {
    startExternal(QStringLiteral("d:&&cd NZ330&&CD Operator&&Nz330ins.exe"));
}

void MainWindow::runDosFrequencyTool() {
    startExternal(QStringLiteral("d:&&cd NZ330&&CD Producent&&PRG_Freq.exe"));
}

void MainWindow::startExternal(const QString& commands) {
#ifdef Q_OS_WIN
    runGuarded(surface_, [this] { programmer_->closePort(); });
    // Whether the program started is neither looked at nor told.
    startCommandInterpreter(commands);
#else
    // The two programs exist only on the installers' Windows machines.
    Q_UNUSED(commands);
#endif
}

} // namespace nz330
