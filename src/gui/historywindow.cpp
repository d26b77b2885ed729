/*
 * Shows the history file as a table the installer can filter, inspect, export and print from.
 * HistoryModel holds the rows read from the file. HistoryFilter is the proxy the table actually
 * views, so every path from a table row back to the data goes through mapToSource. reload reads
 * the file, or defers the read to the next showEvent while the window is hidden, then rebuilds the
 * system list and calls applyFilters. applyFilters pushes each filter control into the proxy,
 * updates the status line and refreshes the details. The details pane, the protocol and the CSV
 * export read whole records back from the file by source row, and show the stale-file notice when
 * a row can no longer be read.
 */
#include "historywindow.h"
#include "ui/usersurface.h"

#include "app/procedurereport.h"
#include "history/csv.h"
#include "history/packetlist.h"
#include "history/shownrecord.h"
#include "historymodel.h"
#include "protocoldialog.h"
#include "systems/registry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QTableView>
#include <QVBoxLayout>
#include <utility>

namespace nz330 {

namespace {

/// The whole record as the details pane shows it.
QString detailsText(const HistoryRecord& r) {
    // Each line is added only when its field holds something. The port line and the packets line
    // are always added, so a record without packets still ends with the bare label.
    QStringList lines;
    lines << QStringLiteral("%1 — %2 — %3")
                 .arg(r.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                      procedureText(r.procedure), outcomeText(r.outcome));
    // The device is left blank when it is the same as the port. For example, port "COM3" with
    // device "COM3" gives "Port: COM3 " followed by the transmitter version.
    const QString device = r.device == r.port ? QString() : r.device;
    lines << QCoreApplication::translate("nz330::HistoryWindow",
                                         "Port: %1 %2   Wersja nadajnika: %3")
                 .arg(r.port, device, r.deviceVersion);
    if (!r.reply.isEmpty())
        lines << QCoreApplication::translate("nz330::HistoryWindow", "Odpowiedź nadajnika: \"%1\"")
                     .arg(r.reply);
    if (!r.settingsFile.isEmpty())
        lines << QCoreApplication::translate("nz330::HistoryWindow", "Plik ustawień: %1")
                     .arg(r.settingsFile);
    if (!r.frequency.isEmpty())
        lines << QCoreApplication::translate("nz330::HistoryWindow", "Częstotliwość: %1 MHz")
                     .arg(r.frequency);
    if (r.setFrequencyPacket)
        lines << QCoreApplication::translate("nz330::HistoryWindow",
                                             "Wysłano pakiet ustawienia częstotliwości");
    if (!r.error.isEmpty())
        lines << QCoreApplication::translate("nz330::HistoryWindow", "Błąd: %1").arg(r.error);
    // Packets keep the record's order as "name: result" pairs joined by ", ".
    QStringList packets;
    for (const HistoryRecord::Packet& p : r.packets)
        packets << shownPacketName(p.name) + QStringLiteral(": ") + packetResultText(p.result);
    lines << QCoreApplication::translate("nz330::HistoryWindow", "Pakiety: %1")
                 .arg(packets.join(QStringLiteral(", ")));
    // The empty string becomes a blank line, which sets the system's parameters apart under a
    // heading of the system name followed by a colon.
    if (!r.parameters.isEmpty()) {
        ShownRecordTexts shown;
        lines << QString() << shown.systemName(r) + QLatin1Char(':') << shown.parameters(r);
    }
    return lines.join(QLatin1Char('\n'));
}

/// The file changed under the rows shown (records are only ever appended, so by a hand edit).
QString staleRecordText() {
    // Used wherever a row in the table can no longer be read back from the file: the details pane,
    // the protocol and the export status.
    return QCoreApplication::translate(
        "nz330::HistoryWindow", "Plik historii zmienił się od odczytu: naciśnij „Odśwież” !!!");
}

} // namespace

HistoryWindow::HistoryWindow(QString historyPath, FileDialogs& files, QWidget* parent)
    : QWidget(parent, Qt::Window), path_(std::move(historyPath)), files_(files),
      model_(new HistoryModel(this)), filter_(new HistoryFilter(this)) {
    setObjectName(QStringLiteral("HistoryWindow"));
    setWindowTitle(tr("Historia programowania"));
    // The proxy gets its source before the table is given the proxy, so the table's first view
    // already comes through the filter.
    filter_->setSourceModel(model_);

    historyTable = new QTableView(this);
    historyTable->setObjectName(QStringLiteral("historyTable"));
    historyTable->setModel(filter_);
    historyTable->setSortingEnabled(true);
    // Descending by time, the newest record is proxy row 0. saveHistoryPictures relies on this
    // when it selects row 0.
    historyTable->sortByColumn(HistoryModel::Time, Qt::DescendingOrder);
    historyTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    historyTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
    historyTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    historyTable->verticalHeader()->hide();
    historyTable->horizontalHeader()->setStretchLastSection(true);

    recordDetails = new QPlainTextEdit(this);
    recordDetails->setObjectName(QStringLiteral("recordDetails"));
    recordDetails->setReadOnly(true);
    // Nine text lines plus 12 pixels for the frame. With a line spacing of 15 px that is 147 px,
    // whatever the window's height.
    recordDetails->setFixedHeight(recordDetails->fontMetrics().lineSpacing() * 9 + 12);

    exportButton = new QPushButton(tr("Eksportuj do CSV…"), this);
    exportButton->setObjectName(QStringLiteral("exportCsv"));
    exportButton->setToolTip(tr("Zaznaczone wpisy; bez zaznaczenia wszystkie widoczne"));
    protocolButton = new QPushButton(tr("Drukuj protokół"), this);
    protocolButton->setObjectName(QStringLiteral("printProtocol"));
    reloadButton = new QPushButton(tr("Odśwież"), this);
    reloadButton->setObjectName(QStringLiteral("reloadHistory"));
    historyStatus = new QLabel(this);
    historyStatus->setObjectName(QStringLiteral("historyStatus"));
    historyStatus->setWordWrap(true);
    connect(exportButton, &QPushButton::clicked, this, &HistoryWindow::exportCsv);
    connect(protocolButton, &QPushButton::clicked, this, &HistoryWindow::showProtocol);
    connect(reloadButton, &QPushButton::clicked, this, &HistoryWindow::reload);
    // The details follow the current row rather than the selection, so extending a selection with
    // Shift or Ctrl still shows the row that has the focus.
    connect(historyTable->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &HistoryWindow::showDetails);
    connect(historyTable, &QTableView::doubleClicked, this, &HistoryWindow::showProtocol);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(historyStatus, 1);
    buttons->addWidget(reloadButton);
    buttons->addWidget(exportButton);
    buttons->addWidget(protocolButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildFilters());
    layout->addWidget(historyTable, 1);
    layout->addWidget(recordDetails);
    layout->addLayout(buttons);
    resize(860, 560);
    // While the window is still hidden this only sets reloadWhenShown_, so the file is first read
    // when the window is first shown.
    reload();
}

HistoryWindow::~HistoryWindow() = default;

QWidget* HistoryWindow::buildFilters() {
    auto* box = new QWidget(this);
    filterSystem = new QComboBox(box);
    filterSystem->setObjectName(QStringLiteral("filterSystem"));
    // The model has not been loaded yet at this point, so the list holds only the registry's
    // systems until reload refills it.
    fillSystemFilter();
    filterDates = new QCheckBox(tr("Daty od:"), box);
    filterDates->setObjectName(QStringLiteral("filterDates"));
    // Both date edits start at today and stay disabled until "Daty od:" is checked.
    const auto dateEdit = [box](const QString& name) {
        auto* edit = new QDateEdit(QDate::currentDate(), box);
        edit->setObjectName(name);
        edit->setCalendarPopup(true);
        edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        edit->setEnabled(false);
        return edit;
    };
    filterFrom = dateEdit(QStringLiteral("filterFrom"));
    filterTo = dateEdit(QStringLiteral("filterTo"));
    filterTransmitter = new QLineEdit(box);
    filterTransmitter->setObjectName(QStringLiteral("filterTransmitter"));
    filterTransmitter->setPlaceholderText(tr("wszystkie"));
    filterOutcome = new QComboBox(box);
    filterOutcome->setObjectName(QStringLiteral("filterOutcome"));
    // The "all" item carries an empty key, and applyFilters passes that empty key to the proxy.
    // The system combo box uses the same convention.
    filterOutcome->addItem(tr("Wszystkie wyniki"), QString());
    for (const QString& key : outcomeKeys())
        filterOutcome->addItem(outcomeText(key), key);

    connect(filterSystem, &QComboBox::currentIndexChanged, this, &HistoryWindow::applyFilters);
    connect(filterOutcome, &QComboBox::currentIndexChanged, this, &HistoryWindow::applyFilters);
    connect(filterTransmitter, &QLineEdit::textChanged, this, &HistoryWindow::applyFilters);
    connect(filterFrom, &QDateEdit::dateChanged, this, &HistoryWindow::applyFilters);
    connect(filterTo, &QDateEdit::dateChanged, this, &HistoryWindow::applyFilters);
    // Toggling the dates enables or disables both edits, then filters again so that the dates take
    // effect or are dropped.
    connect(filterDates, &QCheckBox::toggled, this, [this](bool on) {
        filterFrom->setEnabled(on);
        filterTo->setEnabled(on);
        applyFilters();
    });

    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new QLabel(tr("System:"), box), 0, 0);
    grid->addWidget(filterSystem, 0, 1);
    grid->addWidget(filterDates, 0, 2);
    grid->addWidget(filterFrom, 0, 3);
    grid->addWidget(new QLabel(tr("do:"), box), 0, 4);
    grid->addWidget(filterTo, 0, 5);
    grid->addWidget(new QLabel(tr("Numer nadajnika:"), box), 1, 0);
    grid->addWidget(filterTransmitter, 1, 1);
    grid->addWidget(new QLabel(tr("Wynik:"), box), 1, 2);
    grid->addWidget(filterOutcome, 1, 3, 1, 3);
    // Stretching the empty seventh column keeps the filter controls packed to the left.
    grid->setColumnStretch(6, 1);
    return box;
}

