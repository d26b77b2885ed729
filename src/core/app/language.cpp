#include "language.h"

namespace nz330 {

namespace {
Language chosenLanguage = Language::Polish;
} // namespace

Language currentLanguage() {
    return chosenLanguage;
}

void setCurrentLanguage(Language language) {
    chosenLanguage = language;
}

QString languageCode(Language language) {
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("pl");
}

} // namespace nz330
