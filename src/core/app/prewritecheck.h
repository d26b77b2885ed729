#pragma once

#include <QString>

namespace nz330 {

class MaskedField;
class ParameterSet;
class UserSurface;
struct SystemEntry;

/// What the installer is told when a field the write reads is not filled in.
QString incompleteFieldMessage(const QString& label, const QString& shownText);

/// What the installer is told when a radio group the write reads shows no choice.
QString noChoiceMessage(const QString& label);

/// The parameter set's part of the check below: its on-leave checks, the completeness of its
/// fields and a choice in every radio group. Returns false, with one message shown, when one fails.
bool checkParametersBeforeWrite(ParameterSet& parameters, UserSurface& ui);

/// What the installer is told when the selected system cannot be written yet.
QString systemNotBuiltMessage(const SystemEntry& system);

/// The check before anything is sent: the completeness of every field the write reads (the
/// text stays as typed), the on-leave checks of the frequency field and of the system's fields
/// (parameters may be nullptr: no system selected). Returns false, with one message shown, when one
/// rejects its value.
bool checkBeforeWrite(MaskedField& frequency, ParameterSet* parameters, UserSurface& ui);

} // namespace nz330
