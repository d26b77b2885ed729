#pragma once

#include <QtGlobal>

#ifdef Q_OS_WIN

#include <QString>
#include <QStringList>
#include <optional>

namespace nz330 {

/// The registry root a key is read under.
enum class RegistryRoot { LocalMachine, CurrentUser };

/// The key of the machine's serial devices, under the local machine: one value per port, named
/// by the device ("\Device\Serial0"), with the port's name as its data ("COM1").
inline const QString kSerialDevicesKey = QStringLiteral("HARDWARE\\DEVICEMAP\\SERIALCOMM");

/// The string data of every value of the key, in the order in which the registry lists them;
/// values that hold no string are passed over. Nothing when the key cannot be opened for
/// reading (it is never created).
std::optional<QStringList> registryStringData(RegistryRoot root, const QString& key);

/// The data of the key of the machine's serial devices.
std::optional<QStringList> serialDevicesRegistryData();

} // namespace nz330

#endif // Q_OS_WIN
