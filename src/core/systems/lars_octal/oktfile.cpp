/*
 * Builds, saves and loads ".okt" records of the LARS octal panel by passing one fixed layout and a
 * list of text slots to the common LARS record routines. Each entry point makes a fresh slot list
 * from the model it is given, so the slots point at that model's own fields, and differs from the
 * other entry points only in which routine it calls.
 */
#include "oktfile.h"

#include "larsoctal.h"
#include "systems/common/larsfile.h"

namespace nz330 {

namespace {

// The layout takes the record's size and the offsets of the power-alarm and test-reset boxes, the
// input and restore choices and the frequency from OktFileRecord.
constexpr LarsFileLayout kLayout{OktFileRecord::kSize,      OktFileRecord::kPowerAlarm,
                                 OktFileRecord::kTestReset, OktFileRecord::kInputs,
                                 OktFileRecord::kRestores,  OktFileRecord::kFrequency};

/// The text fields in the order the file is put into the panel. A blank stands for a 0 the
/// field shows.
std::vector<LarsTextSlot> textSlots(const LarsOctalModel& constModel) {
    // The slots hold non-const field pointers because readOktFile fills the fields through them;
    // taking a const model lets build and write use the same list.
    auto& m = const_cast<LarsOctalModel&>(constModel);
    return {{&m.systemNumber, OktFileRecord::kSystem, 1},
            {&m.groupLetter, OktFileRecord::kGroup, 1},
            {&m.transmitterNumber, OktFileRecord::kTransmitter, 3},
            {&m.codesPerTelegram, OktFileRecord::kCodes, 1},
            {&m.testRepeats, OktFileRecord::kTestRepeats, 1},
            {&m.alarmRepeats, OktFileRecord::kAlarmRepeats, 1},
            {&m.testPeriodHours, OktFileRecord::kTestHours, 2},
            {&m.testPeriodQuarters, OktFileRecord::kTestQuarters, 1},
            {&m.alarmRepeatInterval, OktFileRecord::kAlarmInterval, 2},
            {&m.mainsFailureDelayHours, OktFileRecord::kPowerHours, 2},
            {&m.mainsFailureDelayQuarters, OktFileRecord::kPowerQuarters, 1}};
}

} // namespace

QByteArray OktFileRecord::build(const LarsOctalModel& model, const QString& frequencyText) {
    return buildLarsRecord(kLayout, textSlots(model), model, frequencyText);
}

bool writeOktFile(const QString& path, const LarsOctalModel& model, const MaskedField& frequency,
                  UserSurface& ui) {
    return writeLarsFile(path, kLayout, textSlots(model), model, frequency, ui);
}

bool readOktFile(const QString& path, LarsOctalModel& model, MaskedField& frequency,
                 UserSurface& ui) {
    return readLarsFile(path, kLayout, textSlots(model), model, frequency, ui);
}

} // namespace nz330
