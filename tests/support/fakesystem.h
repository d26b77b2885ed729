#pragma once

#include "systems/registry.h"

namespace nz330 {

/// A sixth monitoring system that only the tests know: one two-digit field, a 16-byte ".fak"
/// record, the one-packet procedure. It shows what adding a system takes: its own code, one
/// registry entry, and (in the window) a panel, here the empty one.
SystemEntry fakeSystemEntry();

} // namespace nz330
