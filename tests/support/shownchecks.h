#pragma once

#include "app/prewritecheck.h"
#include "app/verdictshown.h"
#include "systems/common/parameterset.h"
#include "systems/common/systementry.h"
#include "ui/usersurface.h"

#include <memory>

namespace nz330 {

/// A parameter set whose checks' verdicts are shown on a surface as the window shows them, with
/// the on-leave checks run as the window runs them.
template <typename Set> class ShownChecks : public Set {
public:
    explicit ShownChecks(UserSurface& ui) : ui_(ui) {
        this->setVerdictHandler(verdictsShownOn(ui));
    }

    /// The field's on-leave check, its verdict shown; true when it passed.
    bool runLeaveCheck(MaskedField& field) { return leaveCheckShown(*this, field, ui_); }
    /// The first on-leave check that rejects, its verdict shown; true when all passed.
    bool runAllLeaveChecks() {
        const std::optional<CheckVerdict> verdict = firstLeaveVerdict(*this);
        if (verdict)
            showVerdict(*verdict, ui_);
        return !verdict;
    }

private:
    UserSurface& ui_;
};

/// The system's parameter set with its change checks' verdicts shown on ui.
inline std::unique_ptr<ParameterSet> createShownParameterSet(const SystemEntry& system,
                                                             UserSurface& ui) {
    std::unique_ptr<ParameterSet> set = system.createParameterSet();
    set->setVerdictHandler(verdictsShownOn(ui));
    return set;
}

} // namespace nz330
