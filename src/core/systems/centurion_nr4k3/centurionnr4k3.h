#pragma once

#include "systems/centurion_nr4k3/centurion.h"

#include <memory>

namespace nz330 {

/// The Centurion NR4-K3 parameter set (panel GroupBox5), its ".nok" file and Przepis_nok.
class CenturionNr4k3Model : public CenturionModel {
public:
    explicit CenturionNr4k3Model(UserSurface& ui);

    /// The variant: the names, hints and labels of NR4-K3, b2 bit 7 clear.
    static const CenturionVariant& variantNr4k3();

    MaskedField& Nr_sieci_nok = systemNumber;
    MaskedField& Nr_nad_nok = transmitterNumber;
    MaskedField& Licz_kod_nok = codes;
    MaskedField& Licz_test_nok = testRepeats;
    MaskedField& Licz_alarm_nok = alarmRepeats;
    MaskedField& Czas_test_nok = testPeriod;
    MaskedField& Czas_alarm_nok = alarmInterval;
    MaskedField& Czash_zas_nok = powerHours;
    MaskedField& Czas_zas_nok = powerQuarters;
    CheckBox& Alarm_zasil_akt = powerAlarm;
    CheckBox& Wlacz_retr = retransmitters;
    /// Wej1_nok..Wej8_nok.
    std::array<RadioGroup, 8>& Wej_nok = inputs;

    bool Nr_sieci_nokExit() { return exitCheck(Nr_sieci_nok); }
    bool Nr_nad_nokExit() { return exitCheck(Nr_nad_nok); }
    bool Licz_kod_nokExit() { return exitCheck(Licz_kod_nok); }
    bool Licz_alarm_nokExit() { return exitCheck(Licz_alarm_nok); }
    bool Czas_test_nokExit() { return exitCheck(Czas_test_nok); }
    bool Czas_zas_nokExit() { return exitCheck(Czas_zas_nok); }

    /// Przepis_nok: status text, TxPacket filled with the wire form, sent. Throws
    /// ConversionError before anything is sent when a field is not a number.
    void Przepis_nok(Link& link) const { send(link); }

    /// The ".nok" record has no frequency: frequencyText is not used.
    QByteArray record(const QString& frequencyText) const override;
    bool load(const QString& path, MaskedField& Fx, UserSurface& ui) override;
    bool save(const QString& path, const MaskedField& Fx, UserSurface& ui) const override;
};

/// The registry's factory of the Centurion NR4-K3 parameter set.
std::unique_ptr<ParameterSet> createCenturionNr4k3(UserSurface& ui);

} // namespace nz330
