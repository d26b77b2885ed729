#pragma once

#include "records/record.h"
#include "systems/common/settingsfile.h"

#include <QByteArray>
#include <QString>

namespace nz330 {

class CenturionParameterSet;

/// Layout of a ".nok" settings file record; a ".mul" record begins with the same 64 bytes.
struct NokFileRecord {
    static constexpr int kSize = 64;
    static constexpr int kSystem = 0, kTransmitter = 4, kCodes = 8, kTestRepeats = 11,
                         kAlarmRepeats = 14, kTestPeriod = 17, kAlarmInterval = 21,
                         kPowerHours = 24, kPowerQuarters = 27, kPowerAlarm = 29,
                         kRetransmitters = 30, kInputs = 32;

    /// The record of the panel.
    static QByteArray build(const CenturionParameterSet& model);
    /// Writes the panel into the first 64 bytes of record.
    static void put(RecordBuffer& record, const CenturionParameterSet& model);
    /// Puts the first 64 bytes of record into the panel (no on-leave checks run). A choice index
    /// below 0 shows no choice, one above 1 the right-hand choice. Every text and choice is
    /// noted in read, when given, as the file holds it.
    static void get(const RecordBuffer& record, CenturionParameterSet& model,
                    ValuesRead* read = nullptr);
};

/// Writes a Centurion record to path (a new file renamed over the old one, keeping the bytes
/// of a longer old file behind the record). Saved: the caption names the file, no confirmation.
/// Not saved: the old file as it was; the caption still names the file when the failure came
/// after it was opened.
SettingsSave saveCenturionFile(const QString& path, const QByteArray& record);

/// Reads the first 64 bytes of path; refused for a file that cannot be read or is shorter than
/// 64 bytes. No notices.
SettingsRead readCenturionFile(const QString& path);

} // namespace nz330
