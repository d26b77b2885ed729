/*
 * Builds the panel of one monitoring system, plus the bound widgets that derived panels lay out. A
 * factory picks the system's own panel class or falls back to the base class, and then every
 * visible text on the result goes through shownText. The parameter set is fetched from the
 * Programmer on each use, so while it is not built, loading, saving and the field checks do
 * nothing. Widgets hold references into the model and subscribe to its changes. Each unsubscribe
 * is queued with unbindLater and run in the destructor, so the models must still exist when the
 * panel is destroyed.
 */
#include "systempanel.h"

#include "systems/common/inputtable.h"

#include "app/errorhandler.h"
#include "app/prewritecheck.h"
#include "app/programmer.h"
#include "app/settingsfileshown.h"
#include "app/verdictshown.h"
#include "choicetabstop.h"
#include "maskedlineedit.h"
#include "panels.h"
#include "systems/common/parameterset.h"
#include "ui/caption.h"
#include "ui/usersurface.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace nz330 {

namespace {

/// The panel's texts (captions, labels, hints, accessible names) in the run's language. The
/// systems keep their texts in Polish, as the settings files, the history and the journal do;
/// only what the installer reads is translated. Values in the fields are never touched.
void showInRunLanguage(QWidget* panel) {
    // The panel is put first so that its own group-box title and tooltip are translated along with
    // every descendant widget.
    QList<QWidget*> widgets = panel->findChildren<QWidget*>();
    widgets.prepend(panel);
    for (QWidget* widget : std::as_const(widgets)) {
        if (!widget->toolTip().isEmpty())
            widget->setToolTip(shownText(widget->toolTip()));
        if (!widget->accessibleName().isEmpty())
            widget->setAccessibleName(shownText(widget->accessibleName()));
        // Tooltip and accessible name apply to any widget, but the main text is picked by type, in
        // order: label, then any button (push, radio or check), then group box. A widget therefore
        // gets at most one of the three.
        if (auto* label = qobject_cast<QLabel*>(widget))
            label->setText(shownText(label->text()));
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            button->setText(shownText(button->text()));
        else if (auto* box = qobject_cast<QGroupBox*>(widget))
            box->setTitle(shownText(box->title()));
    }
}

} // namespace

SystemPanel* createSystemPanel(const SystemEntry& system, Programmer& tool, FileDialogs& files,
                               const QString& dataDir, QWidget* parent) {
    // A null factory means the system has no panel class of its own, so a plain SystemPanel shows
    // only the system's caption.
    const PanelFactory factory = panelFactory(system.panelKind());
    SystemPanel* panel = factory ? factory(system, tool, files, dataDir, parent)
                                 : new SystemPanel(system, tool, files, dataDir, parent);
    // This runs after the factory's constructor has built every widget, so texts set there are
    // covered. Widgets added to the panel later keep their text untranslated.
    showInRunLanguage(panel);
    return panel;
}

SystemPanel::SystemPanel(const SystemEntry& system, Programmer& tool, FileDialogs& files,
                         QString dataDir, QWidget* parent)
    : QGroupBox(system.panelCaption, parent), system_(system), programmer_(tool), files_(files),
      dataDir_(std::move(dataDir)), saveFileName_(SystemEntry::dialogFileName()) {
    setObjectName(system.panelName());
}

SystemPanel::~SystemPanel() {
    // Each undo drops one model subscription made by choiceGroup or boundCheckBox. Without it, a
    // later model change would call a lambda that holds pointers to widgets already deleted.
    for (auto& undo : unbind_)
        undo();
}

ParameterSet* SystemPanel::parameters() const {
    return programmer_.parameterSets.of(system_);
}

void SystemPanel::menuItemClick() {
    programmer_.ui().setWindowCaption(kWindowCaption);
    if (showThisPanel)
        showThisPanel();
    // With no parameter set there is nothing to load into, so the default file is neither named
    // nor read and openFileName_ keeps its old value.
    if (!parameters())
        return;
    setOpenFileName(dataDir_ + QLatin1Char('/') + system_.defaultFileName());
    // A missing default file is not an error: the fields keep what they already show.
    if (QFileInfo::exists(openFileName_))
        loadOpenFile();
}

