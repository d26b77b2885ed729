#pragma once

#include "dialogs.h"
#include "history/historyfile.h"

#include <QWidget>
#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;

namespace nz330 {

class HistoryFilter;
class HistoryModel;
class ProtocolDialog;

/// "Historia programowania": the records of the history file in a sortable table, filtered by
/// system, dates, transmitter number and outcome; the selected records exported to CSV; the
/// programming protocol of the current record.
class HistoryWindow : public QWidget {
    Q_OBJECT
public:
    HistoryWindow(QString historyPath, FileDialogs& files, QWidget* parent = nullptr);
    ~HistoryWindow() override;

    /// Reads the file again; the filters stay. While the window is hidden, when it is next
    /// shown: a long history takes seconds to read.
    void reload();
    /// "Eksportuj do CSV": the selected rows (every row shown when none is selected).
    void exportCsv();
    /// "Drukuj protokół": the protocol dialog of the current row.
    void showProtocol();

    HistoryModel* model() const { return model_; }
    HistoryFilter* filter() const { return filter_; }

    QComboBox* filterSystem = nullptr;
    QCheckBox* filterDates = nullptr;
    QDateEdit* filterFrom = nullptr;
    QDateEdit* filterTo = nullptr;
    QLineEdit* filterTransmitter = nullptr;
    QComboBox* filterOutcome = nullptr;
    QTableView* historyTable = nullptr;
    QPlainTextEdit* recordDetails = nullptr;
    QPushButton* exportButton = nullptr;
    QPushButton* protocolButton = nullptr;
    QPushButton* reloadButton = nullptr;
    QLabel* historyStatus = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildFilters();
    void applyFilters();
    void showDetails();
    /// The whole record of the current row, read from the file; nothing when there is none.
    std::optional<HistoryRecord> currentRecord() const;
    /// The source rows of the selection, in the order shown.
    QList<int> selectedRows() const;
    void fillSystemFilter();

    QString path_;
    FileDialogs& files_;
    HistoryModel* model_;
    HistoryFilter* filter_;
    QStringList warnings_;
    bool reloadWhenShown_ = false;
};

} // namespace nz330
