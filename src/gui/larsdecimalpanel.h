#pragma once

#include "fields/maskedfield.h"
#include "systempanel.h"

#include <array>
#include <vector>

class QGridLayout;

namespace nz330 {

class LarsDecimalModel;
class MaskedLineEdit;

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
    /// A radio group of two unlabelled choices bound to model, named `name`; choiceNames are
    /// what a screen reader calls the two choices.
    QWidget* choiceGroup(RadioGroup& model, const QString& name,
                         const std::array<QString, 2>& choiceNames);

    LarsDecimalModel& dec_;
    std::vector<MaskedLineEdit*> edits_;
};

} // namespace nz330
