/*
 * Builds the LARS decimal edit panel and registers a factory for it under the id "lars_decimal".
 * The constructor takes the model from the Tool and puts the field grid with its two check boxes
 * in a column. It lays that column beside the input table and then adds the hidden buttons, so
 * every widget is bound to a field of that one model.
 */
#include "larsdecimalpanel.h"

#include "app/tool.h"
#include "systems/common/inputtable.h"
#include "systems/lars_decimal/larsdecimal.h"

#include <QCheckBox>
#include <QGridLayout>

namespace nz330 {

namespace {

// The factory only passes its arguments on, so no panel exists until it is called.
const PanelRegistration registration("lars_decimal",
                                     [](const SystemEntry& system, Tool& tool, FileDialogs& files,
                                        const QString& exeDir, QWidget* parent) -> SystemPanel* {
                                         return new LarsDecimalPanel(system, tool, files, exeDir,
                                                                     parent);
                                     });

} // namespace

LarsDecimalPanel::LarsDecimalPanel(const SystemEntry& system, Tool& tool, FileDialogs& files,
                                   QString exeDir, QWidget* parent)
    : SystemPanel(system, tool, files, std::move(exeDir), parent),
      dec_(tool.model<LarsDecimalModel>()) {
    auto* column = new QVBoxLayout;
    column->addLayout(buildFields());
    column->addStretch();
    layOutBesideInputs(buildInputs(), column);

    addHiddenButtons();
}

QGridLayout* LarsDecimalPanel::buildFields() {
    // One name string serves as the check box's name and as the key for labelFor and hintFor, so
    // changing it also changes the label and hint found.
    const auto box = [this](CheckBox& model, const QString& name) {
        return boundCheckBox(model, name, LarsDecimalModel::labelFor(name),
                             LarsDecimalModel::hintFor(name));
    };
    QGridLayout* grid = fieldGrid(dec_);
    addCheckBoxRows(grid,
                    {box(dec_.reportMainsFailure, QStringLiteral("reportMainsFailure")),
                     box(dec_.alarmRestartsTestPeriod, QStringLiteral("alarmRestartsTestPeriod"))});
    return grid;
}

QWidget* LarsDecimalPanel::buildInputs() {
    return inputTable(dec_.inputNormallyOpen, dec_.reportInputRestore,
                      [](const QString& name) { return LarsDecimalModel::hintFor(name); });
}

} // namespace nz330
