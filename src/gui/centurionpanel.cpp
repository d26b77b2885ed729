/*
 * Builds the panel shared by the two Centurion systems; the two factory functions fix its look,
 * which sets the caption, the load hint and whether the command buttons show. The constructor
 * binds the panel to the Centurion parameter set that the Programmer holds for the system. It then
 * adds the base buttons and its own "Anuluj" button, and lays out the check boxes, the eight input
 * rows and the button row. The menu-item handler sets the caption and loads the system's default
 * file from the data directory when that file exists. It shows the panel only if nothing in that
 * load failed.
 */
#include "centurionpanel.h"

#include "app/programmer.h"
#include "systems/centurion_nr4k3/centurion.h"
#include "systems/common/inputtable.h"
#include "ui/caption.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace nz330 {

SystemPanel* makeCenturionNr4k3Panel(const SystemEntry& system, Programmer& tool,
                                     FileDialogs& files, const QString& dataDir, QWidget* parent) {
    // The NR4-K3 caption is the plain caption with 'S' appended, and its buttons are visible.
    return new CenturionPanel(
        system, tool, files, dataDir,
        {kWindowCaption + QLatin1Char('S'),
         QT_TRANSLATE_NOOP("nz330::ui", "Ładowanie ustawień zapisanych w pliku"), true},
        parent);
}

SystemPanel* makeCenturionMultiPanel(const SystemEntry& system, Programmer& tool,
                                     FileDialogs& files, const QString& dataDir, QWidget* parent) {
    return new CenturionPanel(
        system, tool, files, dataDir,
        {kWindowCaption, QT_TRANSLATE_NOOP("nz330::ui", "Ładowanie ustawień zapianych w pliku"),
         false},
        parent);
}

// The model is bound by a reference dynamic_cast. If the Programmer's set for this system is not a
// CenturionParameterSet, the cast throws std::bad_cast and construction fails.
CenturionPanel::CenturionPanel(const SystemEntry& system, Programmer& tool, FileDialogs& files,
                               QString dataDir, CenturionPanelLook definition, QWidget* parent)
    : SystemPanel(system, tool, files, std::move(dataDir), parent),
      model_(dynamic_cast<CenturionParameterSet&>(*tool.parameterSets.of(system))),
      look_(std::move(definition)) {
    // This comes first, because the lines below use loadButton_, programButton_ and saveButton_.
    addHiddenButtons();
    loadButton_->setToolTip(look_.loadHint);
    cancelButton_ = new QPushButton(QT_TRANSLATE_NOOP("nz330::ui", "Anuluj"), this);
    cancelButton_->setObjectName(QStringLiteral("cancelButton"));
    // "Anuluj" takes the program button's font so that it matches the other three.
    cancelButton_->setFont(programButton_->font());
    connect(cancelButton_, &QPushButton::clicked, this, &CenturionPanel::cancelClick);
    // Visibility is set on all four buttons together: with MULTI's look none of them show, and
    // with NR4-K3's look all four do.
    for (QPushButton* button : {programButton_, cancelButton_, saveButton_, loadButton_})
        button->setVisible(look_.buttonsVisible);

    auto* column = new QVBoxLayout;
    column->addLayout(buildFields());
    // The stretch pushes the button row to the bottom of the column.
    column->addStretch();
    column->addLayout(buildButtons());
    layOutBesideInputs(buildInputs(), column);
}

QLayout* CenturionPanel::buildFields() {
    const auto box = [this](CheckBox& model, const CheckBoxRow& tableRow) {
        return boundCheckBox(model, tableRow.name, tableRow.label, tableRow.hint);
    };
    QGridLayout* grid = fieldGrid(model_);
    addCheckBoxRows(grid, {box(model_.reportMainsFailure, model_.reportMainsFailureRow()),
                           box(model_.retransmitters, model_.retransmittersRow())});
    return grid;
}

QWidget* CenturionPanel::buildInputs() {
    auto* inputs = new QWidget(this);
    auto* grid = new QGridLayout(inputs);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new QLabel(InputTexts::title(), inputs), 0, 0, 1, 3);
    grid->addWidget(new QLabel(InputTexts::normallyOpenColumnHead(), inputs), 1, 1,
                    Qt::AlignHCenter);
    // Grid rows 0 and 1 hold the title and the column head, so input n lands on row n + 1. Input 1
    // goes to row 2 and input 8 to row 9, and row 10 takes the spare height. The model's array is
    // indexed input - 1, that is 0..7.
    for (int input = 1; input <= 8; ++input) {
        const int row = input + 1;
        grid->addWidget(new QLabel(inputRowLabel(input), inputs), row, 0);
        grid->addWidget(choiceGroup(model_.inputNormallyOpen[size_t(input - 1)],
                                    model_.inputName(input), InputTexts::normallyOpenHint()),
                        row, 1);
        grid->addWidget(new QLabel(model_.inputFunction(input), inputs), row, 2);
    }
    grid->setRowStretch(10, 1);
    return inputs;
}

QLayout* CenturionPanel::buildButtons() {
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* button : {programButton_, cancelButton_, saveButton_, loadButton_})
        row->addWidget(button);
    return row;
}

void CenturionPanel::menuItemClick() {
    programmer_.ui().setWindowCaption(look_.caption);
    setOpenFileName(dataDir_ + QLatin1Char('/') + system_.defaultFileName());
    // A missing default file is not an error: the panel is shown with whatever the model already
    // holds.
    if (QFileInfo::exists(openFileName_) && !loadOpenFile())
        return;
    // If showThisPanel is unset, this handler does not show the panel.
    if (showThisPanel)
        showThisPanel();
}

void CenturionPanel::cancelClick() {
    // The panel is hidden first, and only then does the window get back its plain caption.
    hide();
    programmer_.ui().setWindowCaption(kWindowCaption);
}

} // namespace nz330
