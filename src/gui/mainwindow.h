#pragma once

#include "app/journalnote.h"
#include "channelpanels.h"
#include "dialogs.h"
#include "ui/usersurface.h"

#include <QMainWindow>
#include <QMargins>
#include <QPointer>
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
class Clock;
class InstallerRecords;
class MaskedLineEdit;
class PanelStatusBar;
class PortChoicePanel;
class PortDirectory;
class SerialPort;
class SystemPanel;
class Tool;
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

    /// userSettingsPath, or its place in dataDir.
    QString userSettingsFile() const;
};

/// The main window: the widgets bound to the Tool, the menus, the status bar, and the
/// UserSurface the procedures report to.
class MainWindow : public QMainWindow, public UserSurface {
    Q_OBJECT
public:
    explicit MainWindow(const MainWindowServices& services, QWidget* parent = nullptr);
    ~MainWindow() override;

    Tool& tool() { return *tool_; }
    /// The programming history, series numbering and the live port list ("Historia").
    InstallerRecords& records() { return *records_; }

    // UserSurface
    void showMessage(const QString& text) override;
    void showInformation(const QString& text) override;
    void showMessageWithDetail(const QString& text, const QString& detail) override;
    void setStatusText(StatusPanel panel, const QString& text) override;
    QString statusText(StatusPanel panel) const override;
    void setProgress(int position) override;
    int progress() const override { return progress_; }
    void setWindowCaption(const QString& caption) override;
    void setWindowEnabled(bool enabled) override;
    std::optional<QByteArray> askManufacturerCode(const QString& deviceVersion) override;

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
    /// Put before the caption while a close waits for the running procedure to end.
    static QString closesAfterProcedure() {
        return tr("Okno zamknie się po zakończeniu transmisji - ");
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
    /// Gives the window the size of its content, fixed; a shown window keeps its centre.
    void fitToContent();
    /// Moves the window so that its frame is centred on doubledCentre_.
    void placeAboutCentre();
    /// Centres the window again once the window manager's frame has become known or changed.
    void placeAgainIfFrameChanged();
    /// The window manager's frame round the window as the window system tells it now.
    QMargins frameMarginsNow() const;
    QSize frameSizeNow() const;
    /// The frame's top-left corner, from the window's place and frameMarginsNow().
    QPoint framePosition() const;
    /// Whether the window is where it last put itself (not moved by the installer).
    bool placedHere() const;
    static QPoint doubledCentreOf(const QRect& frame);
    /// Whether one of the systems' panels is shown.
    bool systemPanelShown() const;
    void showPortDevice();
    /// Applies config.dat; false when there is none (then nothing else happens at start).
    bool readStateFile();
    /// Writes config.dat from the port buttons and the channel frequencies.
    void writeStateFile();
    /// Closes the port and starts the commands through the command interpreter (Windows).
    void startExternal(const QString& commands);
    /// Runs a close that came during a procedure, once nothing holds the window any more.
    void closeWhenIdle();

    MainWindowServices services_;
    std::unique_ptr<Tool> tool_;
    /// Observes the tool: declared after it, so it goes first.
    std::unique_ptr<InstallerRecords> records_;
    /// The place the panels share, and the systems' panels built so far.
    QWidget* panelArea_ = nullptr;
    QGridLayout* panelStack_ = nullptr;
    std::vector<SystemPanel*> systemPanels_;
    /// The systems' menu items, in registry order.
    std::vector<QAction*> systemMenuItems_;
    int progress_ = 0;
    bool shown_ = false;
    /// A close came while a procedure ran; it runs when the procedure has ended.
    bool closePending_ = false;
    /// While showOnly exchanges the panels.
    bool choosingPanel_ = false;
    /// The centre of the window's frame, doubled: on the desktop's centre from the first show.
    std::optional<QPoint> doubledCentre_;
    /// The frame positions the window last asked for, newest last, and the frame it knew then.
    QList<QPoint> placedPositions_;
    QMargins placedMargins_;
    QPointer<QWidget> focusBeforeDisabling_;
    JournalNote journalNote_{services_.journal};

public:
    // Controls, named as the rest of the program knows them.
    QFrame* centralFrame = nullptr;
    QGroupBox* settingsBox = nullptr;
    QLabel* systemLabel = nullptr;
    QComboBox* systemSelector = nullptr;
    QLabel* frequencyLabel = nullptr;
    MaskedLineEdit* frequencyEdit = nullptr;
    QLabel* frequencyUnitLabel = nullptr;
    // The operator PIN (operatorPin) is kept by the session, never in a widget that an
    // accessibility client could read.
    ChannelChoicePanel* channelChoicePanel = nullptr;
    PortChoicePanel* portChoicePanel = nullptr;
    ChannelFrequenciesPanel* channelFrequenciesPanel = nullptr;
    QLabel* portLabel = nullptr;
    QComboBox* portCombo = nullptr;
    QPushButton* readButton = nullptr;
    QPushButton* writeButton = nullptr;
    PanelStatusBar* panelStatusBar = nullptr;
    QProgressBar* progressBar = nullptr;

    QMenu* fileMenu = nullptr;
    QAction* loadSettingsAction = nullptr;
    QAction* saveSettingsAction = nullptr;
    /// "Wybór systemu": one item per registered system.
    QMenu* systemMenu = nullptr;
    QMenu* frequencyMenu = nullptr;
    QAction* channelChoiceAction = nullptr;
    QAction* channelFrequenciesAction = nullptr;
    QAction* portChoiceAction = nullptr;
    QAction* aboutAction = nullptr;
    QMenu* extrasMenu = nullptr;
    QAction* dosInstallerAction = nullptr;
    QAction* dosFrequencyToolAction = nullptr;
    /// "Pomoc", at the right end of the menu bar, with "Język / Language".
    QMenu* helpMenu = nullptr;
    LanguageMenu* languageMenu = nullptr;

    /// Every panel of settingsBox (the systems' and channelChoicePanel, 7, 8), by object name.
    QList<QGroupBox*> panels() const;
};

} // namespace nz330
