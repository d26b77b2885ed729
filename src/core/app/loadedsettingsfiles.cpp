/*
 * Maps a system's id to the settings file loaded for it last; remember overwrites, and of returns
 * an empty string for a system with none.
 */
#include "app/loadedsettingsfiles.h"

#include "systems/common/systementry.h"

namespace nz330 {

void LoadedSettingsFiles::remember(const SystemEntry& system, const QString& path) {
    paths_[system.id] = path;
}

QString LoadedSettingsFiles::of(const SystemEntry& system) const {
    const auto found = paths_.find(system.id);
    return found == paths_.end() ? QString() : found->second;
}

} // namespace nz330
