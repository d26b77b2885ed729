#pragma once

#include "history/historyrecord.h"
#include "history/shownrecord.h"

#include <QList>
#include <QString>

namespace nz330 {

/// The records as CSV (RFC 4180: comma-separated, fields with a comma, a quote or a line break
/// quoted), a header line first, one line per record, "\n" line ends. A cell whose text comes
/// from the history file (and so perhaps from a hand edit) and begins like a spreadsheet
/// formula is written as text: a "'" leads it inside quotes.
QString historyCsv(const QList<HistoryRecord>& records);
/// The header line of historyCsv(), with its line end.
QString historyCsvHeader();
/// The line of one record in historyCsv(), with its line end. What the record keeps in Polish
/// (the system's name, the panel's lines) comes in the run's language, through shown: one
/// ShownRecordTexts serves every line of an export.
QString historyCsvLine(const HistoryRecord& record, ShownRecordTexts& shown);
QString historyCsvLine(const HistoryRecord& record);

} // namespace nz330
