/*
 * Reads and writes the fixed-size settings-file record and moves values between it and the panel.
 * readSettingsRecord pads a short file with zeros and treats it as an earlier version.
 * writeSettingsRecord turns the save outcome into what the caller tells the installer. The get and
 * put helpers copy text slots and eight radio-group indexes, and note what was read when a
 * ValuesRead list is given.
 */
#include "systems/common/settingsfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace nz330 {

SettingsSave SettingsFileCodec::save(const QString& path, const MaskedField& frequency) const {
    return writeSettingsRecord(path, record(frequency.text()));
}

QString saveFailedMessage(const QString& path, const QString& reason) {
    return QCoreApplication::translate("nz330::ui", "Nie można zapisać ustawień w pliku: %1\r\n%2")
        .arg(QDir::toNativeSeparators(path), reason);
}

QString savedMessage(const QString& path) {
    return QCoreApplication::translate("nz330::ui", "Zapisano ustawienia w pliku: %1")
        .arg(QFileInfo(path).fileName());
}

QString earlierVersionMessage() {
    return QString(42, QLatin1Char(' ')) +
           QCoreApplication::translate(
               "nz330::ui", "Uwaga !!!\r\n\nPlik ustawień został utworzony wcześniejszą wersją "
                            "programu...\r\n\n  Aby go uaktualnić zapisz ponownie załadowane "
                            "ustawienia");
}

SettingsRead readSettingsRecord(const QString& path, int size, int frequencyOffset) {
    const LoadOutcome loaded = loadRecordFile(path, size);
    if (!loaded.opened)
        return {.refusal = loaded.error};
    // The record always has size bytes. A 191-byte file read with size 200 leaves bytes 191 to 199
    // zero.
    QByteArray bytes(size, '\0');
    bytes.replace(0, loaded.bytes.size(), loaded.bytes);
    SettingsRead read{.record = RecordBuffer(bytes)};
    if (loaded.bytes.size() < size) {
        read.notices << earlierVersionMessage();
        read.record->putString(frequencyOffset, kFrequencyCapacity, kEarlierVersionFrequency);
    }
    return read;
}

SettingsSave writeSettingsRecord(const QString& path, const QByteArray& record) {
    const SaveOutcome outcome = saveRecordFile(path, record);
    // All three flags follow outcome.ok, so a failed save neither names the file in the caption
    // nor is confirmed.
    return {.saved = outcome.ok,
            .opened = outcome.opened,
            .error = outcome.error,
            .namesFile = outcome.ok,
            .confirmed = outcome.ok};
}

int choiceFromFile(std::int32_t index) {
    // For example, -1 and 0 give 0, while 1 and 7 give 1.
    return index >= 1 ? 1 : 0;
}

void putFieldSlots(RecordBuffer& record, const std::vector<FieldSlot>& fieldSlots) {
    for (const FieldSlot& at : fieldSlots)
        record.putString(at.slot.offset, at.slot.capacity, at.field->text());
}

void getFieldSlot(const RecordBuffer& record, const FieldSlot& at, ValuesRead* read) {
    // Noted before it is set: the field's change check runs within setText.
    if (read)
        read->push_back({.field = at.field,
                         .bytes = record.stringBytes(at.slot.offset, at.slot.capacity),
                         .lengthByte = record.stringLength(at.slot.offset),
                         .capacity = at.slot.capacity});
    at.field->setText(record.string(at.slot.offset, at.slot.capacity));
}

void getFieldSlots(const RecordBuffer& record, const std::vector<FieldSlot>& fieldSlots,
                   ValuesRead* read) {
    for (const FieldSlot& at : fieldSlots)
        getFieldSlot(record, at, read);
}

void putChoices(RecordBuffer& record, int offset, const std::array<RadioGroup, 8>& groups) {
    // Group i sits at offset + 4*i, so from offset 100 the eight groups take bytes 100 to 131.
    for (size_t i = 0; i < groups.size(); ++i)
        record.putInt32(offset + 4 * int(i), groups[i]);
}

void getChoices(const RecordBuffer& record, int offset, std::array<RadioGroup, 8>& groups,
                ValuesRead* read, const QString& column, int (*rule)(std::int32_t)) {
    for (size_t i = 0; i < groups.size(); ++i) {
        // The raw index is noted before rule maps it, so valuesRead shows what the file held.
        const std::int32_t index = record.int32(offset + 4 * int(i));
        if (read)
            read->push_back(
                {.group = &groups[i], .index = index, .input = int(i) + 1, .column = column});
        groups[i] = rule(index);
    }
}

} // namespace nz330