void SystemPanel::addHiddenButtons() {
    auto hiddenButton = [this](const QString& name, const QString& caption, const QString& hint) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(name);
        button->setToolTip(hint);
        button->hide();
        return button;
    };
    // QT_TRANSLATE_NOOP only marks these Polish texts for the "nz330::ui" context. The translation
    // happens in showInRunLanguage once createSystemPanel has built the panel.
    programButton_ =
        hiddenButton(QStringLiteral("programButton"), QT_TRANSLATE_NOOP("nz330::ui", "Programuj"),
                     QT_TRANSLATE_NOOP("nz330::ui", "Programowanie nadajnika"));
    QFont bold = programButton_->font();
    bold.setBold(true);
    programButton_->setFont(bold);
    loadButton_ =
        hiddenButton(QStringLiteral("loadButton"), QT_TRANSLATE_NOOP("nz330::ui", "Załaduj"),
                     QT_TRANSLATE_NOOP("nz330::ui", "Ładowanie ustawień zapisanych w pliku"));
    saveButton_ =
        hiddenButton(QStringLiteral("saveButton"), QT_TRANSLATE_NOOP("nz330::ui", "Zapisz"),
                     QT_TRANSLATE_NOOP("nz330::ui", "Zapis ustawień do pliku"));
    connect(programButton_, &QPushButton::clicked, this, &SystemPanel::programClick);
    connect(loadButton_, &QPushButton::clicked, this, &SystemPanel::loadClick);
    connect(saveButton_, &QPushButton::clicked, this, &SystemPanel::saveClick);
}

MaskedLineEdit* SystemPanel::fieldEdit(MaskedField& field) {
    auto* edit = new MaskedLineEdit(field, this);
    // The width fits one character more than the mask, and at least two in total. A 5-character
    // mask measures "000000", an empty one "00", and 12 pixels are added for the frame.
    const int chars = qMax(field.mask().length(), 1);
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QString(chars + 1, u'0')) + 12);
    ParameterSet* set = parameters();
    if (set)
        edit->setAccessibleName(set->fieldLabel(field));
    // The set is captured as it was at creation, so if it was nullptr then, the leave check never
    // runs for this edit. The field is captured by reference and must outlive the edit.
    edit->setLeaveHook([this, set, &field] {
        if (set)
            leaveCheckShown(*set, field, programmer_.ui());
    });
    return edit;
}

QWidget* SystemPanel::choiceGroup(RadioGroup& model, const QString& name, const QString& hint,
                                  const std::array<QString, 2>& choiceNames) {
    auto* frame = new QWidget(this);
    frame->setObjectName(name);
    frame->setToolTip(hint);
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(4, 0, 4, 0);
    auto* group = new QButtonGroup(frame);
    group->setObjectName(name + QStringLiteral("_group"));
    // Button ids 0 and 1 equal the model's values, so group->button(model.get()) finds the choice
    // to check directly.
    for (int id = 0; id < 2; ++id) {
        auto* button = new QRadioButton(frame);
        button->setObjectName(name + QLatin1Char('_') + QString::number(id));
        // The choices have no caption on screen; the column heads say what they are.
        button->setAccessibleName(choiceNames[size_t(id)]);
        group->addButton(button, id);
        row->addWidget(button);
    }
    const auto show = [group, &model] {
        if (QAbstractButton* button = group->button(model.get())) {
            button->setChecked(true);
            return;
        }
        // An exclusive group will not let its checked button be unchecked. Exclusivity is lifted
        // briefly so that a value other than 0 or 1 shows no choice at all.
        group->setExclusive(false);
        for (QAbstractButton* button : group->buttons())
            button->setChecked(false);
        group->setExclusive(true);
    };
    show();
    keepTabStopOnCheckedButton(group);
    // Only user clicks reach the model here. model.set then notifies show, which re-checks the
    // same button.
    connect(group, &QButtonGroup::idClicked, this, [&model](int id) { model.set(id); });
    const int id = model.subscribe(show);
    unbindLater([&model, id] { model.unsubscribe(id); });
    return frame;
}

