#include "history/historyfile.h"

#include "records/record.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QStandardPaths>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <io.h>
#include <windows.h>
#elif defined(Q_OS_UNIX)
#include <unistd.h>
#endif

namespace nz330 {

namespace {

QString unreadable(const QString& path, const QString& reason) {
    return QCoreApplication::translate("nz330::history", "Nie można odczytać pliku historii %1: %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

QString damagedLine(qint64 number) {
    return QCoreApplication::translate("nz330::history",
                                       "Wiersz %1 pliku historii jest uszkodzony (przerwany "
                                       "zapis) i został pominięty.")
        .arg(number);
}

/// The history's lines one at a time, each at most HistoryFile::kMaxLineLength long.
class LineReader {
public:
    explicit LineReader(QFile& file)
        : file_(file), buffer_(HistoryFile::kMaxLineLength + 2, Qt::Uninitialized) {}

    /// The next line, with its line end, and where it begins; false at the end of the file.
    /// A longer line is read past and comes back empty with tooLong set.
    bool next(QByteArrayView& line, qint64& offset, bool& tooLong) {
        if (file_.atEnd())
            return false;
        offset = file_.pos();
        tooLong = false;
        qint64 n = file_.readLine(buffer_.data(), buffer_.size());
        if (n <= 0)
            return false;
        if (buffer_[n - 1] != '\n' && n == buffer_.size() - 1) {
            tooLong = true;
            while (n > 0 && buffer_[n - 1] != '\n' && !file_.atEnd())
                n = file_.readLine(buffer_.data(), buffer_.size());
            line = {};
            return true;
        }
        line = QByteArrayView(buffer_.constData(), n);
        return true;
    }

    bool seek(qint64 offset) { return file_.seek(offset); }

private:
    QFile& file_;
    QByteArray buffer_;
};

QString wrongTypeLine(qint64 number, const QString& key) {
    return QCoreApplication::translate("nz330::history",
                                       "Wiersz %1 pliku historii jest uszkodzony (klucz \"%2\" ma "
                                       "niewłaściwy typ) i został pominięty.")
        .arg(number)
        .arg(key);
}

/// The record of a line; nothing for a line that is no record, with wrongKey naming the key
/// of a wrong type when that was why.
std::optional<HistoryRecord> parseRecord(QByteArrayView line, QString* wrongKey = nullptr) {
    const QByteArray text = line.trimmed().toByteArray();
    if (text.isEmpty())
        return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    return document.isObject() ? HistoryRecord::fromJson(document.object(), wrongKey)
                               : std::optional<HistoryRecord>();
}

/// Opens the history without ever blocking on it; the reason when it cannot be read.
/// Opens the history for reading the settings files' way: a FIFO or a device is refused before
/// it is opened. On failure the outcome carries the error, also among its warnings.
bool openHistory(QFile& file, const QString& path, HistoryFile::ReadOutcome& outcome) {
    const QString reason = openSettingsFile(file, path);
    if (reason.isEmpty())
        return true;
    outcome.error = unreadable(path, reason);
    outcome.warnings << outcome.error;
    return false;
}

} // namespace

const QString HistoryFile::kFileName = QStringLiteral("nz330-history.jsonl");

QString HistoryFile::whyNotAppendable() const {
    // A FIFO or a device would swallow the record (or hold the write up), a directory cannot
    // take it: only a regular file keeps it.
    if (const QString reason = notRegularFile(path_); !reason.isEmpty())
        return reason;
    const QFileInfo info(path_);
    if (info.exists())
        return info.isWritable() ? QString() : QStringLiteral("Permission denied");
    // A new file: the nearest folder that exists must take it (the folders between are made).
    QFileInfo folder(info.absolutePath());
    while (!folder.exists() && !folder.isRoot())
        folder = QFileInfo(folder.absolutePath());
    if (const QString reason = notRegularFolder(folder.absoluteFilePath()); !reason.isEmpty())
        return reason;
    return folder.isWritable() ? QString() : QStringLiteral("Permission denied");
}

bool HistoryFile::append(const HistoryRecord& record) {
    error_.clear();
    if (const QString reason = notRegularFile(path_); !reason.isEmpty()) {
        error_ = reason;
        return false;
    }
    QDir().mkpath(QFileInfo(path_).absolutePath());
    QFile file(path_);
    // Unbuffered: the line reaches the file in the one write below, at its end.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered)) {
        error_ = file.errorString();
        return false;
    }
    QByteArray line = QJsonDocument(record.toJson()).toJson(QJsonDocument::Compact) + '\n';
    char last = '\n';
    if (file.size() > 0 && file.seek(file.size() - 1) && !file.getChar(&last))
        last = '\n';
    if (last != '\n')
        line.prepend('\n');
    if (file.write(line) != line.size()) {
        error_ = file.errorString();
        return false;
    }
    // An installer's laptop may lose power right after a write: the record goes to disk now.
#ifdef Q_OS_WIN
    FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(file.handle())));
#elif defined(Q_OS_UNIX)
    ::fsync(file.handle());
#endif
    return true;
}

