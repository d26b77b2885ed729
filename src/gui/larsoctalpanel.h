#pragma once

#include "systempanel.h"

namespace nz330 {

class LarsOctalModel;

/// The panel "OKTALNY": the edit widgets of the LARS octal parameter set, bound to the Tool's
/// model, with the hidden buttons "Programuj", "Załaduj" and "Zapisz". Showing it and its file
/// dialogs behave as SystemPanel's: a missing file, also the one a cancelled load dialog names
/// again, changes nothing and shows nothing.
class LarsOctalPanel : public SystemPanel {
    Q_OBJECT
public:
    LarsOctalPanel(const SystemEntry& system, Tool& tool, FileDialogs& files, QString exeDir,
                   QWidget* parent = nullptr);

private:
    QWidget* buildInputs();
    QGridLayout* buildFields();

    LarsOctalModel& okt_;
};

} // namespace nz330
