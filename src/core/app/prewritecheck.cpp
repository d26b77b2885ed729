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

bool checkBeforeWrite(MaskedField& Fx, ParameterSet* parameters, UserSurface& ui) {
    if (!frequencyFieldExit(Fx, ui))
        return false;
    if (!isProgrammableFrequency(Fx.text())) {
        ui.showMessage(incompleteFieldMessage(QStringLiteral("Częstotliwość:"), Fx.displayText()));
        return false;
    }
    if (!parameters)
        return true;
    if (!parameters->runAllExitChecks())
        return false;
    if (const MaskedField* field = parameters->firstIncompleteField()) {
        ui.showMessage(incompleteFieldMessage(parameters->fieldLabel(*field), field->displayText()));
        return false;
    }
    return true;
}

} // namespace nz330