void HistoryWindow::fillSystemFilter() {
    // The choice is remembered by its system id rather than its index, because the rebuild below
    // can shift the items.
    const QString current = filterSystem->currentData().toString();
    // Blocking signals keeps clear() and each addItem from calling applyFilters against a
    // half-built list. Both callers take care of filtering themselves.
    const QSignalBlocker blocker(filterSystem);
    filterSystem->clear();
    filterSystem->addItem(tr("Wszystkie systemy"), QString());
    for (const SystemEntry& system : systemRegistry())
        filterSystem->addItem(shownText(system.name()), system.id);
    // A system the records name that this build does not know.
    for (const auto& [system, systemName] : model_->systems())
        if (!system.isEmpty() && filterSystem->findData(system) < 0)
            filterSystem->addItem(systemName, system);
    // When the earlier system is gone, findData returns -1 and qMax turns that into 0, the "all
    // systems" item.
    filterSystem->setCurrentIndex(qMax(0, filterSystem->findData(current)));
}

void HistoryWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // std::exchange reads and clears the flag in one step, so a deferred reload runs only once for
    // however many reload calls were made while the window was hidden.
    if (std::exchange(reloadWhenShown_, false))
        reload();
}

void HistoryWindow::reload() {
    if (!isVisible()) {
        reloadWhenShown_ = true;
        return;
    }
    // The load's warnings are kept, and applyFilters appends them to every status text until the
    // next load.
    warnings_ = model_->load(HistoryFile(path_));
    // The system list is refilled after loading because the new records may name systems the list
    // did not have.
    fillSystemFilter();
    applyFilters();
    historyTable->resizeColumnsToContents();
}

