#pragma once

#include "systempanel.h"

class QGridLayout;

namespace nz330 {

class LarsDecimalModel;

/// GroupBox2 "DECYMALNY": the edit widgets of the LARS decimal parameter set, bound to the
/// Tool's model, with the hidden "Programuj" (Button2), "Załaduj" (Button17) and "Zapisz"
/// (Button18) buttons.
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
