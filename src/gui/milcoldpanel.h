#pragma once

#include "systempanel.h"

class QGridLayout;

namespace nz330 {

class MilcolDParameterSet;

/// The panel "MILCOL D": the input table (convention, restores, alarm and restore code of each
/// input), the numeric fields and the other event codes of the MILCOL D parameter set, bound
/// to the Programmer's model; the hidden buttons "Programuj", "Załaduj", "Zapisz"
/// and "Anuluj".
class MilcolDPanel : public SystemPanel {
    Q_OBJECT
public:
    MilcolDPanel(const SystemEntry& system, Programmer& tool, FileDialogs& files, QString dataDir,
                 QWidget* parent = nullptr);

    QPushButton* cancelButton() const { return cancelButton_; }
    /// "Anuluj": hides the panel and puts back the plain caption.
    void cancel();

private:
    QWidget* buildInputs();
    QGridLayout* buildFields();
    QGridLayout* buildCodes();

    MilcolDParameterSet& vis_;
    QPushButton* cancelButton_ = nullptr;
};

} // namespace nz330
