/*
 * Collects, for the command-line tool, every place where reading a settings file or the checks a
 * write makes change or refuse a value the file holds, as notes printed one per line on stderr.
 * load reads the file, keeps the reader's notices, catches each verdict given while the record is
 * put into the fields (applying it and noting what the field then shows), and merges in the values
 * the reader itself altered, in read order. checkBeforeWrite then runs the leave checks, the
 * frequency range check, and the completeness and choice checks, adding BeforeWrite notes. A read
 * note for a field is dropped once a later check replaced its value. load must come first, since
 * file values are looked up in the reader's list of values read.
 */
#include "fieldchecks.h"

#include "clisurface.h"
#include "filevalues.h"
#include "output.h"

#include "app/prewritecheck.h"
#include "systems/common/inputtable.h"

#include "fields/maskedfield.h"
#include "radio/frequency.h"
#include "systems/common/checkverdict.h"
#include "systems/common/parameterset.h"
#include "ui/usersurface.h"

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

/// Hands the parameter set's verdicts to a handler of its own while it lives, then back to the
/// one before.
class VerdictsTaken {
public:
    // The constructor keeps the handler that setVerdictHandler hands back, and the destructor
    // restores it; copying is deleted so that it is restored exactly once.
    VerdictsTaken(ParameterSet& parameters, VerdictHandler handler)
        : parameters_(parameters), before_(parameters.setVerdictHandler(std::move(handler))) {}
    VerdictsTaken(const VerdictsTaken&) = delete;
    VerdictsTaken& operator=(const VerdictsTaken&) = delete;
    ~VerdictsTaken() { parameters_.setVerdictHandler(before_); }

private:
    ParameterSet& parameters_;
    VerdictHandler before_;
};

} // namespace

// A note that concerns no field (a reader notice) is its bare message. A label ending in ':' gets
// only a blank, e.g. "Częstotliwość:" gives "nz330-cli: Częstotliwość: plik zawiera ...". The
// wording depends on the stage and on whether the value was refused as it stands (left == shown)
// or replaced.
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

FieldChecks::FieldChecks(ParameterSet& parameters, MaskedField& frequency)
    : parameters_(parameters), frequency_(frequency) {}

// The parameter set does not hold the frequency field, so it is appended; this order is the order
// of the before-write incompleteness notes.
std::vector<MaskedField*> FieldChecks::watchedFields() const {
    std::vector<MaskedField*> fields = parameters_.fields();
    fields.push_back(&frequency_);
    return fields;
}

QString FieldChecks::nameOf(const MaskedField& field) const {
    return &field == &frequency_ ? frequencyLabel() : fieldName(parameters_, field);
}

