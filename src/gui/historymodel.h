#pragma once

#include "history/historyrecord.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QList>
#include <QSortFilterProxyModel>
#include <optional>

namespace nz330 {

/// The history records as a table, one row per record, oldest first.
class HistoryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Time, Procedure, System, Transmitter, Frequency, Port, Result, ColumnCount };
    /// The role of the value a column sorts by (the date as a date, not as text).
    static constexpr int SortRole = Qt::UserRole + 1;

    using QAbstractTableModel::QAbstractTableModel;

    void setRecords(QList<HistoryRecord> records);
    const HistoryRecord& record(int row) const { return records_[row]; }
    const QList<HistoryRecord>& records() const { return records_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QList<HistoryRecord> records_;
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
