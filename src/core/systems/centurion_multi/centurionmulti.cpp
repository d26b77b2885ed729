#include "systems/centurion_multi/centurionmulti.h"

#include "systems/centurion_multi/mulfile.h"

namespace nz330 {

const CenturionVariant& CenturionMultiModel::variantMulti() {
    static const CenturionVariant variant{
        {{
            {"Nr_sieci_mul", "000;1;_", 3, "001", "Numer systemu"},
            {"Nr_nad_mul", "000;1;_", 3, "001", "Numer ndajnika"},
            {"Licz_kod_mul", "00;1;_", 2, "18", "Liczba paczek w telegramie (1-30)"},
            {"Licz_test_mul", "0;1;_", 1, "4", "Liczba powtórzeń telegramów testowych (1-9)"},
            {"Licz_alarm_mul", "00;1;_", 2, "10", "Liczba powtórzeń telegramów alarmowych (1-15)"},
            {"Czas_test_mul", "000;1;_", 3, "030", "Czas powtarzania testów (1-255 minut)"},
            {"Czas_alarm_mul", "00;1;_", 2, "10", "Czas powtarzania alarmów (1-99)"},
            {"Czash_zasil_mul", "0;1;_", 1, "2",
             "Czas opóźnienia sygnalizacji awarii zasilania (0-9)"},
            {"Czas_zasil_mul", "0", 1, "0", "(0-3)"},
        }},
        "Alarm_zasil_mul",
        "Włączenie sygnalizacji awarii zasilania",
        "Retr_wlacz",
        "Włączenie trybu pracy przez retransmitery",
        "_mul",
        {"\"Partycja 1\"", "\"Alarm 2\"", "\"Alarm 3\"", "\"Alarm 4\"", "\"Partycja 2\"",
         "\"Alarm 6\"", "\"Alarm 7\"", "\"Alarm 8\""},
        true,
    };
    return variant;
}

CenturionMultiModel::CenturionMultiModel(UserSurface& ui) : CenturionModel(variantMulti(), ui) {}

QByteArray CenturionMultiModel::record(const QString& frequencyText) const {
    return MulFileRecord::build(*this, frequencyText);
}

bool CenturionMultiModel::load(const QString& path, MaskedField& Fx, UserSurface& ui) {
    Q_UNUSED(Fx);
    return Odczyt_mul(path, *this, ui);
}

bool CenturionMultiModel::save(const QString& path, const MaskedField& Fx, UserSurface& ui) const {
    return Zapis_mul(path, *this, Fx, ui);
}

std::unique_ptr<ParameterSet> createCenturionMulti(UserSurface& ui) {
    return std::make_unique<CenturionMultiModel>(ui);
}

} // namespace nz330
