/*
 * Snapshots a folder's entries with their sizes and change times, and compares two snapshots to
 * name what was added, altered or removed.
 */
#include "builddirectory.h"

#include <QDir>
#include <QFileInfo>

namespace nz330::test {

// Takes hidden and system entries too, and skips only "." and "..", so no leftover escapes the
// comparison.
FolderListing listFolder(const QString& path) {
    FolderListing listing;
    const QFileInfoList entries =
        QDir(path).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries)
        listing.insert(entry.fileName(), {entry.size(), entry.lastModified()});
    return listing;
}

// Names made or altered come first, in key order, then names removed; each name appears at most
// once, since the two loops cover disjoint cases.
QStringList changedEntries(const FolderListing& before, const FolderListing& after) {
    QStringList changed;
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        if (!before.contains(it.key()) || before.value(it.key()) != it.value())
            changed << it.key();
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (!after.contains(it.key()))
            changed << it.key();
    return changed;
}

} // namespace nz330::test
