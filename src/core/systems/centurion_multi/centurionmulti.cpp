#include "systems/centurion_multi/centurionmulti.h"

#include "systems/centurion_multi/mulfile.h"

namespace nz330 {

const CenturionVariant& CenturionMultiModel::variantMulti() {
    static const CenturionVariant variant{
        centurionFieldTable({{
            {"systemNumber", "000;1;_", 3, "001", "Numer systemu"},
            {"transmitterNumber", "000;1;_", 3, "001", "Numer ndajnika"},
            {"codesPerTelegram", "00;1;_", 2, "18", "Liczba paczek w telegramie (1-30)"},
            {"testRepeats", "0;1;_", 1, "4", "Liczba powtórzeń telegramów testowych (1-9)"},
            {"alarmRepeats", "00;1;_", 2, "10", "Liczba powtórzeń telegramów alarmowych (1-15)"},
            {"testPeriodMinutes", "000;1;_", 3, "030", "Czas powtarzania testów (1-255 minut)"},
            {"alarmRepeatInterval", "00;1;_", 2, "10", "Czas powtarzania alarmów (1-99)"},
            {"mainsFailureDelayHours", "0;1;_", 1, "2",
             "Czas opóźnienia sygnalizacji awarii zasilania (0-9)"},
            {"mainsFailureDelayQuarters", "0", 1, "0", "(0-3)"},
        }}),
        "Włączenie sygnalizacji awarii zasilania",
        "Włączenie trybu pracy przez retransmitery",
        {"\"Partycja 1\"", "\"Alarm 2\"", "\"Alarm 3\"", "\"Alarm 4\"", "\"Partycja 2\"",
         "\"Alarm 6\"", "\"Alarm 7\"", "\"Alarm 8\""},
        true,
        &MulFileRecord::build,
    };
    return variant;
}

CenturionMultiModel::CenturionMultiModel(UserSurface& ui) : CenturionModel(variantMulti(), ui) {}

std::unique_ptr<ParameterSet> createCenturionMulti(UserSurface& ui) {
    return std::make_unique<CenturionMultiModel>(ui);
}

} // namespace nz330
