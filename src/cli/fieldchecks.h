#pragma once

#include <QString>
#include <functional>
#include <vector>

namespace nz330 {
class MaskedField;
class ParameterSet;
} // namespace nz330

namespace nz330::cli {

class CliSurface;

/// When a field check met a value of a settings file.
enum class CheckStage {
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
    /// The field as the file filled it, and as the check left it (the same when the check
    /// refused the value without changing it); both as the panel shows them.
    QString held;
    QString left;
    /// The message shown, on one line.
    QString message;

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
    /// ui is the surface the parameter set's checks show their messages on.
    FieldChecks(CliSurface& ui, ParameterSet& parameters, MaskedField& frequency);
    FieldChecks(const FieldChecks&) = delete;
    FieldChecks& operator=(const FieldChecks&) = delete;

    /// Runs reader (the system's reader putting a file into the parameter set and the frequency field) with the
    /// messages taken from ui: each change check's message is noted with the field whose value
    /// it changed (a check shows its message before it resets its field). Returns what reader
    /// returned.
    bool load(const std::function<bool()>& reader);

    /// Runs, one field at a time, the checks that the write's own check runs before anything
    /// is sent and that may change a value: every field's on-leave check, then the frequency's
    /// (an unfinished frequency is left to the write's check, which refuses it as it stands).
    /// Notes each value they changed or refused; the fields keep what the checks left.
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

    CliSurface& ui_;
    ParameterSet& parameters_;
    MaskedField& frequency_;
    std::vector<CheckNote> notes_;
};

/// The last line of encode and write when a check changed or refused a value of the file.
QString refusalLine(const QString& path, const QString& what);

} // namespace nz330::cli
