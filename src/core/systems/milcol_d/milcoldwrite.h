#pragma once

#include "systems/common/systementry.h"

namespace nz330 {

/// programMilcolD, the MILCOL D "Programuj": openSession(224), then packets 1, 2 and 3, each after
/// the echo check of the one before has passed and the session byte and operator code have been
/// presented again; every failed check shows the error message and sends nothing new. The
/// progress bar fills, and the success message shows, only when all three packets were echoed.
/// Rejected for a parameter set that is not MILCOL D's.
Outcome programMilcolD(ProcedureContext& context, ParameterSet& parameters,
                       const SystemEntry& system);

} // namespace nz330