void HistoryWindow::applyFilters() {
    filter_->setSystem(filterSystem->currentData().toString());
    filter_->setOutcome(filterOutcome->currentData().toString());
    filter_->setTransmitter(filterTransmitter->text());
    // The two dates are set together or cleared together, never one without the other.
    if (filterDates->isChecked())
        filter_->setDates(filterFrom->date(), filterTo->date());
    else
        filter_->setDates(std::nullopt, std::nullopt);
    // For example, "Wpisów: 12 z 40" means 12 rows pass the filters out of the 40 loaded.
    QString text = tr("Wpisów: %1 z %2").arg(filter_->rowCount()).arg(model_->rowCount());
    for (const QString& warning : std::as_const(warnings_))
        text += QLatin1Char('\n') + warning;
    historyStatus->setText(text);
    // Filtering may remove or replace the current row, so the details are refreshed afterwards.
    showDetails();
}

void HistoryWindow::showDetails() {
    const QModelIndex current = historyTable->currentIndex();
    const std::optional<HistoryRecord> record = currentRecord();
    // There are three cases. With no current row the pane is empty. When the row is read back, its
    // full text is shown. When a current row cannot be read from the file, the stale notice is
    // shown.
    recordDetails->setPlainText(!current.isValid() ? QString()
                                : record           ? detailsText(*record)
                                                   : staleRecordText());
    // The button follows whether a row is current, not whether it can be read. showProtocol
    // reports a row it cannot read.
    protocolButton->setEnabled(current.isValid());
}

