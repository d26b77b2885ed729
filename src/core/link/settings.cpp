/*
 * Reads the tool's INI settings into access codes and a map from COM numbers to device paths,
 * opening the file through QSettings afresh on each call. A path set process-wide by
 * useDefaultPath replaces the default next to the executable. A missing or non-regular file yields
 * the default codes and an empty map.
 */
#include "link/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace nz330 {

namespace {

/// A code setting is used only when it holds exactly four characters.
std::optional<QByteArray> codeSetting(const QSettings& settings, const QString& key) {
    const QByteArray value = settings.value(key).toString().toLatin1();
    // A value of any other length, such as "AB" or an empty one, is dropped.
    if (value.size() != 4)
        return std::nullopt;
    return value;
}

QString& chosenDefaultPath() {
    // Empty until useDefaultPath sets it; setting it back to empty restores the
    // executable-directory default.
    static QString path;
    return path;
}

} // namespace

SettingsFile::SettingsFile(QString path) : path_(std::move(path)) {}

QString SettingsFile::defaultPath() {
    if (!chosenDefaultPath().isEmpty())
        return chosenDefaultPath();
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("nz330.ini"));
}

void SettingsFile::useDefaultPath(const QString& path) {
    chosenDefaultPath() = path;
}

AccessCodes SettingsFile::accessCodes() const {
    AccessCodes codes;
    // Only a regular file is read: reading a FIFO would wait for a writer.
    if (!QFileInfo(path_).isFile())
        return codes;
    QSettings settings(path_, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("access"));
    if (auto code = codeSetting(settings, QStringLiteral("operator_s")))
        codes.operatorS = *code;
    if (auto code = codeSetting(settings, QStringLiteral("operator_k")))
        codes.operatorK = *code;
    // A missing or wrong-length value leaves this unset, so the session asks the installer.
    codes.manufacturerS = codeSetting(settings, QStringLiteral("manufacturer_s"));
    return codes;
}

QMap<int, QString> SettingsFile::portMap() const {
    QMap<int, QString> map;
    if (!QFileInfo(path_).isFile())
        return map;
    QSettings settings(path_, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("ports"));
    for (const QString& key : settings.childKeys()) {
        if (!key.startsWith(QLatin1String("COM"), Qt::CaseInsensitive))
            continue;
        bool ok = false;
        // "com7" passes the case-insensitive check and gives 7; "COM0", "COMx" or an empty device
        // is skipped.
        const int number = key.mid(3).toInt(&ok);
        const QString device = settings.value(key).toString();
        if (ok && number > 0 && !device.isEmpty())
            map.insert(number, device);
    }
    return map;
}

} // namespace nz330
