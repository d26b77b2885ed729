#pragma once

#include "clisurface.h"
#include "systems/registry.h"

#include <memory>

namespace nz330::cli {

/// A settings file read without a transmitter: its system, its parameter set and the
/// frequency, for showing and encoding.
struct OfflineSettings {
    CliSurface ui;
    MaskedField Fx;
    const SystemEntry* system = nullptr;
    std::unique_ptr<ParameterSet> parameters;

    OfflineSettings();
    /// Reads the file as the tool does; false, with the reason on stderr, when it could not.
    bool load(const QString& path);
};

} // namespace nz330::cli
