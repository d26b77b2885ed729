#include "oktfile.h"

#include "larsoctal.h"
#include "systems/common/settingsfile.h"
#include "ui/caption.h"

namespace nz330 {

namespace {

// The text fields in the order the file is put into the panel.
constexpr TextSlot<LarsOctalModel> kTextSlots[] = {
    {&LarsOctalModel::systemNumber, OktFileRecord::kSystem, 1},
    {&LarsOctalModel::groupLetter, OktFileRecord::kGroup, 1},
    {&LarsOctalModel::transmitterNumber, OktFileRecord::kTransmitter, 3},
    {&LarsOctalModel::codesPerTelegram, OktFileRecord::kCodes, 1},
    {&LarsOctalModel::testRepeats, OktFileRecord::kTestRepeats, 1},
    {&LarsOctalModel::alarmRepeats, OktFileRecord::kAlarmRepeats, 1},
    {&LarsOctalModel::testPeriodHours, OktFileRecord::kTestHours, 2},
    {&LarsOctalModel::testPeriodQuarters, OktFileRecord::kTestQuarters, 1},
    {&LarsOctalModel::alarmRepeatInterval, OktFileRecord::kAlarmInterval, 2},
    {&LarsOctalModel::mainsFailureDelayHours, OktFileRecord::kPowerHours, 2},
    {&LarsOctalModel::mainsFailureDelayQuarters, OktFileRecord::kPowerQuarters, 1},
};

} // namespace

QByteArray OktFileRecord::build(const LarsOctalModel& model, const QString& frequencyText) {
    RecordBuffer record(kSize);
    putTextSlots(record, model, kTextSlots);
    record.putBool(kPowerAlarm, model.reportMainsFailure);
    record.putBool(kTestReset, model.alarmRestartsTestPeriod);
    putChoices(record, kInputs, model.inputNormallyOpen);
    putChoices(record, kRestores, model.reportInputRestore);
    record.putString(kFrequency, kFrequencyCapacity, frequencyText);
    return record.bytes();
}

bool writeOktFile(const QString& path, const LarsOctalModel& model, const MaskedField& frequency,
                  UserSurface& ui) {
    return writeSettingsRecord(path, OktFileRecord::build(model, frequency.text()), ui);
}

bool readOktFile(const QString& path, LarsOctalModel& model, MaskedField& frequency,
                 UserSurface& ui) {
    const std::optional<RecordBuffer> read =
        readSettingsRecord(path, OktFileRecord::kSize, OktFileRecord::kFrequency, ui);
    if (!read)
        return false;
    const RecordBuffer& record = *read;

    // A blank stands for a 0 the field shows.
    getTextSlots(record, model, kTextSlots);
    model.reportMainsFailure = record.boolean(OktFileRecord::kPowerAlarm);
    model.alarmRestartsTestPeriod = record.boolean(OktFileRecord::kTestReset);
    getChoices(record, OktFileRecord::kInputs, model.inputNormallyOpen);
    getChoices(record, OktFileRecord::kRestores, model.reportInputRestore);
    frequency.setText(record.string(OktFileRecord::kFrequency, kFrequencyCapacity));

    ui.setWindowCaption(captionWithFile(path));
    return true;
}

} // namespace nz330
