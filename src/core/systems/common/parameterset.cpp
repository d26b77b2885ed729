#include "systems/common/parameterset.h"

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
