#pragma once

#include <utility>
#include <vector>

#include "systems/registry.h"

namespace nz330 {

/// What every registered system must do, whatever its parameter set: its default settings
/// file loads; save, load, save gives the same bytes; the encoder gives packets; a missing
/// file, a directory or a FIFO loads nothing and changes nothing; a short file behaves as the
/// entry's rule says; saving over a longer file keeps its tail; a long path works whole; a
/// save that fails says so and changes nothing; every field has a label. Each failure is
/// reported through GoogleTest.
/// The aspects of the contract, each a case of its own per system.
enum class ContractAspect {
    SaveLoadSave,
    Encoder,
    MissingFile,
    Fifo,
    ShortFile,
    LongerFile,
    LongPath,
    FailedSave,
    Labels
};
const std::vector<std::pair<ContractAspect, const char*>>& contractAspects();

/// One aspect of the contract.
void checkSystemContract(const SystemEntry& system, ContractAspect aspect);
/// Every aspect.
void checkSystemContract(const SystemEntry& system);

} // namespace nz330
