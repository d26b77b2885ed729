#pragma once

#include "records/record.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

namespace nz330 {

class UserSurface;

/// Capacity of the frequency text (string[9]) at the end of a settings-file record.
constexpr int kFrequencySlotCapacity = 9;

/// The message shown when a record shorter than its system's (an earlier version) is loaded.
QString earlierVersionMessage();

/// A two-item radio group as a damaged file may hold it: the right-hand choice for every
/// positive index, the left-hand one otherwise, so that the panel shows what a write sends.
int twoWayChoice(std::int32_t index);

/// The common steps of a settings writer: writes record to path (a new file renamed over the
/// old one, keeping the bytes of a longer old file behind the record); on success sets the
/// caption and shows "Zapisano ustawienia w pliku: <name>"; on failure leaves the old file and
/// the caption as they were and shows "Nie można zapisać ustawień w pliku: <path>\r\n<the
/// system's reason>". True when saved.
bool writeSettingsRecord(const QString& path, const QByteArray& record, UserSurface& ui);

/// The common first steps of a settings reader: the first `size` bytes of the file at path in
/// a record of that size. A shorter file (an earlier version) leaves the rest zero, shows the
/// "Uwaga !!!" message and gets "155.3000" in the frequency slot at frequencyOffset. Nothing
/// (and nothing shown) when the file cannot be opened or read.
std::optional<RecordBuffer> readSettingsRecord(const QString& path, int size, int frequencyOffset,
                                               UserSurface& ui);

} // namespace nz330
