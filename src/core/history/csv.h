#pragma once

#include "history/historyrecord.h"

#include <QList>
#include <QString>

namespace nz330 {

/// The records as CSV (RFC 4180: comma-separated, fields with a comma, a quote or a line break
/// quoted), a header line first, one line per record, "\n" line ends.
QString historyCsv(const QList<HistoryRecord>& records);

} // namespace nz330
