#include "app/prewritecheck.h"

#include "app/verdictshown.h"
#include "radio/frequency.h"
#include "systems/common/parameterset.h"
#include "systems/common/systementry.h"
#include "ui/usersurface.h"

#include <QCoreApplication>

namespace nz330 {

QString incompleteFieldMessage(const QString& label, const QString& shownText) {
    return QCoreApplication::translate("nz330::app", "Pole \"%1\" nie jest wypełnione: %2\r\n"
                                                     "Uzupełnij je przed zapisem do nadajnika.")
        .arg(label, shownText);
}

QString noChoiceMessage(const QString& label) {
    return QCoreApplication::translate("nz330::app", "Pole \"%1\" nie ma wybranej wartości.\r\n"
                                                     "Wybierz ją przed zapisem do nadajnika.")
        .arg(label);
}

std::optional<ParametersRefused> refusalBeforeWrite(ParameterSet& parameters) {
    // The on-leave checks first, as leaving each field would run them (an empty event code becomes
    // "0" there); then whatever is still unfinished.
    if (std::optional<CheckVerdict> verdict = firstLeaveVerdict(parameters))
        return ParametersRefused{.verdict = verdict, .focus = verdict->field};
    if (MaskedField* field = firstIncompleteField(parameters)) {
        // The label as the panel shows it beside the field; the set keeps it in Polish.
        return ParametersRefused{
            .refusal = incompleteFieldMessage(shownText(parameters.fieldLabel(*field)),
                                              field->displayText()),
            .focus = field};
    }
    // A group without a choice would be sent as something the panel does not show.
    if (const QString group = parameters.groupWithoutChoice(); !group.isEmpty())
        return ParametersRefused{.refusal = noChoiceMessage(shownText(group))};
    return std::nullopt;
}

bool checkParametersBeforeWrite(ParameterSet& parameters, UserSurface& ui) {
    const std::optional<ParametersRefused> refused = refusalBeforeWrite(parameters);
    if (!refused)
        return true;
    if (refused->verdict)
        showVerdict(*refused->verdict, ui);
    else
        ui.showRefusalBeforeWrite(refused->refusal);
    return false;
}

QString systemNotBuiltMessage(const SystemEntry& system) {
    return QCoreApplication::translate("nz330::app",
                                       "Zapis parametrów systemu \"%1\" nie jest jeszcze "
                                       "dostępny w tym programie.\r\nNic nie zostało wysłane do "
                                       "nadajnika.")
        .arg(shownText(system.selectorText));
}

bool checkBeforeWrite(MaskedField& frequency, ParameterSet* parameters, UserSurface& ui) {
    // An unfinished frequency ("160.1___") is the installer's typing, not a value out of range:
    // resetting it to 148.0000 would have the next press program a frequency nobody typed.
    if (!frequency.isComplete()) {
        ui.showRefusalBeforeWrite(incompleteFieldMessage(
            QCoreApplication::translate("nz330::app", "Częstotliwość:"), frequency.displayText()));
        return false;
    }
    if (!checkFrequencyOnLeave(frequency, ui))
        return false;
    return !parameters || checkParametersBeforeWrite(*parameters, ui);
}

} // namespace nz330
