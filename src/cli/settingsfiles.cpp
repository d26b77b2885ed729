#include "settingsfiles.h"

#include "output.h"

#include <QFile>
#include <QFileInfo>

namespace nz330::cli {

const std::vector<SettingsSystem>& settingsSystems() {
    // One line per system; ".okt", ".vis", ".nok", ".mul" join here with their functions.
    static const std::vector<SettingsSystem> systems = {
        {QStringLiteral("dec"), kLarsDecimal, &loadLarsDecimal, &larsDecimalPackets,
         &larsDecimalPanel},
    };
    return systems;
}

const SettingsSystem* loadSettingsFile(const QString& path, Tool& tool) {
    const QFileInfo info(path);
    const SettingsSystem* system = nullptr;
    QStringList known;
    for (const SettingsSystem& candidate : settingsSystems()) {
        known << QLatin1Char('.') + candidate.extension;
        if (info.suffix().compare(candidate.extension, Qt::CaseInsensitive) == 0)
            system = &candidate;
    }
    if (!system) {
        printError(QStringLiteral("nz330-cli: %1: unknown settings file type (known: %2)")
                       .arg(path, known.join(QStringLiteral(", "))));
        return nullptr;
    }
    if (!info.exists()) {
        printError(QStringLiteral("nz330-cli: %1: no such file").arg(path));
        return nullptr;
    }
    if (info.isDir()) {
        printError(QStringLiteral("nz330-cli: %1: is a directory").arg(path));
        return nullptr;
    }
    // The readers say only that they could not open the file; say why before they try.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        printError(QStringLiteral("nz330-cli: %1: cannot read: %2").arg(path, file.errorString()));
        return nullptr;
    }
    file.close();
    if (!system->load(path, tool)) {
        printError(QStringLiteral("nz330-cli: %1: cannot read").arg(path));
        return nullptr;
    }
    return system;
}

} // namespace nz330::cli
