#pragma once

#include "app/parameterwrite.h"
#include "link/link.h"
#include "systems/common/parameterset.h"
#include "systems/common/systementry.h"

namespace nz330 {

/// Sends a one-packet system's parameter packet as its write does: the status text, then the
/// packet read from the fields.
inline void sendFirstPacket(Link& link, const ParameterSet& parameters) {
    sendEncoded(link, QString::fromUtf8(kProgrammingParametersStatus),
                [&parameters] { return parameters.packets().front(); });
}

} // namespace nz330
