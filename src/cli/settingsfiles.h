#pragma once

#include "systems/registry.h"

#include <QString>

namespace nz330::cli {

class FieldChecks;

/// The extensions of the settings files the tool reads, as ".dec, .nok".
QString knownExtensions();

/// The system whose settings files the path names (by extension), once it is clear the file
/// can be read; nullptr, with the reason on stderr, for an unknown type, a file that cannot
/// be read or one too short to load.
const SystemEntry* settingsSystemOf(const QString& path);

/// Reads the settings file as the tool does, the checks' verdicts noted in checks; false, with
/// the reason on stderr, when nothing was loaded.
bool loadSettingsFile(const QString& path, FieldChecks& checks);

} // namespace nz330::cli
