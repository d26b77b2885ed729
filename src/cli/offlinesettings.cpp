#include "offlinesettings.h"

#include "radio/frequency.h"
#include "settingsfiles.h"

namespace nz330::cli {

OfflineSettings::OfflineSettings() : frequency(frequencyField(QStringLiteral("frequency"))) {}

bool OfflineSettings::load(const QString& path) {
    system = settingsSystemOf(path);
    if (!system)
        return false;
    parameters = system->createModel(ui);
    checks = std::make_unique<FieldChecks>(ui, *parameters, frequency);
    return checks->load([&] { return loadSettingsFile(path, *parameters, frequency, ui); });
}

} // namespace nz330::cli
