#pragma once

#include "systempanel.h"

#include <QString>

namespace nz330 {

/// The factory of the panel a system names (SystemEntry::panelKind: its registry id, or the
/// panel of the system it varies); nullptr for a system that has no panel of its own (it
/// shows an empty one).
PanelFactory panelFactory(const QString& panelKind);

} // namespace nz330
