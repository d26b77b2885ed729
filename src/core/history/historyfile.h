#pragma once

#include "history/historyrecord.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace nz330 {

/// The programming history: a text file of JSON Lines, one record per line, only ever
/// appended to. A line that does not read (a write torn by a crash or a full disk) is skipped
/// with a warning; the other records stay readable.
class HistoryFile {
public:
    /// "nz330-history.jsonl".
    static const QString kFileName;

    explicit HistoryFile(QString path) : path_(std::move(path)) {}
    QString path() const { return path_; }

    /// Appends the record as one line, in one write; false, with errorString(), when it could
    /// not be written. A torn last line is closed first so that the new record stands alone.
    bool append(const HistoryRecord& record);
    QString errorString() const { return error_; }

    struct Contents {
        QList<HistoryRecord> records;
        /// One text per line skipped, and why the file could not be read.
        QStringList warnings;
    };
    /// Every record that reads, oldest first. A missing file has none and no warning.
    Contents load() const;

private:
    QString path_;
    QString error_;
};

} // namespace nz330
