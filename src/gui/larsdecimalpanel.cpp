#include "larsdecimalpanel.h"

#include "app/errorhandler.h"
#include "app/tool.h"
#include "maskedlineedit.h"
#include "systems/lars_decimal/larsdecimal.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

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
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    LarsDecimalModel& dec = dec_;
    int row = -1;
    int column = 1;
    for (MaskedField* field : dec.fields()) {
        // A field without a label of its own continues the row before (hours, then quarters).
        if (!dec.continuesRow(*field) || row < 0) {
            ++row;
            column = 1;
            grid->addWidget(new QLabel(dec.fieldLabel(*field), this), row, 0);
        }
        auto* edit = fieldEdit(*field);
        const QString name = field->name();
        edits_.push_back(edit);
        grid->addWidget(edit, row, column++);
        const QString unit = LarsDecimalModel::unitLabelFor(name);
        if (!unit.isEmpty())
            grid->addWidget(new QLabel(unit, this), row, column);
        ++column;
    }

    auto addCheckBox = [&](CheckBox& model, const QString& name) {
        grid->addWidget(checkBox(model, name, LarsDecimalModel::labelFor(name),
                                 LarsDecimalModel::hintFor(name)),
                        ++row, 0, 1, 5, Qt::AlignLeft);
    };
    addCheckBox(dec.Alarm_zas_akt_dec, QStringLiteral("Alarm_zas_akt_dec"));
    addCheckBox(dec.Zerow_czas_test_dec, QStringLiteral("Zerow_czas_test_dec"));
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
