#pragma once

#include "records/record.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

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

} // namespace nz330
