/*
 * Runs the write of a single parameter packet. It disables the window and opens an operator
 * session. Only when access is granted does it send the encoded packet, compare the echo, and show
 * the result message and the optional progress. It enables the window again on both paths.
 */
#include "systems/common/parameterwrite.h"

#include "link/session.h"
#include "systems/common/parameterset.h"
#include "ui/usersurface.h"

namespace nz330 {

void sendEncoded(Link& link, const QString& statusText, const std::function<Packet()>& encode) {
    link.ui().setStatusText(StatusPanel::Activity, statusText);
    link.sendPacket(encode());
}

Outcome writeOnePacket(ProcedureContext& context, const QString& statusText,
                       const std::function<Packet()>& encode,
                       std::optional<int> progressOnSuccess) {
    UserSurface& ui = context.ui;
    Link& link = context.link;
    ui.setWindowEnabled(false);
    Outcome outcome = Outcome::Programmed;
    const int r = context.session.openSession(kOperatorSession);
    if (r == kAccessGranted) {
        sendEncoded(link, statusText, encode);
        const bool ok = link.echoMatches();
        ui.setStatusText(StatusPanel::Activity, QString());
        if (ok) {
            if (progressOnSuccess)
                ui.setProgress(*progressOnSuccess);
            ui.showMessage(kProgrammedMessage);
        } else {
            outcome = Outcome::EchoMismatch;
            ui.showMessage(kProgrammingErrorMessage);
        }
    } else {
        // Any failed session takes the session's own failure as the outcome, but only
        // kAccessRefused shows the wrong-code message.
        outcome = context.session.failure();
        if (r == kAccessRefused)
            ui.showMessage(kWrongCodeMessage);
    }
    ui.setWindowEnabled(true);
    return outcome;
}

Outcome programOnePacket(ProcedureContext& context, ParameterSet& parameters,
                         const SystemEntry& system) {
    return writeOnePacket(
        context, parameters.encoderStatusText(),
        [&parameters] { return parameters.packets().front(); }, system.progressOnSuccess);
}

} // namespace nz330
