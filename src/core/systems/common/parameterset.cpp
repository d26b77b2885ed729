#include "systems/common/parameterset.h"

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
    for (const auto& [field, spec] : bound_)
        all.push_back(field);
    return all;
}

QString ParameterSet::fieldLabel(const MaskedField& field) const {
    // A field continuing a row stands under the label of the row's first field.
    QString label;
    for (const auto& [bound, spec] : bound_) {
        if (!spec->continuesRow())
            label = spec->label;
        if (bound == &field)
            return label;
    }
    return {};
}

QString ParameterSet::fieldUnit(const MaskedField& field) const {
    const FieldSpec* spec = specOf(field);
    return spec ? spec->unit : QString();
}

bool ParameterSet::continuesRow(const MaskedField& field) const {
    const FieldSpec* spec = specOf(field);
    return spec && spec->continuesRow();
}

bool ParameterSet::runLeaveCheck(MaskedField& field) {
    const FieldSpec* spec = specOf(field);
    return !spec || !spec->onLeave || applyCheck(field, *spec->onLeave);
}

bool ParameterSet::runAllLeaveChecks() {
    for (const auto& [field, spec] : bound_)
        if (spec->onLeave && !applyCheck(*field, *spec->onLeave))
            return false;
    return true;
}

void ParameterSet::bindFields(std::initializer_list<std::pair<MaskedField*, const FieldSpec*>> rows,
                              UserSurface& ui) {
    checkUi_ = &ui;
    for (const auto& [field, spec] : rows) {
        bound_.emplace_back(field, spec);
        if (spec->onChange)
            field->subscribe(
                [this, field = field, spec = spec] { applyCheck(*field, *spec->onChange); });
    }
}

const FieldSpec* ParameterSet::specOf(const MaskedField& field) const {
    for (const auto& [bound, spec] : bound_)
        if (bound == &field)
            return spec;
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

QStringList ParameterSet::panelLines() const {
    QStringList lines;
    for (const MaskedField* field : fields()) {
        QString value = field->displayText();
        const QString unit = fieldUnit(*field);
        if (!unit.isEmpty())
            value += QLatin1Char(' ') + unit;
        if (continuesRow(*field) && !lines.isEmpty())
            lines.last() += QLatin1Char(' ') + value;
        else
            lines << fieldLabel(*field) + QLatin1Char(' ') + value;
    }
    return lines + otherLines();
}

} // namespace nz330
