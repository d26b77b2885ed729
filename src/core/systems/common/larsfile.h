#pragma once

#include "fields/maskedfield.h"
#include "systems/common/settingsfile.h"
#include "systems/common/telegramfields.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace nz330 {

class LarsParameterSet;

/// A LARS settings-file record: its size, and where it keeps what every LARS panel has.
struct LarsFileLayout {
    int size;
    /// A file of the earlier version: the record without the frequency.
    int earlierSize;
    TelegramSlots fields;
    int reportMainsFailure;
    int alarmRestartsTestPeriod;
    int inputs;
    int restores;
    int frequency;
};

/// The record of the panel and the frequency text: the text fieldSlots, the two check boxes, the
/// input table, the frequency.
QByteArray buildLarsRecord(const LarsFileLayout& layout, const std::vector<FieldSlot>& fieldSlots,
                           const LarsParameterSet& model, const QString& frequencyText);

/// Reads path as a LARS record of the layout: a short record (an earlier version) gets the
/// "Uwaga !!!" notice and "155.3000" as its frequency. Refused when the file cannot be opened
/// or read.
SettingsRead readLarsFile(const QString& path, const LarsFileLayout& layout);

/// Puts the record into the panel and the frequency field: the text fieldSlots in their order
/// (each field's change check runs as it is set), the check boxes, the input table (a choice
/// index of 1 or more reads as 1, anything else as 0), the frequency. Every text and choice is
/// noted in values as the file holds it.
void putLarsRecord(const RecordBuffer& record, const LarsFileLayout& layout,
                   const std::vector<FieldSlot>& fieldSlots, LarsParameterSet& model,
                   MaskedField& frequency, ValuesRead& values);

} // namespace nz330
