#pragma once

#include "fields/maskedfield.h"
#include "link/link.h"
#include "systems/common/inputtable.h"
#include "systems/common/parameterset.h"

#include <QString>
#include <memory>
#include <vector>

namespace nz330 {

class UserSurface;

/// The LARS octal parameter set: system 0..3, group A..P and a three-digit octal transmitter
/// number, with the same telegram, test, power and input settings as LARS decimal. Most fields
/// show an unfilled position as 0; their text reads it (and a typed 0) as a blank.
class LarsOctalModel : public ParameterSet {
public:
    /// Messages of the checks go to ui.
    explicit LarsOctalModel(UserSurface& ui);
    LarsOctalModel(const LarsOctalModel&) = delete;
    LarsOctalModel& operator=(const LarsOctalModel&) = delete;

    MaskedField systemNumber;
    MaskedField groupLetter;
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
    InputChoices inputNormallyOpen;
    /// Per input 1..8, whether its restore is reported: 0 = B, 1 = P.
    InputChoices reportInputRestore;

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
        return TransmitterNumbering{&transmitterNumber, 0777, 8};
    }
    void resetToDefaults() override;

    /// The label before a field or the caption of a check box, by name; empty where none.
    static QString labelFor(const QString& name);
    /// The unit label behind a field ("[h]", "[kwd]", "[s]"); empty where none.
    static QString unitLabelFor(const QString& fieldName);
    /// The hint of a check box or radio group by name ("input1", "input3Restore"...).
    static QString hintFor(const QString& name);

    /// Change checks, wired to their fields' text changes: a rejected value shows its message
    /// and resets or empties the field (which runs the check again, now passing).
    void checkSystemNumber();
    void checkGroup();
    void checkTransmitterNumber();
    void checkCodesPerTelegram();
    void checkTestRepeats();
    void checkAlarmRepeats();
    void checkTestPeriodQuarters();
    void checkMainsFailureDelayQuarters();

    /// The on-leave check of the test hours; true when the value passed (else the message was
    /// shown and the field reset). A text that is not a number is not judged.
    bool checkTestPeriodHoursOnLeave();
    bool runLeaveCheck(const QString& fieldName) override;
    bool runAllLeaveChecks() override;

    /// The plain values b0..b9 of the parameter packet; throws ConversionError when a field
    /// does not read as a number (or the group as a letter A..P).
    Packet packetValues() const;
    /// The parameter packet in wire form; throws as packetValues does.
    Packet packet() const;

private:
    UserSurface& ui_;
};

/// The registry's factory of the LARS octal parameter set.
std::unique_ptr<ParameterSet> createLarsOctal(UserSurface& ui);

} // namespace nz330
