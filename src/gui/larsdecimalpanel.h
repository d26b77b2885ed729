#pragma once

#include "systempanel.h"

namespace nz330 {

class LarsDecimalModel;

/// The panel "DECYMALNY": the edit widgets of the LARS decimal parameter set, bound to the
/// Tool's model, with the hidden buttons "Programuj", "Załaduj" and "Zapisz".
class LarsDecimalPanel : public SystemPanel {
    Q_OBJECT
public:
    LarsDecimalPanel(const SystemEntry& system, Tool& tool, FileDialogs& files, QString exeDir,
                     QWidget* parent = nullptr);

private:
    QWidget* buildInputs();
    QGridLayout* buildFields();

    LarsDecimalModel& dec_;
};

} // namespace nz330
