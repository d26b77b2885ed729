#pragma once

#include "fields/maskedfield.h"
#include "link/link.h"
#include "systems/common/parameterset.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace nz330 {

class UserSurface;

/// The LARS decimal parameter set: the fields of its panel with their change checks (run on
/// every change of the text) and on-leave checks (run by the editor when the focus leaves).
class LarsDecimalModel : public ParameterSet {
public:
    /// Messages of the checks go to ui.
    explicit LarsDecimalModel(UserSurface& ui);
    LarsDecimalModel(const LarsDecimalModel&) = delete;
    LarsDecimalModel& operator=(const LarsDecimalModel&) = delete;

    MaskedField systemNumber;
    MaskedField transmitterNumber;
    MaskedField codesPerTelegram;
    MaskedField testRepeats;
    MaskedField alarmRepeats;
    MaskedField testPeriodHours;
    MaskedField testPeriodQuarters;
    MaskedField alarmRepeatInterval;
    MaskedField mainsFailureDelayHours;
    MaskedField mainsFailureDelayQuarters;
    CheckBox reportMainsFailure{true};
    CheckBox alarmRestartsTestPeriod{true};
    /// Per input 1..8: 0 = NC, 1 = NO.
    std::array<RadioGroup, 8> inputNormallyOpen;
    /// Per input 1..8, whether its restore is reported: 0 = B, 1 = P.
    std::array<RadioGroup, 8> reportInputRestore;

    using ParameterSet::fields;
    std::vector<MaskedField*> fields() override;
    QString fieldLabel(const MaskedField& field) const override;
    QString fieldUnit(const MaskedField& field) const override;
    bool continuesRow(const MaskedField& field) const override;
    QStringList otherLines() const override;
    QString encoderStatusText() const override;
    std::vector<Packet> packets() const override;
    QByteArray record(const QString& frequencyText) const override;
    bool load(const QString& path, MaskedField& frequency, UserSurface& ui) override;
    bool save(const QString& path, const MaskedField& frequency, UserSurface& ui) const override;
    std::optional<TransmitterNumbering> transmitterNumbering() override {
        return TransmitterNumbering{&transmitterNumber, 8191, 10};
    }

    /// The label text shown before a field (e.g. "Numer systemu:") or the caption of a check
    /// box (by its name, e.g. "reportMainsFailure"); empty where none.
    static QString labelFor(const QString& fieldName);
    /// The unit label behind a field ("[h]", "[kwd]", "[s]"); empty where none.
    static QString unitLabelFor(const QString& fieldName);
    /// The hint of a field, check box or radio group by name ("input1", "input3Restore"...);
    /// empty where none.
    static QString hintFor(const QString& name);

    /// Texts of the panel around the fields.
    static inline const QString kPanelCaption = QStringLiteral("DECYMALNY");
    /// "Wejście 1:" .. "Wejście 8:" for input 1..8.
    static QString inputRowLabel(int input);

    /// Change checks, wired to their fields' text changes: a rejected value shows its message
    /// and resets the field (which runs the check again).
    void checkSystemNumber();
    void checkCodesPerTelegram();
    void checkTestPeriodQuarters();
    void checkMainsFailureDelayQuarters();

    /// On-leave checks; true when the value passed (else the message was shown and the field
    /// reset). A text that does not read as a number is not judged (true, nothing shown).
    bool checkTransmitterNumberOnLeave();
    bool checkTestPeriodHoursOnLeave();
    bool runLeaveCheck(const QString& fieldName) override;
    bool runAllLeaveChecks() override;

    /// The plain values b0..b9 of the parameter packet; throws ConversionError when a field
    /// does not read as a number. A choice index of 1 or more counts as 1 (NO, P).
    Packet packetValues() const;
    /// The identity word of system number and transmitter number (b8 high, b9 low).
    static std::uint16_t identityWord(int system, int transmitter);
    /// The parameter packet in wire form; throws ConversionError as packetValues does.
    Packet packet() const;
    void resetToDefaults() override;

private:
    UserSurface& ui_;
};

/// The registry's factory of the LARS decimal parameter set.
std::unique_ptr<ParameterSet> createLarsDecimal(UserSurface& ui);

} // namespace nz330
