/*
 * Builds the LARS octal edit panel and registers a factory for it under the id "lars_octal". The
 * constructor gets the model from the Tool and stacks the field grid and its two check boxes at
 * the top of a column. It places that column beside the input table and adds the hidden buttons
 * last.
 */
#include "larsoctalpanel.h"

#include "app/tool.h"
#include "systems/common/inputtable.h"
#include "systems/lars_octal/larsoctal.h"

#include <QCheckBox>
#include <QGridLayout>

namespace nz330 {

namespace {

const PanelRegistration registration("lars_octal",
                                     [](const SystemEntry& system, Tool& tool, FileDialogs& files,
                                        const QString& exeDir, QWidget* parent) -> SystemPanel* {
                                         return new LarsOctalPanel(system, tool, files, exeDir,
                                                                   parent);
                                     });

} // namespace

LarsOctalPanel::LarsOctalPanel(const SystemEntry& system, Tool& tool, FileDialogs& files,
                               QString exeDir, QWidget* parent)
    : SystemPanel(system, tool, files, std::move(exeDir), parent),
      okt_(tool.model<LarsOctalModel>()) {
    auto* column = new QVBoxLayout;
    column->addLayout(buildFields());
    // The stretch takes any spare height, so the fields stay at the column's top beside a taller
    // input table.
    column->addStretch();
    layOutBesideInputs(buildInputs(), column);

    addHiddenButtons();
}

QGridLayout* LarsOctalPanel::buildFields() {
    const auto box = [this](CheckBox& model, const QString& name) {
        return boundCheckBox(model, name, LarsOctalModel::labelFor(name),
                             LarsOctalModel::hintFor(name));
    };
    QGridLayout* grid = fieldGrid(okt_);
    addCheckBoxRows(grid,
                    {box(okt_.reportMainsFailure, QStringLiteral("reportMainsFailure")),
                     box(okt_.alarmRestartsTestPeriod, QStringLiteral("alarmRestartsTestPeriod"))});
    return grid;
}

QWidget* LarsOctalPanel::buildInputs() {
    // Input hints are looked up by name in the model, just as the check boxes' labels and hints
    // are.
    return inputTable(okt_.inputNormallyOpen, okt_.reportInputRestore,
                      [](const QString& name) { return LarsOctalModel::hintFor(name); });
}

} // namespace nz330
