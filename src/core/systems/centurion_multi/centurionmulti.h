#pragma once

#include "systems/centurion_nr4k3/centurion.h"

#include <memory>

namespace nz330 {

/// The Centurion MULTI parameter set (panel GroupBox6), its ".mul" file and Przepis_mul: the
/// NR4-K3 set under other names, with b2 bit 7 set.
class CenturionMultiModel : public CenturionModel {
public:
    explicit CenturionMultiModel(UserSurface& ui);

    /// The variant: the names, hints and labels of MULTI, b2 bit 7 set.
    static const CenturionVariant& variantMulti();

    MaskedField& Nr_sieci_mul = systemNumber;
    MaskedField& Nr_nad_mul = transmitterNumber;
    MaskedField& Licz_kod_mul = codes;
    MaskedField& Licz_test_mul = testRepeats;
    MaskedField& Licz_alarm_mul = alarmRepeats;
    MaskedField& Czas_test_mul = testPeriod;
    MaskedField& Czas_alarm_mul = alarmInterval;
    MaskedField& Czash_zasil_mul = powerHours;
    MaskedField& Czas_zasil_mul = powerQuarters;
    CheckBox& Alarm_zasil_mul = powerAlarm;
    CheckBox& Retr_wlacz = retransmitters;
    /// Wej1_mul..Wej8_mul.
    std::array<RadioGroup, 8>& Wej_mul = inputs;

    bool Nr_sieci_mulExit() { return exitCheck(Nr_sieci_mul); }
    bool Nr_nad_mulExit() { return exitCheck(Nr_nad_mul); }
    bool Licz_kod_mulExit() { return exitCheck(Licz_kod_mul); }
    bool Licz_alarm_mulExit() { return exitCheck(Licz_alarm_mul); }
    bool Czas_test_mulExit() { return exitCheck(Czas_test_mul); }
    bool Czas_zasil_mulExit() { return exitCheck(Czas_zasil_mul); }

    /// Przepis_mul: status text, TxPacket filled with the wire form, sent. Throws
    /// ConversionError before anything is sent when a field is not a number.
    void Przepis_mul(Link& link) const { send(link); }

    QByteArray record(const QString& frequencyText) const override;
    /// Odczyt_mul: the panel only; Fx keeps its value.
    bool load(const QString& path, MaskedField& Fx, UserSurface& ui) override;
    bool save(const QString& path, const MaskedField& Fx, UserSurface& ui) const override;
};

/// The registry's factory of the Centurion MULTI parameter set.
std::unique_ptr<ParameterSet> createCenturionMulti(UserSurface& ui);

} // namespace nz330
