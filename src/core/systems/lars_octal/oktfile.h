#pragma once

#include "fields/maskedfield.h"

#include <QByteArray>
#include <QString>

namespace nz330 {

class LarsOctalModel;
class UserSurface;

/// Layout of a ".okt" settings file record. Texts are stored as the fields' text: in the
/// fields that show unfilled positions as 0, every 0 is stored as a blank.
struct OktFileRecord {
    static constexpr int kSize = 108;
    /// A file of the earlier version: the record without the frequency.
    static constexpr int kEarlierSize = 96;
    static constexpr int kSystem = 0, kGroup = 2, kTransmitter = 4, kCodes = 8, kTestRepeats = 10,
                         kAlarmRepeats = 12, kTestHours = 14, kTestQuarters = 17,
                         kAlarmInterval = 19, kPowerHours = 22, kPowerQuarters = 25,
                         kPowerAlarm = 27, kTestReset = 28, kInputs = 32, kRestores = 64,
                         kFrequency = 96;

    /// The record of the panel and the frequency text.
    static QByteArray build(const LarsOctalModel& model, const QString& frequencyText);
};

/// writeOktFile: writes the record to path (a new file renamed over the old one, keeping the bytes
/// of a longer old file behind the record); on success sets the caption and shows
/// "Zapisano ustawienia w pliku: <name>"; on failure leaves the old file as it was and shows
/// "Nie można zapisać ustawień w pliku: <path>\r\n<the system's reason>". True when saved.
bool writeOktFile(const QString& path, const LarsOctalModel& model, const MaskedField& frequency,
                  UserSurface& ui);

/// readOktFile: reads path into the panel and the frequency field (change checks run, on-leave
/// checks do not); a short record shows the "Uwaga !!!" message and takes "155.3000" as the
/// frequency; a choice index of 1 or more reads as 1, anything else as 0. Sets the caption. Returns
/// false (nothing changed, no message) when no such file exists or it cannot be read.
bool readOktFile(const QString& path, LarsOctalModel& model, MaskedField& frequency,
                 UserSurface& ui);

} // namespace nz330
