#include "app/prewritecheck.h"

#include "radio/frequency.h"
#include "systems/common/parameterset.h"
#include "systems/common/systementry.h"
#include "ui/usersurface.h"

namespace nz330 {

QString incompleteFieldMessage(const QString& label, const QString& shownText) {
    return QStringLiteral("Pole \"%1\" nie jest wypełnione: %2\r\n"
                          "Uzupełnij je przed zapisem do nadajnika.")
        .arg(label, shownText);
}

QString systemNotBuiltMessage(const SystemEntry& system) {
    return QStringLiteral("Zapis parametrów systemu \"%1\" nie jest jeszcze dostępny w tym "
                          "programie.\r\nNic nie zostało wysłane do nadajnika.")
        .arg(system.selectorText);
}

bool checkBeforeWrite(MaskedField& Fx, ParameterSet* parameters, UserSurface& ui) {
    // An unfinished frequency ("160.1___") is the installer's typing, not a value out of range:
    // resetting it to 148.0000 would have the next press program a frequency nobody typed.
    if (!Fx.isComplete()) {
        ui.showMessage(incompleteFieldMessage(QStringLiteral("Częstotliwość:"), Fx.displayText()));
        return false;
    }
    if (!frequencyFieldExit(Fx, ui))
        return false;
    if (!parameters)
        return true;
    if (const MaskedField* field = parameters->firstIncompleteField()) {
        ui.showMessage(
            incompleteFieldMessage(parameters->fieldLabel(*field), field->displayText()));
        return false;
    }
    return parameters->runAllExitChecks();
}

} // namespace nz330