FileDialogRequest SystemPanel::dialogRequest(const QString& fileName) const {
    return FileDialogRequest{dataDir_, fileName, shownText(system_.fileFilter), system_.extension};
}

bool SystemPanel::loadOpenFile() {
    if (!parameters())
        return false;
    bool loaded = false;
    // loaded starts false, so a load whose error runGuarded handles reports false to the caller.
    runGuarded(programmer_.ui(),
               [this, &loaded] { loaded = programmer_.loadSettings(system_, openFileName_); });
    return loaded;
}

void SystemPanel::programClick() {
    runGuarded(programmer_.ui(), [this] {
        // Pressed by the installer: what a file loaded past the checks, or a group without a
        // choice, is refused before anything is sent, as the full write does.
        if (ParameterSet* set = parameters();
            set && !checkParametersBeforeWrite(*set, programmer_.ui()))
            return;
        programmer_.programParameters(system_);
    });
}

void SystemPanel::loadClick() {
    // The dialog opens on the previously named file. Only a confirmed choice replaces it.
    if (const auto chosen = files_.getOpenFileName(dialogRequest(openFileName_)))
        openFileName_ = *chosen;
    // A cancelled dialog reads the file named before.
    loadOpenFile();
}

void SystemPanel::saveClick() {
    ParameterSet* set = parameters();
    if (!set)
        return;
    // A cancelled dialog leaves saveFileName_ as it was and writes nothing.
    const auto chosen = files_.getSaveFileName(dialogRequest(saveFileName_));
    if (!chosen)
        return;
    saveFileName_ = *chosen;
    runGuarded(programmer_.ui(), [this, set] {
        saveSettingsShown(*set, saveFileName_, programmer_.frequency, programmer_.ui());
    });
}

QGridLayout* SystemPanel::fieldGrid(ParameterSet& parameters, const FieldFilter& laidOut) {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    // Starting at -1 means the first laid-out field always opens row 0, even if it is marked as
    // continuing a row.
    int row = -1;
    int column = 1;
    for (MaskedField* field : parameters.fields()) {
        if (laidOut && !laidOut(*field))
            continue;
        // A field without a label of its own continues the row before (hours, then quarters).
        MaskedLineEdit* edit = fieldEdit(*field);
        const QString unit = parameters.fieldRow(*field).unit;
        // For example, a labelled field with a unit goes to row 0 with its label in column 0, edit
        // in column 1, unit in column 2, and column moves to 3. A continuing field then takes
        // columns 3 and 4, and the next labelled field starts row 1.
        if (!parameters.fieldRow(*field).continuesRow() || row < 0) {
            ++row;
            column = 1;
            auto* label = new QLabel(parameters.fieldLabel(*field), this);
            label->setBuddy(edit);
            grid->addWidget(label, row, 0);
        }
        // A screen reader names the field by its row's label, and by its unit where two fields
        // share the label (hours and quarter-hours).
        const QString shownLabel = shownText(parameters.fieldLabel(*field));
        edit->setAccessibleName(unit.isEmpty() ? shownLabel
                                               : shownLabel + QLatin1Char(' ') + shownText(unit));
        grid->addWidget(edit, row, column++);
        if (!unit.isEmpty())
            grid->addWidget(new QLabel(unit, this), row, column);
        // The unit column is skipped even when the field has no unit, so later edits keep their
        // columns.
        ++column;
    }
    // Label, hours, unit, quarters, unit: the column after them takes the spare width.
    grid->setColumnStretch(5, 1);
    return grid;
}

