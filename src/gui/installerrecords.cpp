/*
 * Joins the programming history, series numbering and port-list watching to the main window. The
 * constructor builds a HistoryRecorder on the history file in dataDir and restores numbering from
 * the per-user preferences. It also registers a procedure observer that refreshes an open history
 * window, and creates the port watcher, whose changes reach portListChanged and are reported
 * through PortNotice. A series step stores the next transmitter number per system and reports it
 * on the status panel. When a step stops numbering, seriesStepped unchecks the menu item that
 * addMenu creates, so addMenu comes first.
 */
#include "installerrecords.h"

#include "app/portdiscovery.h"
#include "app/portwatch.h"
#include "app/programmer.h"
#include "history/repeatcheck.h"
#include "historywindow.h"
#include "mainwindow.h"
#include "panelstatusbar.h"
#include "portlistwatcher.h"
#include "portnotice.h"
#include "protocoldialog.h"
#include "windowplacement.h"
#include "windowsurface.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <algorithm>

namespace nz330 {

namespace {

/// The short form of a series-numbering notice, for StatusPanel::Activity.
QString seriesStatusText(const SeriesStep& step) {
    // An advanced step shows the number it moved to and a step at the end shows the number it
    // stopped at. Every other kind falls through to the text for a run without a number.
    switch (step.kind) {
    case SeriesStep::Kind::Advanced:
        return QCoreApplication::translate("nz330::InstallerRecords",
                                           "Następny numer nadajnika: %1")
            .arg(step.to);
    case SeriesStep::Kind::AtEnd:
        return QCoreApplication::translate("nz330::InstallerRecords", "Numeracja zatrzymana na %1")
            .arg(step.from);
    case SeriesStep::Kind::NotNumbered:
        break;
    }
    return QCoreApplication::translate("nz330::InstallerRecords",
                                       "Numeracja: brak numeru nadajnika");
}

} // namespace

InstallerRecords::InstallerRecords(RecordsWindow window, const MainWindowServices& services)
    : window_(std::move(window)), services_(services), preferences_(services.userSettingsFile()) {
    PortDirectory& ports = services_.ports;
    recorder_ = std::make_unique<HistoryRecorder>(
        window_.programmer,
        // Beside config.dat: the tool's directory the window was given.
        HistoryFile(services_.dataDir + QLatin1Char('/') + HistoryFile::kFileName),
        [&ports](int number) {
            // A port number becomes its COM name and device path. For example, 3 gives "COM3" with
            // whatever devicePath(3) returns.
            return PortDescription{QStringLiteral("COM%1").arg(number), ports.devicePath(number)};
        });
    recorder_->setSeriesNumbering(preferences_.seriesNumbering());
    recorder_->onSeriesStep = [this](const SeriesStep& step) { seriesStepped(step); };
    // The observer's id is kept so the destructor can remove it. history_ is a QPointer, so it is
    // null until the window is first opened.
    refreshObserver_ = window_.programmer.addProcedureObserver([this](const ProcedureReport&) {
        if (history_)
            history_->reload();
    });

    watcher_ = new PortListWatcher(
        window_.portCombo, ports,
        [this] { return window_.programmer.procedureRunning() || !window_.window.isEnabled(); },
        this);
    watcher_->onChange = [this](const PortListChange& change) { portListChanged(change); };
    portNotice_ = new PortNotice(window_.surface, window_.portCombo, window_.writeButton, this);
}

InstallerRecords::~InstallerRecords() {
    // Removing the observer keeps the programmer from calling a lambda that captures this object
    // after it is destroyed.
    window_.programmer.removeProcedureObserver(refreshObserver_);
}

void InstallerRecords::addMenu(QMenuBar* bar) {
    historyMenu = bar->addMenu(tr("&Historia"));
    historyMenu->setObjectName(QStringLiteral("historyMenu"));
    historyAction = historyMenu->addAction(tr("Historia programowania…"));
    historyAction->setObjectName(QStringLiteral("historyAction"));
    seriesNumberingAction = historyMenu->addAction(tr("Numeracja seryjna"));
    seriesNumberingAction->setObjectName(QStringLiteral("seriesNumberingAction"));
    seriesNumberingAction->setCheckable(true);
    // The checked state is set before toggled is connected, so setting it up does not run
    // seriesToggled.
    seriesNumberingAction->setChecked(recorder_->seriesNumbering());
    seriesNumberingAction->setToolTip(
        tr("Po poprawnym zapisie numer nadajnika przechodzi na następny"));
    connect(historyAction, &QAction::triggered, this, &InstallerRecords::showHistory);
    connect(seriesNumberingAction, &QAction::toggled, this, &InstallerRecords::seriesToggled);
}

HistoryWindow* InstallerRecords::historyWindow() const {
    return history_;
}

void InstallerRecords::showHistory() {
    if (!history_) {
        // On the first call the constructor's reload only sets the deferred flag, and show() below
        // runs the actual read. Later calls reload a window that may still be hidden, and that
        // reload is deferred the same way.
        history_ = new HistoryWindow(recorder_->file().path(), services_.files, &window_.window);
        // Beside the main window, not over it, and within the screen.
        openBeside(history_, &window_.window);
    } else
        history_->reload();
    history_->show();
    history_->raise();
    history_->activateWindow();
}

bool saveHistoryPictures(InstallerRecords& records, const QString& picture, const QString& pdf) {
    bool saved = true;
    if (!picture.isEmpty()) {
        records.showHistory();
        HistoryWindow* history = records.historyWindow();
        history->historyTable->selectRow(0);
        // Each result is combined with the earlier one, so a failed picture still lets the PDF be
        // attempted, and the function returns false if either failed.
        saved = history->grab().save(picture) && saved;
    }
    if (!pdf.isEmpty()) {
        // The newest programmed transmitter, else the newest record.
        const auto contents = records.recorder().file().load();
        // The search runs from the end of the file, which holds the newest records. With no
        // records at all, rbegin equals rend and saved becomes false.
        auto chosen =
            std::find_if(contents.records.rbegin(), contents.records.rend(),
                         [](const HistoryRecord& r) { return r.outcome == "programmed"; });
        if (chosen == contents.records.rend())
            chosen = contents.records.rbegin();
        saved = chosen != contents.records.rend() &&
                writeProtocolPdf(protocolHtml(*chosen, {}), pdf) && saved;
    }
    return saved;
}

void InstallerRecords::seriesToggled(bool on) {
    // Turned on, numbering starts a new series from the numbers the panels hold.
    if (on && !recorder_->seriesNumbering())
        preferences_.forgetNextTransmitterNumbers();
    recorder_->setSeriesNumbering(on);
    preferences_.setSeriesNumbering(on);
}

bool InstallerRecords::confirmWrite() {
    const std::optional<NumberToWrite> number = numberToWrite(window_.programmer);
    if (!number)
        return true;
    const std::optional<HistoryRecord> earlier = lastProgrammedWrite(recorder_->file(), *number);
    // The installer is asked only when an earlier programmed write of that number exists. With no
    // number to write, the write simply goes ahead.
    return !earlier || services_.prompts.question(repeatQuestion(*number, *earlier));
}

void InstallerRecords::restoreKeptNumber(const SystemEntry& system) {
    if (!recorder_->seriesNumbering())
        return;
    ParameterSet* set = window_.programmer.parameterSets.of(system);
    const QString kept = preferences_.nextTransmitterNumber(system.id);
    if (!set || kept.isEmpty() || !restoreTransmitterNumber(*set, kept))
        return;
    // A step advanced from the kept number to itself makes the status read "Następny numer
    // nadajnika: <kept>".
    SeriesStep restored;
    restored.kind = SeriesStep::Kind::Advanced;
    restored.from = kept;
    restored.to = kept;
    window_.surface.showShortened(StatusPanel::Activity, seriesStatusText(restored),
                                  restored.notice());
}

void InstallerRecords::seriesStepped(const SeriesStep& step) {
    // The number numbering moved to is the one the next run starts from; a series that
    // stopped leaves none.
    if (const auto& record = recorder_->lastRecord())
        preferences_.setNextTransmitterNumber(
            record->system, step.kind == SeriesStep::Kind::Advanced ? step.to : QString());
    // The whole notice does not fit StatusPanel::Activity beside the progress bar: the panel shows
    // the number first, its tooltip the whole notice.
    window_.surface.showShortened(StatusPanel::Activity, seriesStatusText(step), step.notice());
    if (step.kind == SeriesStep::Kind::Advanced)
        return;
    // Numbering has stopped: the menu says so, and the next run starts without it.
    seriesNumberingAction->setChecked(false);
    window_.surface.showInformation(step.notice());
}

void InstallerRecords::portListChanged(const PortListChange& change) {
    QStringList told;
    if (change.chosenGone) {
        // The device under the chosen item went away: its port is of no use until it is back.
        window_.portChanged();
        // This reads the combo box after portChanged, so the message names the item still shown.
        told << tr("Odłączono %1").arg(window_.portCombo->currentText());
    }
    for (const QString& name : change.disconnected)
        told << tr("Odłączono %1").arg(name);
    if (!change.choose.isEmpty()) {
        const int index = window_.portCombo->findText(change.choose, Qt::MatchExactly);
        if (window_.portCombo->currentText() == change.choose)
            window_.portChanged(); // the same item: its device is new all the same
        else
            window_.portCombo->setCurrentIndex(index);
        // mid(3) drops the "COM" prefix. For example, "COM7" gives port number 7.
        const QString device = services_.ports.devicePath(change.choose.mid(3).toInt());
        told << tr("Podłączono %1 (%2)").arg(change.choose, device);
    } else {
        // Only devices that are there: a mapped entry without its device is listed silently.
        QStringList added;
        for (const QString& name : change.appended)
            if (change.appeared.contains(name))
                added << name;
        if (!added.isEmpty())
            told << tr("Nowe porty: %1").arg(added.join(QStringLiteral(", ")));
    }
    if (!told.isEmpty())
        portNotice_->show(told.join(QStringLiteral("; ")));
}

} // namespace nz330
