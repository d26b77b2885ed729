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

    MaskedField Nr_sys_okt;
    MaskedField Nr_grup_okt;
    MaskedField Nr_nad_okt;
    MaskedField Licz_kod_okt;
    MaskedField Licz_test_okt;
    MaskedField Licz_alarm_okt;
    MaskedField Czas_testh_okt;
    MaskedField Czas_test_okt;
    MaskedField Czas_alarm_okt;
    MaskedField Czash_zas_okt;
    MaskedField Czas_zas_okt;
    CheckBox Alarm_zas_akt{true};
    CheckBox Zerow_czas_test_okt{true};
    /// Wej1_okt..Wej8_okt: 0 = NC, 1 = NO.
    InputChoices Wej_okt;
    /// Wej1AB_okt..Wej8AB_okt: 0 = B, 1 = P.
    InputChoices WejAB_okt;

    using ParameterSet::fields;
    std::vector<MaskedField*> fields() override;
    QString fieldLabel(const MaskedField& field) const override;
    QString fieldUnit(const MaskedField& field) const override;
    bool continuesRow(const MaskedField& field) const override;
    QStringList otherLines() const override;
    QString encoderStatusText() const override;
    std::vector<Packet> packets() const override;
    QByteArray record(const QString& frequencyText) const override;
    bool load(const QString& path, MaskedField& Fx, UserSurface& ui) override;
    bool save(const QString& path, const MaskedField& Fx, UserSurface& ui) const override;
    std::optional<TransmitterNumbering> transmitterNumbering() override {
        return TransmitterNumbering{&Nr_nad_okt, 0777, 8};
    }
    void resetToDefaults() override;

    /// The label before a field or the caption of a check box, by name; empty where none.
    static QString labelFor(const QString& name);
    /// The unit label behind a field ("[h]", "[kwd]", "[s]"); empty where none.
    static QString unitLabelFor(const QString& fieldName);
    /// The hint of a check box or radio group by name ("Wej1_okt", "Wej3AB_okt"...).
    static QString hintFor(const QString& name);

    /// Change checks, wired to their fields' text changes: a rejected value shows its message
    /// and resets or empties the field (which runs the check again, now passing).
    void Nr_sys_oktChange();
    void Nr_grup_oktChange();
    void Nr_nad_oktChange();
    void Licz_kod_oktChange();
    void Licz_test_oktChange();
    void Licz_alarm_oktChange();
    void Czas_test_oktChange();
    void Czas_zas_oktChange();

    /// The exit check of the test hours; true when the value passed (else the message was
    /// shown and the field reset). A text that is not a number is not judged.
    bool Czas_testh_oktExit();
    bool runExitCheck(const QString& fieldName) override;
    bool runAllExitChecks() override;

    /// The plain values b0..b9 of the parameter packet; throws ConversionError when a field
    /// does not read as a number (or the group as a letter A..P).
    Packet packetValues() const;
    /// The parameter packet in wire form; throws as packetValues does.
    Packet packet() const;
    /// Przepis_okt: status text (panel 0 of link.ui()), TxPacket filled with the wire form,
    /// sent. Throws ConversionError before filling TxPacket when a field does not read.
    void Przepis_okt(Link& link) const;

private:
    UserSurface& ui_;
};

/// The registry's factory of the LARS octal parameter set.
std::unique_ptr<ParameterSet> createLarsOctal(UserSurface& ui);

} // namespace nz330
