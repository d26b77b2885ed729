#include "visfile.h"

#include "milcold.h"
#include "systems/common/settingsfile.h"
#include "ui/caption.h"
#include "ui/usersurface.h"

#include <QFileInfo>

namespace nz330 {

namespace {

// The numeric fields in the order the file is put into the panel.
constexpr TextSlot<MilcolDModel> kNumberSlots[] = {
    {&MilcolDModel::Nr_sys_vis, VisFileRecord::kSystem, 3},
    {&MilcolDModel::Nr_nad_vis, VisFileRecord::kTransmitter, 3},
    {&MilcolDModel::Licz_kod_vis, VisFileRecord::kCodes, 2},
    {&MilcolDModel::Licz_test_vis, VisFileRecord::kTestRepeats, 1},
    {&MilcolDModel::Licz_alarm_vis, VisFileRecord::kAlarmRepeats, 1},
    {&MilcolDModel::Czash_test_vis, VisFileRecord::kTestHours, 2},
    {&MilcolDModel::Czas_test_vis, VisFileRecord::kTestQuarters, 1},
    {&MilcolDModel::Czas_alarm_vis, VisFileRecord::kAlarmInterval, 2},
    {&MilcolDModel::Czash_zasil_vis, VisFileRecord::kPowerHours, 1},
    {&MilcolDModel::Czas_zasil_vis, VisFileRecord::kPowerQuarters, 1},
};

// The event codes other than the inputs', in the order they are put into the panel (after
// the alarm codes, before the restore codes).
constexpr TextSlot<MilcolDModel> kCodeSlots[] = {
    {&MilcolDModel::Kod_niska_bat, VisFileRecord::kBatteryCode, 1},
    {&MilcolDModel::Kod_zanik_zas, VisFileRecord::kPowerCode, 1},
    {&MilcolDModel::Kodt, VisFileRecord::kTestCode, 1},
    {&MilcolDModel::Kod_pow_niska_bat, VisFileRecord::kBatteryRestoreCode, 1},
    {&MilcolDModel::Kod_pow_zas, VisFileRecord::kPowerRestoreCode, 1},
};

} // namespace

QByteArray VisFileRecord::build(const MilcolDModel& model, const QString& frequencyText) {
    RecordBuffer record(kSize);
    putTextSlots(record, model, kNumberSlots);
    record.putBool(kPowerReported, model.Zasil_akt);
    record.putBool(kBatteryReported, model.Bat_akt);
    record.putBool(kAlarmResetsTest, model.Zero_alarm);
    putChoices(record, kInputs, model.Wej_vis);
    putChoices(record, kRestores, model.WejAB_vis);
    for (int i = 0; i < 8; ++i) {
        record.putString(kAlarmCodes + 2 * i, 1, model.Kod[size_t(i)].text());
        record.putString(kRestoreCodes + 2 * i, 1, model.Kodp[size_t(i)].text());
    }
    putTextSlots(record, model, kCodeSlots);
    record.putString(kFrequency, kFrequencyCapacity, frequencyText);
    return record.bytes();
}

bool Zapis_vis(const QString& path, const MilcolDModel& model, const MaskedField& Fx,
               UserSurface& ui) {
    return writeSettingsRecord(path, VisFileRecord::build(model, Fx.text()), ui);
}

bool Odczyt_vis(const QString& path, MilcolDModel& model, MaskedField& Fx, UserSurface& ui) {
    // A missing file is no error here: nothing happens.
    if (!QFileInfo::exists(path))
        return false;
    const std::optional<RecordBuffer> read =
        readSettingsRecord(path, VisFileRecord::kSize, VisFileRecord::kFrequency, ui);
    if (!read)
        return false;
    const RecordBuffer& record = *read;

    getTextSlots(record, model, kNumberSlots);
    model.Zasil_akt = record.boolean(VisFileRecord::kPowerReported);
    model.Bat_akt = record.boolean(VisFileRecord::kBatteryReported);
    model.Zero_alarm = record.boolean(VisFileRecord::kAlarmResetsTest);
    getChoices(record, VisFileRecord::kInputs, model.Wej_vis);
    getChoices(record, VisFileRecord::kRestores, model.WejAB_vis);
    for (int i = 0; i < 8; ++i)
        model.Kod[size_t(i)].setText(record.string(VisFileRecord::kAlarmCodes + 2 * i, 1));
    getTextSlots(record, model, kCodeSlots);
    for (int i = 0; i < 8; ++i)
        model.Kodp[size_t(i)].setText(record.string(VisFileRecord::kRestoreCodes + 2 * i, 1));
    Fx.setText(record.string(VisFileRecord::kFrequency, kFrequencyCapacity));

    ui.setWindowCaption(captionWithFile(path));
    return true;
}

} // namespace nz330
