// The main menu of TForm1 and the handlers that choose the visible panel.
#include "tform1.h"

#include "app/errorhandler.h"
#include "app/tool.h"
#include "installerrecords.h"
#include "systempanel.h"
#include "systems/registry.h"
#include "ui/caption.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QShortcut>

namespace nz330 {

namespace {

// The entry gets an object name so it can be found by name. The menu creates the action and is its
// parent.
QAction* item(QMenu* menu, const QString& name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

// A menu's bar entry is its menuAction. Hiding that entry hides the whole menu from the bar, while
// its items can still be run by trigger(). The entry is named after the menu with "Action"
// appended.
QMenu* topMenu(QMenuBar* bar, const QString& name, const QString& caption, bool visible) {
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name + QStringLiteral("Action"));
    menu->menuAction()->setVisible(visible);
    return menu;
}

} // namespace

// The bar fills left to right in call order: Plik, the records menu, the hidden system, frequency
// and extras menus, the hidden Opcje action, and Informacje. The F10 shortcut is made last, after
// PLIK2 exists.
void TForm1::buildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    // Every shown menu has a letter of its own for Alt+letter ("Historia" takes H, a "Pomoc"
    // would take M); the captions read as before.
    PLIK2 = topMenu(bar, QStringLiteral("PLIK2"), QStringLiteral("&Plik"), true);
    Zaadujustawienia1 = item(PLIK2, QStringLiteral("Zaadujustawienia1"),
                             QStringLiteral("Załaduj ustawienia z dysku"));
    Zapiszustawienia1 = item(PLIK2, QStringLiteral("Zapiszustawienia1"),
                             QStringLiteral("Zapisz ustawienia na dysk"));
    connect(Zaadujustawienia1, &QAction::triggered, this, &TForm1::Zaadujustawienia1Click);
    connect(Zapiszustawienia1, &QAction::triggered, this, &TForm1::Zapiszustawienia1Click);

    // The form keeps the records object. It adds its menu right after Plik, which fixes where that
    // menu sits in the bar.
    records_ = std::make_unique<InstallerRecords>(*this, services_);
    records_->addMenu(bar);

    // Hidden menus: the program triggers some of their items itself.
    Plik1 = topMenu(bar, QStringLiteral("Plik1"), QStringLiteral("Wybór systemu"), false);
    // One hidden item is made per registry entry, in registry order. An entry that is not
    // menuEnabled gets a disabled item, which trigger() does not run.
    for (const SystemEntry& system : systemRegistry()) {
        QAction* action = item(Plik1, system.menuItemName, system.menuCaption);
        action->setEnabled(system.menuEnabled);
        // The lambda refers to the registry entry and looks up its panel each time the item fires.
        connect(action, &QAction::triggered, this,
                [this, &system] { systemPanel(system)->menuItemClick(); });
        systemMenuItems_.push_back(action);
    }

    Opcje1 = topMenu(bar, QStringLiteral("Opcje1"), QStringLiteral("Częstotliwość"), false);
    Wybr1 = item(Opcje1, QStringLiteral("Wybr1"), QStringLiteral("Wybór częstotliwości"));
    Programowanie1 = item(Opcje1, QStringLiteral("Programowanie1"),
                          QStringLiteral("Programowanie częstotliwości"));
    connect(Wybr1, &QAction::triggered, this, &TForm1::Wybr1Click);
    connect(Programowanie1, &QAction::triggered, this, &TForm1::Programowanie1Click);

    // This is a top-level action with no menu of its own; since it is hidden, only code can
    // trigger it.
    Opcje2 = bar->addAction(QStringLiteral("Opcje"));
    Opcje2->setObjectName(QStringLiteral("Opcje2"));
    Opcje2->setVisible(false);
    connect(Opcje2, &QAction::triggered, this, &TForm1::Opcje2Click);

    Informacje1 = bar->addAction(QStringLiteral("&Informacje"));
    Informacje1->setObjectName(QStringLiteral("Informacje1"));
    connect(Informacje1, &QAction::triggered, this, &TForm1::Informacje1Click);

