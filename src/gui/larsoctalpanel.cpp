#include "larsoctalpanel.h"

#include "app/tool.h"
#include "systems/common/inputtable.h"
#include "systems/lars_octal/larsoctal.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>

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
    auto* right = new QVBoxLayout;
    right->addLayout(buildFields());
    right->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(buildInputs());
    layout->addSpacing(16);
    layout->addLayout(right);

    addHiddenButtons(QStringLiteral("Button1"), QStringLiteral("Button15"),
                     QStringLiteral("Button16"));
}

QGridLayout* LarsOctalPanel::buildFields() {
    QGridLayout* grid = fieldGrid(okt_);
    for (auto [box, name] : {std::pair{&okt_.Alarm_zas_akt, "Alarm_zas_akt"},
                             std::pair{&okt_.Zerow_czas_test_okt, "Zerow_czas_test_okt"}}) {
        const QString boxName = QString::fromLatin1(name);
        grid->addWidget(boundCheckBox(*box, boxName, LarsOctalModel::labelFor(boxName),
                                      LarsOctalModel::hintFor(boxName)),
                        grid->rowCount(), 0, 1, 5, Qt::AlignLeft);
    }
    grid->setColumnStretch(5, 1);
    return grid;
}

QWidget* LarsOctalPanel::buildInputs() {
    QStringList rows;
    for (int input = 1; input <= 8; ++input)
        rows << inputRowLabel(input);
    return titledTable(
        kInputsTitle, {kInputColumnHead, kRestoreColumnHead}, rows, [this, rows](int row, int column) {
            const QString name = column == 0 ? QStringLiteral("Wej%1_okt").arg(row + 1)
                                             : QStringLiteral("Wej%1AB_okt").arg(row + 1);
            RadioGroup& model =
                column == 0 ? okt_.Wej_okt[size_t(row)] : okt_.WejAB_okt[size_t(row)];
            const std::array<QString, 2> choices =
                column == 0 ? std::array<QString, 2>{QStringLiteral("NC"), QStringLiteral("NO")}
                            : std::array<QString, 2>{QStringLiteral("B"), QStringLiteral("P")};
            return choiceGroup(model, name, LarsOctalModel::hintFor(name),
                               {rows[row] + QLatin1Char(' ') + choices[0],
                                rows[row] + QLatin1Char(' ') + choices[1]});
        });
}

} // namespace nz330
