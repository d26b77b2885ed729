/*
 * Runs one PacketWrite inside a single session, sending each packet through its callback and
 * deciding the Outcome from the echo checks.
 */
#include "link/packetwrite.h"

namespace nz330 {

Outcome writePackets(Link& link, Session& session, const PacketWrite& write) {
    UserSurface& ui = link.ui();
    const int r = session.openSession(write.sessionByte);
    if (r != kAccessGranted) {
        if (r == kAccessRefused)
            ui.showMessage(write.refusedMessage);
        return session.failure();
    }
    // At least one packet is needed, because front() is called without a check.
    write.packets.front()();
    // Turns false after any failed check between packets, and finish is told so even if a later
    // check passed.
    bool everyEarlierEchoed = true;
    for (size_t next = 1; next < write.packets.size(); ++next) {
        const bool ok = link.echoMatches();
        if (write.checkedStatusText)
            ui.setStatusText(StatusPanel::Activity, *write.checkedStatusText);
        if (!ok) {
            ui.showMessage(kProgrammingErrorMessage);
            everyEarlierEchoed = false;
            continue;
        }
        session.reauthenticate(write.sessionByte);
        write.packets[next]();
    }
    const bool ok = link.echoMatches();
    ui.setStatusText(StatusPanel::Activity, QString());
    if (!ok) {
        ui.showMessage(kProgrammingErrorMessage);
        return Outcome::EchoMismatch;
    }
    return write.finish(everyEarlierEchoed);
}

} // namespace nz330
