#include "history/preferences.h"

#include "app/tooldirectory.h"

#include <QDir>
#include <QSettings>

namespace nz330 {

namespace {
const QString kSeries = QStringLiteral("history/series_numbering");
const QString kLanguage = QStringLiteral("window/language");
} // namespace

QString UserPreferences::pathIn(const QString& toolDir) {
    return QDir(toolDir).filePath(kFileName);
}

QString UserPreferences::defaultPath() {
    return pathIn(toolDirectory());
}

bool UserPreferences::seriesNumbering() const {
    return QSettings(path_, QSettings::IniFormat).value(kSeries, false).toBool();
}

void UserPreferences::setSeriesNumbering(bool on) {
    QSettings settings(path_, QSettings::IniFormat);
    settings.setValue(kSeries, on);
    settings.sync();
}

std::optional<Language> UserPreferences::language() const {
    return languageFromCode(QSettings(path_, QSettings::IniFormat).value(kLanguage).toString());
}

void UserPreferences::setLanguage(Language language) {
    QSettings settings(path_, QSettings::IniFormat);
    settings.setValue(kLanguage, languageCode(language));
    settings.sync();
}

} // namespace nz330
