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
    QStringList rows;
    for (int input = 1; input <= 8; ++input)
        rows << LarsDecimalModel::inputRowLabel(input);
    return titledTable(
        kInputsTitle, {kInputColumnHead, kRestoreColumnHead}, rows, [this, rows](int row, int column) {
            const QString name = column == 0 ? QStringLiteral("Wej%1_dec").arg(row + 1)
                                             : QStringLiteral("Wej%1AB_dec").arg(row + 1);
            RadioGroup& model =
                column == 0 ? dec_.Wej_dec[size_t(row)] : dec_.WejAB_dec[size_t(row)];
            const std::array<QString, 2> choices =
                column == 0 ? std::array<QString, 2>{QStringLiteral("NC"), QStringLiteral("NO")}
                            : std::array<QString, 2>{QStringLiteral("B"), QStringLiteral("P")};
            return choiceGroup(model, name, LarsDecimalModel::hintFor(name),
                               {rows[row] + QLatin1Char(' ') + choices[0],
                                rows[row] + QLatin1Char(' ') + choices[1]});
        });
}

} // namespace nz330
