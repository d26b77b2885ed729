#pragma once

#include "fields/maskedfield.h"
#include "link/link.h"
#include "systems/common/checkverdict.h"
#include "systems/common/fieldtable.h"
#include "systems/common/settingsfile.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace nz330 {

/// How a text of the panel is given: as the tool keeps it (keptText, Polish: the history, the
/// files) or as a person reads it (shownText, the run's language).
using TextShown = QString (*)(const QString& text);
inline QString keptText(const QString& text) {
    return text;
}

/// The field that numbers the transmitters of one installation, as series numbering counts
/// it: from its digits (unfilled positions count 0) up to maximum.
struct TransmitterNumbering {
    MaskedField* field = nullptr;
    int maximum = 0;
    /// The radix the digits are written in (8 where they are octal digits).
    int radix = 10;
};

/// A monitoring system's parameter set as everything outside its folder sees it: the masked
/// fields of its panel with their labels and checks, its encoder and its settings-file codec.
/// Change checks are wired to the fields' text changes (they also run while a file loads) and
/// hand their verdicts to the set's owner; on-leave checks run when the editor leaves a field,
/// and before a write, and return theirs.
class ParameterSet {
public:
    virtual ~ParameterSet() = default;

    /// The masked edit fields top to bottom (the bound fields, in the order they were bound).
    virtual std::vector<MaskedField*> fields();
    std::vector<const MaskedField*> fields() const;
    /// The edit field of that name, nullptr for none.
    MaskedField* field(const QString& fieldName);

    /// The label of the row the field stands in ("Numer systemu:"); never empty.
    virtual QString fieldLabel(const MaskedField& field) const;
    /// The table row the field was bound to: its unit, whether it continues the row before
    /// it, its checks. An empty row for a field the set does not hold.
    const FieldRow& fieldRow(const MaskedField& field) const;
    /// The rest of the panel (check boxes, radio groups) as "<label> <value>" lines, each text
    /// given by shown. Every text the lines may hold passes through shown on every call,
    /// whatever the values (keptTexts finds them so).
    virtual QStringList otherLines(TextShown shown = keptText) const = 0;

    /// The verdict of the field's on-leave check; nothing when it has none or it passes.
    virtual std::optional<CheckVerdict> leaveVerdict(MaskedField& field);
    /// Whoever owns the panel is handed each change check's verdict as the check runs (the
    /// text stays as it is until the handler applies the verdict). Until one is given, a
    /// verdict is applied without a word. Gives back the handler it replaces.
    VerdictHandler setVerdictHandler(VerdictHandler handler);
    /// The label of the first radio group that shows no choice (only a damaged file leaves
    /// one so); empty when every group has one.
    virtual QString groupWithoutChoice() const { return {}; }

    /// The encoder: the parameter packet(s) in wire form, in the order they are sent. Throws
    /// ConversionError when a field does not read as a number.
    virtual std::vector<Packet> packets() const = 0;

    /// The settings file of the panel: its record, reader and writer.
    virtual SettingsFileCodec& settingsFile() = 0;
    const SettingsFileCodec& settingsFile() const {
        return const_cast<ParameterSet*>(this)->settingsFile();
    }

    /// The transmitter number, for series numbering; nothing where the set has none.
    virtual std::optional<TransmitterNumbering> transmitterNumbering() { return std::nullopt; }

    /// Puts every field, box and group back to its default.
    virtual void resetToDefaults() = 0;

protected:
    /// Binds the fields to their rows of the system's table, in the order of the panel: the
    /// table gives their labels, units and checks. Each change check is wired to its field's
    /// text changes; its verdicts go to the verdict handler.
    void bindFields(const std::vector<std::pair<MaskedField*, const FieldRow*>>& rows);

private:
    /// The check's verdict on the field; nothing when it passes.
    std::optional<CheckVerdict> verdictOf(MaskedField& field, const FieldCheck& check) const;

    std::vector<std::pair<MaskedField*, const FieldRow*>> bound_;
    VerdictHandler verdictHandler_ = applyVerdict;
};

/// The panel as the installer sees it: one "<label> <value> [unit]" line per row of fields (a
/// field continuing a row is appended to it), then the set's otherLines().
QStringList panelLines(const ParameterSet& parameters, TextShown shown = keptText);
/// Every text of the panel that panelLines() puts into its lines (labels, units, captions,
/// column heads, choice words), as the set keeps them: what a kept line is made of besides the
/// values.
QStringList keptTexts(const ParameterSet& parameters);

/// The verdict of the first on-leave check top to bottom that rejects its field; nothing when
/// all pass.
std::optional<CheckVerdict> firstLeaveVerdict(ParameterSet& parameters);
/// The first field with an unfilled required position, nullptr when all are complete.
MaskedField* firstIncompleteField(ParameterSet& parameters);

} // namespace nz330
