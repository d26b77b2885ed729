#pragma once

// What the tests leave in the build's programs' folder: nothing.

#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>

namespace nz330::test {

/// A folder's entries by name, each with its size and last change.
using FolderListing = QMap<QString, std::pair<qint64, QDateTime>>;

FolderListing listFolder(const QString& path);

/// The names of the entries made, changed or removed between two listings of a folder.
QStringList changedEntries(const FolderListing& before, const FolderListing& after);

} // namespace nz330::test
