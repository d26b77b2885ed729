#pragma once

#include "history/preferences.h"
#include "history/recorder.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QMenu;
class QMenuBar;
class QPushButton;
class QWidget;

namespace nz330 {

class HistoryWindow;
class PortListWatcher;
struct SystemEntry;
class PortNotice;
class Programmer;
class WindowSurface;
struct PortListChange;
struct MainWindowServices;

/// What of the main window the records work with.
struct RecordsWindow {
    QWidget& window;
    Programmer& programmer;
    WindowSurface& surface;
    QComboBox* portCombo;
    QPushButton* writeButton;
    /// The chosen port item, or the device behind it, has changed: the port is closed.
    std::function<void()> portChanged;
};

/// What the installer keeps beside the main window: the programming history and its window,
/// series numbering, and the port list that follows devices as they are plugged in. Its
/// items live in the menu "Historia"; the window's own controls and texts stay as they are.
class InstallerRecords : public QObject {
    Q_OBJECT
public:
    InstallerRecords(RecordsWindow window, const MainWindowServices& services);
    ~InstallerRecords() override;

    /// The menu "Historia" with its two items.
    void addMenu(QMenuBar* bar);

    HistoryRecorder& recorder() { return *recorder_; }
    /// The history window when it has been opened.
    HistoryWindow* historyWindow() const;
    /// "Historia programowania…": opens (or raises) the history window.
    void showHistory();

    /// Before a full write, ahead of everything it does: when the history holds a programmed
    /// write of the system and transmitter number about to be written, asks the installer
    /// whether to write that number again. False when the answer is no.
    bool confirmWrite();
    /// After the system's menu item has brought its panel up (and loaded its default file):
    /// with series numbering on, the number kept from the system's last programmed write
    /// replaces the one the panel holds, and StatusPanel::Activity says so.
    void restoreKeptNumber(const SystemEntry& system);

    /// The port list's watcher and the port messages it leaves on StatusPanel::Activity.
    PortListWatcher& portListWatcher() { return *watcher_; }
    PortNotice& portNotice() { return *portNotice_; }

    QMenu* historyMenu = nullptr;
    QAction* historyAction = nullptr;
    /// "Numeracja seryjna", checkable; remembered in the per-user settings.
    QAction* seriesNumberingAction = nullptr;

private:
    void seriesToggled(bool on);
    void seriesStepped(const SeriesStep& step);
    void portListChanged(const PortListChange& change);

    RecordsWindow window_;
    const MainWindowServices& services_;
    UserPreferences preferences_;
    std::unique_ptr<HistoryRecorder> recorder_;
    int refreshObserver_ = -1;
    PortListWatcher* watcher_ = nullptr;
    PortNotice* portNotice_ = nullptr;
    QPointer<HistoryWindow> history_;
};

/// For the documentation: a picture of the history window (the newest record chosen) and
/// the protocol of the newest record as PDF; an empty path saves nothing. Returns false on a
/// failure.
bool saveHistoryPictures(InstallerRecords& records, const QString& picture, const QString& pdf);

} // namespace nz330
