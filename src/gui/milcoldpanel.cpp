/*
 * Builds the panel for the MILCOL D parameter set. Every widget is bound to the one parameter set
 * that vis_ takes from the Programmer's parameterSets. The constructor stacks the plain fields
 * above the event codes and sets that column beside an eight-row input table. It also adds the
 * hidden buttons and a hidden cancel button wired to cancel(). buildFields leaves out every code
 * field, so each code appears once, either in the input table or in buildCodes' grid.
 */
#include "milcoldpanel.h"

#include "app/programmer.h"
#include "maskedlineedit.h"
#include "systems/common/inputtable.h"
#include "systems/milcol_d/milcold.h"
#include "ui/caption.h"
#include "ui/usersurface.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace nz330 {

MilcolDPanel::MilcolDPanel(const SystemEntry& system, Programmer& tool, FileDialogs& files,
                           QString dataDir, QWidget* parent)
    : SystemPanel(system, tool, files, std::move(dataDir), parent),
      vis_(tool.parameterSets.of<MilcolDParameterSet>()) {
    // Fields first, then an 8-pixel gap, then the codes; the final stretch keeps both at the top
    // when the input table is the taller side.
    auto* column = new QVBoxLayout;
    column->addLayout(buildFields());
    column->addSpacing(8);
    column->addLayout(buildCodes());
    column->addStretch();
    layOutBesideInputs(buildInputs(), column);

    addHiddenButtons();
    cancelButton_ = new QPushButton(QT_TRANSLATE_NOOP("nz330::ui", "Anuluj"), this);
    cancelButton_->setObjectName(QStringLiteral("cancelButton"));
    cancelButton_->hide(); // nothing in the program shows it
    connect(cancelButton_, &QPushButton::clicked, this, &MilcolDPanel::cancel);
}

// Hides the panel and sets the window caption back to kWindowCaption through the Programmer's ui.
void MilcolDPanel::cancel() {
    hide();
    programmer_.ui().setWindowCaption(kWindowCaption);
}

// Rows 0 to 2 hold the headings and rows 3 to 10 hold inputs 1 to 8; for example i = 0 gives row 3
// with object names "input1" and "input1Restore".
QWidget* MilcolDPanel::buildInputs() {
    auto* inputs = new QWidget(this);
    auto* grid = new QGridLayout(inputs);
    grid->setContentsMargins(0, 0, 0, 0);
    auto head = [&](const QString& text, int row, int column) {
        grid->addWidget(new QLabel(text, inputs), row, column, Qt::AlignHCenter);
    };
    grid->addWidget(new QLabel(InputTexts::title(), inputs), 0, 0, 1, 5);
    head(InputTexts::normallyOpenColumnHead(), 1, 1);
    head(InputTexts::restoreColumnHead(), 1, 2);
    const MilcolDTable& table = MilcolDParameterSet::fieldTable();
    head(table.alarmColumnHead, 1, 3);
    head(table.restoreCodeColumnHead, 1, 4);
    // The same code subhead sits on row 2 under both code columns, alarm (3) and restore (4).
    head(table.codeColumnSubhead, 2, 3);
    head(table.codeColumnSubhead, 2, 4);
    for (int i = 0; i < 8; ++i) {
        const int row = i + 3;
        const QString input = QStringLiteral("input%1").arg(i + 1);
        const QString restore = QStringLiteral("input%1Restore").arg(i + 1);
        // The row's label as shown plus a space prefixes each choice text, so input 1's choices
        // read as that label followed by NC/NO or B/P.
        const QString rowLabel = shownText(inputRowLabel(i + 1)) + QLatin1Char(' ');
        grid->addWidget(new QLabel(inputRowLabel(i + 1), inputs), row, 0);
        grid->addWidget(
            choiceGroup(vis_.inputNormallyOpen[size_t(i)], input, table.inputHint,
                        {rowLabel + QStringLiteral("NC"), rowLabel + QStringLiteral("NO")}),
            row, 1);
        grid->addWidget(
            choiceGroup(vis_.reportInputRestore[size_t(i)], restore, table.restoreHint,
                        {rowLabel + QStringLiteral("B"), rowLabel + QStringLiteral("P")}),
            row, 2);
        grid->addWidget(fieldEdit(vis_.alarmCodes[size_t(i)]), row, 3, Qt::AlignHCenter);
        grid->addWidget(fieldEdit(vis_.restoreCodes[size_t(i)]), row, 4, Qt::AlignHCenter);
    }
    // Row 11 is the first row after the last input row, so its stretch takes any spare height and
    // keeps the table packed at the top.
    grid->setRowStretch(11, 1);
    return inputs;
}

QGridLayout* MilcolDPanel::buildFields() {
    // The codes stand in the input table and below.
    return fieldGrid(vis_, [this](const MaskedField& field) { return !vis_.isCodeField(field); });
}

// Lays out column 0 labels, column 1 failure codes, column 2 restore codes and column 3 report
// checkboxes; row 0 is the test code, row 1 the checkbox heading, rows 2 and 3 the failure rows,
// and row 4 one checkbox.
QGridLayout* MilcolDPanel::buildCodes() {
    const MilcolDTable& table = MilcolDParameterSet::fieldTable();
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    auto label = [this](const MaskedField& field) {
        return new QLabel(vis_.fieldLabel(field), this);
    };
    grid->addWidget(label(vis_.testCode), 0, 0);
    grid->addWidget(fieldEdit(vis_.testCode), 0, 1);
    grid->addWidget(new QLabel(table.activeColumnHead, this), 1, 3, Qt::AlignHCenter);

    // A failure code, its restore code and whether it is reported, on one row.
    auto failureRow = [&](int row, MaskedField& failure, MaskedField& restore, CheckBox& active,
                          const CheckBoxRow& tableRow) {
        grid->addWidget(label(failure), row, 0);
        grid->addWidget(fieldEdit(failure), row, 1);
        grid->addWidget(fieldEdit(restore), row, 2);
        QCheckBox* box = boundCheckBox(active, tableRow.name, tableRow.label, tableRow.hint);
        // The box has no caption of its own: a screen reader names it by its row and column,
        // not by the panel's caption.
        box->setAccessibleName(shownText(vis_.fieldLabel(failure)) + QLatin1Char(' ') +
                               shownText(table.activeColumnHead));
        grid->addWidget(box, row, 3, Qt::AlignHCenter);
    };
    failureRow(2, vis_.mainsFailureCode, vis_.mainsRestoreCode, vis_.reportMainsFailure,
               table.reportMainsFailure);
    failureRow(3, vis_.lowBatteryCode, vis_.batteryRestoreCode, vis_.reportLowBattery,
               table.reportLowBattery);

    // This checkbox spans columns 0 to 3 on row 4, left-aligned, under the failure rows.
    const CheckBoxRow& zero = table.alarmRestartsTestPeriod;
    grid->addWidget(boundCheckBox(vis_.alarmRestartsTestPeriod, zero.name, zero.label, zero.hint),
                    4, 0, 1, 4, Qt::AlignLeft);
    // Column 4 is empty; its stretch pushes the four used columns to the left.
    grid->setColumnStretch(4, 1);
    return grid;
}

} // namespace nz330
