#pragma once

#include "fields/maskedfield.h"
#include "records/record.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace nz330 {

/// The frequency slot that ends a settings-file record: a string[9].
inline constexpr int kFrequencyCapacity = 9;
/// The frequency a file of an earlier version (without the slot) loads with.
inline const QString kEarlierVersionFrequency = QStringLiteral("155.3000");

/// What every system's writer tells the installer when a settings file could not be written:
/// the file, then the system's reason on the next line.
QString saveFailedMessage(const QString& path, const QString& reason);

/// What confirms a save: "Zapisano ustawienia w pliku: <name>".
QString savedMessage(const QString& path);

/// The message shown when a file shorter than its record (an earlier version) is loaded.
QString earlierVersionMessage();

/// What a reader found in a settings file, before anything of it went into the panel.
struct SettingsRead {
    /// The record, zeros behind what the file holds; nothing when the file was refused.
    std::optional<RecordBuffer> record = std::nullopt;
    /// Why it was refused (it could not be opened or read, or it is too short for its kind);
    /// empty when it was read.
    QString refusal = {};
    /// What the installer is told before the record goes into the panel (the notice of a file
    /// of an earlier version), in order.
    QStringList notices = {};

    bool loaded() const { return record.has_value(); }
};

/// How a settings file's write went, for the caller to tell the installer.
struct SettingsSave {
    bool saved = false;
    /// The new file was opened for writing: a failure came while writing or renaming it.
    bool opened = false;
    /// The system's reason when not saved.
    QString error = {};
    /// Whether the window's caption names the file now.
    bool namesFile = false;
    /// Whether "Zapisano ustawienia w pliku: <name>" confirms the save.
    bool confirmed = false;
};

/// Reads the record at the start of the file at path into `size` bytes, zeros behind what the
/// file holds. A shorter file gets earlierVersionMessage() as its notice and has
/// kEarlierVersionFrequency put into the slot at frequencyOffset. Refused when the file cannot
/// be read.
SettingsRead readSettingsRecord(const QString& path, int size, int frequencyOffset);

/// Writes record at the start of the file at path, never leaving a torn file and keeping the
/// bytes of a longer old file behind it. Saved: the caption names the file and the save is
/// confirmed. Not saved: the old file stays as it was, the caption as it is.
SettingsSave writeSettingsRecord(const QString& path, const QByteArray& record);

/// A radio group's choice as read from a file: any index of 1 or more is the right-hand
/// choice, anything else the left-hand one, so that a damaged file shows what will be sent.
int choiceFromFile(std::int32_t index);

/// Where a settings-file record keeps a text: the offset of its length byte and how many
/// characters it holds.
struct RecordSlot {
    int offset = 0;
    int capacity = 0;
};

/// A text field at its place in a record.
struct FieldSlot {
    MaskedField* field;
    RecordSlot slot;
};

/// One value a reader took from a settings file, as the file holds it, before the field's mask
/// or the reader's rule made it what the panel shows: a text slot put into a field, or a radio
/// group's index. The window has no use for it; nz330-cli names every value that the panel
/// does not take as it stands.
struct ValueRead {
    /// The field a text slot was put into (nullptr for a group).
    MaskedField* field = nullptr;
    /// The slot's characters as the file holds them (code page 1250), at most its capacity.
    QByteArray bytes = {};
    /// The slot's length byte, which may claim more than the capacity, and the capacity.
    int lengthByte = 0;
    int capacity = 0;

    /// The radio group an index was put into (nullptr for a text).
    RadioGroup* group = nullptr;
    std::int32_t index = 0;
    /// The group's input (1..8) and the head of its column in the input table (kept Polish).
    int input = 0;
    QString column = {};
};

/// The values of the last load, in the order the reader put them into the panel.
using ValuesRead = std::vector<ValueRead>;

/// A parameter set's settings file: the record its panel makes, the system's reader and writer,
/// and what the last load put into the panel.
class SettingsFileCodec {
public:
    virtual ~SettingsFileCodec() = default;

    /// The settings-file record of the panel and the frequency text.
    virtual QByteArray record(const QString& frequencyText) const = 0;
    /// Reads the settings file as the system's reader does, changing nothing: the record, or
    /// why the file was refused, with the notices the installer is told before it goes in.
    virtual SettingsRead readFile(const QString& path) const = 0;
    /// Puts a record that readFile() gave into the panel and (where loadsFrequency()) the
    /// frequency field, in the reader's order: each field's change check runs as its text goes
    /// in. Notes what it read in valuesRead().
    virtual void putRecord(const RecordBuffer& record, MaskedField& frequency) = 0;
    /// Writes the settings file as the system's writer does and tells how it went. By default
    /// the record goes to the file as every settings file is written (writeSettingsRecord).
    virtual SettingsSave save(const QString& path, const MaskedField& frequency) const;
    /// Whether putRecord() takes the frequency text from the file into the frequency field.
    virtual bool loadsFrequency() const { return true; }
    /// What the last putRecord() read, value by value, as the file holds it (the frequency too):
    /// what a field's mask or the reader's rule may have changed. Empty before a load and for
    /// a system whose reader does not note them.
    const ValuesRead& valuesRead() const { return valuesRead_; }

protected:
    /// Filled by putRecord() (cleared first).
    ValuesRead valuesRead_;
};

/// Puts the fields' texts into the record.
void putFieldSlots(RecordBuffer& record, const std::vector<FieldSlot>& fieldSlots);

/// Puts the record's text at slot into field (its change check runs as it is set), noting
/// the slot as the file holds it in read, when given.
void getFieldSlot(const RecordBuffer& record, const FieldSlot& at, ValuesRead* read);

/// Puts the record's texts into the fields, in the order given (each field's change check runs
/// as it is set); each is noted in read, when given.
void getFieldSlots(const RecordBuffer& record, const std::vector<FieldSlot>& fieldSlots,
                   ValuesRead* read = nullptr);

/// Eight radio groups' indexes, 4-byte integers from offset on.
void putChoices(RecordBuffer& record, int offset, const std::array<RadioGroup, 8>& groups);

/// Eight radio groups' indexes read back from offset on, first to last, each through rule;
/// each index is noted in read, when given, as the input table's column `column`.
void getChoices(const RecordBuffer& record, int offset, std::array<RadioGroup, 8>& groups,
                ValuesRead* read, const QString& column,
                int (*rule)(std::int32_t) = choiceFromFile);

} // namespace nz330
