#pragma once

#include <QString>

namespace nz330 {

/// The detail text shown under "Wybierz właściwy port COM !!!" when a port cannot be opened:
/// the device and the system's reason, and for a permission error how to get access to it.
QString describeOpenFailure(const QString& devicePath, const QString& systemReason,
                            bool permissionDenied);

/// The detail text for a COM number that maps to no device: the item, that no device is known
/// under that number, and how to map one in the settings file at settingsPath.
QString describeUnknownPort(int number, const QString& settingsPath);

} // namespace nz330
