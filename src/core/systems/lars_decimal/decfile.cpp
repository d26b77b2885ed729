/*
 * Ties the ".dec" record layout to the LARS decimal model. The offsets of DecFileRecord become a
 * LarsFileLayout and a list of text slots. Building, writing and reading all forward to the shared
 * LARS file code with those two, so the file's behaviour lives in that shared code.
 */
#include "decfile.h"

#include "larsdecimal.h"
#include "systems/common/larsfile.h"
#include "systems/common/settingsfile.h"

namespace nz330 {

namespace {

// kFrequency equals kEarlierSize, so the frequency fills the last 12 of the 104 bytes, and a
// 92-byte file is the record without it.
constexpr LarsFileLayout kLayout{DecFileRecord::kSize,      DecFileRecord::kPowerAlarm,
                                 DecFileRecord::kTestReset, DecFileRecord::kInputs,
                                 DecFileRecord::kRestores,  DecFileRecord::kFrequency};

/// The text fields in the order the file is put into the panel.
std::vector<LarsTextSlot> textSlots(const LarsDecimalModel& constModel) {
    auto& m = const_cast<LarsDecimalModel&>(constModel);
    // Each entry gives a field, an offset and a character count. The transmitter at offset 2 takes
    // four characters (bytes 2 to 5), so the codes start at 7. Reading writes into these fields,
    // hence the const_cast of the model.
    return {{&m.systemNumber, DecFileRecord::kSystem, 1},
            {&m.transmitterNumber, DecFileRecord::kTransmitter, 4},
            {&m.codesPerTelegram, DecFileRecord::kCodes, 1},
            {&m.testRepeats, DecFileRecord::kTestRepeats, 1},
            {&m.alarmRepeats, DecFileRecord::kAlarmRepeats, 1},
            {&m.testPeriodHours, DecFileRecord::kTestHours, 2},
            {&m.testPeriodQuarters, DecFileRecord::kTestQuarters, 1},
            {&m.alarmRepeatInterval, DecFileRecord::kAlarmInterval, 2},
            {&m.mainsFailureDelayHours, DecFileRecord::kPowerHours, 2},
            {&m.mainsFailureDelayQuarters, DecFileRecord::kPowerQuarters, 1}};
}

} // namespace

QString DecFileRecord::earlierVersionMessage() {
    return nz330::earlierVersionMessage();
}

QByteArray DecFileRecord::build(const LarsDecimalModel& model, const QString& frequencyText) {
    return buildLarsRecord(kLayout, textSlots(model), model, frequencyText);
}

bool writeDecFile(const QString& path, const LarsDecimalModel& model, const MaskedField& frequency,
                  UserSurface& ui) {
    return writeLarsFile(path, kLayout, textSlots(model), model, frequency, ui);
}

bool readDecFile(const QString& path, LarsDecimalModel& model, MaskedField& frequency,
                 UserSurface& ui) {
    return readLarsFile(path, kLayout, textSlots(model), model, frequency, ui);
}

} // namespace nz330
