#pragma once

#include "channelpanels.h"
#include "dialogs.h"
#include "windowsurface.h"

#include <QMainWindow>
#include <array>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QComboBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;

namespace nz330 {

class AccessCodeSource;
class CentredFit;
class Clock;
class InstallerRecords;
class MaskedLineEdit;
class PanelStatusBar;
class PortChoicePanel;
class PortDirectory;
class PendingClose;
class ProgramStateStore;
class SerialPort;
class SystemPanel;
class WindowState;
class TrafficJournal;
class Programmer;
struct SystemEntry;

/// What the main window works with; the programs give the real ones, tests their doubles.
class LanguageMenu;

struct MainWindowServices {
    SerialPort& port;
    Clock& clock;
    const AccessCodeSource& codes;
    /// The port list and the resolver behind the serial port.
    PortDirectory& ports;
    Prompts& prompts;
    FileDialogs& files;
    /// The directory of the tool's files (toolDirectory): config.dat, the "default" settings
    /// files and the settings-file dialogs' start; the executable's own unless it is read-only.
    QString dataDir;
    /// The installer's own settings (series numbering, the language); empty: nz330-user.ini
    /// in dataDir, beside the tool's other files.
    QString userSettingsPath = {};
    /// The serial traffic journal the port writes, named in the detail of failed writes.
    const TrafficJournal* journal = nullptr;
    /// Where the window's state is kept between runs; nullptr: config.dat in dataDir.
    ProgramStateStore* stateStore = nullptr;

    /// userSettingsPath, or its place in dataDir.
    QString userSettingsFile() const;
};

/// The main window: the widgets bound to the Programmer, the menus and the status bar. The
/// procedures report to its WindowSurface.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(const MainWindowServices& services, QWidget* parent = nullptr);
    ~MainWindow() override;

    Programmer& programmer() { return *programmer_; }
    /// The programming history, series numbering and the live port list ("Historia").
    InstallerRecords& records() { return *records_; }

    /// What the procedures show and ask of the installer.
    WindowSurface& surface() { return surface_; }

    /// The item chosen in portCombo; empty when the text typed there is not an item.
    QString selectedPortItem() const;

    /// The panel of a registered system, built (hidden) when it is first asked for.
    SystemPanel* systemPanel(const SystemEntry& system);
    /// The item of the "Wybór systemu" menu that shows a system's panel.
    QAction* systemMenuItem(const SystemEntry& system) const;

    /// What "Informacje" shows.
    static QString information() {
        return tr("      Radiowy Nadajnik Alarmowy\n\r\r    Program nadzorczy instalatora\n\r\r"
                  "                   Wersja 4.1 \n\r\r(Wersja dla nadajników serii S i K)");
    }

protected:
    void showEvent(QShowEvent* event) override;
    /// A move by the window manager: the window is centred again once its frame is known.
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    /// Enter and keypad Enter that no control of the window took: the default button.
    void keyPressEvent(QKeyEvent* event) override;
    /// A panel shown or hidden on its own: the window fits it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildCentralFrame();
    QWidget* buildSystemRow();
    QWidget* buildPanels();
    /// Puts a panel into the place all panels share, hidden.
    void addToPanelStack(QGroupBox* panel);
    QWidget* buildBottomRow();
    void buildMenus();
    void buildStatusBar();
    /// Labels and values stay readable while the window is disabled for a procedure.
    void keepReadableWhenDisabled();
    /// Shows one panel and hides the others; the window fits it.
    void showOnly(QGroupBox* panel);
    /// Whether one of the systems' panels is shown.
    bool systemPanelShown() const;
    void showPortDevice();
    /// Closes the port and starts the commands through the command interpreter (Windows).
    void startExternal(const QString& commands);

    MainWindowServices services_;
    PendingClose* pendingClose_ = nullptr;
    WindowSurface surface_;
    std::unique_ptr<Programmer> programmer_;
    /// Observes the tool: declared after it, so it goes first.
    std::unique_ptr<InstallerRecords> records_;
    /// The place the panels share, and the systems' panels built so far.
    QWidget* panelArea_ = nullptr;
    QGridLayout* panelStack_ = nullptr;
    std::vector<SystemPanel*> systemPanels_;
    /// The systems' menu items, in registry order.
    std::vector<QAction*> systemMenuItems_;
    /// config.dat, unless the services name another store.
    std::unique_ptr<ProgramStateStore> stateFile_;
    std::unique_ptr<WindowState> state_;
    bool shown_ = false;
    /// While showOnly exchanges the panels.
    bool choosingPanel_ = false;
    /// The window's size, fitted to the panel shown, and its place about its centre.
    CentredFit* fit_ = nullptr;

    // Handlers, named after their control and event.
    void startUp();
    void onFirstShow();
    void releasePortAndSaveState();
    void onSystemSelected();
    void showChannelChoice();
    void showChannelFrequencies();
    void showPortChoice();
    void loadSettingsFile();
    void saveSettingsFile();
    void showAbout();
    void runDosInstaller();
    void runDosFrequencyTool();
    void writeToTransmitter();
    void onPortChanged();
    /// Fills portCombo with the machine's serial ports.
    void refreshPortList();

    // Controls, named as the rest of the program knows them.
    QFrame* centralFrame_ = nullptr;
    QGroupBox* settingsBox_ = nullptr;
    QLabel* systemLabel_ = nullptr;
    QComboBox* systemSelector_ = nullptr;
    QLabel* frequencyLabel_ = nullptr;
    MaskedLineEdit* frequencyEdit_ = nullptr;
    QLabel* frequencyUnitLabel_ = nullptr;
    // The operator PIN (operatorPin) is kept by the session, never in a widget that an
    // accessibility client could read.
    ChannelChoicePanel* channelChoicePanel_ = nullptr;
    PortChoicePanel* portChoicePanel_ = nullptr;
    ChannelFrequenciesPanel* channelFrequenciesPanel_ = nullptr;
    QLabel* portLabel_ = nullptr;
    QComboBox* portCombo_ = nullptr;
    QPushButton* readButton_ = nullptr;
    QPushButton* writeButton_ = nullptr;
    PanelStatusBar* panelStatusBar_ = nullptr;
    QProgressBar* progressBar_ = nullptr;

    QMenu* fileMenu_ = nullptr;
    QAction* loadSettingsAction_ = nullptr;
    QAction* saveSettingsAction_ = nullptr;
    /// "Wybór systemu": one item per registered system.
    QMenu* systemMenu_ = nullptr;
    QMenu* frequencyMenu_ = nullptr;
    QAction* channelChoiceAction_ = nullptr;
    QAction* channelFrequenciesAction_ = nullptr;
    QAction* portChoiceAction_ = nullptr;
    QAction* aboutAction_ = nullptr;
    QMenu* extrasMenu_ = nullptr;
    QAction* dosInstallerAction_ = nullptr;
    QAction* dosFrequencyToolAction_ = nullptr;
    /// "Pomoc", at the right end of the menu bar, with "Język / Language".
    QMenu* helpMenu_ = nullptr;
    LanguageMenu* languageMenu_ = nullptr;

public:
    /// Every panel of settingsBox (the systems' and channelChoicePanel, 7, 8), by object name.
    QList<QGroupBox*> panels() const;
};

} // namespace nz330
