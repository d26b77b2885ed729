/*
 * Keeps the bindings of a parameter set's edit fields to their table rows and answers questions
 * from them: the fields in panel order, a field by name, its row and label, and the verdicts of
 * its checks. bindFields must run first, since bound_ is all these read. bindFields also
 * subscribes each field that has a change check, so a rejecting verdict reaches the current
 * handler. panelLines and keptTexts turn the bound fields and otherLines into display lines.
 */
#include "systems/common/parameterset.h"

#include "systems/common/settingsfile.h"

#include <utility>

namespace nz330 {

std::vector<const MaskedField*> ParameterSet::fields() const {
    // This goes through the non-const overload, so a subclass's override of fields() also decides
    // this list.
    const auto all = const_cast<ParameterSet*>(this)->fields();
    return {all.begin(), all.end()};
}

MaskedField* ParameterSet::field(const QString& fieldName) {
    // This is a linear search in bind order; when two fields share a name, the first one bound is
    // returned.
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
    // The label changes only at fields that start a row. A field that is not bound falls through
    // to an empty string.
    for (const auto& [bound, tableRow] : bound_) {
        if (!tableRow->continuesRow())
            label = tableRow->label;
        if (bound == &field)
            return label;
    }
    return {};
}

std::optional<CheckVerdict> ParameterSet::leaveVerdict(MaskedField& field) {
    const FieldRow& tableRow = fieldRow(field);
    if (!tableRow.onLeave)
        return std::nullopt;
    return verdictOf(field, *tableRow.onLeave);
}

VerdictHandler ParameterSet::setVerdictHandler(VerdictHandler handler) {
    // A null handler brings back applyVerdict, so verdictHandler_ is never empty.
    return std::exchange(verdictHandler_,
                         handler ? std::move(handler) : VerdictHandler(applyVerdict));
}

void ParameterSet::bindFields(const std::vector<std::pair<MaskedField*, const FieldRow*>>& rows) {
    for (const auto& [field, tableRow] : rows) {
        bound_.emplace_back(field, tableRow);
        // Fields without a change check are bound but not subscribed. The handler is called only
        // when the check rejects the text. It is read at call time, so a later setVerdictHandler
        // also applies to fields bound earlier.
        if (tableRow->onChange)
            field->subscribe([this, field = field, tableRow = tableRow] {
                if (auto verdict = verdictOf(*field, *tableRow->onChange))
                    verdictHandler_(*verdict);
            });
    }
}

const FieldRow& ParameterSet::fieldRow(const MaskedField& field) const {
    // A function-local static outlives the call, so the reference returned for an unbound field
    // stays valid.
    static const FieldRow kNoRow;
    for (const auto& [bound, tableRow] : bound_)
        if (bound == &field)
            return *tableRow;
    return kNoRow;
}

std::optional<CheckVerdict> ParameterSet::verdictOf(MaskedField& field,
                                                    const FieldCheck& check) const {
    // resetFor gives a replacement text only when the check rejects the field.
    std::optional<QString> replacement = check.resetFor(field);
    if (!replacement)
        return std::nullopt;
    return CheckVerdict{.field = &field,
                        .label = fieldLabel(field),
                        .found = field.displayText(),
                        .replacement = std::move(replacement),
                        .message = check.message};
}

std::optional<CheckVerdict> firstLeaveVerdict(ParameterSet& parameters) {
    for (MaskedField* field : parameters.fields())
        if (auto verdict = parameters.leaveVerdict(*field))
            return verdict;
    return std::nullopt;
}

MaskedField* firstIncompleteField(ParameterSet& parameters) {
    for (MaskedField* f : parameters.fields())
        if (!f->isComplete())
            return f;
    return nullptr;
}

QStringList panelLines(const ParameterSet& parameters, TextShown shown) {
    QStringList lines;
    for (const MaskedField* field : parameters.fields()) {
        QString value = field->displayText();
        const QString unit = shown(parameters.fieldRow(*field).unit);
        if (!unit.isEmpty())
            value += QLatin1Char(' ') + unit;
        // A continuing field that comes first, with no line yet, starts a line of its own.
        if (parameters.fieldRow(*field).continuesRow() && !lines.isEmpty())
            lines.last() += QLatin1Char(' ') + value;
        else
            lines << shown(parameters.fieldLabel(*field)) + QLatin1Char(' ') + value;
    }
    return lines + parameters.otherLines(shown);
}

QStringList keptTexts(const ParameterSet& parameters) {
    // The texts given to shown while the lines are made (a TextShown holds no state of its
    // own: it reaches the list through this thread's pointer).
    static thread_local QStringList* given = nullptr;
    QStringList texts;
    given = &texts;
    // The lambda captures nothing, so it converts to the TextShown function pointer. Empty texts
    // and repeats are skipped, so each text appears once, in the order first seen.
    panelLines(parameters, [](const QString& text) {
        if (!text.isEmpty() && !given->contains(text))
            *given << text;
        return text;
    });
    given = nullptr;
    return texts;
}

} // namespace nz330
