/*
 * Loads a settings file without a transmitter: the system is chosen from the file's path, a fresh
 * parameter set is made with its verdicts shown on the terminal surface, and a FieldChecks over
 * that set and the frequency field performs the load.
 */
#include "offlinesettings.h"

#include "app/verdictshown.h"
#include "radio/frequency.h"
#include "settingsfiles.h"

namespace nz330::cli {

OfflineSettings::OfflineSettings() : frequency(frequencyField(QStringLiteral("frequency"))) {}

bool OfflineSettings::load(const QString& path) {
    system = settingsSystemOf(path);
    if (!system)
        return false;
    parameters = system->createParameterSet();
    parameters->setVerdictHandler(verdictsShownOn(ui));
    checks = std::make_unique<FieldChecks>(*parameters, frequency);
    return loadSettingsFile(path, *checks);
}

} // namespace nz330::cli
