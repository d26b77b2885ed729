#pragma once

#include <QString>

namespace nz330 {

class MaskedField;
class ParameterSet;
class UserSurface;

/// Loads the settings file into the parameter set and the frequency field as the window shows
/// it: the reader's notices ("Uwaga !!!") first, then, as each text goes in, its field's change
/// check, then the caption naming the file. A file the reader refuses changes nothing and shows
/// nothing. True when it loaded.
bool loadSettingsShown(ParameterSet& parameters, const QString& path, MaskedField& frequency,
                       UserSurface& ui);

/// Saves the parameter set and the frequency text to the settings file as the window shows it:
/// the caption where the writer names the file, then the failure and its reason, or the
/// confirmation where the system gives one. True when saved.
bool saveSettingsShown(const ParameterSet& parameters, const QString& path,
                       const MaskedField& frequency, UserSurface& ui);

} // namespace nz330
