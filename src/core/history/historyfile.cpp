#include "history/historyfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace nz330 {

const QString HistoryFile::kFileName = QStringLiteral("nz330-history.jsonl");

bool HistoryFile::append(const HistoryRecord& record) {
    error_.clear();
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
#ifdef Q_OS_UNIX
    // An installer's laptop may lose power right after a write: the record goes to disk now.
    ::fsync(file.handle());
#endif
    return true;
}

HistoryFile::Contents HistoryFile::load() const {
    Contents contents;
    QFile file(path_);
    if (!file.exists())
        return contents;
    if (!file.open(QIODevice::ReadOnly)) {
        contents.warnings << QStringLiteral("Nie można odczytać pliku historii %1: %2")
                                 .arg(QDir::toNativeSeparators(path_), file.errorString());
        return contents;
    }
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        if (line.isEmpty())
            continue;
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(line, &error);
        const auto record = document.isObject() ? HistoryRecord::fromJson(document.object())
                                                : std::optional<HistoryRecord>();
        if (record)
            contents.records << *record;
        else
            contents.warnings << QStringLiteral("Wiersz %1 pliku historii jest uszkodzony "
                                                "(przerwany zapis) i został pominięty.")
                                     .arg(i + 1);
    }
    return contents;
}

} // namespace nz330
