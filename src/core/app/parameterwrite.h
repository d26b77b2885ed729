#pragma once

#include "link/link.h"
#include "link/outcome.h"
#include "link/packetwrite.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace nz330 {

class ParameterSet;
class Session;
class UserSurface;
struct SystemEntry;

/// What a procedure that writes to the transmitter works with.
struct ProcedureContext {
    Link& link;
    Session& session;
    UserSurface& ui;
};

/// What a parameter write reports when the transmitter echoed the packet (kept in Polish; the
/// window and nz330-cli show it through shownText()).
inline const QString kProgrammedMessage = QString::fromUtf8(
    QT_TRANSLATE_NOOP("nz330::ui", "Parametry pracy NZ330 zaprogramowane poprawnie !!!"));
/// What a "Programuj" procedure reports when the operator code is refused.
inline const QString kWrongCodeMessage =
    QString::fromUtf8(QT_TRANSLATE_NOOP("nz330::ui", "Podano nieprawidłowy kod !!!"));

/// An encoder's sender: shows the status text, then has the encoder read the fields and
/// sends its packet. A field that does not read as a number throws before anything is sent
/// and leaves the status text shown.
void sendEncoded(Link& link, const QString& statusText, const std::function<Packet()>& encode);

/// A parameter write behind an operator session: the window disabled while writePackets sends
/// the packets (each encoded when its turn comes) with the operator code presented before each,
/// then the result message and, on success, the progress position when there is one.
Outcome programPackets(ProcedureContext& context, std::vector<std::function<void()>> packets,
                       std::optional<int> progressOnSuccess);

/// The one-packet write behind an operator session: openSession(224), the status text and the
/// packet (encoded after the session opened, so it may carry the code just presented), one echo
/// check, the result message and, on success, the progress position when there is one. The
/// window is disabled while it runs.
Outcome writeOnePacket(ProcedureContext& context, const QString& statusText,
                       const std::function<Packet()>& encode, std::optional<int> progressOnSuccess);

/// A system's "Programuj": programPackets with each of the parameter set's packets behind its
/// status text from the registry line. Each packet is read from the fields when its turn comes,
/// as the panel stands then, so one packet goes out after openSession(224), and each further
/// one after the echo check of the one before has passed and the session byte and operator code
/// have been presented again; every failed check shows the error message and sends nothing new.
/// The progress bar fills, and the success message shows, only when every packet was echoed.
Outcome programParameters(ProcedureContext& context, const ParameterSet& parameters,
                          const SystemEntry& system);

} // namespace nz330
