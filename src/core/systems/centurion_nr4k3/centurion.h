#pragma once

#include "fields/maskedfield.h"
#include "link/link.h"
#include "systems/common/fieldtable.h"
#include "systems/common/parameterset.h"
#include "systems/common/settingsfile.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>

namespace nz330 {

/// What tells the Centurion variants apart: the hints of their controls, the function labels
/// of their inputs, and b2 bit 7 of the packet. Everything else they share.
class CenturionParameterSet;

struct CenturionVariant {
    /// The fields top to bottom: system, transmitter, codes per telegram, test and alarm
    /// repetitions, test period, alarm interval, mains-failure delay hours and quarter-hours.
    std::array<FieldRow, 9> fields;
    /// The hints of the two check boxes (their captions are the same in both).
    QString reportMainsFailureHint;
    QString retransmittersHint;
    /// The function labels beside inputs 1..8, quotes included.
    std::array<QString, 8> inputFunctions;
    /// b2 bit 7 of the parameter packet.
    bool b2Bit7;
    /// The settings-file record of the panel (and, where the file keeps one, the frequency).
    QByteArray (*buildRecord)(const CenturionParameterSet& model, const QString& frequencyText);
};

/// The two Centurion variants.
enum class CenturionKind { Nr4k3, Multi };

/// A variant from the family's table: what both share (names, masks, defaults, labels, units,
/// on-leave checks) with the variant's column of what tells them apart (hints, the quarter-hours'
/// mask, input functions), its b2 bit 7 and its settings-file record.
CenturionVariant centurionVariant(CenturionKind kind, bool b2Bit7,
                                  QByteArray (*buildRecord)(const CenturionParameterSet& model,
                                                            const QString& frequencyText));

/// The parameter set shared by Centurion NR4-K3 and Centurion MULTI: nine fields with their
/// on-leave checks (no change checks), two check boxes, eight input groups, and the one parameter
/// packet. The variants differ in their hints, input functions and one bit of the packet.
class CenturionParameterSet : public ParameterSet {
public:
    explicit CenturionParameterSet(const CenturionVariant& variant);
    ~CenturionParameterSet() override;
    CenturionParameterSet(const CenturionParameterSet&) = delete;
    CenturionParameterSet& operator=(const CenturionParameterSet&) = delete;

    MaskedField systemNumber;
    MaskedField transmitterNumber;
    MaskedField codesPerTelegram;
    MaskedField testRepeats;
    MaskedField alarmRepeats;
    MaskedField testPeriodMinutes;
    MaskedField alarmRepeatInterval;
    MaskedField mainsFailureDelayHours;
    MaskedField mainsFailureDelayQuarters;
    /// A mains power failure is reported.
    CheckBox reportMainsFailure{true};
    /// The transmitter works through retransmitters.
    CheckBox retransmitters{true};
    /// Inputs 1..8: 0 = NC, 1 = NO; -1 = no choice (left only by a damaged file).
    std::array<RadioGroup, 8> inputNormallyOpen;

    const CenturionVariant& variant() const { return variant_; }

    using ParameterSet::fields;
    QStringList otherLines(TextShown shown = keptText) const override;
    QString groupWithoutChoice() const override;
    std::vector<Packet> packets() const override;
    /// The variant's file: the first 64 bytes of the record go into the panel, a file's
    /// frequency is not read.
    SettingsFileCodec& settingsFile() override;
    void resetToDefaults() override;
    std::optional<TransmitterNumbering> transmitterNumbering() override {
        return TransmitterNumbering{&transmitterNumber, 255, 10};
    }

    /// The plain values b0..b9 of the parameter packet. Every byte keeps the low 8 bits of
    /// what it is composed of, so an out-of-range value loaded from a file spills into its
    /// neighbours. Throws ConversionError when a field does not read as a number.
    Packet packetValues() const;
    /// The parameter packet in wire form; throws as packetValues does.
    Packet packet() const;
    /// 16 x system + (transmitter div 16): b8 holds its bits 15..8, b9 its bits 7..0.
    static int identityWord(int system, int transmitter);

    /// The text fields at their places in a settings file, top to bottom: the order a file is
    /// read in.
    std::vector<FieldSlot> textFileSlots() const;

    /// Names and texts of the panel around the fields.
    QString inputName(int input) const;
    QString inputFunction(int input) const;
    CheckBoxRow reportMainsFailureRow() const;
    CheckBoxRow retransmittersRow() const;

private:
    class SettingsFile;

    const CenturionVariant& variant_;
    std::unique_ptr<SettingsFile> settingsFile_;
};

} // namespace nz330
