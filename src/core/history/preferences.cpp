#include "history/preferences.h"

#include <QSettings>
#include <QStandardPaths>

namespace nz330 {

namespace {
const QString kSeries = QStringLiteral("history/series_numbering");
}

QString UserPreferences::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/nz330/nz330-user.ini");
}

bool UserPreferences::seriesNumbering() const {
    return QSettings(path_, QSettings::IniFormat).value(kSeries, false).toBool();
}

void UserPreferences::setSeriesNumbering(bool on) {
    QSettings settings(path_, QSettings::IniFormat);
    settings.setValue(kSeries, on);
    settings.sync();
}

} // namespace nz330
