#pragma once

#include "fields/maskedfield.h"
#include "link/link.h"
#include "systems/common/fieldtable.h"
#include "systems/common/parameterset.h"
#include "systems/common/telegramfields.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace nz330 {

class MilcolDParameterSet;

/// An event code besides the inputs', declared once: the parameter set's field, its row, where
/// a .vis file keeps it, and where the packets carry it (packets 2 and 3 hold ten codes each,
/// at positions 0..9; packet 1 holds the test code in byte 4).
struct MilcolDCode {
    MaskedField MilcolDParameterSet::*field;
    FieldRow row;
    int fileOffset;
    int packet;
    int position;
};

/// What the MILCOL D panel holds, as data: its numeric fields, its event-code fields, its
/// check boxes and the hints of its input table.
struct MilcolDTable {
    TelegramRows fields;
    std::array<FieldRow, 8> alarmCodes;
    std::array<FieldRow, 8> restoreCodes;
    /// The other event codes, in the order of the panel.
    std::vector<MilcolDCode> otherCodes;
    CheckBoxRow reportMainsFailure;
    CheckBoxRow reportLowBattery;
    CheckBoxRow alarmRestartsTestPeriod;
    QString inputHint;
    QString restoreHint;
    /// The heads of the code columns and of the check boxes beside the codes.
    QString alarmColumnHead;
    QString restoreCodeColumnHead;
    QString codeColumnSubhead;
    QString activeColumnHead;
};

/// The MILCOL D parameter set: the numbers, counts and periods, the input table (convention,
/// restores reported, alarm and restore code per input) and the event codes of its panel.
/// Its checks run when the focus leaves a field, except the transmitter number's, which runs
/// on every change of its text (a file load too).
class MilcolDParameterSet : public ParameterSet, public TelegramFields {
public:
    MilcolDParameterSet();
    ~MilcolDParameterSet() override;
    MilcolDParameterSet(const MilcolDParameterSet&) = delete;
    MilcolDParameterSet& operator=(const MilcolDParameterSet&) = delete;

    /// Per input 1..8: 0 = NC, 1 = NO.
    std::array<RadioGroup, 8> inputNormallyOpen;
    /// Per input 1..8, whether its restore is reported: 0 = B (restores not reported), 1 = P.
    std::array<RadioGroup, 8> reportInputRestore;
    /// The alarm codes of inputs 1..8, and their restore codes.
    std::array<MaskedField, 8> alarmCodes;
    std::array<MaskedField, 8> restoreCodes;
    MaskedField testCode;
    MaskedField mainsFailureCode;
    MaskedField mainsRestoreCode;
    MaskedField lowBatteryCode;
    MaskedField batteryRestoreCode;
    CheckBox reportMainsFailure{true};
    CheckBox reportLowBattery{true};
    CheckBox alarmRestartsTestPeriod{true};

    /// The panel's fields, check boxes and hints.
    static const MilcolDTable& fieldTable();

    using ParameterSet::fields;
    /// The 21 event-code fields.
    std::vector<MaskedField*> codeFields();
    bool isCodeField(const MaskedField& field) const;
    QStringList otherLines(TextShown shown = keptText) const override;
    std::vector<Packet> packets() const override;
    SettingsFileCodec& settingsFile() override;
    std::optional<TransmitterNumbering> transmitterNumbering() override {
        return TransmitterNumbering{&transmitterNumber, 0777, 8};
    }
    void resetToDefaults() override;

    /// The transmitter number N: the three positions as octal digits, an empty one as 0.
    int transmitterNumberValue() const;
    /// Packet 1 as the values its table gives (byte 8, the system number, goes out as it is);
    /// the bytes are worked out in the order 0, 1, 8, 9, 2..7, so a field that does not read
    /// as a number throws ConversionError at the first of them.
    Packet packet1Values() const;
    /// Packets 1..3 in wire form; packet 1 throws as packet1Values does.
    Packet packet1() const;
    Packet packet2() const;
    Packet packet3() const;

    /// The other event codes at their places in a .vis file, in the order a file is read.
    std::vector<FieldSlot> otherCodeSlots() const;

private:
    static MaskedField makeOtherCode(MaskedField MilcolDParameterSet::*field);
    /// The ten codes a code packet (2 or 3) carries, in their order.
    std::array<const MaskedField*, 10>
    packetCodes(int packet, const std::array<MaskedField, 8>& inputCodes) const;

    class SettingsFile;
    std::unique_ptr<SettingsFile> settingsFile_;
};

/// The registry's factory of the MILCOL D parameter set.
std::unique_ptr<ParameterSet> createMilcolD();

} // namespace nz330
