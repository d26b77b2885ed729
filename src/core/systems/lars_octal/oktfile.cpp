#include "oktfile.h"

#include "larsoctal.h"
#include "systems/common/settingsfile.h"
#include "ui/caption.h"

namespace nz330 {

namespace {

struct TextSlot {
    MaskedField LarsOctalModel::*field;
    int offset;
    int capacity;
};

// The text fields in the order the file is put into the panel.
constexpr TextSlot kTextSlots[] = {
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
    for (const TextSlot& slot : kTextSlots)
        record.putString(slot.offset, slot.capacity, (model.*slot.field).text());
    record.putBool(kPowerAlarm, model.Alarm_zas_akt);
    record.putBool(kTestReset, model.Zerow_czas_test_okt);
    for (size_t i = 0; i < 8; ++i) {
        record.putInt32(kInputs + 4 * int(i), model.Wej_okt[i]);
        record.putInt32(kRestores + 4 * int(i), model.WejAB_okt[i]);
    }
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
    for (const TextSlot& slot : kTextSlots)
        (model.*slot.field).setText(record.string(slot.offset, slot.capacity));
    model.Alarm_zas_akt = record.boolean(OktFileRecord::kPowerAlarm);
    model.Zerow_czas_test_okt = record.boolean(OktFileRecord::kTestReset);
    for (size_t i = 0; i < 8; ++i)
        model.Wej_okt[i] = choiceFromFile(record.int32(OktFileRecord::kInputs + 4 * int(i)));
    for (size_t i = 0; i < 8; ++i)
        model.WejAB_okt[i] = choiceFromFile(record.int32(OktFileRecord::kRestores + 4 * int(i)));
    Fx.setText(record.string(OktFileRecord::kFrequency, kFrequencyCapacity));

    ui.setWindowCaption(captionWithFile(path));
    return true;
}

} // namespace nz330
