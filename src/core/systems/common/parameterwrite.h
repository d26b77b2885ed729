#pragma once

#include "link/link.h"
#include "systems/common/systementry.h"

#include <QString>
#include <functional>
#include <vector>

namespace nz330 {

/// What a parameter write reports when the transmitter echoed the packet.
inline const QString kProgrammedMessage =
    QStringLiteral("Parametry pracy NZ330 zaprogramowane poprawnie !!!");
/// What a write reports when an echo differs or does not come.
inline const QString kProgrammingErrorMessage = QStringLiteral("Wystapił błąd w trakcie programowania !!!");
/// What a "Programuj" procedure reports when the operator code is refused.
inline const QString kWrongCodeMessage = QStringLiteral("Podano nieprawidłowy kod !!!");

/// An encoder's sender: shows the status text, then has the encoder read the fields and
/// sends its packet. A field that does not read as a number throws before anything is sent
/// and leaves the status text shown.
void sendEncoded(Link& link, const QString& statusText, const std::function<Packet()>& encode);

/// The "Programuj" procedure of the one-packet systems: Init(224), the encoder's packet, one
/// echo check, the result message and the system's progress position.
Outcome programOnePacket(ProcedureContext& context, ParameterSet& parameters,
                         const SystemEntry& system);

} // namespace nz330
