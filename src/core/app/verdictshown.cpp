/*
 * Shows check verdicts to the user, message first and then applyVerdict. It offers this directly,
 * as a reusable handler, or wrapped around a field's on-leave check.
 */
#include "app/verdictshown.h"

#include "systems/common/parameterset.h"
#include "ui/usersurface.h"

namespace nz330 {

void showVerdict(const CheckVerdict& verdict, UserSurface& ui) {
    ui.showMessage(verdict.message);
    applyVerdict(verdict);
}

VerdictHandler verdictsShownOn(UserSurface& ui) {
    return [&ui](const CheckVerdict& verdict) { showVerdict(verdict, ui); };
}

bool leaveCheckShown(ParameterSet& parameters, MaskedField& field, UserSurface& ui) {
    const std::optional<CheckVerdict> verdict = parameters.leaveVerdict(field);
    if (verdict)
        showVerdict(*verdict, ui);
    // An empty optional means the leave check rejected nothing.
    return !verdict;
}

} // namespace nz330
