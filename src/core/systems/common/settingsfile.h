#pragma once

#include <QString>

namespace nz330 {

/// What every system's writer tells the installer when a settings file could not be written:
/// the file, then the system's reason on the next line.
QString saveFailedMessage(const QString& path, const QString& reason);

} // namespace nz330
