#include "milcoldwrite.h"

#include "milcold.h"
#include "systems/common/parameterwrite.h"

namespace nz330 {

Outcome programMilcolD(ProcedureContext& context, ParameterSet& parameters,
                       const SystemEntry& system) {
    const auto* milcol = dynamic_cast<const MilcolDModel*>(&parameters);
    if (!milcol)
        return Outcome::Rejected;
    // Each packet is read from the fields when its turn comes, as the panel stands then.
    std::vector<std::function<void()>> packets;
    for (size_t packet = 0; packet < 3; ++packet)
        packets.push_back([&link = context.link, milcol, packet] {
            sendEncoded(link, MilcolDModel::packetStatusText(int(packet)),
                        [milcol, packet] { return milcol->packets()[packet]; });
        });
    return programPackets(context, std::move(packets), system.progressOnSuccess);
}

} // namespace nz330
