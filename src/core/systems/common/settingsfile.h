#pragma once

#include "fields/maskedfield.h"
#include "records/record.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace nz330 {

class UserSurface;

/// The frequency slot that ends a settings-file record: a string[9].
inline constexpr int kFrequencyCapacity = 9;
/// The frequency a file of an earlier version (without the slot) loads with.
inline const QString kEarlierVersionFrequency = QStringLiteral("155.3000");

/// What every system's writer tells the installer when a settings file could not be written:
/// the file, then the system's reason on the next line.
QString saveFailedMessage(const QString& path, const QString& reason);

/// The message shown when a file shorter than its record (an earlier version) is loaded.
QString earlierVersionMessage();

/// Reads the record at the start of the file at path into `size` bytes, zeros behind what the
/// file holds. A shorter file shows earlierVersionMessage() and has kEarlierVersionFrequency put
/// into the slot at frequencyOffset. Nothing (and no message) when the file cannot be read.
std::optional<RecordBuffer> readSettingsRecord(const QString& path, int size, int frequencyOffset,
                                               UserSurface& ui);

/// Writes record at the start of the file at path, never leaving a torn file and keeping the
/// bytes of a longer old file behind it. On success: the caption names the file and
/// "Zapisano ustawienia w pliku: <name>" is shown. On failure the old file stays as it was and
/// "Nie można zapisać ustawień w pliku: <path>\r\n<the system's reason>" is shown, so that the
/// installer does not believe the settings kept. True when saved.
bool writeSettingsRecord(const QString& path, const QByteArray& record, UserSurface& ui);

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

/// Puts the fields' texts into the record.
void putFieldSlots(RecordBuffer& record, const std::vector<FieldSlot>& fieldSlots);

/// Puts the record's texts into the fields, in the order given (each field's change check runs
/// as it is set).
void getFieldSlots(const RecordBuffer& record, const std::vector<FieldSlot>& fieldSlots);

/// Eight radio groups' indexes, 4-byte integers from offset on.
void putChoices(RecordBuffer& record, int offset, const std::array<RadioGroup, 8>& groups);

/// Eight radio groups' indexes read back from offset on, first to last, each through rule.
void getChoices(const RecordBuffer& record, int offset, std::array<RadioGroup, 8>& groups,
                int (*rule)(std::int32_t) = choiceFromFile);

} // namespace nz330
