/*
 * Builds the panel of a LARS system from the Programmer's parameter set for that system. Check box
 * names, labels and hints come from the set's table rows, and input and restore hints come from
 * the set for each input index, so the class itself holds no system-specific text.
 */
#include "larspanel.h"

#include "app/programmer.h"
#include "systems/common/larsparameterset.h"

#include <QCheckBox>
#include <QGridLayout>

namespace nz330 {

LarsPanel::LarsPanel(const SystemEntry& system, Programmer& tool, FileDialogs& files,
                     QString dataDir, QWidget* parent)
    : SystemPanel(system, tool, files, std::move(dataDir), parent),
      model_(dynamic_cast<LarsParameterSet&>(*tool.parameterSets.of(system))) {
    auto* column = new QVBoxLayout;
    column->addLayout(buildFields());
    column->addStretch();
    layOutBesideInputs(buildInputs(), column);

    addHiddenButtons();
}

QGridLayout* LarsPanel::buildFields() {
    const auto box = [this](CheckBox& model, const CheckBoxRow& tableRow) {
        return boundCheckBox(model, tableRow.name, tableRow.label, tableRow.hint);
    };
    QGridLayout* grid = fieldGrid(model_);
    const LarsTable& table = model_.table();
    addCheckBoxRows(grid, {box(model_.reportMainsFailure, table.reportMainsFailure),
                           box(model_.alarmRestartsTestPeriod, table.alarmRestartsTestPeriod)});
    return grid;
}

QWidget* LarsPanel::buildInputs() {
    return inputTable(
        model_.inputNormallyOpen, model_.reportInputRestore,
        [this](int input) { return model_.inputHint(input); },
        [this](int input) { return model_.restoreHint(input); });
}

} // namespace nz330
