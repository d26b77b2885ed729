#pragma once

#include "history/historyrecord.h"

#include <QString>

namespace nz330 {

/// What the installer adds to a programming protocol.
struct ProtocolNotes {
    /// "Obiekt": the site the transmitter was installed at.
    QString site;
    /// "Uwagi".
    QString remarks;
};

/// The one-page programming protocol of one write as rich text (HTML for QTextDocument):
/// the tool and its version, the date, the installer's notes, the values and frequencies
/// written, the outcome and what the transmitter echoed.
QString protocolHtml(const HistoryRecord& record, const ProtocolNotes& notes);

/// "nz330 4.1".
QString toolNameAndVersion();

} // namespace nz330
