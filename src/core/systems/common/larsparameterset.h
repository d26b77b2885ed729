#pragma once

#include "fields/maskedfield.h"
#include "link/link.h"
#include "systems/common/fieldtable.h"
#include "systems/common/inputtable.h"
#include "systems/common/larsfile.h"
#include "systems/common/larspacket.h"
#include "systems/common/parameterset.h"
#include "systems/common/telegramfields.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <memory>
#include <vector>

namespace nz330 {

/// A field a LARS system has besides the ten every LARS panel has, declared once: its row,
/// where it stands among the ten (on the panel and in the order a file is read) and where its
/// settings file keeps it.
struct LarsOwnField {
    FieldRow row;
    /// How many of the ten stand before it.
    int position = 0;
    RecordSlot slot;
};

/// What a LARS system's panel holds, as data: its fields (the octal one has a group besides),
/// its two check boxes, the hints of its input table and how its transmitters are numbered.
struct LarsTable {
    TelegramRows fields;
    /// The system's own fields, by rising position.
    std::vector<LarsOwnField> ownFields = {};
    CheckBoxRow reportMainsFailure;
    CheckBoxRow alarmRestartsTestPeriod;
    /// LARS decimal gives the hint of the NC/NO groups to input 1 only.
    bool inputHintOnFirstOnly = false;
    /// The hint of an input's B/P group.
    QString restoreHint;
    /// The transmitter numbers of a series: the highest, and the radix its digits are in.
    int highestTransmitter = 0;
    int transmitterRadix = 10;
};

/// What LARS decimal and LARS octal share: the telegram, test, power and input settings of
/// their panels, the one parameter packet (its frame is larsPacketValues), the panel's
/// defaults and the settings file. Each system gives its table, its file layout, its field
/// order and how it reads its identity.
class LarsParameterSet : public ParameterSet, public TelegramFields {
public:
    ~LarsParameterSet() override;
    LarsParameterSet(const LarsParameterSet&) = delete;
    LarsParameterSet& operator=(const LarsParameterSet&) = delete;

    CheckBox reportMainsFailure{true};
    CheckBox alarmRestartsTestPeriod{true};
    /// Per input 1..8: 0 = NC, 1 = NO.
    InputChoices inputNormallyOpen;
    /// Per input 1..8, whether its restore is reported: 0 = B, 1 = P.
    InputChoices reportInputRestore;

    const LarsTable& table() const { return table_; }
    /// The hints of input 1..8's NC/NO and B/P groups (empty where none).
    QString inputHint(int input) const;
    QString restoreHint(int input) const;

    // ParameterSet
    using ParameterSet::fields;
    QStringList otherLines(TextShown shown = keptText) const override;
    std::vector<Packet> packets() const override { return {packet()}; }
    std::optional<TransmitterNumbering> transmitterNumbering() override {
        return TransmitterNumbering{&transmitterNumber, table_.highestTransmitter,
                                    table_.transmitterRadix};
    }
    void resetToDefaults() override;
    SettingsFileCodec& settingsFile() override;

    /// The plain values b0..b9 of the parameter packet; throws ConversionError when a field
    /// does not read as a number. A choice index of 1 or more counts as 1 (NO, P).
    virtual Packet packetValues() const = 0;
    /// The parameter packet in wire form; throws as packetValues does.
    Packet packet() const;

protected:
    /// The fields, the system's own among them, take their masks, defaults, hints and checks
    /// from the table. Settings files have the layout file.
    LarsParameterSet(const LarsTable& table, const LarsFileLayout& file);
    /// The text fields at their places in a settings file, in the order a file is read.
    std::vector<FieldSlot> fileSlots() const;
    /// Puts the check boxes and the input table into the packet's content.
    void fillChoices(LarsPacketContent& content) const;

private:
    class SettingsFile;

    const LarsTable& table_;
    const LarsFileLayout& file_;
    /// The system's own fields, in the order of table_.ownFields.
    std::deque<MaskedField> ownFields_;
    std::unique_ptr<SettingsFile> settingsFile_;
};

} // namespace nz330
