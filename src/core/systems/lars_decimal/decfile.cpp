#include "decfile.h"

#include "larsdecimal.h"
#include "systems/common/settingsfile.h"
#include "ui/caption.h"

namespace nz330 {

namespace {

// The text fields in the order the file is put into the panel.
constexpr TextSlot<LarsDecimalModel> kTextSlots[] = {
    {&LarsDecimalModel::systemNumber, DecFileRecord::kSystem, 1},
    {&LarsDecimalModel::transmitterNumber, DecFileRecord::kTransmitter, 4},
    {&LarsDecimalModel::codesPerTelegram, DecFileRecord::kCodes, 1},
    {&LarsDecimalModel::testRepeats, DecFileRecord::kTestRepeats, 1},
    {&LarsDecimalModel::alarmRepeats, DecFileRecord::kAlarmRepeats, 1},
    {&LarsDecimalModel::testPeriodHours, DecFileRecord::kTestHours, 2},
    {&LarsDecimalModel::testPeriodQuarters, DecFileRecord::kTestQuarters, 1},
    {&LarsDecimalModel::alarmRepeatInterval, DecFileRecord::kAlarmInterval, 2},
    {&LarsDecimalModel::mainsFailureDelayHours, DecFileRecord::kPowerHours, 2},
    {&LarsDecimalModel::mainsFailureDelayQuarters, DecFileRecord::kPowerQuarters, 1},
};

} // namespace

QString DecFileRecord::earlierVersionMessage() {
    return nz330::earlierVersionMessage();
}

QByteArray DecFileRecord::build(const LarsDecimalModel& model, const QString& frequencyText) {
    RecordBuffer record(kSize);
    putTextSlots(record, model, kTextSlots);
    record.putBool(kPowerAlarm, model.reportMainsFailure);
    record.putBool(kTestReset, model.alarmRestartsTestPeriod);
    putChoices(record, kInputs, model.inputNormallyOpen);
    putChoices(record, kRestores, model.reportInputRestore);
    record.putString(kFrequency, kFrequencyCapacity, frequencyText);
    return record.bytes();
}

bool writeDecFile(const QString& path, const LarsDecimalModel& model, const MaskedField& frequency,
                  UserSurface& ui) {
    return writeSettingsRecord(path, DecFileRecord::build(model, frequency.text()), ui);
}

bool readDecFile(const QString& path, LarsDecimalModel& model, MaskedField& frequency,
                 UserSurface& ui) {
    const std::optional<RecordBuffer> read =
        readSettingsRecord(path, DecFileRecord::kSize, DecFileRecord::kFrequency, ui);
    if (!read)
        return false;
    const RecordBuffer& record = *read;

    getTextSlots(record, model, kTextSlots);
    model.reportMainsFailure = record.boolean(DecFileRecord::kPowerAlarm);
    model.alarmRestartsTestPeriod = record.boolean(DecFileRecord::kTestReset);
    getChoices(record, DecFileRecord::kInputs, model.inputNormallyOpen);
    getChoices(record, DecFileRecord::kRestores, model.reportInputRestore);
    frequency.setText(record.string(DecFileRecord::kFrequency, kFrequencyCapacity));

    ui.setWindowCaption(captionWithFile(path));
    return true;
}

} // namespace nz330
