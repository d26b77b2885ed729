#include "systems/centurion_multi/centurionmulti.h"

#include "systems/centurion_multi/mulfile.h"

namespace nz330 {

const CenturionVariant& CenturionMultiModel::variantMulti() {
    static const CenturionVariant variant{
        centurionFieldTable({{
            {"systemNumber", "000;1;_", 3, "001", tr("Numer systemu")},
            {"transmitterNumber", "000;1;_", 3, "001", tr("Numer ndajnika")},
            {"codesPerTelegram", "00;1;_", 2, "18", tr("Liczba paczek w telegramie (1-30)")},
            {"testRepeats", "0;1;_", 1, "4", tr("Liczba powtórzeń telegramów testowych (1-9)")},
            {"alarmRepeats", "00;1;_", 2, "10",
             tr("Liczba powtórzeń telegramów alarmowych (1-15)")},
            {"testPeriodMinutes", "000;1;_", 3, "030", tr("Czas powtarzania testów (1-255 minut)")},
            {"alarmRepeatInterval", "00;1;_", 2, "10", tr("Czas powtarzania alarmów (1-99)")},
            {"mainsFailureDelayHours", "0;1;_", 1, "2",
             tr("Czas opóźnienia sygnalizacji awarii zasilania (0-9)")},
            {"mainsFailureDelayQuarters", "0", 1, "0", tr("(0-3)")},
        }}),
        tr("Włączenie sygnalizacji awarii zasilania"),
        tr("Włączenie trybu pracy przez retransmitery"),
        {tr("\"Partycja 1\""), tr("\"Alarm 2\""), tr("\"Alarm 3\""), tr("\"Alarm 4\""),
         tr("\"Partycja 2\""), tr("\"Alarm 6\""), tr("\"Alarm 7\""), tr("\"Alarm 8\"")},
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
