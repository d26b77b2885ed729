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
/// every change of the text) and exit checks (run by the editor when the focus leaves).
class LarsDecimalModel : public ParameterSet {
public:
    /// Messages of the checks go to ui.
    explicit LarsDecimalModel(UserSurface& ui);
    LarsDecimalModel(const LarsDecimalModel&) = delete;
    LarsDecimalModel& operator=(const LarsDecimalModel&) = delete;

    MaskedField MaskEdit1;
    MaskedField Nr_nad_dec;
    MaskedField Licz_kod_dec;
    MaskedField Licz_test_dec;
    MaskedField Licz_alarm_dec;
    MaskedField Czash_test_dec;
    MaskedField Czas_test_dec;
    MaskedField Czas_alarm_dec;
    MaskedField Czash_zas_dec;
    MaskedField Czas_zas_dec;
    CheckBox Alarm_zas_akt_dec{true};
    CheckBox Zerow_czas_test_dec{true};
    /// Wej1_dec..Wej8_dec: 0 = NC, 1 = NO.
    std::array<RadioGroup, 8> Wej_dec;
    /// Wej1AB_dec..Wej8AB_dec: 0 = B, 1 = P.
    std::array<RadioGroup, 8> WejAB_dec;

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
        return TransmitterNumbering{&Nr_nad_dec, 8191, 10};
    }

    /// The label text shown before a field (e.g. "Numer systemu:") or the caption of a check
    /// box (by its name, e.g. "Alarm_zas_akt_dec"); empty where none.
    static QString labelFor(const QString& fieldName);
    /// The unit label behind a field ("[h]", "[kwd]", "[s]"); empty where none.
    static QString unitLabelFor(const QString& fieldName);
    /// The hint of a field, check box or radio group by name ("Wej1_dec", "Wej3AB_dec"...);
    /// empty where none.
    static QString hintFor(const QString& name);

    /// Texts of the panel around the fields.
    static inline const QString kPanelCaption = QStringLiteral("DECYMALNY");
    /// "Wejście 1:" .. "Wejście 8:" for input 1..8.
    static QString inputRowLabel(int input);

    /// Change checks, wired to their fields' text changes: a rejected value shows its message
    /// and resets the field (which runs the check again).
    void MaskEdit1Change();
    void Licz_kod_decChange();
    void Czas_test_decChange();
    void Czas_zas_decChange();

    /// Exit checks; true when the value passed (else the message was shown and the field reset).
    /// A text that does not read as a number is not judged (true, nothing shown).
    bool Nr_nad_decExit();
    bool Czash_test_decExit();
    bool runExitCheck(const QString& fieldName) override;
    bool runAllExitChecks() override;

    /// The plain values b0..b9 of the parameter packet; throws ConversionError when a field
    /// does not read as a number. A choice index of 1 or more counts as 1 (NO, P).
    Packet packetValues() const;
    /// The identity word of system number and transmitter number (b8 high, b9 low).
    static std::uint16_t identityWord(int system, int transmitter);
    /// The parameter packet in wire form; throws ConversionError as packetValues does.
    Packet packet() const;
    /// Przepis_dec: status text (panel 0 of link.ui()), TxPacket filled with the wire form,
    /// sent. Throws ConversionError before filling TxPacket when a field is not a number.
    void Przepis_dec(Link& link) const;

    void resetToDefaults() override;

private:
    UserSurface& ui_;
};

/// The registry's factory of the LARS decimal parameter set.
std::unique_ptr<ParameterSet> createLarsDecimal(UserSurface& ui);

} // namespace nz330
