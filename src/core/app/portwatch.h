#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace nz330 {

/// How the port list follows the machine's serial devices between two looks at them.
/// Items keep their places: new ones go to the end, gone ones are taken out, nothing is
/// re-sorted; the chosen item stays even when its device went away (it may come back). An
/// item whose device is missing (a mapped path with nothing behind it) is listed but never
/// counts as a device that appeared.
struct PortListChange {
    /// Items to append, in the order of discovery.
    QStringList appended;
    /// Items taken out of the list: they are discovered no more.
    QStringList removed;
    /// Devices that appeared since the last look (new items and ones that came back).
    QStringList appeared;
    /// Devices other than the chosen one that went away since the last look, whether their
    /// items were taken out or stay listed.
    QStringList disconnected;
    /// The chosen item's device went away.
    bool chosenGone = false;
    /// The item to choose: the device that appeared, when exactly one did.
    QString choose;

    bool isEmpty() const {
        return appended.isEmpty() && removed.isEmpty() && appeared.isEmpty() &&
               disconnected.isEmpty();
    }
};

/// listed: the items as the list shows them; chosen: the chosen item (empty: none); before:
/// the items whose devices were present at the last look; now: the items discovered at this
/// one; present: those of them whose devices are there (all of now when not given).
PortListChange portListChange(const QStringList& listed, const QString& chosen,
                              const QStringList& before, const QStringList& now,
                              const std::optional<QStringList>& present = std::nullopt);

} // namespace nz330
