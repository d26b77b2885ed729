#include "larsdecimalpanel.h"

#include "app/tool.h"
#include "systems/lars_decimal/larsdecimal.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace nz330 {

namespace {

const PanelRegistration registration(
    "lars_decimal", [](const SystemEntry& system, Tool& tool, FileDialogs& files,
                       const QString& exeDir, QWidget* parent) -> SystemPanel* {
        return new LarsDecimalPanel(system, tool, files, exeDir, parent);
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
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    int row = addFieldRows(grid, dec_);
    const auto box = [&](CheckBox& model, const QString& name) {
        grid->addWidget(boundCheckBox(model, name, LarsDecimalModel::labelFor(name),
                                      LarsDecimalModel::hintFor(name)),
                        row++, 0, 1, 5, Qt::AlignLeft);
    };
    box(dec_.Alarm_zas_akt_dec, QStringLiteral("Alarm_zas_akt_dec"));
    box(dec_.Zerow_czas_test_dec, QStringLiteral("Zerow_czas_test_dec"));
    grid->setColumnStretch(5, 1);
    return grid;
}

QWidget* LarsDecimalPanel::buildInputs() {
    auto* inputs = new QWidget(this);
    auto* grid = new QGridLayout(inputs);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new QLabel(LarsDecimalModel::kInputsTitle, inputs), 0, 0, 1, 3);
    grid->addWidget(new QLabel(LarsDecimalModel::kInputColumnHead, inputs), 1, 1, Qt::AlignHCenter);
    grid->addWidget(new QLabel(LarsDecimalModel::kRestoreColumnHead, inputs), 1, 2,
                    Qt::AlignHCenter);
    for (int i = 0; i < 8; ++i) {
        grid->addWidget(new QLabel(LarsDecimalModel::inputRowLabel(i + 1), inputs), i + 2, 0);
        const QString input = QStringLiteral("Wej%1_dec").arg(i + 1);
        const QString restore = QStringLiteral("Wej%1AB_dec").arg(i + 1);
        grid->addWidget(
            choiceGroup(dec_.Wej_dec[size_t(i)], input, LarsDecimalModel::hintFor(input)), i + 2,
            1);
        grid->addWidget(
            choiceGroup(dec_.WejAB_dec[size_t(i)], restore, LarsDecimalModel::hintFor(restore)),
            i + 2, 2);
    }
    grid->setRowStretch(10, 1);
    return inputs;
}

} // namespace nz330
