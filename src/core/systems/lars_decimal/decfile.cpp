#include "decfile.h"

#include "larsdecimal.h"
#include "systems/common/settingsfile.h"
#include "ui/caption.h"

namespace nz330 {

namespace {

// The text fields in the order the file is put into the panel.
constexpr TextSlot<LarsDecimalModel> kTextSlots[] = {
    {&LarsDecimalModel::MaskEdit1, DecFileRecord::kSystem, 1},
    {&LarsDecimalModel::Nr_nad_dec, DecFileRecord::kTransmitter, 4},
    {&LarsDecimalModel::Licz_kod_dec, DecFileRecord::kCodes, 1},
    {&LarsDecimalModel::Licz_test_dec, DecFileRecord::kTestRepeats, 1},
    {&LarsDecimalModel::Licz_alarm_dec, DecFileRecord::kAlarmRepeats, 1},
    {&LarsDecimalModel::Czash_test_dec, DecFileRecord::kTestHours, 2},
    {&LarsDecimalModel::Czas_test_dec, DecFileRecord::kTestQuarters, 1},
    {&LarsDecimalModel::Czas_alarm_dec, DecFileRecord::kAlarmInterval, 2},
    {&LarsDecimalModel::Czash_zas_dec, DecFileRecord::kPowerHours, 2},
    {&LarsDecimalModel::Czas_zas_dec, DecFileRecord::kPowerQuarters, 1},
};

} // namespace

QString DecFileRecord::earlierVersionMessage() {
    return nz330::earlierVersionMessage();
}

QByteArray DecFileRecord::build(const LarsDecimalModel& model, const QString& frequencyText) {
    RecordBuffer record(kSize);
    putTextSlots(record, model, kTextSlots);
    record.putBool(kPowerAlarm, model.Alarm_zas_akt_dec);
    record.putBool(kTestReset, model.Zerow_czas_test_dec);
    putChoices(record, kInputs, model.Wej_dec);
    putChoices(record, kRestores, model.WejAB_dec);
    record.putString(kFrequency, kFrequencyCapacity, frequencyText);
    return record.bytes();
}

bool Zapis_dec(const QString& path, const LarsDecimalModel& model, const MaskedField& Fx,
               UserSurface& ui) {
    return writeSettingsRecord(path, DecFileRecord::build(model, Fx.text()), ui);
}

bool Odczyt_dec(const QString& path, LarsDecimalModel& model, MaskedField& Fx, UserSurface& ui) {
    const std::optional<RecordBuffer> read =
        readSettingsRecord(path, DecFileRecord::kSize, DecFileRecord::kFrequency, ui);
    if (!read)
        return false;
    const RecordBuffer& record = *read;

    getTextSlots(record, model, kTextSlots);
    model.Alarm_zas_akt_dec = record.boolean(DecFileRecord::kPowerAlarm);
    model.Zerow_czas_test_dec = record.boolean(DecFileRecord::kTestReset);
    getChoices(record, DecFileRecord::kInputs, model.Wej_dec);
    getChoices(record, DecFileRecord::kRestores, model.WejAB_dec);
    Fx.setText(record.string(DecFileRecord::kFrequency, kFrequencyCapacity));

    ui.setWindowCaption(captionWithFile(path));
    return true;
}

} // namespace nz330
