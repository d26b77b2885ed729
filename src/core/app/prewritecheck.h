#pragma once

#include "systems/common/checkverdict.h"

#include <QString>
#include <optional>

namespace nz330 {

class MaskedField;
class ParameterSet;
class UserSurface;
struct SystemEntry;

/// What the installer is told when a field the write reads is not filled in.
QString incompleteFieldMessage(const QString& label, const QString& shownText);

/// What the installer is told when a radio group the write reads shows no choice.
QString noChoiceMessage(const QString& label);

/// What keeps a parameter set from being written: the verdict of an on-leave check, or else
/// the refusal of the set as it stands (a field not filled in, a radio group without a choice).
struct ParametersRefused {
    std::optional<CheckVerdict> verdict = std::nullopt;
    /// The refusal's message, when there is no verdict.
    QString refusal = {};
    /// The field that gets the focus; nullptr for a radio group.
    MaskedField* focus = nullptr;
};

/// The parameter set's part of the check below, first failure only: its on-leave checks top to
/// bottom, the completeness of its fields, a choice in every radio group. Nothing when the set
/// may be written. Changes nothing.
std::optional<ParametersRefused> refusalBeforeWrite(ParameterSet& parameters);

/// Runs refusalBeforeWrite and shows what it found: the verdict's message and replacement, or
/// the refusal. Returns false, with one message shown, when the set may not be written.
bool checkParametersBeforeWrite(ParameterSet& parameters, UserSurface& ui);

/// What the installer is told when the selected system cannot be written yet.
QString systemNotBuiltMessage(const SystemEntry& system);

/// The check before anything is sent: the completeness of every field the write reads (the
/// text stays as typed), the on-leave checks of the frequency field and of the system's fields
/// (parameters may be nullptr: no system selected). Returns false, with one message shown, when one
/// rejects its value.
bool checkBeforeWrite(MaskedField& frequency, ParameterSet* parameters, UserSurface& ui);

} // namespace nz330
