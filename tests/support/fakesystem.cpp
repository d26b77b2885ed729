/*
 * Builds the registry entry of a system known only to the tests, whose parameter set is also its
 * own settings-file codec. It has one two-digit field with the default 42, one packet that carries
 * the field's value, and a 16-byte record with the number at offset 0 and the frequency at offset
 * 4. record and putRecord use the same offsets, so a record written and read back restores both
 * fields.
 */
#include "fakesystem.h"

#include "fields/numbertext.h"
#include "link/wirecoding.h"
#include "records/record.h"
#include "systems/common/settingsfile.h"
#include "ui/usersurface.h"

namespace nz330 {

namespace {

/// A system that is not shipped: its field table, its packet layout, its file layout.
const FieldRow kNumber{.name = QStringLiteral("number"),
                       .label = QStringLiteral("Numer:"),
                       .mask = QStringLiteral("00;1;_"),
                       .maxLength = 2,
                       .defaultText = QStringLiteral("42")};

/// Its parameter set is its own settings file.
class StandInParameters : public ParameterSet, public SettingsFileCodec {
public:
    // Binds the number field to its row, tying the field to its table entry.
    StandInParameters() { bindFields({{&number, &kNumber}}); }

    MaskedField number = makeField(kNumber);

    QStringList otherLines(TextShown) const override { return {}; }
    std::vector<Packet> packets() const override {
        Packet packet{};
        // Packet{} value-initialises every byte, so only byte 9 is set: the field's decimal value
        // with its bits reversed.
        packet[9] = reverseBits(wholeDecimal(number.text()));
        return {packet};
    }
    SettingsFileCodec& settingsFile() override { return *this; }
    QByteArray record(const QString& frequencyText) const override {
        // 16 bytes: the number fills 0-1 and the frequency fills 4-12; recordSize in the entry
        // below matches this size.
        RecordBuffer record(16);
        record.putString(0, 2, number.text());
        record.putString(4, 9, frequencyText);
        return record.bytes();
    }
    SettingsRead readFile(const QString& path) const override {
        // The 16 here is the same record size that record() builds.
        return readSettingsRecord(path, 16, 4);
    }
    void putRecord(const RecordBuffer& record, MaskedField& frequency) override {
        number.setText(record.string(0, 2));
        frequency.setText(record.string(4, 9));
    }
    // Restores the row's default text, "42".
    void resetToDefaults() override { number.setText(number.defaultText()); }
};

} // namespace

SystemEntry fakeSystemEntry() {
    SystemEntry entry;
    entry.id = QStringLiteral("fake");
    entry.selectorText = QStringLiteral("Próbny");
    entry.menuCaption = QStringLiteral("NZ330 - Próbny");
    entry.panelCaption = QStringLiteral("PRÓBNY");
    entry.extension = QStringLiteral("fak");
    entry.fileFilter = QStringLiteral("próbny (*.fak)");
    entry.recordSize = 16;
    entry.createParameterSet = []() -> std::unique_ptr<ParameterSet> {
        return std::make_unique<StandInParameters>();
    };
    entry.programStatusTexts = {QStringLiteral("Próbny...")};
    entry.progressOnSuccess = 32;
    return entry;
}

} // namespace nz330
