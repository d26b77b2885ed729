#include "systems/common/settingsfile.h"

#include <QDir>

namespace nz330 {

QString saveFailedMessage(const QString& path, const QString& reason) {
    return QStringLiteral("Nie można zapisać ustawień w pliku: ") + QDir::toNativeSeparators(path) +
           QStringLiteral("\r\n") + reason;
}

} // namespace nz330
