#pragma once

#include <QString>

namespace nz330 {

/// The language the tool speaks to a person. Polish is the tool's own language and the default
/// in every locale; English is there when the installer asks for it.
enum class Language { Polish, English };

/// The language chosen for this run (Polish until something sets another).
Language currentLanguage();
void setCurrentLanguage(Language language);

/// "pl" or "en".
QString languageCode(Language language);

} // namespace nz330
