#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace nz330 {
class MaskedField;
class ParameterSet;
struct CheckVerdict;
} // namespace nz330

namespace nz330::cli {

/// When a field check met a value of a settings file.
enum class CheckStage {
    /// While the file loaded, before any check: the field's mask, or the reader's rule for a
    /// choice, did not take the value as the file holds it.
    Read,
    /// While the file loaded: the change check of the field the reader filled.
    Load,
    /// In the check a write makes before it sends anything: the checks that run when the
    /// installer leaves a field, which a load does not run.
    BeforeWrite,
};

/// A message shown while a settings file was loaded or checked, with the field it concerns.
struct CheckNote {
    CheckStage stage = CheckStage::Load;
    /// The field as the installer finds it on the panel ("Numer systemu:", "Wejście 3: Alarm",
    /// "Czas powtarzania testów: [kwd]"); empty for a message that is no field's check (the
    /// notice about a file of an earlier version).
    QString field;
    /// The value as the file holds it (escaped as readableBytes does, letters kept; what the panel
    /// showed where the file's value is not known), the field as the check found it, and as the
    /// check left it (the same when the check refused the value without changing it), both as the
    /// panel shows them.
    QString held;
    QString shown;
    QString left;
    /// The message shown, on one line.
    QString message;
    /// The field the note is about (not printed), and the number of values the reader had
    /// taken from the file when the note was made: the notes of a load in the order met.
    const MaskedField* source = nullptr;
    int valuesReadBefore = 0;

    bool concernsField() const { return !field.isEmpty(); }
    /// The line nz330-cli prints for it.
    QString line() const;
};

/// The field checks a settings file meets on the terminal. A terminal user cannot see a field
/// change as the window shows it, so every message is tied to the field it concerns, with the
/// value the file holds and the one the check put in its place; the commands refuse to encode
/// or send such a file.
class FieldChecks {
public:
    FieldChecks(ParameterSet& parameters, MaskedField& frequency);
    FieldChecks(const FieldChecks&) = delete;
    FieldChecks& operator=(const FieldChecks&) = delete;

    /// Reads the settings file into the parameter set and the frequency field as the tool does,
    /// noting the reader's notices and each change check's verdict with the field it concerns
    /// (the field takes the verdict's replacement, as in the window). False when the reader
    /// refused the file: nothing changed then.
    bool load(const QString& path);

    /// Runs, one field at a time, the checks that the write's own check runs before anything
    /// is sent: every field's on-leave check, then the frequency's; then every field left
    /// unfinished and every group without a choice. Notes each value they changed or refused;
    /// the fields keep what the checks left.
    void checkBeforeWrite();

    /// The messages in the order they were shown.
    const std::vector<CheckNote>& notes() const { return notes_; }
    /// Whether a check changed or refused a value the file holds.
    bool anyValueChecked() const;
    /// Prints every note on stderr, one line each.
    void printNotes() const;

    /// How a note names a field: the label of its row, then its unit, or else its place in a
    /// row of several fields.
    static QString fieldName(const ParameterSet& parameters, const MaskedField& field);

private:
    /// Every field a check may change: the parameter set's, then the frequency.
    std::vector<MaskedField*> watchedFields() const;
    QString nameOf(const MaskedField& field) const;
    /// The field's value as the file holds it, escaped; nothing when not known.
    std::optional<QString> fileValueOf(const MaskedField* field) const;
    /// Adds a note of the check before a write, with the file's value of its field.
    void addBeforeWrite(CheckNote note);
    /// The note of a verdict: its field, the value it found, its message on one line.
    CheckNote noteOf(const CheckVerdict& verdict) const;
    /// The notes of the values the mask or the reader changed, merged into the load's notes
    /// in the order the values were read.
    void noteValuesChangedByRead();
    /// Drops the note of what the mask made of a field's value once a check changed that
    /// value too: the check's note names the file's value and the one used.
    void dropReadNote(const MaskedField* field);

    ParameterSet& parameters_;
    MaskedField& frequency_;
    std::vector<CheckNote> notes_;
};

/// The last line of encode and write when a check changed or refused a value of the file.
QString refusalLine(const QString& path, const QString& what);

} // namespace nz330::cli
