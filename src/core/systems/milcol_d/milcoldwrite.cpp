#include "milcoldwrite.h"

#include "link/session.h"
#include "milcold.h"
#include "systems/common/parameterwrite.h"
#include "ui/usersurface.h"

namespace nz330 {

Outcome Button5Click(ProcedureContext& context, ParameterSet& parameters,
                     const SystemEntry& system) {
    const auto* milcol = dynamic_cast<const MilcolDModel*>(&parameters);
    if (!milcol)
        return Outcome::Rejected;
    UserSurface& ui = context.ui;
    Link& link = context.link;
    Session& session = context.session;

    ui.setWindowEnabled(false);
    Outcome outcome = Outcome::Programmed;
    const int r = session.Init(kOperatorSession);
    if (r == kAccessGranted) {
        milcol->Przepis_vis(link);
        bool ok = true;
        bool allEchoed = true;
        for (int next = 1; next <= 2; ++next) {
            ok = link.EchoCheck();
            if (!ok) {
                ui.showMessage(kProgrammingErrorMessage);
                allEchoed = false;
                continue;
            }
            session.Reauthenticate(kOperatorSession);
            milcol->sendPacket(link, next);
        }
        ok = link.EchoCheck();
        ui.setStatusText(0, QString());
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
