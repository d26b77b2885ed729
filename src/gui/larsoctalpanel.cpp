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
    return inputTable(okt_.Wej_okt, okt_.WejAB_okt, QStringLiteral("_okt"),
                      [](const QString& name) { return LarsOctalModel::hintFor(name); });
}

} // namespace nz330
