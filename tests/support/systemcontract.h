#pragma once

#include "systems/registry.h"

namespace nz330 {

/// What every registered system must do, whatever its parameter set: its default settings
/// file loads; save, load, save gives the same bytes; the encoder gives packets; a missing
/// file or a FIFO loads nothing and changes nothing; a short file behaves as the entry's rule
/// says; every field has a label. Each failure is reported through GoogleTest.
void checkSystemContract(const SystemEntry& system);

} // namespace nz330
