#pragma once

#include <QString>
#include <QStringList>

namespace nz330 {

/// How the port list follows the machine's serial devices between two looks at them.
/// Items keep their places: new ones go to the end, gone ones are taken out, nothing is
/// re-sorted; the chosen item stays even when its device went away (it may come back).
struct PortListChange {
    /// Items to append, in the order of discovery.
    QStringList appended;
    /// Items whose devices went away.
    QStringList removed;
    /// Devices that appeared since the last look (new items and ones that came back).
    QStringList appeared;
    /// The chosen item's device went away.
    bool chosenGone = false;
    /// The item to choose: the device that appeared, when exactly one did.
    QString choose;

    bool isEmpty() const { return appended.isEmpty() && removed.isEmpty() && appeared.isEmpty(); }
};

/// listed: the items as the list shows them; chosen: the chosen item (empty: none); before and
/// now: the names discovered at the last look and at this one.
PortListChange portListChange(const QStringList& listed, const QString& chosen,
                              const QStringList& before, const QStringList& now);

} // namespace nz330
