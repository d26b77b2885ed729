#include "oktfile.h"

#include "larsoctal.h"
#include "systems/common/settingsfile.h"
#include "ui/caption.h"

namespace nz330 {

namespace {

// The text fields in the order the file is put into the panel.
constexpr TextSlot<LarsOctalModel> kTextSlots[] = {
    {&LarsOctalModel::Nr_sys_okt, OktFileRecord::kSystem, 1},
    {&LarsOctalModel::Nr_grup_okt, OktFileRecord::kGroup, 1},
    {&LarsOctalModel::Nr_nad_okt, OktFileRecord::kTransmitter, 3},
    {&LarsOctalModel::Licz_kod_okt, OktFileRecord::kCodes, 1},
    {&LarsOctalModel::Licz_test_okt, OktFileRecord::kTestRepeats, 1},
    {&LarsOctalModel::Licz_alarm_okt, OktFileRecord::kAlarmRepeats, 1},
    {&LarsOctalModel::Czas_testh_okt, OktFileRecord::kTestHours, 2},
    {&LarsOctalModel::Czas_test_okt, OktFileRecord::kTestQuarters, 1},
    {&LarsOctalModel::Czas_alarm_okt, OktFileRecord::kAlarmInterval, 2},
    {&LarsOctalModel::Czash_zas_okt, OktFileRecord::kPowerHours, 2},
    {&LarsOctalModel::Czas_zas_okt, OktFileRecord::kPowerQuarters, 1},
};

} // namespace

QByteArray OktFileRecord::build(const LarsOctalModel& model, const QString& frequencyText) {
    RecordBuffer record(kSize);
    putTextSlots(record, model, kTextSlots);
    record.putBool(kPowerAlarm, model.Alarm_zas_akt);
    record.putBool(kTestReset, model.Zerow_czas_test_okt);
    putChoices(record, kInputs, model.Wej_okt);
    putChoices(record, kRestores, model.WejAB_okt);
    record.putString(kFrequency, kFrequencyCapacity, frequencyText);
    return record.bytes();
}

bool Zapis_okt(const QString& path, const LarsOctalModel& model, const MaskedField& Fx,
               UserSurface& ui) {
    return writeSettingsRecord(path, OktFileRecord::build(model, Fx.text()), ui);
}

bool Odczyt_okt(const QString& path, LarsOctalModel& model, MaskedField& Fx, UserSurface& ui) {
    const std::optional<RecordBuffer> read =
        readSettingsRecord(path, OktFileRecord::kSize, OktFileRecord::kFrequency, ui);
    if (!read)
        return false;
    const RecordBuffer& record = *read;

    // A blank stands for a 0 the field shows.
    getTextSlots(record, model, kTextSlots);
    model.Alarm_zas_akt = record.boolean(OktFileRecord::kPowerAlarm);
    model.Zerow_czas_test_okt = record.boolean(OktFileRecord::kTestReset);
    getChoices(record, OktFileRecord::kInputs, model.Wej_okt);
    getChoices(record, OktFileRecord::kRestores, model.WejAB_okt);
    Fx.setText(record.string(OktFileRecord::kFrequency, kFrequencyCapacity));

    ui.setWindowCaption(captionWithFile(path));
    return true;
}

} // namespace nz330
