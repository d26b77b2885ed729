#include "systems/common/parameterset.h"

#include "systems/common/settingsfile.h"

#include "ui/usersurface.h"

namespace nz330 {

std::vector<const MaskedField*> ParameterSet::fields() const {
    const auto all = const_cast<ParameterSet*>(this)->fields();
    return {all.begin(), all.end()};
}

MaskedField* ParameterSet::field(const QString& fieldName) {
    for (MaskedField* f : fields())
        if (f->name() == fieldName)
            return f;
    return nullptr;
}

std::vector<MaskedField*> ParameterSet::fields() {
    std::vector<MaskedField*> all;
    for (const auto& [field, tableRow] : bound_)
        all.push_back(field);
    return all;
}

QString ParameterSet::fieldLabel(const MaskedField& field) const {
    // A field continuing a row stands under the label of the row's first field.
    QString label;
    for (const auto& [bound, tableRow] : bound_) {
        if (!tableRow->continuesRow())
            label = tableRow->label;
        if (bound == &field)
            return label;
    }
    return {};
}

QString ParameterSet::fieldUnit(const MaskedField& field) const {
    const FieldRow* tableRow = rowOf(field);
    return tableRow ? tableRow->unit : QString();
}

bool ParameterSet::continuesRow(const MaskedField& field) const {
    const FieldRow* tableRow = rowOf(field);
    return tableRow && tableRow->continuesRow();
}

bool ParameterSet::runLeaveCheck(MaskedField& field) {
    const FieldRow* tableRow = rowOf(field);
    return !tableRow || !tableRow->onLeave || applyCheck(field, *tableRow->onLeave);
}

bool ParameterSet::runAllLeaveChecks() {
    for (const auto& [field, tableRow] : bound_)
        if (tableRow->onLeave && !applyCheck(*field, *tableRow->onLeave))
            return false;
    return true;
}

void ParameterSet::bindFields(const std::vector<std::pair<MaskedField*, const FieldRow*>>& rows,
                              UserSurface& ui) {
    checkUi_ = &ui;
    for (const auto& [field, tableRow] : rows) {
        bound_.emplace_back(field, tableRow);
        if (tableRow->onChange)
            field->subscribe([this, field = field, tableRow = tableRow] {
                applyCheck(*field, *tableRow->onChange);
            });
    }
}

const FieldRow* ParameterSet::rowOf(const MaskedField& field) const {
    for (const auto& [bound, tableRow] : bound_)
        if (bound == &field)
            return tableRow;
    return nullptr;
}

bool ParameterSet::applyCheck(MaskedField& field, const FieldCheck& check) {
    const std::optional<QString> reset = check.resetFor(field);
    if (!reset)
        return true;
    checkUi_->showMessage(check.message);
    field.setText(*reset);
    return false;
}

MaskedField* ParameterSet::firstIncompleteField() {
    for (MaskedField* f : fields())
        if (!f->isComplete())
            return f;
    return nullptr;
}

SettingsSave ParameterSet::save(const QString& path, const MaskedField& frequency) const {
    return writeSettingsRecord(path, record(frequency.text()));
}

QStringList ParameterSet::panelLines(TextShown shown) const {
    QStringList lines;
    for (const MaskedField* field : fields()) {
        QString value = field->displayText();
        const QString unit = shown(fieldUnit(*field));
        if (!unit.isEmpty())
            value += QLatin1Char(' ') + unit;
        if (continuesRow(*field) && !lines.isEmpty())
            lines.last() += QLatin1Char(' ') + value;
        else
            lines << shown(fieldLabel(*field)) + QLatin1Char(' ') + value;
    }
    return lines + otherLines(shown);
}

QStringList ParameterSet::keptTexts() const {
    // The texts given to shown while the lines are made (a TextShown holds no state of its
    // own: it reaches the list through this thread's pointer).
    static thread_local QStringList* given = nullptr;
    QStringList texts;
    given = &texts;
    panelLines([](const QString& text) {
        if (!text.isEmpty() && !given->contains(text))
            *given << text;
        return text;
    });
    given = nullptr;
    return texts;
}

} // namespace nz330
