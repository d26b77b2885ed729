#include "fakesystem.h"

#include "link/wirecoding.h"
#include "records/record.h"
#include "systems/common/parameterwrite.h"
#include "ui/caption.h"
#include "ui/usersurface.h"

namespace nz330 {

namespace {

class StandInParameters : public ParameterSet {
public:
    explicit StandInParameters(UserSurface& ui) : ui_(ui) {}

    MaskedField number{QStringLiteral("number"), QStringLiteral("00;1;_"), 2, QStringLiteral("42")};

    using ParameterSet::fields;
    std::vector<MaskedField*> fields() override { return {&number}; }
    QString fieldLabel(const MaskedField&) const override { return QStringLiteral("Numer:"); }
    QStringList otherLines() const override { return {}; }
    bool runLeaveCheck(MaskedField&) override { return true; }
    bool runAllLeaveChecks() override { return true; }
    QString encoderStatusText() const override { return QStringLiteral("Próbny..."); }
    std::vector<Packet> packets() const override {
        Packet packet{};
        packet[9] = reverseBits(toInteger(number.text()));
        return {packet};
    }
    QByteArray record(const QString& frequencyText) const override {
        RecordBuffer record(16);
        record.putString(0, 2, number.text());
        record.putString(4, 9, frequencyText);
        return record.bytes();
    }
    bool load(const QString& path, MaskedField& frequency, UserSurface& ui) override {
        const LoadOutcome loaded = loadRecordFile(path, 16);
        if (!loaded.opened)
            return false;
        RecordBuffer record(loaded.bytes.leftJustified(16, '\0'));
        if (loaded.bytes.size() < 16) {
            ui.showMessage(QStringLiteral("Uwaga !!! (fak)"));
            record.putString(4, 9, QStringLiteral("155.3000"));
        }
        number.setText(record.string(0, 2));
        frequency.setText(record.string(4, 9));
        ui.setWindowCaption(captionWithFile(path));
        return true;
    }
    bool save(const QString& path, const MaskedField& frequency, UserSurface& ui) const override {
        if (!saveRecordFile(path, record(frequency.text())).ok)
            return false;
        ui.setWindowCaption(captionWithFile(path));
        return true;
    }
    void resetToDefaults() override { number.setText(number.defaultText()); }

private:
    UserSurface& ui_;
};

} // namespace

SystemEntry fakeSystemEntry() {
    SystemEntry entry;
    entry.id = QStringLiteral("fake");
    entry.selectorIndex = 3;
    entry.selectorText = QStringLiteral("Próbny");
    entry.menuCaption = QStringLiteral("NZ330 - Próbny");
    entry.panelCaption = QStringLiteral("PRÓBNY");
    entry.extension = QStringLiteral("fak");
    entry.fileFilter = QStringLiteral("próbny (*.fak)");
    entry.recordSize = 16;
    entry.createModel = [](UserSurface& ui) -> std::unique_ptr<ParameterSet> {
        return std::make_unique<StandInParameters>(ui);
    };
    entry.program = &programOnePacket;
    entry.progressOnSuccess = 32;
    return entry;
}

} // namespace nz330
