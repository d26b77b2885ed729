#include "app/portwatch.h"

namespace nz330 {

PortListChange portListChange(const QStringList& listed, const QString& chosen,
                              const QStringList& before, const QStringList& now) {
    PortListChange change;
    for (const QString& name : now) {
        if (!listed.contains(name) && !change.appended.contains(name))
            change.appended << name;
        if (!before.contains(name) && !change.appeared.contains(name))
            change.appeared << name;
    }
    for (const QString& name : listed) {
        if (now.contains(name))
            continue;
        if (name == chosen)
            change.chosenGone = before.contains(name);
        else
            change.removed << name;
    }
    if (change.appeared.size() == 1)
        change.choose = change.appeared.first();
    return change;
}

} // namespace nz330
