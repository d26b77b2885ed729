#pragma once

#include "history/historyrecord.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace nz330 {

/// The programming history: a text file of JSON Lines, one record per line, only ever
/// appended to. A line that does not read (a write torn by a crash or a full disk) is skipped
/// with a warning; the other records stay readable.
class HistoryFile {
public:
    /// "nz330-history.jsonl".
    static const QString kFileName;
    /// A line longer than this is no record the tool wrote: it is skipped without being held.
    static constexpr qint64 kMaxLineLength = 1 << 20;
    /// Skipped lines named one by one; the rest are only counted.
    static constexpr int kMaxLineWarnings = 20;

    explicit HistoryFile(QString path) : path_(std::move(path)) {}
    QString path() const { return path_; }

    /// Appends the record as one line, in one write; false, with errorString(), when it could
    /// not be written. A torn last line is closed first so that the new record stands alone.
    /// Anything but a regular file (a FIFO, a device, a directory) is refused unopened.
    bool append(const HistoryRecord& record);
    /// Why append() could not keep a record here, in the system's words: the path names
    /// something other than a regular file, or a file or folder this user cannot write. Empty
    /// when it could; asked before a write, so that a write is never made whose record would
    /// be lost.
    QString whyNotAppendable() const;
    QString errorString() const { return error_; }

    /// Takes each record that reads, with the offset in the file where its line begins.
    using RecordSink = std::function<void(HistoryRecord&& record, qint64 offset)>;
    /// Looks at a line's bytes before it is parsed: false passes the line by unparsed and
    /// unnamed, as a line that cannot hold what is looked for.
    using LineFilter = std::function<bool(QByteArrayView line)>;

    struct ReadOutcome {
        /// Why the file could not be read at all (it is not a regular file, say); empty when
        /// it was read or does not exist.
        QString error;
        /// The error's text for the installer and one text per line skipped.
        QStringList warnings;
    };
    /// Reads the records one line at a time, oldest first, and hands each to sink: however
    /// long the history, only one line is held. A missing file has none and no warning;
    /// anything but a regular file (a FIFO, a device, a directory) is refused without waiting
    /// on it. With wanted, only the lines it lets through are parsed (and named when damaged).
    ReadOutcome read(const RecordSink& sink, const LineFilter& wanted = {}) const;
    /// The records whose lines begin at offsets (as read() gave them), read again in that
    /// order; an offset where no record begins any more is left out.
    ReadOutcome readAt(const QList<qint64>& offsets, const RecordSink& sink) const;
    /// The record whose line begins at offset; nothing when none does.
    std::optional<HistoryRecord> recordAt(qint64 offset) const;

    struct Contents {
        QList<HistoryRecord> records;
        /// One text per line skipped, and why the file could not be read.
        QStringList warnings;
    };
    /// Every record that reads, oldest first, all held at once: for a history known to be
    /// short. read() is the way through a history of any length.
    Contents load() const;

private:
    QString path_;
    QString error_;
};

} // namespace nz330
