#include "decfile.h"

#include "larsdecimal.h"
#include "systems/common/settingsfile.h"
#include "ui/usersurface.h"

#include <QFileInfo>

namespace nz330 {

namespace {

struct TextSlot {
    MaskedField LarsDecimalModel::*field;
    int offset;
    int capacity;
};

// The text fields in the order the file is put into the panel.
constexpr TextSlot kTextSlots[] = {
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
constexpr int kFrequencyCapacity = 9;

const QString kEarlierVersionMessage =
    QString(42, QLatin1Char(' ')) + QStringLiteral("Uwaga !!!\r\n\n") +
    QStringLiteral("Plik ustawień został utworzony wcześniejszą wersją programu...\r\n\n") +
    QStringLiteral("  Aby go uaktualnić zapisz ponownie załadowane ustawienia");

// A damaged file may hold any index; the panel shows, and the encoder sends, the right-hand
// choice for every positive index and the left-hand one otherwise.
int shownChoice(std::int32_t index) {
    return index >= 1 ? 1 : 0;
}

} // namespace

QString DecFileRecord::earlierVersionMessage() {
    return kEarlierVersionMessage;
}

QByteArray DecFileRecord::build(const LarsDecimalModel& model, const QString& frequencyText) {
    RecordBuffer record(kSize);
    for (const TextSlot& slot : kTextSlots)
        record.putString(slot.offset, slot.capacity, (model.*slot.field).text());
    record.putBool(kPowerAlarm, model.Alarm_zas_akt_dec);
    record.putBool(kTestReset, model.Zerow_czas_test_dec);
    for (int i = 0; i < 8; ++i) {
        record.putInt32(kInputs + 4 * i, model.Wej_dec[size_t(i)]);
        record.putInt32(kRestores + 4 * i, model.WejAB_dec[size_t(i)]);
    }
    record.putString(kFrequency, kFrequencyCapacity, frequencyText);
    return record.bytes();
}

bool Zapis_dec(const QString& path, const LarsDecimalModel& model, const MaskedField& Fx,
               UserSurface& ui) {
    const SaveOutcome outcome = saveRecordFile(path, DecFileRecord::build(model, Fx.text()));
    if (!outcome.ok) {
        ui.showMessage(saveFailedMessage(path, outcome.error));
        return false;
    }
    ui.setWindowCaption(captionWithFile(path));
    ui.showInformation(QStringLiteral("Zapisano ustawienia w pliku: ") +
                       QFileInfo(path).fileName());
    return true;
}

bool Odczyt_dec(const QString& path, LarsDecimalModel& model, MaskedField& Fx, UserSurface& ui) {
    const LoadOutcome loaded = loadRecordFile(path, DecFileRecord::kSize);
    if (!loaded.opened)
        return false;

    QByteArray bytes(DecFileRecord::kSize, '\0');
    bytes.replace(0, loaded.bytes.size(), loaded.bytes);
    RecordBuffer record(bytes);
    if (loaded.bytes.size() < DecFileRecord::kSize) {
        ui.showMessage(kEarlierVersionMessage);
        record.putString(DecFileRecord::kFrequency, kFrequencyCapacity, QStringLiteral("155.3000"));
    }

    for (const TextSlot& slot : kTextSlots)
        (model.*slot.field).setText(record.string(slot.offset, slot.capacity));
    model.Alarm_zas_akt_dec = record.boolean(DecFileRecord::kPowerAlarm);
    model.Zerow_czas_test_dec = record.boolean(DecFileRecord::kTestReset);
    for (int i = 0; i < 8; ++i)
        model.Wej_dec[size_t(i)] = shownChoice(record.int32(DecFileRecord::kInputs + 4 * i));
    for (int i = 0; i < 8; ++i)
        model.WejAB_dec[size_t(i)] = shownChoice(record.int32(DecFileRecord::kRestores + 4 * i));
    Fx.setText(record.string(DecFileRecord::kFrequency, kFrequencyCapacity));

    ui.setWindowCaption(captionWithFile(path));
    return true;
}

} // namespace nz330
