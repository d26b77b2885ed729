/*
 * Shows settings-file loads and saves to the user. Loading reads the file through the parameter
 * set's settings file, shows each notice, puts the record into the set and the frequency field,
 * and then names the file in the caption. Saving sets the caption first, where the writer names
 * the file, and then shows the failure or the confirmation.
 */
#include "app/settingsfileshown.h"

#include "systems/common/parameterset.h"
#include "systems/common/settingsfile.h"
#include "ui/caption.h"
#include "ui/usersurface.h"

namespace nz330 {

bool loadSettingsShown(ParameterSet& parameters, const QString& path, MaskedField& frequency,
                       UserSurface& ui) {
    const SettingsRead read = parameters.settingsFile().readFile(path);
    // A refused file returns here, before any notice, field change or caption.
    if (!read.loaded())
        return false;
    for (const QString& notice : read.notices)
        ui.showMessage(notice);
    parameters.settingsFile().putRecord(*read.record, frequency);
    ui.setWindowCaption(captionWithFile(path));
    return true;
}

bool saveSettingsShown(const ParameterSet& parameters, const QString& path,
                       const MaskedField& frequency, UserSurface& ui) {
    const SettingsSave save = parameters.settingsFile().save(path, frequency);
    if (save.namesFile)
        ui.setWindowCaption(captionWithFile(path));
    if (!save.saved)
        ui.showMessage(saveFailedMessage(path, save.error));
    else if (save.confirmed)
        ui.showInformation(savedMessage(path));
    return save.saved;
}

} // namespace nz330
