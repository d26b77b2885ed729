#pragma once

#include "systems/common/checkverdict.h"

namespace nz330 {

class MaskedField;
class ParameterSet;
class UserSurface;

/// What the window does with a check's verdict: its message box first, then the replacement in
/// the field (whose change check runs again on it).
void showVerdict(const CheckVerdict& verdict, UserSurface& ui);

/// A verdict handler that shows every verdict on ui as showVerdict does.
VerdictHandler verdictsShownOn(UserSurface& ui);

/// Runs the field's on-leave check and shows its verdict on ui; true when it passed.
bool leaveCheckShown(ParameterSet& parameters, MaskedField& field, UserSurface& ui);

} // namespace nz330
