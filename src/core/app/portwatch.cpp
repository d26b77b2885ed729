/*
 * Works out how the shown port list follows the devices between two discoveries, by comparing the
 * listed items and the chosen one with the items present before and the items found now.
 */
#include "app/portwatch.h"

namespace nz330 {

PortListChange portListChange(const QStringList& listed, const QString& chosen,
                              const QStringList& before, const QStringList& now,
                              const std::optional<QStringList>& present) {
    // Absent devices count as neither appeared nor remaining when a present list is given.
    const QStringList& there = present ? *present : now;
    PortListChange change;
    for (const QString& name : now) {
        if (!listed.contains(name) && !change.appended.contains(name))
            change.appended << name;
        if (there.contains(name) && !before.contains(name) && !change.appeared.contains(name))
            change.appeared << name;
    }
    for (const QString& name : listed) {
        if (name != chosen && !now.contains(name))
            change.removed << name;
        if (!before.contains(name) || there.contains(name))
            continue;
        if (name == chosen)
            change.chosenGone = true;
        else if (!change.disconnected.contains(name))
            change.disconnected << name;
    }
    // With two or more new devices it is unclear which was plugged in, so none is chosen.
    if (change.appeared.size() == 1)
        change.choose = change.appeared.first();
    return change;
}

} // namespace nz330
