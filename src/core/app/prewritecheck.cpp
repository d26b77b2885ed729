#include "app/prewritecheck.h"

#include "radio/frequency.h"
#include "systems/common/parameterset.h"
#include "ui/usersurface.h"

namespace nz330 {

QString incompleteFieldMessage(const QString& label, const QString& shownText) {
    return QStringLiteral("Pole \"%1\" nie jest wypełnione: %2\r\n"
                          "Uzupełnij je przed zapisem do nadajnika.")
        .arg(label, shownText);
}

QString noChoiceMessage(const QString& label) {
    return QStringLiteral("Pole \"%1\" nie ma wybranej wartości.\r\n"
                          "Wybierz ją przed zapisem do nadajnika.")
        .arg(label);
}

bool checkParametersBeforeWrite(ParameterSet& parameters, UserSurface& ui) {
    if (!parameters.runAllExitChecks())
        return false;
    if (const MaskedField* field = parameters.firstIncompleteField()) {
        ui.showMessage(incompleteFieldMessage(parameters.fieldLabel(*field), field->displayText()));
        return false;
    }
    // A group without a choice would be sent as something the panel does not show.
    if (const QString group = parameters.groupWithoutChoice(); !group.isEmpty()) {
        ui.showMessage(noChoiceMessage(group));
        return false;
    }
    return true;
}

bool checkBeforeWrite(MaskedField& Fx, ParameterSet* parameters, UserSurface& ui) {
    if (!frequencyFieldExit(Fx, ui))
        return false;
    if (!isProgrammableFrequency(Fx.text())) {
        ui.showMessage(incompleteFieldMessage(QStringLiteral("Częstotliwość:"), Fx.displayText()));
        return false;
    }
    return !parameters || checkParametersBeforeWrite(*parameters, ui);
}

} // namespace nz330
