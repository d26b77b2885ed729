/*
 * Writes and reads the settings-file record shared by LARS panels, with each variant's offsets
 * given by a LarsFileLayout. buildLarsRecord fills a buffer of the layout's size with the text
 * slots, the check boxes, the input and restore tables, and the frequency. putLarsRecord reads the
 * same items back in that order and notes every value read.
 */
#include "systems/common/larsfile.h"

#include "systems/common/larsparameterset.h"
#include "systems/common/settingsfile.h"

namespace nz330 {

QByteArray buildLarsRecord(const LarsFileLayout& layout, const std::vector<FieldSlot>& fieldSlots,
                           const LarsParameterSet& model, const QString& frequencyText) {
    RecordBuffer record(layout.size);
    putFieldSlots(record, fieldSlots);
    record.putBool(layout.reportMainsFailure, model.reportMainsFailure);
    record.putBool(layout.alarmRestartsTestPeriod, model.alarmRestartsTestPeriod);
    putChoices(record, layout.inputs, model.inputNormallyOpen);
    putChoices(record, layout.restores, model.reportInputRestore);
    // The frequency text takes kFrequencyCapacity bytes, starting at layout.frequency.
    record.putString(layout.frequency, kFrequencyCapacity, frequencyText);
    return record.bytes();
}

SettingsRead readLarsFile(const QString& path, const LarsFileLayout& layout) {
    return readSettingsRecord(path, layout.size, layout.frequency);
}

void putLarsRecord(const RecordBuffer& record, const LarsFileLayout& layout,
                   const std::vector<FieldSlot>& fieldSlots, LarsParameterSet& model,
                   MaskedField& frequency, ValuesRead& values) {
    getFieldSlots(record, fieldSlots, &values);
    model.reportMainsFailure = record.boolean(layout.reportMainsFailure);
    model.alarmRestartsTestPeriod = record.boolean(layout.alarmRestartsTestPeriod);
    getChoices(record, layout.inputs, model.inputNormallyOpen, &values,
               InputTexts::normallyOpenColumnHead());
    getChoices(record, layout.restores, model.reportInputRestore, &values,
               InputTexts::restoreColumnHead());
    // The frequency goes into its own field, outside the parameter set, as the last item read.
    getFieldSlot(record, {&frequency, {layout.frequency, kFrequencyCapacity}}, &values);
}

} // namespace nz330
