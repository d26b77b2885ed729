#include "milcoldpanel.h"

#include "app/tool.h"
#include "maskedlineedit.h"
#include "systems/milcol_d/milcold.h"
#include "ui/caption.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace nz330 {

namespace {

const PanelRegistration registration("milcol_d",
                                     [](const SystemEntry& system, Tool& tool, FileDialogs& files,
                                        const QString& exeDir, QWidget* parent) -> SystemPanel* {
                                         return new MilcolDPanel(system, tool, files, exeDir,
                                                                 parent);
                                     });

} // namespace

MilcolDPanel::MilcolDPanel(const SystemEntry& system, Tool& tool, FileDialogs& files,
                           QString exeDir, QWidget* parent)
    : SystemPanel(system, tool, files, std::move(exeDir), parent),
      vis_(tool.model<MilcolDModel>()) {
    auto* column = new QVBoxLayout;
    column->addLayout(buildFields());
    column->addSpacing(8);
    column->addLayout(buildCodes());
    column->addStretch();
    layOutBesideInputs(buildInputs(), column);

    addHiddenButtons(QStringLiteral("Button5"), QStringLiteral("Button23"),
                     QStringLiteral("Button24"));
    cancelButton_ = new QPushButton(QStringLiteral("Anuluj"), this);
    cancelButton_->setObjectName(QStringLiteral("Button6"));
    cancelButton_->hide(); // nothing in the program shows it
    connect(cancelButton_, &QPushButton::clicked, this, &MilcolDPanel::Button6Click);
}

void MilcolDPanel::Button6Click() {
    hide();
    tool_.ui().setWindowCaption(kWindowCaption);
}

QWidget* MilcolDPanel::buildInputs() {
    auto* inputs = new QWidget(this);
    auto* grid = new QGridLayout(inputs);
    grid->setContentsMargins(0, 0, 0, 0);
    auto head = [&](const QString& text, int row, int column) {
        grid->addWidget(new QLabel(text, inputs), row, column, Qt::AlignHCenter);
    };
    grid->addWidget(new QLabel(MilcolDModel::kInputsTitle, inputs), 0, 0, 1, 5);
    head(MilcolDModel::kInputColumnHead, 1, 1);
    head(MilcolDModel::kRestoreColumnHead, 1, 2);
    head(MilcolDModel::kAlarmColumnHead, 1, 3);
    head(MilcolDModel::kRestoreCodeColumnHead, 1, 4);
    head(MilcolDModel::kCodeColumnSubhead, 2, 3);
    head(MilcolDModel::kCodeColumnSubhead, 2, 4);
    for (int i = 0; i < 8; ++i) {
        const int row = i + 3;
        const QString input = QStringLiteral("Wej%1_vis").arg(i + 1);
        const QString restore = QStringLiteral("Wej%1AB_vis").arg(i + 1);
        const QString rowLabel = MilcolDModel::inputRowLabel(i + 1) + QLatin1Char(' ');
        grid->addWidget(new QLabel(MilcolDModel::inputRowLabel(i + 1), inputs), row, 0);
        grid->addWidget(
            choiceGroup(vis_.Wej_vis[size_t(i)], input, MilcolDModel::hintFor(input),
                        {rowLabel + QStringLiteral("NC"), rowLabel + QStringLiteral("NO")}),
            row, 1);
        grid->addWidget(
            choiceGroup(vis_.WejAB_vis[size_t(i)], restore, MilcolDModel::hintFor(restore),
                        {rowLabel + QStringLiteral("B"), rowLabel + QStringLiteral("P")}),
            row, 2);
        grid->addWidget(fieldEdit(vis_.Kod[size_t(i)]), row, 3, Qt::AlignHCenter);
        grid->addWidget(fieldEdit(vis_.Kodp[size_t(i)]), row, 4, Qt::AlignHCenter);
    }
    grid->setRowStretch(11, 1);
    return inputs;
}

QGridLayout* MilcolDPanel::buildFields() {
    // The codes stand in the input table and below.
    return fieldGrid(vis_, [this](const MaskedField& field) { return !vis_.isCodeField(field); });
}

QGridLayout* MilcolDPanel::buildCodes() {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    auto label = [this](const MaskedField& field) {
        return new QLabel(MilcolDModel::labelFor(field.name()), this);
    };
    grid->addWidget(label(vis_.Kodt), 0, 0);
    grid->addWidget(fieldEdit(vis_.Kodt), 0, 1);
    grid->addWidget(new QLabel(MilcolDModel::kActiveColumnHead, this), 1, 3, Qt::AlignHCenter);

    // A failure code, its restore code and whether it is reported, on one row.
    auto failureRow = [&](int row, MaskedField& failure, MaskedField& restore, CheckBox& active,
                          const QString& boxName) {
        grid->addWidget(label(failure), row, 0);
        grid->addWidget(fieldEdit(failure), row, 1);
        grid->addWidget(fieldEdit(restore), row, 2);
        QCheckBox* box = boundCheckBox(active, boxName, QString(), MilcolDModel::hintFor(boxName));
        // The box has no caption of its own: a screen reader names it by its row and column,
        // not by the panel's caption.
        box->setAccessibleName(MilcolDModel::labelFor(failure.name()) + QLatin1Char(' ') +
                               MilcolDModel::kActiveColumnHead);
        grid->addWidget(box, row, 3, Qt::AlignHCenter);
    };
    failureRow(2, vis_.Kod_zanik_zas, vis_.Kod_pow_zas, vis_.Zasil_akt,
               QStringLiteral("Zasil_akt"));
    failureRow(3, vis_.Kod_niska_bat, vis_.Kod_pow_niska_bat, vis_.Bat_akt,
               QStringLiteral("Bat_akt"));

    const QString zero = QStringLiteral("Zero_alarm");
    grid->addWidget(boundCheckBox(vis_.Zero_alarm, zero, MilcolDModel::labelFor(zero),
                                  MilcolDModel::hintFor(zero)),
                    4, 0, 1, 4, Qt::AlignLeft);
    grid->setColumnStretch(4, 1);
    return grid;
}

} // namespace nz330
