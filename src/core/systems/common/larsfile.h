#pragma once

#include "fields/maskedfield.h"
#include "systems/common/settingsfile.h"
#include "systems/common/telegramfields.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace nz330 {

class LarsModel;
class UserSurface;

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
                           const LarsModel& model, const QString& frequencyText);

/// Reads path into the panel and the frequency field: the text fieldSlots in their order (each
/// field's change check runs as it is set), the check boxes, the input table (a choice index
/// of 1 or more reads as 1, anything else as 0), the frequency; a short record shows the
/// "Uwaga !!!" message and takes "155.3000" as the frequency. Sets the caption. Returns false
/// (nothing changed, no message) when the file cannot be opened or read. Every text and choice
/// is noted in values as the file holds it.
bool readLarsFile(const QString& path, const LarsFileLayout& layout,
                  const std::vector<FieldSlot>& fieldSlots, LarsModel& model,
                  MaskedField& frequency, UserSurface& ui, ValuesRead& values);

} // namespace nz330
