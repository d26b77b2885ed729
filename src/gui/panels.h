#pragma once

#include "systempanel.h"

#include <QString>

namespace nz330 {

/// The factory of the panel of the system with that registry id; nullptr for a system that
/// has no panel of its own (it shows an empty one).
PanelFactory panelFactory(const QString& systemId);

} // namespace nz330
