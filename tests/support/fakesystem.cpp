#include "fakesystem.h"

#include "link/wirecoding.h"
#include "records/record.h"
#include "systems/common/parameterwrite.h"
#include "ui/caption.h"
#include "ui/usersurface.h"

namespace nz330 {

namespace {

class FakeParameters : public ParameterSet {
public:
    explicit FakeParameters(UserSurface& ui) : ui_(ui) {}

    MaskedField Nr_fak{QStringLiteral("Nr_fak"), QStringLiteral("00;1;_"), 2,
                       QStringLiteral("42")};

    using ParameterSet::fields;
    std::vector<MaskedField*> fields() override { return {&Nr_fak}; }
    QString fieldLabel(const MaskedField&) const override { return QStringLiteral("Numer:"); }
    QStringList otherLines() const override { return {}; }
    bool runExitCheck(const QString&) override { return true; }
    bool runAllExitChecks() override { return true; }
    QString encoderStatusText() const override { return QStringLiteral("Fałszywy..."); }
    std::vector<Packet> packets() const override {
        Packet packet{};
        packet[9] = InvertByte(StrToInt(Nr_fak.text()));
        return {packet};
    }
    QByteArray record(const QString& frequencyText) const override {
        RecordBuffer record(16);
        record.putString(0, 2, Nr_fak.text());
        record.putString(4, 9, frequencyText);
        return record.bytes();
    }
    bool load(const QString& path, MaskedField& Fx, UserSurface& ui) override {
        const LoadOutcome loaded = loadRecordFile(path, 16);
        if (!loaded.opened)
            return false;
        RecordBuffer record(loaded.bytes.leftJustified(16, '\0'));
        if (loaded.bytes.size() < 16) {
            ui.showMessage(QStringLiteral("Uwaga !!! (fak)"));
            record.putString(4, 9, QStringLiteral("155.3000"));
        }
        Nr_fak.setText(record.string(0, 2));
        Fx.setText(record.string(4, 9));
        ui.setWindowCaption(captionWithFile(path));
        return true;
    }
    bool save(const QString& path, const MaskedField& Fx, UserSurface& ui) const override {
        if (!saveRecordFile(path, record(Fx.text())).ok)
            return false;
        ui.setWindowCaption(captionWithFile(path));
        return true;
    }
    void resetToDefaults() override { Nr_fak.setText(Nr_fak.defaultText()); }

private:
    UserSurface& ui_;
};

} // namespace

SystemEntry fakeSystemEntry() {
    SystemEntry entry;
    entry.id = QStringLiteral("fake");
    entry.selectorIndex = 3;
    entry.selectorText = QStringLiteral("Fałszywy");
    entry.menuItemName = QStringLiteral("Fake1");
    entry.menuCaption = QStringLiteral("NZ330 - Fałszywy");
    entry.panelName = QStringLiteral("GroupBoxFake");
    entry.panelCaption = QStringLiteral("FAŁSZYWY");
    entry.extension = QStringLiteral("fak");
    entry.fileFilter = QStringLiteral("fałszywy (*.fak)");
    entry.recordSize = 16;
    entry.createModel = [](UserSurface& ui) -> std::unique_ptr<ParameterSet> {
        return std::make_unique<FakeParameters>(ui);
    };
    entry.program = &programOnePacket;
    entry.progressOnSuccess = 32;
    return entry;
}

} // namespace nz330