QList<int> HistoryWindow::selectedRows() const {
    QList<int> rows;
    const QModelIndexList selected = historyTable->selectionModel()->selectedRows();
    // Walking the proxy rows in order makes the result follow the sorted, filtered order shown.
    // The selection model reports rows by their column-0 indexes, which is why they are compared
    // with index(row, 0).
    for (int row = 0; row < filter_->rowCount(); ++row) {
        const QModelIndex index = filter_->index(row, 0);
        // With nothing selected, every row that passes the filters is exported.
        if (selected.isEmpty() || selected.contains(index))
            rows << filter_->mapToSource(index).row();
    }
    return rows;
}

void HistoryWindow::exportCsv() {
    // The rows are taken before the dialog opens, so the export uses the selection the installer
    // saw when pressing the button.
    const QList<int> rows = selectedRows();
    const auto chosen = files_.getSaveFileName(
        FileDialogRequest{QFileInfo(path_).absolutePath(), QStringLiteral("historia.csv"),
                          QStringLiteral("CSV (*.csv)"), QStringLiteral("csv")});
    if (!chosen)
        return;
    // Record by record from the history file: an export of any length takes little memory.
    QSaveFile file(*chosen);
    bool written = file.open(QIODevice::WriteOnly);
    // Once a write fails or comes up short, written stays false and every later write is skipped.
    const auto put = [&file, &written](const QByteArray& bytes) {
        written = written && file.write(bytes) == bytes.size();
    };
    // A byte order mark: spreadsheets then read the Polish letters as UTF-8.
    put("\xEF\xBB\xBF" + historyCsvHeader().toUtf8());
    qsizetype exported = 0;
    ShownRecordTexts shown;
    model_->readRecords(HistoryFile(path_), rows, [&](const HistoryRecord& record) {
        put(historyCsvLine(record, shown).toUtf8());
        ++exported;
    });
    // QSaveFile writes to a temporary file and replaces the chosen file only on commit. A failed
    // export therefore leaves any file already at that path as it was.
    const bool saved = written && file.commit();
    QString text = saved ? tr("Wyeksportowano wpisów: %1 do %2")
                               .arg(exported)
                               .arg(QDir::toNativeSeparators(*chosen))
                         : tr("Nie zapisano pliku %1: %2 !!!")
                               .arg(QDir::toNativeSeparators(*chosen), file.errorString());
    // readRecords called back fewer times than there were rows, so some rows no longer match the
    // file. For example, with 10 rows chosen and 8 read, the status says 8 and adds the stale
    // notice.
    if (saved && exported < rows.size())
        text += QLatin1Char('\n') + staleRecordText();
    historyStatus->setText(text);
}

std::optional<HistoryRecord> HistoryWindow::currentRecord() const {
    const QModelIndex current = historyTable->currentIndex();
    if (!current.isValid())
        return std::nullopt;
    // The record is read from the file by its source row. It is none when fullRecord cannot find
    // that row.
    return model_->fullRecord(HistoryFile(path_), filter_->mapToSource(current).row());
}

void HistoryWindow::showProtocol() {
    const std::optional<HistoryRecord> record = currentRecord();
    if (!record) {
        // With no current row the button does nothing. With an unreadable row the status line says
        // why.
        if (historyTable->currentIndex().isValid())
            historyStatus->setText(staleRecordText());
        return;
    }
    auto* dialog = new ProtocolDialog(*record, files_, QFileInfo(path_).absolutePath(), this);
    // Each call creates a new dialog that deletes itself on close. open() shows it modal to this
    // window.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

} // namespace nz330
