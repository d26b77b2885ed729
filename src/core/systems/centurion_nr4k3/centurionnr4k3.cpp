#include "systems/centurion_nr4k3/centurionnr4k3.h"

#include "systems/centurion_nr4k3/nokfile.h"

namespace nz330 {

const CenturionVariant& CenturionNr4k3Model::variantNr4k3() {
    static const CenturionVariant variant{
        {{
            {"Nr_sieci_nok", "000;1;_", 3, "001", "Numer systemu"},
            {"Nr_nad_nok", "000;1;_", 3, "001", "Numer nadajnika"},
            {"Licz_kod_nok", "00;1;_", 2, "18", "Liczba paczek w telegramie (1-30)"},
            {"Licz_test_nok", "0;1;_", 1, "4", "Liczba powtórzeń telegramów testowych (1-99)"},
            {"Licz_alarm_nok", "00;1;_", 2, "10", "Liczba powtórzeń telegramów alarmowych (1-99)"},
            {"Czas_test_nok", "000;1;_", 3, "030",
             "Czas powtarzania telegramów testowych (1-255 minut)"},
            {"Czas_alarm_nok", "00;1;_", 2, "10", "Czas powtarzania telegramów alarmowych"},
            {"Czash_zas_nok", "0;1;_", 1, "2", "Opóźnienie sygnalizacji awarii zasilania (0-9)"},
            {"Czas_zas_nok", "0;1;_", 1, "0", "(0-3)"},
        }},
        "Alarm_zasil_akt",
        "Włączenie sygnalizacji awarii zasilania sieciwego",
        "Wlacz_retr",
        "Włączenie trybu pracy przez retransmitery",
        "_nok",
        {"\"Tryb\"", "\"Alarm\"", "\"Napad\"", "\"Pożar\"", "\"Alarm\"", "\"Alarm\"", "\"Alarm\"",
         "\"Alarm\""},
        false,
    };
    return variant;
}

CenturionNr4k3Model::CenturionNr4k3Model(UserSurface& ui) : CenturionModel(variantNr4k3(), ui) {}

QByteArray CenturionNr4k3Model::record(const QString& frequencyText) const {
    Q_UNUSED(frequencyText);
    return NokFileRecord::build(*this);
}

bool CenturionNr4k3Model::load(const QString& path, MaskedField& Fx, UserSurface& ui) {
    Q_UNUSED(Fx);
    return Odczyt_nok(path, *this, ui);
}

bool CenturionNr4k3Model::save(const QString& path, const MaskedField& Fx, UserSurface& ui) const {
    Q_UNUSED(Fx);
    return Zapis_nok(path, *this, ui);
}

std::unique_ptr<ParameterSet> createCenturionNr4k3(UserSurface& ui) {
    return std::make_unique<CenturionNr4k3Model>(ui);
}

} // namespace nz330
