#pragma once

#include "fields/maskedfield.h"
#include "systems/common/settingsfile.h"
#include "systems/common/telegramfields.h"

#include <QByteArray>
#include <QString>

namespace nz330 {

class MilcolDParameterSet;

/// Layout of a ".vis" settings file record.
struct VisFileRecord {
    static constexpr int kSize = 148;
    /// A file of an earlier version: everything up to the frequency.
    static constexpr int kEarlierSize = 138;
    // clang-format off
    /// systemNumber .. mainsFailureDelayQuarters: {offset, characters}
    static constexpr TelegramSlots kFields{{0, 3}, {4, 3}, {8, 2}, {11, 1}, {13, 1}, {15, 2}, {18, 1}, {20, 2}, {23, 1}, {25, 1}};
    // clang-format on
    static constexpr int kPowerReported = 27, kBatteryReported = 28, kAlarmResetsTest = 29,
                         kInputs = 32, kRestores = 64, kAlarmCodes = 96, kBatteryCode = 112,
                         kPowerCode = 114, kTestCode = 116, kRestoreCodes = 118,
                         kBatteryRestoreCode = 134, kPowerRestoreCode = 136, kFrequency = 138;

    /// The record of the panel and the frequency text.
    static QByteArray build(const MilcolDParameterSet& model, const QString& frequencyText);
    /// Reads path as a ".vis" record. A missing file or one that cannot be read is refused. A
    /// short record gets the "Uwaga !!!" notice and takes "155.3000" as the frequency.
    static SettingsRead read(const QString& path);
    /// Puts the record into the panel and the frequency field. Only the transmitter number's
    /// change check runs; a choice index of 1 or more reads as 1, anything else as 0. Every
    /// text and choice is noted in values as the file holds it.
    static void put(const RecordBuffer& record, MilcolDParameterSet& model, MaskedField& frequency,
                    ValuesRead& values);
};

} // namespace nz330
