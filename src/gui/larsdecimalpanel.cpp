#include "larsdecimalpanel.h"

#include "app/tool.h"
#include "systems/common/inputtable.h"
#include "systems/lars_decimal/larsdecimal.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>

namespace nz330 {

namespace {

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
    auto* right = new QVBoxLayout;
    right->addLayout(buildFields());
    right->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(buildInputs());
    layout->addSpacing(16);
    layout->addLayout(right);

    addHiddenButtons(QStringLiteral("Button2"), QStringLiteral("Button17"),
                     QStringLiteral("Button18"));
}

QGridLayout* LarsDecimalPanel::buildFields() {
    QGridLayout* grid = fieldGrid(dec_);
    for (auto [box, name] : {std::pair{&dec_.Alarm_zas_akt_dec, "Alarm_zas_akt_dec"},
                             std::pair{&dec_.Zerow_czas_test_dec, "Zerow_czas_test_dec"}}) {
        const QString boxName = QString::fromLatin1(name);
        grid->addWidget(boundCheckBox(*box, boxName, LarsDecimalModel::labelFor(boxName),
                                      LarsDecimalModel::hintFor(boxName)),
                        grid->rowCount(), 0, 1, 5, Qt::AlignLeft);
    }
    grid->setColumnStretch(5, 1);
    return grid;
}

QWidget* LarsDecimalPanel::buildInputs() {
    return inputTable(dec_.Wej_dec, dec_.WejAB_dec, QStringLiteral("_dec"),
                      [](const QString& name) { return LarsDecimalModel::hintFor(name); });
}

} // namespace nz330
