#pragma once

#include "systems/common/parameterset.h"
#include "systems/common/systementry.h"

#include <QString>
#include <deque>

namespace nz330 {

/// Every monitoring system the tool knows, in the order of the "Wybór systemu" menu. The
/// window's menus and panels, programSelectedSystem, the "Plik" menu, the pre-write check and every
/// command of nz330-cli find a system here; nothing else switches on which one is selected.
const std::deque<SystemEntry>& systemRegistry();

/// The system behind a selector item; nullptr for an index no system has.
const SystemEntry* systemAtSelectorIndex(int index);
/// The selector item of the system with that id, as its registry row gives it; -1 for a system
/// the selector does not offer (or no system).
int selectorIndexOf(const QString& id);
/// The system whose settings files have that extension (without the dot, any case).
const SystemEntry* systemForExtension(const QString& extension);
/// The system with that key.
const SystemEntry* systemById(const QString& id);

/// Adds a system for as long as the object lives (tests: a system that is not shipped). A
/// system with a selector text and no selector item gets the item after the last one.
class ScopedSystemRegistration {
public:
    explicit ScopedSystemRegistration(SystemEntry entry);
    ~ScopedSystemRegistration();
    ScopedSystemRegistration(const ScopedSystemRegistration&) = delete;
    ScopedSystemRegistration& operator=(const ScopedSystemRegistration&) = delete;

private:
    QString id_;
};

} // namespace nz330
