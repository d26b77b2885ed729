#pragma once

#include "fields/maskedfield.h"

#include <QByteArray>
#include <QString>

namespace nz330 {

class MilcolDModel;
class UserSurface;

/// Layout of a ".vis" settings file record.
struct VisFileRecord {
    static constexpr int kSize = 148;
    /// A file of an earlier version: everything up to the frequency.
    static constexpr int kEarlierSize = 138;
    static constexpr int kSystem = 0, kTransmitter = 4, kCodes = 8, kTestRepeats = 11,
                         kAlarmRepeats = 13, kTestHours = 15, kTestQuarters = 18,
                         kAlarmInterval = 20, kPowerHours = 23, kPowerQuarters = 25,
                         kPowerReported = 27, kBatteryReported = 28, kAlarmResetsTest = 29,
                         kInputs = 32, kRestores = 64, kAlarmCodes = 96, kBatteryCode = 112,
                         kPowerCode = 114, kTestCode = 116, kRestoreCodes = 118,
                         kBatteryRestoreCode = 134, kPowerRestoreCode = 136, kFrequency = 138;

    /// The record of the panel and the frequency text.
    static QByteArray build(const MilcolDModel& model, const QString& frequencyText);
};

/// writeVisFile: writes the record to path (a new file renamed over the old one, keeping the bytes
/// of a longer old file behind the record); on success sets the caption and confirms; a file
/// that cannot be written is reported and left as it was. True when saved.
bool writeVisFile(const QString& path, const MilcolDModel& model, const MaskedField& frequency,
                  UserSurface& ui);

/// readVisFile: reads path into the panel and the frequency field. A missing file or one that
/// cannot be read changes nothing and shows nothing (false). A short record shows the "Uwaga !!!"
/// message and takes "155.3000" as the frequency. Only the transmitter number's change check runs;
/// a choice index of 1 or more reads as 1, anything else as 0. Sets the caption.
bool readVisFile(const QString& path, MilcolDModel& model, MaskedField& frequency, UserSurface& ui);

} // namespace nz330
