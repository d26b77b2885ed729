#pragma once

#include "systempanel.h"

namespace nz330 {

class LarsModel;

/// The panel of a LARS system ("DECYMALNY", "OKTALNY"): its fields as the system's table lays
/// them out, its two check boxes and the input table, bound to the Tool's model, with the
/// hidden buttons "Programuj", "Załaduj" and "Zapisz".
class LarsPanel : public SystemPanel {
    Q_OBJECT
public:
    LarsPanel(const SystemEntry& system, Tool& tool, FileDialogs& files, QString dataDir,
              QWidget* parent = nullptr);

private:
    QWidget* buildInputs();
    QGridLayout* buildFields();

    LarsModel& model_;
};

/// The panel of either LARS system (the panel list's factory).
SystemPanel* makeLarsPanel(const SystemEntry& system, Tool& tool, FileDialogs& files,
                           const QString& dataDir, QWidget* parent);

} // namespace nz330
