#include "systems/centurion_nr4k3/centurionnr4k3.h"

#include "systems/centurion_nr4k3/nokfile.h"

namespace nz330 {

const CenturionVariant& CenturionNr4k3Model::variantNr4k3() {
    static const CenturionVariant variant{
        centurionFieldTable({{
            {"systemNumber", "000;1;_", 3, "001", tr("Numer systemu")},
            {"transmitterNumber", "000;1;_", 3, "001", tr("Numer nadajnika")},
            {"codesPerTelegram", "00;1;_", 2, "18", tr("Liczba paczek w telegramie (1-30)")},
            {"testRepeats", "0;1;_", 1, "4", tr("Liczba powtórzeń telegramów testowych (1-99)")},
            {"alarmRepeats", "00;1;_", 2, "10",
             tr("Liczba powtórzeń telegramów alarmowych (1-99)")},
            {"testPeriodMinutes", "000;1;_", 3, "030",
             tr("Czas powtarzania telegramów testowych (1-255 minut)")},
            {"alarmRepeatInterval", "00;1;_", 2, "10",
             tr("Czas powtarzania telegramów alarmowych")},
            {"mainsFailureDelayHours", "0;1;_", 1, "2",
             tr("Opóźnienie sygnalizacji awarii zasilania (0-9)")},
            {"mainsFailureDelayQuarters", "0;1;_", 1, "0", tr("(0-3)")},
        }}),
        tr("Włączenie sygnalizacji awarii zasilania sieciwego"),
        tr("Włączenie trybu pracy przez retransmitery"),
        {tr("\"Tryb\""), tr("\"Alarm\""), tr("\"Napad\""), tr("\"Pożar\""), tr("\"Alarm\""),
         tr("\"Alarm\""), tr("\"Alarm\""), tr("\"Alarm\"")},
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