HistoryFile::ReadOutcome HistoryFile::read(const RecordSink& sink, const LineFilter& wanted) const {
    ReadOutcome outcome;
    if (!QFileInfo::exists(path_))
        return outcome;
    QFile file;
    if (!openHistory(file, path_, outcome))
        return outcome;
    LineReader lines(file);
    QByteArrayView line;
    qint64 offset = 0;
    qint64 number = 0;
    qint64 skipped = 0;
    bool tooLong = false;
    while (lines.next(line, offset, tooLong)) {
        ++number;
        if (!tooLong && line.trimmed().isEmpty())
            continue;
        if (wanted && (tooLong || !wanted(line)))
            continue;
        QString wrongKey;
        if (auto record = tooLong ? std::nullopt : parseRecord(line, &wrongKey)) {
            sink(std::move(*record), offset);
            continue;
        }
        if (++skipped <= kMaxLineWarnings)
            outcome.warnings << (wrongKey.isEmpty() ? damagedLine(number)
                                                    : wrongTypeLine(number, wrongKey));
    }
    if (skipped > kMaxLineWarnings)
        outcome.warnings << QCoreApplication::translate("nz330::history",
                                                        "Pominięto też %1 dalszych uszkodzonych "
                                                        "wierszy pliku historii.")
                                .arg(skipped - kMaxLineWarnings);
    if (file.error() != QFileDevice::NoError)
        outcome.warnings << unreadable(path_, file.errorString());
    return outcome;
}

HistoryFile::ReadOutcome HistoryFile::readAt(const QList<qint64>& offsets,
                                             const RecordSink& sink) const {
    ReadOutcome outcome;
    QFile file;
    if (!openHistory(file, path_, outcome))
        return outcome;
    LineReader lines(file);
    QByteArrayView line;
    qint64 at = 0;
    bool tooLong = false;
    for (const qint64 offset : offsets) {
        // Only where a line begins: the file may have been edited since the offsets were read.
        char before = '\n';
        if (offset > 0 && (!file.seek(offset - 1) || !file.getChar(&before)))
            continue;
        if (before != '\n' || !lines.seek(offset) || !lines.next(line, at, tooLong) || tooLong)
            continue;
        if (auto record = parseRecord(line))
            sink(std::move(*record), offset);
    }
    return outcome;
}

std::optional<HistoryRecord> HistoryFile::recordAt(qint64 offset) const {
    std::optional<HistoryRecord> found;
    readAt({offset}, [&found](HistoryRecord&& record, qint64) { found = std::move(record); });
    return found;
}

HistoryFile::Contents HistoryFile::load() const {
    Contents contents;
    contents.warnings =
        read([&contents](HistoryRecord&& record, qint64) { contents.records << record; }).warnings;
    return contents;
}

} // namespace nz330
