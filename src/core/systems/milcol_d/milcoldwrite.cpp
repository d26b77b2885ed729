#include "milcoldwrite.h"

#include "link/session.h"
#include "milcold.h"
#include "systems/common/parameterwrite.h"
#include "ui/usersurface.h"

namespace nz330 {

Outcome programMilcolD(ProcedureContext& context, ParameterSet& parameters,
                       const SystemEntry& system) {
    const auto* milcol = dynamic_cast<const MilcolDModel*>(&parameters);
    if (!milcol)
        return Outcome::Rejected;
    UserSurface& ui = context.ui;
    Link& link = context.link;
    Session& session = context.session;

    ui.setWindowEnabled(false);
    Outcome outcome = Outcome::Programmed;
    const int r = session.openSession(kOperatorSession);
    if (r == kAccessGranted) {
        // Each packet is read from the fields when its turn comes, as the panel stands then.
        auto send = [&](int packet) {
            sendEncoded(link, MilcolDModel::packetStatusText(packet),
                        [milcol, packet] { return milcol->packets()[size_t(packet)]; });
        };
        send(0);
        bool ok = true;
        bool allEchoed = true;
        for (int next = 1; next <= 2; ++next) {
            ok = link.echoMatches();
            if (!ok) {
                ui.showMessage(kProgrammingErrorMessage);
                allEchoed = false;
                continue;
            }
            session.reauthenticate(kOperatorSession);
            send(next);
        }
        ok = link.echoMatches();
        ui.setStatusText(StatusPanel::Activity, QString());
        // A late echo can pass the check after the one that failed: the packet in between was
        // never sent, so the write is not complete.
        if (ok && allEchoed) {
            if (system.progressOnSuccess)
                ui.setProgress(*system.progressOnSuccess);
            ui.showMessage(kProgrammedMessage);
        } else {
            outcome = Outcome::EchoMismatch;
            ui.showMessage(kProgrammingErrorMessage);
        }
    } else {
        outcome = session.failure();
        if (r == kAccessRefused)
            ui.showMessage(kWrongCodeMessage);
    }
    ui.setWindowEnabled(true);
    return outcome;
}

} // namespace nz330
