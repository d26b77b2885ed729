/*
 * Maps a Centurion panel to and from the 64-byte .nok record, and saves or reads that record as a
 * file. put writes the text field slots, the two check boxes and the input choices at their fixed
 * offsets, and get reads them back in the same order. build wraps put in a fresh 64-byte buffer.
 * The read and save functions handle the file itself and turn its outcome into what the caller is
 * told.
 */
#include "systems/centurion_nr4k3/nokfile.h"

#include "systems/centurion_nr4k3/centurion.h"
#include "systems/common/inputtable.h"
#include "systems/common/settingsfile.h"

namespace nz330 {

namespace {

// As a two-choice radio group takes an index: below 0 none, above 1 the last one.
int shownChoice(std::int32_t index) {
    // Clamps a stored index: -3 gives -1 (no choice), 5 gives 1, and 0 and 1 stay as they are.
    return index < 0 ? -1 : index > 1 ? 1 : int(index);
}

} // namespace

void NokFileRecord::put(RecordBuffer& record, const CenturionParameterSet& model) {
    putFieldSlots(record, model.textFileSlots());
    record.putBool(kPowerAlarm, model.reportMainsFailure);
    record.putBool(kRetransmitters, model.retransmitters);
    putChoices(record, kInputs, model.inputNormallyOpen);
}

void NokFileRecord::get(const RecordBuffer& record, CenturionParameterSet& model,
                        ValuesRead* read) {
    getFieldSlots(record, model.textFileSlots(), read);
    model.reportMainsFailure = record.boolean(kPowerAlarm);
    model.retransmitters = record.boolean(kRetransmitters);
    getChoices(record, kInputs, model.inputNormallyOpen, read, InputTexts::normallyOpenColumnHead(),
               shownChoice);
}

QByteArray NokFileRecord::build(const CenturionParameterSet& model) {
    RecordBuffer record(kSize);
    put(record, model);
    return record.bytes();
}

SettingsSave saveCenturionFile(const QString& path, const QByteArray& record) {
    const SaveOutcome outcome = saveRecordFile(path, record);
    // namesFile follows opened, so a failure that comes after the file was opened still names the
    // file in the caption.
    return {.saved = outcome.ok,
            .opened = outcome.opened,
            .error = outcome.error,
            .namesFile = outcome.opened,
            .confirmed = false};
}

SettingsRead readCenturionFile(const QString& path) {
    const LoadOutcome loaded = loadRecordFile(path, NokFileRecord::kSize);
    if (!loaded.opened)
        return {.refusal = loaded.error};
    // A 40-byte file, for example, is refused with the message "40 bytes of 64".
    if (loaded.bytes.size() < NokFileRecord::kSize)
        return {.refusal = QStringLiteral("%1 bytes of %2")
                               .arg(loaded.bytes.size())
                               .arg(NokFileRecord::kSize)};
    return {.record = RecordBuffer(loaded.bytes)};
}

} // namespace nz330