    Dodatki1 = topMenu(bar, QStringLiteral("Dodatki1"), QStringLiteral("Dodatki"), false);
    UruchomwersjDOSow1 = item(Dodatki1, QStringLiteral("UruchomwersjDOSow1"),
                              QStringLiteral("Uruchom wersję DOS-ową"));
    Czstotliwo1 = item(Dodatki1, QStringLiteral("Czstotliwo1"), QStringLiteral("Częstotliwość"));
    connect(UruchomwersjDOSow1, &QAction::triggered, this, &TForm1::UruchomwersjDOSow1Click);
    connect(Czstotliwo1, &QAction::triggered, this, &TForm1::Czstotliwo1Click);

    // F10 opens the first menu, as it does in the desktops' own programs; Alt alone and
    // Alt+letter are the menu bar's.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    // Making the first menu's bar entry active opens Plik as if it had been clicked.
    connect(f10, &QShortcut::activated, this,
            [this] { menuBar()->setActiveAction(PLIK2->menuAction()); });
}

// The index is stored in the tool first. Then the matching system's hidden item is triggered,
// which runs that system panel's menuItemClick. An index with no system only stores the number.
void TForm1::ComboBox1Change() {
    tool_->ComboBox1 = ComboBox1->currentIndex();
    if (const SystemEntry* system = systemAtSelectorIndex(ComboBox1->currentIndex()))
        systemMenuItem(*system)->trigger();
}

// The tool's own caption is restored before the frequency choice is shown; Programowanie1Click
// leaves the caption as it is.
void TForm1::Wybr1Click() {
    setWindowCaption(kWindowCaption);
    showOnly(GroupBox4);
}

void TForm1::Programowanie1Click() {
    showOnly(GroupBox8);
}

void TForm1::Opcje2Click() {
    setWindowCaption(kWindowCaption);
    showOnly(GroupBox7);
}

// Clicks the current system panel's load button, so the menu item and the button share one path.
// No system, or no load button, does nothing.
void TForm1::Zaadujustawienia1Click() {
    if (const SystemEntry* system = systemAtSelectorIndex(ComboBox1->currentIndex()))
        if (QPushButton* load = systemPanel(*system)->loadButton())
            load->click();
}

// Works like loading, using the panel's save button.
void TForm1::Zapiszustawienia1Click() {
    if (const SystemEntry* system = systemAtSelectorIndex(ComboBox1->currentIndex()))
        if (QPushButton* save = systemPanel(*system)->saveButton())
            save->click();
}

void TForm1::Informacje1Click() {
    showInformation(kInformation);
}

void TForm1::UruchomwersjDOSow1Click() {
    startExternal(QStringLiteral("d:&&cd NZ330&&CD Operator&&Nz330ins.exe"));
}

void TForm1::Czstotliwo1Click() {
    startExternal(QStringLiteral("d:&&cd NZ330&&CD Producent&&PRG_Freq.exe"));
}

// On Windows the commands run through cmd /c. Elsewhere nothing happens, and the port is not
// touched either.
void TForm1::startExternal(const QString& commands) {
#ifdef Q_OS_WIN
    // The port is closed before the program starts and is still closed when this method returns.
    runGuarded(*this, [this] { services_.port.close(); });
    // Handed to the command interpreter as one line; whether the program started is not told.
    QProcess process;
    process.setProgram(QStringLiteral("cmd"));
    // Native arguments reach the command line unquoted, so cmd treats each && as a separator. It
    // changes drive, then directory, then runs the program, each step only if the one before
    // succeeded.
    process.setNativeArguments(QStringLiteral("/c ") + commands);
    // startDetached leaves the program running after process goes out of scope at the end of this
    // method.
    process.startDetached();
#else
    // The two programs exist only on the installers' Windows machines.
    Q_UNUSED(commands);
#endif
}

} // namespace nz330
