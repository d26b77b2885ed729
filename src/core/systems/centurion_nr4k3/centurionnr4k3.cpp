#include "systems/centurion_nr4k3/centurionnr4k3.h"

#include "systems/centurion_nr4k3/nokfile.h"

namespace nz330 {

const CenturionVariant& CenturionNr4k3Model::variantNr4k3() {
    static const CenturionVariant variant{
        centurionFieldTable({{
            {"systemNumber", "000;1;_", 3, "001", QT_TRANSLATE_NOOP("nz330::ui", "Numer systemu")},
            {"transmitterNumber", "000;1;_", 3, "001",
             QT_TRANSLATE_NOOP("nz330::ui", "Numer nadajnika")},
            {"codesPerTelegram", "00;1;_", 2, "18",
             QT_TRANSLATE_NOOP("nz330::ui", "Liczba paczek w telegramie (1-30)")},
            {"testRepeats", "0;1;_", 1, "4",
             QT_TRANSLATE_NOOP("nz330::ui", "Liczba powtórzeń telegramów testowych (1-99)")},
            {"alarmRepeats", "00;1;_", 2, "10",
             QT_TRANSLATE_NOOP("nz330::ui", "Liczba powtórzeń telegramów alarmowych (1-99)")},
            {"testPeriodMinutes", "000;1;_", 3, "030",
             QT_TRANSLATE_NOOP("nz330::ui", "Czas powtarzania telegramów testowych (1-255 minut)")},
            {"alarmRepeatInterval", "00;1;_", 2, "10",
             QT_TRANSLATE_NOOP("nz330::ui", "Czas powtarzania telegramów alarmowych")},
            {"mainsFailureDelayHours", "0;1;_", 1, "2",
             QT_TRANSLATE_NOOP("nz330::ui", "Opóźnienie sygnalizacji awarii zasilania (0-9)")},
            {"mainsFailureDelayQuarters", "0;1;_", 1, "0", QT_TRANSLATE_NOOP("nz330::ui", "(0-3)")},
        }}),
        QT_TRANSLATE_NOOP("nz330::ui", "Włączenie sygnalizacji awarii zasilania sieciwego"),
        QT_TRANSLATE_NOOP("nz330::ui", "Włączenie trybu pracy przez retransmitery"),
        {QT_TRANSLATE_NOOP("nz330::ui", "\"Tryb\""), QT_TRANSLATE_NOOP("nz330::ui", "\"Alarm\""),
         QT_TRANSLATE_NOOP("nz330::ui", "\"Napad\""), QT_TRANSLATE_NOOP("nz330::ui", "\"Pożar\""),
         QT_TRANSLATE_NOOP("nz330::ui", "\"Alarm\""), QT_TRANSLATE_NOOP("nz330::ui", "\"Alarm\""),
         QT_TRANSLATE_NOOP("nz330::ui", "\"Alarm\""), QT_TRANSLATE_NOOP("nz330::ui", "\"Alarm\"")},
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