void SystemPanel::addCheckBoxRows(QGridLayout* grid, std::initializer_list<QCheckBox*> boxes) {
    for (QCheckBox* box : boxes)
        grid->addWidget(box, grid->rowCount(), 0, 1, 5, Qt::AlignLeft);
}

void SystemPanel::layOutBesideInputs(QWidget* inputs, QLayout* column) {
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(inputs);
    layout->addSpacing(16);
    layout->addLayout(column);
}

QCheckBox* SystemPanel::boundCheckBox(CheckBox& model, const QString& name, const QString& caption,
                                      const QString& hint) {
    auto* box = new QCheckBox(caption, this);
    box->setObjectName(name);
    box->setToolTip(hint);
    box->setLayoutDirection(Qt::RightToLeft); // the caption stands left of the box
    box->setChecked(model.get());
    connect(box, &QCheckBox::toggled, this, [&model](bool on) { model.set(on); });
    const int id = model.subscribe([box, &model] { box->setChecked(model.get()); });
    unbindLater([&model, id] { model.unsubscribe(id); });
    return box;
}

QWidget* SystemPanel::titledTable(const QString& title, const QStringList& columnHeads,
                                  const QStringList& rowLabels,
                                  const std::function<QWidget*(int row, int column)>& cell) {
    auto* table = new QWidget(this);
    auto* grid = new QGridLayout(table);
    grid->setContentsMargins(0, 0, 0, 0);
    // The title spans the label column plus one column per head. The heads sit in row 1 from
    // column 1, and data rows start at row 2.
    grid->addWidget(new QLabel(title, table), 0, 0, 1, int(columnHeads.size()) + 1);
    for (int column = 0; column < columnHeads.size(); ++column)
        grid->addWidget(new QLabel(columnHeads[column], table), 1, column + 1, Qt::AlignHCenter);
    for (int row = 0; row < rowLabels.size(); ++row) {
        grid->addWidget(new QLabel(rowLabels[row], table), row + 2, 0);
        for (int column = 0; column < columnHeads.size(); ++column)
            grid->addWidget(cell(row, column), row + 2, column + 1);
    }
    // The stretch goes on the row after the last one, keeping the rows packed at the top.
    grid->setRowStretch(int(rowLabels.size()) + 2, 1);
    return table;
}

QWidget* SystemPanel::inputTable(std::array<RadioGroup, 8>& inputs,
                                 std::array<RadioGroup, 8>& restores,
                                 const std::function<QString(int input)>& inputHint,
                                 const std::function<QString(int input)>& restoreHint) {
    QStringList rows;
    // Rows are labelled for inputs 1 to 8, while the cell's row index is 0-based. That is why
    // names and hints use row + 1, giving "input1" through "input8Restore".
    for (int input = 1; input <= 8; ++input)
        rows << inputRowLabel(input);
    return titledTable(
        InputTexts::title(),
        {InputTexts::normallyOpenColumnHead(), InputTexts::restoreColumnHead()}, rows,
        [&, rows, inputHint, restoreHint](int row, int column) {
            const QString name =
                (column == 0 ? QStringLiteral("input%1") : QStringLiteral("input%1Restore"))
                    .arg(row + 1);
            RadioGroup& model = column == 0 ? inputs[size_t(row)] : restores[size_t(row)];
            const std::array<QString, 2> choices =
                column == 0 ? std::array<QString, 2>{QStringLiteral("NC"), QStringLiteral("NO")}
                            : std::array<QString, 2>{QStringLiteral("B"), QStringLiteral("P")};
            const QString hint = column == 0 ? inputHint(row + 1) : restoreHint(row + 1);
            // A screen reader hears the translated row label followed by the choice, for example
            // the input's label plus " NC" or " P".
            return choiceGroup(model, name, hint,
                               {shownText(rows[row]) + QLatin1Char(' ') + choices[0],
                                shownText(rows[row]) + QLatin1Char(' ') + choices[1]});
        });
}

} // namespace nz330
