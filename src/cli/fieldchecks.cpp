#include "fieldchecks.h"

#include "clisurface.h"
#include "output.h"

#include "fields/maskedfield.h"
#include "radio/frequency.h"
#include "systems/common/parameterset.h"

#include <QCoreApplication>
#include <QStringList>
#include <map>
#include <utility>

namespace nz330::cli {
namespace {

/// The frequency field's label, as the window shows it.
QString frequencyLabel() {
    return QCoreApplication::translate("nz330::cli", "Częstotliwość:");
}

/// Gives the messages back to the terminal and ends the subscriptions however a run ends.
class Watching {
public:
    explicit Watching(CliSurface& ui) : ui_(ui) {}
    Watching(const Watching&) = delete;
    Watching& operator=(const Watching&) = delete;
    ~Watching() {
        ui_.divertMessages({});
        for (const auto& [field, id] : subscriptions_)
            field->unsubscribe(id);
    }
    void subscribe(MaskedField* field, std::function<void()> listener) {
        subscriptions_.emplace_back(field, field->subscribe(std::move(listener)));
    }

private:
    CliSurface& ui_;
    std::vector<std::pair<MaskedField*, int>> subscriptions_;
};

} // namespace

QString CheckNote::line() const {
    if (!concernsField())
        return message;
    QString text = QStringLiteral("nz330-cli: ") + field +
                   (field.endsWith(QLatin1Char(':')) ? QStringLiteral(" ") : QStringLiteral(": "));
    const bool load = stage == CheckStage::Load;
    if (left == held)
        text +=
            (load ? QCoreApplication::translate("nz330::cli",
                                                "plik zawiera \"%1\", sprawdzenie go odrzuca")
                  : QCoreApplication::translate(
                        "nz330::cli", "plik zawiera \"%1\", sprawdzenie przed zapisem go odrzuca"))
                .arg(held);
    else if (load)
        text += QCoreApplication::translate(
                    "nz330::cli", "plik zawiera \"%1\", sprawdzenie wstawiło w jego miejsce \"%2\"")
                    .arg(held, left);
    else
        text += QCoreApplication::translate("nz330::cli",
                                            "plik zawiera \"%1\", sprawdzenie przed zapisem "
                                            "wstawiłoby w jego miejsce \"%2\"")
                    .arg(held, left);
    if (!message.isEmpty())
        text += QStringLiteral(": ") + message;
    return text;
}

FieldChecks::FieldChecks(CliSurface& ui, ParameterSet& parameters, MaskedField& frequency)
    : ui_(ui), parameters_(parameters), frequency_(frequency) {}

std::vector<MaskedField*> FieldChecks::watchedFields() const {
    std::vector<MaskedField*> fields = parameters_.fields();
    fields.push_back(&frequency_);
    return fields;
}

QString FieldChecks::nameOf(const MaskedField& field) const {
    return &field == &frequency_ ? frequencyLabel() : fieldName(parameters_, field);
}

QString FieldChecks::fieldName(const ParameterSet& parameters, const MaskedField& field) {
    QString name = shownText(parameters.fieldLabel(field));
    const QString unit = shownText(parameters.fieldUnit(field));
    if (!unit.isEmpty())
        return name + QLatin1Char(' ') + unit;
    // The fields of the field's row: its place among them, and how many there are.
    int place = 0;
    int count = 0;
    for (const MaskedField* f : parameters.fields()) {
        if (!parameters.continuesRow(*f)) {
            if (place > 0)
                break;
            count = 0;
        }
        ++count;
        if (f == &field)
            place = count;
    }
    if (count > 1)
        name += QCoreApplication::translate("nz330::cli", " (pole %1 z %2)").arg(place).arg(count);
    return name;
}

bool FieldChecks::load(const std::function<bool()>& reader) {
    const std::vector<MaskedField*> fields = watchedFields();
    // Each field as last seen after a change, and the note whose field's reset is to come.
    std::map<const MaskedField*, QString> seen;
    std::map<const MaskedField*, size_t> resetPending;
    Watching watching(ui_);
    for (MaskedField* field : fields) {
        seen[field] = field->displayText();
        // Runs after the field's own check, and again after the value that check put back.
        watching.subscribe(field, [&, field] {
            seen[field] = field->displayText();
            if (const auto pending = resetPending.find(field); pending != resetPending.end())
                notes_[pending->second].left = field->displayText();
        });
    }
    ui_.divertMessages([&](const QString& text) {
        CheckNote note;
        note.stage = CheckStage::Load;
        note.message = CliSurface::oneLine(text);
        // A check shows its message before it resets its field: the field being filled still
        // shows the file's value, unlike what was last seen of it.
        for (MaskedField* field : fields) {
            if (field->displayText() == seen[field])
                continue;
            note.field = nameOf(*field);
            note.held = note.left = field->displayText();
            resetPending[field] = notes_.size();
            break;
        }
        notes_.push_back(note);
    });
    return reader();
}

void FieldChecks::checkBeforeWrite() {
    const std::vector<MaskedField*> fields = watchedFields();
    QStringList messages;
    Watching watching(ui_);
    ui_.divertMessages([&messages](const QString& text) { messages << CliSurface::oneLine(text); });
    const auto run = [&](MaskedField& checked, const std::function<void()>& check) {
        messages.clear();
        std::vector<QString> before;
        for (const MaskedField* field : fields)
            before.push_back(field->displayText());
        check();
        CheckNote note;
        note.stage = CheckStage::BeforeWrite;
        note.message = messages.join(QLatin1Char(' '));
        bool changed = false;
        for (size_t i = 0; i < fields.size(); ++i) {
            if (fields[i]->displayText() == before[i])
                continue;
            changed = true;
            note.field = nameOf(*fields[i]);
            note.held = before[i];
            note.left = fields[i]->displayText();
            notes_.push_back(note);
        }
        if (!changed && !messages.isEmpty()) {
            note.field = nameOf(checked);
            note.held = note.left = checked.displayText();
            notes_.push_back(note);
        }
    };
    for (MaskedField* field : parameters_.fields())
        run(*field, [&] { parameters_.runLeaveCheck(*field); });
    if (frequency_.isComplete())
        run(frequency_, [&] { checkFrequencyOnLeave(frequency_, ui_); });
}

bool FieldChecks::anyValueChecked() const {
    for (const CheckNote& note : notes_)
        if (note.concernsField())
            return true;
    return false;
}

void FieldChecks::printNotes() const {
    for (const CheckNote& note : notes_)
        printError(note.line());
}

QString refusalLine(const QString& path, const QString& what) {
    return QCoreApplication::translate("nz330::cli",
                                       "nz330-cli: %1: %2: sprawdzenie pola zmienia albo odrzuca "
                                       "wartość z pliku; plik trzeba poprawić (wczytać, sprawdzić "
                                       "i zapisać w oknie)")
        .arg(path, what);
}

} // namespace nz330::cli
