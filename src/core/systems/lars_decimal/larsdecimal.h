#pragma once

#include "link/link.h"
#include "systems/common/maskedfield.h"

#include <array>
#include <vector>

namespace nz330 {

class UserSurface;

/// The LARS decimal parameter set: the fields of its panel with their change checks (run on
/// every change of the text) and exit checks (run by the editor when the focus leaves).
class LarsDecimalModel {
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

    /// The edit fields top to bottom.
    std::vector<MaskedField*> fields();
    /// The label text shown before a field (e.g. "Numer systemu:"), empty where none.
    static QString labelFor(const QString& fieldName);

    /// Exit checks; true when the value passed (else the message was shown and the field reset).
    bool Nr_nad_decExit();
    bool Czash_test_decExit();
    /// Runs the exit check of the named field, if it has one; true when it passed.
    bool runExitCheck(const QString& fieldName);
    /// Runs every exit check, stopping at the first that rejects; true when all passed.
    bool runAllExitChecks();

    /// The plain values b0..b9 of the parameter packet; throws ConversionError when a field
    /// does not read as a number.
    Packet packetValues() const;
    /// Przepis_dec: status text, TxPacket filled with the wire form, sent.
    void Przepis_dec(Link& link) const;

    /// Puts every field, box and group back to its default.
    void resetToDefaults();

private:
    UserSurface& ui_;
};

} // namespace nz330
