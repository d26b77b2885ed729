#pragma once

#include "link/link.h"
#include "systems/common/parameterset.h"
#include "systems/common/parameterwrite.h"

namespace nz330 {

/// Sends a one-packet system's parameter packet as its write does: the encoder's status text,
/// then the packet read from the fields.
inline void sendFirstPacket(Link& link, const ParameterSet& parameters) {
    sendEncoded(link, parameters.encoderStatusText(),
                [&parameters] { return parameters.packets().front(); });
}

} // namespace nz330
