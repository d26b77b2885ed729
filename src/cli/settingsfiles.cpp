#include "settingsfiles.h"

#include "output.h"

#include "fieldchecks.h"
#include "records/record.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace nz330::cli {

QString knownExtensions() {
    QStringList known;
    for (const SystemEntry& candidate : systemRegistry())
        if (candidate.isBuilt())
            known << QLatin1Char('.') + candidate.extension;
    return known.join(QStringLiteral(", "));
}

const SystemEntry* settingsSystemOf(const QString& path) {
    const QFileInfo info(path);
    const SystemEntry* system = systemForExtension(info.suffix());
    if (!system || !system->isBuilt()) {
        printError(QCoreApplication::translate(
                       "nz330::cli", "nz330-cli: %1: nieznany rodzaj pliku ustawień (znane: %2)")
                       .arg(path, knownExtensions()));
        return nullptr;
    }
    // The readers say only that they could not open the file; say why before they try. A FIFO
    // or a device is refused here without waiting on it, as the readers refuse it.
    QFile file;
    if (const QString reason = openSettingsFile(file, path); !reason.isEmpty()) {
        printError(
            QCoreApplication::translate("nz330::cli", "nz330-cli: %1: nie można odczytać: %2")
                .arg(path, reason));
        return nullptr;
    }
    // The tool loads nothing from such a file and says nothing; say it here.
    if (system->shortFiles == ShortFileRule::Ignored && file.size() < system->minimumFileSize) {
        printError(QCoreApplication::translate("nz330::cli",
                                               "nz330-cli: %1: za krótki: %2 bajtów, plik ustawień "
                                               "tego rodzaju ma co najmniej %3")
                       .arg(path)
                       .arg(file.size())
                       .arg(system->minimumFileSize));
        return nullptr;
    }
    return system;
}

bool loadSettingsFile(const QString& path, FieldChecks& checks) {
    if (checks.load(path))
        return true;
    printError(
        QCoreApplication::translate("nz330::cli", "nz330-cli: %1: nie można odczytać").arg(path));
    return false;
}

} // namespace nz330::cli
