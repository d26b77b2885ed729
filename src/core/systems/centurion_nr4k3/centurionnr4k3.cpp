#include "systems/centurion_nr4k3/centurionnr4k3.h"

#include "systems/centurion_nr4k3/nokfile.h"

namespace nz330 {

const CenturionVariant& CenturionNr4k3Model::variantNr4k3() {
    static const CenturionVariant variant{
        centurionFieldTable({{
            {"systemNumber", "000;1;_", 3, "001", "Numer systemu"},
            {"transmitterNumber", "000;1;_", 3, "001", "Numer nadajnika"},
            {"codesPerTelegram", "00;1;_", 2, "18", "Liczba paczek w telegramie (1-30)"},
            {"testRepeats", "0;1;_", 1, "4", "Liczba powtórzeń telegramów testowych (1-99)"},
            {"alarmRepeats", "00;1;_", 2, "10", "Liczba powtórzeń telegramów alarmowych (1-99)"},
            {"testPeriodMinutes", "000;1;_", 3, "030",
             "Czas powtarzania telegramów testowych (1-255 minut)"},
            {"alarmRepeatInterval", "00;1;_", 2, "10", "Czas powtarzania telegramów alarmowych"},
            {"mainsFailureDelayHours", "0;1;_", 1, "2",
             "Opóźnienie sygnalizacji awarii zasilania (0-9)"},
            {"mainsFailureDelayQuarters", "0;1;_", 1, "0", "(0-3)"},
        }}),
        "Włączenie sygnalizacji awarii zasilania sieciwego",
        "Włączenie trybu pracy przez retransmitery",
        {"\"Tryb\"", "\"Alarm\"", "\"Napad\"", "\"Pożar\"", "\"Alarm\"", "\"Alarm\"", "\"Alarm\"",
         "\"Alarm\""},
        false,
        [](const CenturionModel& model, const QString&) { return NokFileRecord::build(model); },
    };
    return variant;
}

CenturionNr4k3Model::CenturionNr4k3Model(UserSurface& ui) : CenturionModel(variantNr4k3(), ui) {}

std::unique_ptr<ParameterSet> createCenturionNr4k3(UserSurface& ui) {
    return std::make_unique<CenturionNr4k3Model>(ui);
}

} // namespace nz330
