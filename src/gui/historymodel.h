#pragma once

#include "history/historyfile.h"
#include "history/historyrecord.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QHash>
#include <QList>
#include <QSortFilterProxyModel>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace nz330 {

/// The history records as a table, one row per record, oldest first. A row keeps only what the
/// table shows and filters by, and where its record is in the file: the rest (parameters,
/// packets, device, settings file) is read again when a record is shown or exported, so a long
/// history takes little memory.
class HistoryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Time, Procedure, System, Transmitter, Frequency, Port, Result, ColumnCount };
    /// The role of the value a column sorts by (the date as a date, not as text).
    static constexpr int SortRole = Qt::UserRole + 1;

    using QAbstractTableModel::QAbstractTableModel;

    /// Reads the records of file in place of those shown; the warnings of the read.
    QStringList load(const HistoryFile& file);

    /// What a row holds of its record.
    struct Row {
        QDateTime time;
        /// Where the record's line begins in the file.
        qint64 offset = 0;
        QString procedure;
        QString system;
        QString systemName;
        QString transmitter;
        QString frequency;
        QString port;
        QString outcome;
        bool setFrequencyPacket = false;
    };
    Row row(int row) const;
    /// The whole record of a row, read again from file; nothing when the file no longer holds
    /// it where it was (it has been edited since it was read).
    std::optional<HistoryRecord> fullRecord(const HistoryFile& file, int row) const;
    /// The whole records of rows, in that order, read again from file; records that the file
    /// no longer holds are left out.
    void readRecords(const HistoryFile& file, const QList<int>& rows,
                     const std::function<void(const HistoryRecord&)>& take) const;
    /// The systems the records name (registry key, name as recorded), each once.
    QList<std::pair<QString, QString>> systems() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    /// A row as held: the texts, which repeat from record to record, kept once each.
    struct StoredRow {
        QDateTime time;
        qint64 offset = 0;
        quint32 procedure = 0, system = 0, systemName = 0, transmitter = 0, frequency = 0, port = 0,
                outcome = 0;
        bool setFrequencyPacket = false;
    };
    quint32 intern(const QString& text);
    const QString& text(quint32 index) const { return texts_[index]; }
    bool matches(const StoredRow& row, const HistoryRecord& record) const;

    std::vector<StoredRow> rows_;
    QStringList texts_;
    QHash<QString, quint32> textIndex_;
};

/// The rows the filters let through: system, dates (both ends included), transmitter number
/// (a part of it), outcome.
class HistoryFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit HistoryFilter(QObject* parent = nullptr);

    /// Empty: every system or outcome.
    void setSystem(const QString& systemId);
    void setOutcome(const QString& outcomeKey);
    void setTransmitter(const QString& text);
    /// Nothing: any date.
    void setDates(std::optional<QDate> from, std::optional<QDate> to);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    void refilter();

    QString system_;
    QString outcome_;
    QString transmitter_;
    std::optional<QDate> from_;
    std::optional<QDate> to_;
};

} // namespace nz330
