#include "historymodel.h"

namespace nz330 {

void HistoryModel::setRecords(QList<HistoryRecord> records) {
    beginResetModel();
    records_ = std::move(records);
    endResetModel();
}

int HistoryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(records_.size());
}

int HistoryModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant HistoryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= records_.size())
        return {};
    const HistoryRecord& r = records_[index.row()];
    if (role == SortRole && index.column() == Time)
        return r.time;
    if (role != Qt::DisplayRole && role != SortRole)
        return {};
    switch (index.column()) {
    case Time:
        return r.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case Procedure:
        return procedureText(r.procedure);
    case System:
        return r.systemName;
    case Transmitter:
        return r.transmitter;
    case Frequency:
        return r.setFrequencyPacket ? QStringLiteral("(ustaw)") : r.frequency;
    case Port:
        return r.port;
    case Result:
        return outcomeText(r.outcome);
    default:
        return {};
    }
}

QVariant HistoryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const QStringList headers{"Data",          "Procedura", "System", "Numer nadajnika",
                                     "Częstotliwość", "Port",      "Wynik"};
    return headers.value(section);
}

HistoryFilter::HistoryFilter(QObject* parent) : QSortFilterProxyModel(parent) {
    setSortRole(HistoryModel::SortRole);
}

void HistoryFilter::setSystem(const QString& systemId) {
    system_ = systemId;
    refilter();
}

void HistoryFilter::setOutcome(const QString& outcomeKey) {
    outcome_ = outcomeKey;
    refilter();
}

void HistoryFilter::setTransmitter(const QString& text) {
    transmitter_ = text.trimmed();
    refilter();
}

void HistoryFilter::setDates(std::optional<QDate> from, std::optional<QDate> to) {
    from_ = from;
    to_ = to;
    refilter();
}

void HistoryFilter::refilter() {
    invalidateFilter();
}

bool HistoryFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    Q_UNUSED(sourceParent);
    const auto* model = static_cast<const HistoryModel*>(sourceModel());
    const HistoryRecord& r = model->record(sourceRow);
    const QDate date = r.time.date();
    return (system_.isEmpty() || r.system == system_) &&
           (outcome_.isEmpty() || r.outcome == outcome_) &&
           (transmitter_.isEmpty() || r.transmitter.contains(transmitter_)) &&
           (!from_ || date >= *from_) && (!to_ || date <= *to_);
}

} // namespace nz330
