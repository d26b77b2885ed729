/*
 * Moves the MILCOL D panel to and from the 148-byte .vis record. build writes every value at its
 * VisFileRecord offset. read returns nothing for a missing path and otherwise leaves the reading
 * to readSettingsRecord. put fills the panel back from a record and notes each value in values.
 */
#include "visfile.h"

#include "milcold.h"
#include "systems/common/inputtable.h"
#include "systems/common/settingsfile.h"

#include <QFileInfo>

namespace nz330 {

QByteArray VisFileRecord::build(const MilcolDParameterSet& model, const QString& frequencyText) {
    RecordBuffer record(kSize);
    putFieldSlots(record, model.atSlots(kFields));
    record.putBool(kPowerReported, model.reportMainsFailure);
    record.putBool(kBatteryReported, model.reportLowBattery);
    record.putBool(kAlarmResetsTest, model.alarmRestartsTestPeriod);
    putChoices(record, kInputs, model.inputNormallyOpen);
    putChoices(record, kRestores, model.reportInputRestore);
    for (int i = 0; i < 8; ++i) {
        // Input codes sit two bytes apart: input 1's alarm code at 96, input 8's at 110, and the
        // restore codes at 118..132. The other codes fill the gaps at 112..116 and 134..136.
        record.putString(kAlarmCodes + 2 * i, 1, model.alarmCodes[size_t(i)].text());
        record.putString(kRestoreCodes + 2 * i, 1, model.restoreCodes[size_t(i)].text());
    }
    putFieldSlots(record, model.otherCodeSlots());
    record.putString(kFrequency, kFrequencyCapacity, frequencyText);
    return record.bytes();
}

SettingsRead VisFileRecord::read(const QString& path) {
    // A missing file is no error here: nothing happens.
    if (!QFileInfo::exists(path))
        return {};
    return readSettingsRecord(path, VisFileRecord::kSize, VisFileRecord::kFrequency);
}

void VisFileRecord::put(const RecordBuffer& record, MilcolDParameterSet& model,
                        MaskedField& frequency, ValuesRead& values) {
    // Values are put in ascending file order: the fields, the boxes, the choices, the alarm codes,
    // the other codes (sorted by offset in otherCodeSlots), the restore codes and finally the
    // frequency at 138.
    getFieldSlots(record, model.atSlots(VisFileRecord::kFields), &values);
    model.reportMainsFailure = record.boolean(VisFileRecord::kPowerReported);
    model.reportLowBattery = record.boolean(VisFileRecord::kBatteryReported);
    model.alarmRestartsTestPeriod = record.boolean(VisFileRecord::kAlarmResetsTest);
    getChoices(record, VisFileRecord::kInputs, model.inputNormallyOpen, &values,
               InputTexts::normallyOpenColumnHead());
    getChoices(record, VisFileRecord::kRestores, model.reportInputRestore, &values,
               InputTexts::restoreColumnHead());
    for (int i = 0; i < 8; ++i)
        getFieldSlot(record,
                     {&model.alarmCodes[size_t(i)], {VisFileRecord::kAlarmCodes + 2 * i, 1}},
                     &values);
    getFieldSlots(record, model.otherCodeSlots(), &values);
    for (int i = 0; i < 8; ++i)
        getFieldSlot(record,
                     {&model.restoreCodes[size_t(i)], {VisFileRecord::kRestoreCodes + 2 * i, 1}},
                     &values);
    getFieldSlot(record, {&frequency, {VisFileRecord::kFrequency, kFrequencyCapacity}}, &values);
}

} // namespace nz330
