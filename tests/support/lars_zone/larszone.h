#pragma once

#include "systems/common/systementry.h"

namespace nz330 {

/// LARS zoned: LARS decimal with a zone number behind the transmitter number, a system only
/// the tests know. It is what adding a system takes when it varies a shipped one: its own
/// field, its file layout, its registry row with its English forms and its manual section.
SystemEntry larsZoneEntry();

} // namespace nz330
