#pragma once

#include "fields/maskedfield.h"
#include "records/record.h"
#include "ui/caption.h"

#include <QByteArray>
#include <QString>

namespace nz330 {

class LarsDecimalModel;
class UserSurface;

/// Layout of a ".dec" settings file record.
struct DecFileRecord {
    static constexpr int kSize = 104;
    /// A file of the earlier version: the record without the frequency.
    static constexpr int kEarlierSize = 92;
    static constexpr int kSystem = 0, kTransmitter = 2, kCodes = 7, kTestRepeats = 9,
                         kAlarmRepeats = 11, kTestHours = 13, kTestQuarters = 16,
                         kAlarmInterval = 18, kPowerHours = 21, kPowerQuarters = 24,
                         kPowerAlarm = 26, kTestReset = 27, kInputs = 28, kRestores = 60,
                         kFrequency = 92;

    /// The record of the panel and the frequency text.
    static QByteArray build(const LarsDecimalModel& model, const QString& frequencyText);
    /// The message shown when a file of the earlier version (a short record) is loaded.
    static QString earlierVersionMessage();
};

/// writeDecFile: writes the record to path (a new file renamed over the old one, keeping the bytes
/// of a longer old file behind the record); on success sets the caption and shows
/// "Zapisano ustawienia w pliku: <name>"; on failure leaves the old file as it was and shows
/// "Nie można zapisać ustawień w pliku: <path>\r\n<the system's reason>". True when saved.
bool writeDecFile(const QString& path, const LarsDecimalModel& model, const MaskedField& frequency,
                  UserSurface& ui);

/// readDecFile: reads path into the panel and the frequency field (change checks run, on-leave
/// checks do not); a short record shows the "Uwaga !!!" message and takes "155.3000" as the
/// frequency; a choice index of 1 or more reads as 1, anything else as 0. Sets the caption. Returns
/// false (nothing changed, no message) when the file cannot be opened or read.
bool readDecFile(const QString& path, LarsDecimalModel& model, MaskedField& frequency,
                 UserSurface& ui);

} // namespace nz330
