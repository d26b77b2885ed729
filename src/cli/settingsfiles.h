#pragma once

#include "systems/registry.h"

#include <QString>

namespace nz330 {
class MaskedField;
class ParameterSet;
} // namespace nz330

namespace nz330::cli {

/// The extensions of the settings files the tool reads, as ".dec, .nok".
QString knownExtensions();

/// The system whose settings files the path names (by extension), once it is clear the file
/// can be read; nullptr, with the reason on stderr, for an unknown type, a file that cannot
/// be read or one too short to load.
const SystemEntry* settingsSystemOf(const QString& path);

/// Reads the settings file into the parameter set and the frequency field as the tool does (its messages go to
/// ui); false, with the reason on stderr, when nothing was loaded.
bool loadSettingsFile(const QString& path, ParameterSet& parameters, MaskedField& frequency,
                      UserSurface& ui);

} // namespace nz330::cli
