#include "app/setfrequency.h"

#include "link/session.h"
#include "app/parameterwrite.h"

namespace nz330 {

Packet setFrequencyPacket(const QByteArray& operatorCodeWire) {
    Packet packet{};
    for (int i = 0; i < 4 && i < operatorCodeWire.size(); ++i)
        packet[size_t(6 + i)] = std::uint8_t(operatorCodeWire[i]);
    return packet;
}

Outcome setFrequency(ProcedureContext& context) {
    // The packet is built once the session has opened: it carries the code just presented.
    Session& session = context.session;
    return writeOnePacket(
        context, settingFrequencyStatus(),
        [&session] { return setFrequencyPacket(session.operatorCode); }, std::nullopt);
}

} // namespace nz330
