/*
 * Keeps the installer's lasting choices in an INI file at path_. It opens a fresh QSettings on
 * that path for every read and every write, so no state is held between calls, and each setter
 * syncs to disk before it returns. The next transmitter numbers sit in one group with one key per
 * system id, so a single remove of the group forgets all of them.
 */
#include "history/preferences.h"

#include "app/tooldirectory.h"

#include <QDir>
#include <QSettings>

namespace nz330 {

namespace {
const QString kSeries = QStringLiteral("history/series_numbering");
const QString kLanguage = QStringLiteral("window/language");
// Group of per-system keys "series_next_transmitter/<system id>"; removing the group clears every
// system at once.
const QString kNextNumbers = QStringLiteral("series_next_transmitter");
} // namespace

QString UserPreferences::pathIn(const QString& toolDir) {
    return QDir(toolDir).filePath(kFileName);
}

QString UserPreferences::defaultPath() {
    return pathIn(toolDirectory());
}

bool UserPreferences::seriesNumbering() const {
    // A missing key reads as false, so numbering is off in a new or absent file.
    return QSettings(path_, QSettings::IniFormat).value(kSeries, false).toBool();
}

void UserPreferences::setSeriesNumbering(bool on) {
    QSettings settings(path_, QSettings::IniFormat);
    settings.setValue(kSeries, on);
    settings.sync();
}

QString UserPreferences::nextTransmitterNumber(const QString& system) const {
    return QSettings(path_, QSettings::IniFormat)
        .value(kNextNumbers + QLatin1Char('/') + system)
        .toString();
}

void UserPreferences::setNextTransmitterNumber(const QString& system, const QString& number) {
    QSettings settings(path_, QSettings::IniFormat);
    const QString key = kNextNumbers + QLatin1Char('/') + system;
    // An empty number removes the key rather than storing an empty value. Reading a missing key
    // gives an empty string either way.
    if (number.isEmpty())
        settings.remove(key);
    else
        settings.setValue(key, number);
    settings.sync();
}

void UserPreferences::forgetNextTransmitterNumbers() {
    QSettings settings(path_, QSettings::IniFormat);
    settings.remove(kNextNumbers);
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
