#pragma once

#include "clisurface.h"
#include "fieldchecks.h"
#include "systems/registry.h"

#include <memory>

namespace nz330::cli {

/// A settings file read without a transmitter: its system, its parameter set and the
/// frequency, for showing and encoding.
struct OfflineSettings {
    CliSurface ui;
    MaskedField frequency;
    const SystemEntry* system = nullptr;
    std::unique_ptr<ParameterSet> parameters;
    /// The messages of the load, each check's tied to its field (set by load()).
    std::unique_ptr<FieldChecks> checks;

    OfflineSettings();
    /// Reads the file as the tool does, the messages of its checks kept in checks (not yet
    /// printed); false, with the reason on stderr, when it could not.
    bool load(const QString& path);
};

} // namespace nz330::cli
