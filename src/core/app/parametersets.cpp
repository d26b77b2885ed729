/*
 * Creates each built system's ParameterSet on first request, keyed by id, and wires its verdict
 * handler to the surface once, at creation.
 */
#include "app/parametersets.h"

#include "app/verdictshown.h"

namespace nz330 {

ParameterSets::ParameterSets(UserSurface& ui) : ui_(ui) {}

ParameterSets::~ParameterSets() = default;

ParameterSet* ParameterSets::of(const SystemEntry& system) {
    if (!system.isBuilt())
        return nullptr;
    // operator[] inserts an empty slot on the first request, and it is filled just below.
    auto& slot = sets_[system.id];
    if (!slot) {
        slot = system.createParameterSet();
        slot->setVerdictHandler(verdictsShownOn(ui_));
    }
    return slot.get();
}

} // namespace nz330
