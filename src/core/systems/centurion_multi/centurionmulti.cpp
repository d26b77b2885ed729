#include "systems/centurion_multi/centurionmulti.h"

#include "systems/centurion_multi/mulfile.h"

namespace nz330 {

const CenturionVariant& CenturionMultiModel::variantMulti() {
    static const CenturionVariant variant{
        centurionFieldTable({{
            {"systemNumber", "000;1;_", 3, "001", QT_TRANSLATE_NOOP("nz330::ui", "Numer systemu")},
            {"transmitterNumber", "000;1;_", 3, "001",
             QT_TRANSLATE_NOOP("nz330::ui", "Numer ndajnika")},
            {"codesPerTelegram", "00;1;_", 2, "18",
             QT_TRANSLATE_NOOP("nz330::ui", "Liczba paczek w telegramie (1-30)")},
            {"testRepeats", "0;1;_", 1, "4",
             QT_TRANSLATE_NOOP("nz330::ui", "Liczba powtórzeń telegramów testowych (1-9)")},
            {"alarmRepeats", "00;1;_", 2, "10",
             QT_TRANSLATE_NOOP("nz330::ui", "Liczba powtórzeń telegramów alarmowych (1-15)")},
            {"testPeriodMinutes", "000;1;_", 3, "030",
             QT_TRANSLATE_NOOP("nz330::ui", "Czas powtarzania testów (1-255 minut)")},
            {"alarmRepeatInterval", "00;1;_", 2, "10",
             QT_TRANSLATE_NOOP("nz330::ui", "Czas powtarzania alarmów (1-99)")},
            {"mainsFailureDelayHours", "0;1;_", 1, "2",
             QT_TRANSLATE_NOOP("nz330::ui", "Czas opóźnienia sygnalizacji awarii zasilania (0-9)")},
            {"mainsFailureDelayQuarters", "0", 1, "0", QT_TRANSLATE_NOOP("nz330::ui", "(0-3)")},
        }}),
        QT_TRANSLATE_NOOP("nz330::ui", "Włączenie sygnalizacji awarii zasilania"),
        QT_TRANSLATE_NOOP("nz330::ui", "Włączenie trybu pracy przez retransmitery"),
        {QT_TRANSLATE_NOOP("nz330::ui", "\"Partycja 1\""),
         QT_TRANSLATE_NOOP("nz330::ui", "\"Alarm 2\""),
         QT_TRANSLATE_NOOP("nz330::ui", "\"Alarm 3\""),
         QT_TRANSLATE_NOOP("nz330::ui", "\"Alarm 4\""),
         QT_TRANSLATE_NOOP("nz330::ui", "\"Partycja 2\""),
         QT_TRANSLATE_NOOP("nz330::ui", "\"Alarm 6\""),
         QT_TRANSLATE_NOOP("nz330::ui", "\"Alarm 7\""),
         QT_TRANSLATE_NOOP("nz330::ui", "\"Alarm 8\"")},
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