// A row with a unit names the field by label and unit. Otherwise a field sharing its row is told
// apart by place: a field that does not continue a row starts a new row and resets the count, and
// once the field has been found the next row start ends the walk. E.g. the second of three fields
// gets " (pole 2 z 3)"; a field alone in its row gets no suffix.
QString FieldChecks::fieldName(const ParameterSet& parameters, const MaskedField& field) {
    QString name = shownText(parameters.fieldLabel(field));
    const QString unit = shownText(parameters.fieldRow(field).unit);
    if (!unit.isEmpty())
        return name + QLatin1Char(' ') + unit;
    // The fields of the field's row: its place among them, and how many there are.
    int place = 0;
    int count = 0;
    for (const MaskedField* f : parameters.fields()) {
        if (!parameters.fieldRow(*f).continuesRow()) {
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

// shown and left both start as the value the check found; callers overwrite left with what the
// field shows after the replacement.
CheckNote FieldChecks::noteOf(const CheckVerdict& verdict) const {
    CheckNote note;
    note.field = nameOf(*verdict.field);
    note.source = verdict.field;
    note.shown = note.left = verdict.found;
    note.message = CliSurface::oneLine(shownText(verdict.message));
    return note;
}

// Returns false only when the reader did not load the file. Notices get valuesReadBefore -1, so
// they sort before every read change.
bool FieldChecks::load(const QString& path) {
    const SettingsRead file = parameters_.settingsFile().readFile(path);
    if (!file.loaded())
        return false;
    const ValuesRead& read = parameters_.settingsFile().valuesRead();
    for (const QString& notice : file.notices) {
        CheckNote note;
        note.message = CliSurface::oneLine(shownText(notice));
        note.valuesReadBefore = -1;
        notes_.push_back(note);
    }
    {
        // A check's verdict comes as the reader sets its field, before the field takes the
        // replacement (whose own check may give a verdict in turn).
        VerdictsTaken taken(parameters_, [&](const CheckVerdict& verdict) {
            CheckNote note = noteOf(verdict);
            note.stage = CheckStage::Load;
            // Marks the last value read when the verdict came, e.g. 2 when three values have been
            // read, so that value's read note can be placed before this check note.
            note.valuesReadBefore = int(read.size()) - 1;
            // An index rather than a reference, because applyVerdict may raise a further verdict
            // whose note is pushed into notes_, which may reallocate it.
            const size_t index = notes_.size();
            notes_.push_back(note);
            applyVerdict(verdict);
            notes_[index].left = verdict.field->displayText();
        });
        // Filling the fields raises the verdicts; the enclosing scope ends the capture right
        // after.
        parameters_.settingsFile().putRecord(*file.record, frequency_);
    }
    // held is filled only now, when the reader's list of values read is complete; a field the list
    // does not name keeps the value the check saw.
    for (CheckNote& note : notes_)
        if (note.concernsField()) {
            note.held = fileValueOf(note.source).value_or(note.shown);
        }
    noteValuesChangedByRead();
    return true;
}

// Searches from the newest value, so the last value read for the field wins; a null field finds
// nothing.
std::optional<QString> FieldChecks::fileValueOf(const MaskedField* field) const {
    const ValuesRead& read = parameters_.settingsFile().valuesRead();
    for (auto value = read.rbegin(); value != read.rend(); ++value)
        if (field && value->field == field)
            return heldInFile(*value);
    // A reader that does not note its values: the field as the file filled it.
    return std::nullopt;
}

// Rebuilds notes_ in read order: before the read note for value i, it copies the notes whose
// valuesReadBefore is below i. A check note with valuesReadBefore 2 therefore comes after the read
// note of value 2.
void FieldChecks::noteValuesChangedByRead() {
    const ValuesRead& read = parameters_.settingsFile().valuesRead();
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
    // Notes later than every read change, such as those of the last value read, go at the end.
    mergeUpTo(std::numeric_limits<int>::max());
    notes_ = std::move(merged);
    // Where a load check replaced a value, its note already gives the file's value and the final
    // one, so the field's read note is dropped.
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

// held comes from the file as read; a replacement (left differs from shown) drops the field's read
// note, as at load.
void FieldChecks::addBeforeWrite(CheckNote note) {
    note.stage = CheckStage::BeforeWrite;
    note.held = fileValueOf(note.source).value_or(note.shown);
    if (note.left != note.shown)
        dropReadNote(note.source);
    notes_.push_back(std::move(note));
}

void FieldChecks::checkBeforeWrite() {
    const std::vector<MaskedField*> fields = watchedFields();
    {
        // A replacement's own change check may have its say too: its message joins the note.
        QStringList messages;
        VerdictsTaken taken(parameters_, [&messages](const CheckVerdict& verdict) {
            messages << CliSurface::oneLine(shownText(verdict.message));
            applyVerdict(verdict);
        });
        // messages restarts with the note's own message for each replacement; verdicts raised by
        // the replacement append theirs, joined with blanks.
        const auto noteReplacement = [&](CheckNote note, const std::function<void()>& replace) {
            messages = QStringList{note.message};
            replace();
            note.message = messages.join(QLatin1Char(' '));
            note.left = note.source->displayText();
            addBeforeWrite(note);
        };
        for (MaskedField* field : parameters_.fields())
            if (const std::optional<CheckVerdict> verdict = parameters_.leaveVerdict(*field))
                noteReplacement(noteOf(*verdict), [&] { applyVerdict(*verdict); });
        // Only a complete frequency is range-checked; an incomplete one is reported by the
        // completeness loop below.
        if (frequency_.isComplete())
            if (const auto correction = checkFrequency(frequency_.text())) {
                CheckNote note;
                note.field = nameOf(frequency_);
                note.source = &frequency_;
                note.shown = note.left = frequency_.displayText();
                note.message = CliSurface::oneLine(shownText(correction->message));
                noteReplacement(note, [&] { frequency_.setText(correction->resetText); });
            }
    }

    // What the write's check refuses as it stands, with the message it would show.
    for (MaskedField* field : fields) {
        if (field->isComplete())
            continue;
        CheckNote note;
        note.field = nameOf(*field);
        note.source = field;
        note.shown = note.left = field->displayText();
        // The label is translated in the "nz330::app" context, so the message matches what the
        // window's check would show.
        const QString label = field == &frequency_
                                  ? QCoreApplication::translate("nz330::app", "Częstotliwość:")
                                  : shownText(parameters_.fieldLabel(*field));
        note.message = CliSurface::oneLine(incompleteFieldMessage(label, field->displayText()));
        addBeforeWrite(note);
    }
    // Values read without a group, and groups holding 0 or 1, pass; any other choice is noted with
    // the write's no-choice message. These notes are pushed directly, so no read note is dropped.
    for (const ValueRead& value : parameters_.settingsFile().valuesRead()) {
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

// Reader notices alone do not count; any note about a field does.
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

// Both %1 and %2 are filled in one arg call, so a '%' inside the path is not taken as a
// placeholder.
QString refusalLine(const QString& path, const QString& what) {
    return QCoreApplication::translate(
               "nz330::cli",
               "nz330-cli: %1: %2: wczytanie albo sprawdzenie pola zmienia "
               "albo odrzuca wartość z pliku; plik trzeba poprawić (wczytać, sprawdzić "
               "i zapisać w oknie)")
        .arg(path, what);
}

} // namespace nz330::cli
