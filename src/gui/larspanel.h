#pragma once

#include "systempanel.h"

namespace nz330 {

class LarsParameterSet;

/// The panel of a LARS system ("DECYMALNY", "OKTALNY"): its fields as the system's table lays
/// them out, its two check boxes and the input table, bound to the Programmer's model, with the
/// hidden buttons "Programuj", "Załaduj" and "Zapisz".
class LarsPanel : public SystemPanel {
    Q_OBJECT
public:
    LarsPanel(const SystemEntry& system, Programmer& tool, FileDialogs& files, QString dataDir,
              QWidget* parent = nullptr);

private:
    QWidget* buildInputs();
    QGridLayout* buildFields();

    LarsParameterSet& model_;
};

} // namespace nz330
