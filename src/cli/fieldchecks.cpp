#include "fieldchecks.h"

#include "clisurface.h"
#include "filevalues.h"
#include "output.h"

#include "app/prewritecheck.h"
#include "systems/common/inputtable.h"

#include "fields/maskedfield.h"
#include "radio/frequency.h"
#include "systems/common/parameterset.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <limits>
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
    if (stage == CheckStage::Read)
        text += QCoreApplication::translate(
                    "nz330::cli", "plik zawiera \"%1\", wczytanie wstawiło w jego miejsce \"%2\"")
                    .arg(held, left);
    else if (left == shown)
        text += (load ? QCoreApplication::translate(
                            "nz330::cli", "plik zawiera \"%1\", sprawdzenie odrzuca \"%2\"")
                      : QCoreApplication::translate(
                            "nz330::cli",
                            "plik zawiera \"%1\", sprawdzenie przed zapisem odrzuca \"%2\""))
                    .arg(held, shown);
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
    const ValuesRead& read = parameters_.valuesRead();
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
        note.valuesReadBefore = int(read.size()) - 1;
        // A check shows its message before it resets its field: the field being filled is
        // the one the reader took a value for last; it still shows the file's value as its
        // mask took it, unlike what was last seen of it.
        MaskedField* filled = !read.empty() ? read.back().field : nullptr;
        for (MaskedField* field : fields) {
            if (filled ? field != filled : field->displayText() == seen[field])
                continue;
            note.field = nameOf(*field);
            note.shown = note.left = field->displayText();
            note.source = field;
            resetPending[field] = notes_.size();
            break;
        }
        notes_.push_back(note);
    });
    const bool loaded = reader();
    for (CheckNote& note : notes_)
        if (note.concernsField()) {
            note.held = fileValueOf(note.source).value_or(note.shown);
        }
    noteValuesChangedByRead();
    return loaded;
}

std::optional<QString> FieldChecks::fileValueOf(const MaskedField* field) const {
    const ValuesRead& read = parameters_.valuesRead();
    for (auto value = read.rbegin(); value != read.rend(); ++value)
        if (field && value->field == field)
            return heldInFile(*value);
    // A reader that does not note its values: the field as the file filled it.
    return std::nullopt;
}

void FieldChecks::noteValuesChangedByRead() {
    const ValuesRead& read = parameters_.valuesRead();
    std::vector<CheckNote> merged;
    size_t next = 0;
    const auto mergeUpTo = [&](int readBefore) {
        for (; next < notes_.size() && notes_[next].valuesReadBefore < readBefore; ++next)
            merged.push_back(notes_[next]);
    };
    for (size_t i = 0; i < read.size(); ++i) {
        const ValueChange change = changeByRead(read[i]);
        if (!change.changed())
            continue;
        // Before the check notes of the same value: the check saw what the mask made of it.
        mergeUpTo(int(i));
        CheckNote note;
        note.stage = CheckStage::Read;
        note.field = read[i].group ? groupName(read[i]) : nameOf(*read[i].field);
        note.held = change.held;
        note.shown = change.held;
        note.left = change.used;
        note.message = change.reason;
        note.source = read[i].field;
        note.valuesReadBefore = int(i);
        merged.push_back(note);
    }
    mergeUpTo(std::numeric_limits<int>::max());
    notes_ = std::move(merged);
    for (size_t i = 0; i < notes_.size(); ++i)
        if (notes_[i].stage == CheckStage::Load && notes_[i].left != notes_[i].shown)
            dropReadNote(notes_[i].source);
}

void FieldChecks::dropReadNote(const MaskedField* field) {
    if (!field)
        return;
    notes_.erase(std::remove_if(notes_.begin(), notes_.end(),
                                [field](const CheckNote& note) {
                                    return note.stage == CheckStage::Read && note.source == field;
                                }),
                 notes_.end());
}

void FieldChecks::addBeforeWrite(CheckNote note) {
    note.stage = CheckStage::BeforeWrite;
    note.held = fileValueOf(note.source).value_or(note.shown);
    if (note.left != note.shown)
        dropReadNote(note.source);
    notes_.push_back(std::move(note));
}

void FieldChecks::checkBeforeWrite() {
    const std::vector<MaskedField*> fields = watchedFields();
    QStringList messages;
    {
        Watching watching(ui_);
        ui_.divertMessages(
            [&messages](const QString& text) { messages << CliSurface::oneLine(text); });
        const auto run = [&](MaskedField& checked, const std::function<void()>& check) {
            messages.clear();
            std::vector<QString> before;
            for (const MaskedField* field : fields)
                before.push_back(field->displayText());
            check();
            CheckNote note;
            note.message = messages.join(QLatin1Char(' '));
            bool changed = false;
            for (size_t i = 0; i < fields.size(); ++i) {
                if (fields[i]->displayText() == before[i])
                    continue;
                changed = true;
                note.field = nameOf(*fields[i]);
                note.source = fields[i];
                note.shown = before[i];
                note.left = fields[i]->displayText();
                addBeforeWrite(note);
            }
            if (!changed && !messages.isEmpty()) {
                note.field = nameOf(checked);
                note.source = &checked;
                note.shown = note.left = checked.displayText();
                addBeforeWrite(note);
            }
        };
        for (MaskedField* field : parameters_.fields())
            run(*field, [&] { parameters_.runLeaveCheck(*field); });
        if (frequency_.isComplete())
            run(frequency_, [&] { checkFrequencyOnLeave(frequency_, ui_); });
    }

    // What the write's check refuses as it stands, with the message it would show.
    for (MaskedField* field : fields) {
        if (field->isComplete())
            continue;
        CheckNote note;
        note.field = nameOf(*field);
        note.source = field;
        note.shown = note.left = field->displayText();
        const QString label = field == &frequency_
                                  ? QCoreApplication::translate("nz330::app", "Częstotliwość:")
                                  : shownText(parameters_.fieldLabel(*field));
        note.message = CliSurface::oneLine(incompleteFieldMessage(label, field->displayText()));
        addBeforeWrite(note);
    }
    for (const ValueRead& value : parameters_.valuesRead()) {
        const int choice = value.group ? value.group->get() : 0;
        if (choice == 0 || choice == 1)
            continue;
        CheckNote note;
        note.stage = CheckStage::BeforeWrite;
        note.field = groupName(value);
        note.held = heldInFile(value);
        note.shown = note.left = shownChoice(value, choice);
        note.message = CliSurface::oneLine(noChoiceMessage(shownText(inputRowLabel(value.input))));
        notes_.push_back(note);
    }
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
    return QCoreApplication::translate(
               "nz330::cli",
               "nz330-cli: %1: %2: wczytanie albo sprawdzenie pola zmienia "
               "albo odrzuca wartość z pliku; plik trzeba poprawić (wczytać, sprawdzić "
               "i zapisać w oknie)")
        .arg(path, what);
}

} // namespace nz330::cli
