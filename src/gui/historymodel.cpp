/*
 * Turns a history file into a compact table model and a filter proxy over it. load reads every
 * record, keeping per row only its time, file offset, packet flag and indexes into one shared list
 * of deduplicated, cut texts. Display, sorting and filtering read those texts back through text().
 * Full records are read again from the kept offsets and accepted only while their time, outcome
 * and transmitter still agree with the row. HistoryFilter holds four criteria and reruns its test
 * on every row whenever a setter changes one.
 */
#include "historymodel.h"
#include "ui/usersurface.h"

#include <QSet>
#include <iterator>

namespace nz330 {

namespace {

/// The table shows no more of a text than this; the details pane shows it whole.
constexpr qsizetype kMaxShownText = 256;

} // namespace

quint32 HistoryModel::intern(const QString& text) {
    // Cutting before the lookup means two texts that differ only after 256 characters share one
    // index.
    const QString shown = text.left(kMaxShownText);
    const auto found = textIndex_.constFind(shown);
    if (found != textIndex_.constEnd())
        return *found;
    // The index is the list's size before the append, so indexes run 0, 1, 2… in order of first
    // appearance.
    const auto index = quint32(texts_.size());
    texts_ << shown;
    textIndex_.insert(shown, index);
    return index;
}

QStringList HistoryModel::load(const HistoryFile& file) {
    // The texts are cleared with the rows, so indexes from an earlier load never survive into this
    // one.
    beginResetModel();
    rows_.clear();
    texts_.clear();
    textIndex_.clear();
    const HistoryFile::ReadOutcome outcome = file.read([this](HistoryRecord&& r, qint64 offset) {
        rows_.push_back(StoredRow{r.time, offset, intern(r.procedure), intern(r.system),
                                  intern(r.systemName), intern(r.transmitter), intern(r.frequency),
                                  intern(r.port), intern(r.outcome), r.setFrequencyPacket});
    });
    // Gives back the spare capacity push_back left while the vector grew.
    rows_.shrink_to_fit();
    endResetModel();
    return outcome.warnings;
}

HistoryModel::Row HistoryModel::row(int row) const {
    const StoredRow& r = rows_[size_t(row)];
    return Row{r.time,
               r.offset,
               text(r.procedure),
               text(r.system),
               text(r.systemName),
               text(r.transmitter),
               text(r.frequency),
               text(r.port),
               text(r.outcome),
               r.setFrequencyPacket};
}

bool HistoryModel::matches(const StoredRow& row, const HistoryRecord& record) const {
    // The file's texts are cut as intern cut them, or a long outcome or transmitter would never
    // match.
    return record.time == row.time && record.outcome.left(kMaxShownText) == text(row.outcome) &&
           record.transmitter.left(kMaxShownText) == text(row.transmitter);
}

std::optional<HistoryRecord> HistoryModel::fullRecord(const HistoryFile& file, int row) const {
    std::optional<HistoryRecord> found;
    // found stays empty when readAt leaves the offset out or matches rejects the record.
    readRecords(file, {row}, [&found](const HistoryRecord& record) { found = record; });
    return found;
}

void HistoryModel::readRecords(const HistoryFile& file, const QList<int>& rows,
                               const std::function<void(const HistoryRecord&)>& take) const {
    QList<qint64> offsets;
    offsets.reserve(rows.size());
    for (const int row : rows)
        offsets << rows_[size_t(row)].offset;
    // The cursor only moves forward: with rows {5, 2} at offsets {500, 200} and only 200 read
    // back, it skips 500 and matches row 2.
    qsizetype next = 0;
    file.readAt(offsets, [&](HistoryRecord&& record, qint64 offset) {
        // readAt leaves out what it no longer finds: find the row this record was read for.
        while (next < rows.size() && offsets[next] != offset)
            ++next;
        // An offset found in no remaining row yields nothing.
        if (next == rows.size())
            return;
        if (matches(rows_[size_t(rows[next++])], record))
            take(record);
    });
}

QList<std::pair<QString, QString>> HistoryModel::systems() const {
    QList<std::pair<QString, QString>> list;
    // Equal indexes mean equal texts, so indexes alone tell systems apart; each system keeps the
    // name of its first record.
    QSet<quint32> seen;
    for (const StoredRow& r : rows_)
        if (!seen.contains(r.system)) {
            seen.insert(r.system);
            list.append({text(r.system), shownText(text(r.systemName))});
        }
    return list;
}

int HistoryModel::rowCount(const QModelIndex& parent) const {
    // A flat table: no index has children.
    return parent.isValid() ? 0 : int(rows_.size());
}

int HistoryModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant HistoryModel::data(const QModelIndex& index, int role) const {
    // Also guards an index that outlived a load which shortened the table.
    if (!index.isValid() || size_t(index.row()) >= rows_.size())
        return {};
    const StoredRow& r = rows_[size_t(index.row())];
    // Only the time column sorts by a value of its own; every other column sorts by its displayed
    // text.
    if (role == SortRole && index.column() == Time)
        return r.time;
    if (role != Qt::DisplayRole && role != SortRole)
        return {};
    switch (index.column()) {
    case Time:
        return r.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case Procedure:
        return procedureText(text(r.procedure));
    case System:
        // Kept in Polish, shown in the run's language.
        return shownText(text(r.systemName));
    case Transmitter:
        return text(r.transmitter);
    case Frequency:
        return r.setFrequencyPacket ? tr("(ustaw)") : text(r.frequency);
    case Port:
        return text(r.port);
    case Result:
        return outcomeText(text(r.outcome));
    default:
        return {};
    }
}

QVariant HistoryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // The order follows Column from Time to Result; QT_TRANSLATE_NOOP only marks the texts, and tr
    // translates them on each call.
    static const char* const headers[] = {
        QT_TRANSLATE_NOOP("nz330::HistoryModel", "Data"),
        QT_TRANSLATE_NOOP("nz330::HistoryModel", "Procedura"),
        QT_TRANSLATE_NOOP("nz330::HistoryModel", "System"),
        QT_TRANSLATE_NOOP("nz330::HistoryModel", "Numer nadajnika"),
        QT_TRANSLATE_NOOP("nz330::HistoryModel", "Częstotliwość"),
        QT_TRANSLATE_NOOP("nz330::HistoryModel", "Port"),
        QT_TRANSLATE_NOOP("nz330::HistoryModel", "Wynik")};
    if (section < 0 || section >= int(std::size(headers)))
        return {};
    return tr(headers[section]);
}

HistoryFilter::HistoryFilter(QObject* parent) : QSortFilterProxyModel(parent) {
    // Without this the proxy would sort the time column by its formatted text.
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
    // Spaces typed around the number would otherwise keep every row out.
    transmitter_ = text.trimmed();
    refilter();
}

void HistoryFilter::setDates(std::optional<QDate> from, std::optional<QDate> to) {
    from_ = from;
    to_ = to;
    refilter();
}

void HistoryFilter::refilter() {
    // Runs filterAcceptsRow again over every source row.
    invalidateFilter();
}

bool HistoryFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    Q_UNUSED(sourceParent);
    const auto* model = static_cast<const HistoryModel*>(sourceModel());
    const HistoryModel::Row r = model->row(sourceRow);
    const QDate date = r.time.date();
    // An empty or unset criterion lets every row through; the transmitter matches as a substring,
    // so "12" accepts "0123".
    return (system_.isEmpty() || r.system == system_) &&
           (outcome_.isEmpty() || r.outcome == outcome_) &&
           (transmitter_.isEmpty() || r.transmitter.contains(transmitter_)) &&
           (!from_ || date >= *from_) && (!to_ || date <= *to_);
}

} // namespace nz330
