#pragma once

#include <QFileInfo>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace nz330 {

/// One entry of the port list: the name the installer picks ("COM" + number) and the device
/// that name opens.
struct PortItem {
    /// "COM3": the write reads the number from the fourth character on.
    QString name;
    int number = 0;
    /// What is opened: "/dev/ttyS2", an adapter's /dev/serial/by-id link, "/tmp/nz330-sim";
    /// on Windows the name itself.
    QString devicePath;
    /// The device as the installer knows it ("/dev/ttyUSB0"); the same as devicePath for
    /// built-in ports and mapped entries.
    QString systemPath;
    /// A short description for the tooltip (the adapter's product name), may be empty.
    QString description;
    /// The entry comes from the settings file's [ports] section.
    bool mapped = false;
    /// The device is there to be opened. Found devices are; a mapped path may name a device
    /// that is not plugged in or a simulator that is not running.
    bool present = true;

    /// Tooltip of the entry: the device path, and what it is.
    QString toolTip() const;
};

/// A serial device found on the machine.
struct SerialDevice {
    /// "/dev/ttyUSB0".
    QString path;
    /// A name that stays the same when the adapter is plugged in again (its
    /// /dev/serial/by-id link); empty for built-in ports.
    QString stableId;
    QString description;
};

/// The machine's serial devices: ttyS*, ttyUSB* and ttyACM*, with their by-id (or by-path)
/// names looked up under serialDir; the devices are read from sysTtyDir (sysfs).
QList<SerialDevice>
systemSerialDevices(const QString& serialDir = QStringLiteral("/dev/serial"),
                    const QString& sysTtyDir = QStringLiteral("/sys/class/tty"));

/// COM numbers given to adapters before (stable id -> number), kept in a small text file of
/// "number<TAB>stable id" lines.
class PortNumberMemory {
public:
    explicit PortNumberMemory(QString path) : path_(std::move(path)) {}
    QString path() const { return path_; }
    /// An unreadable or missing file gives an empty map.
    QMap<QString, int> load() const;
    /// Returns false when the file cannot be written (the numbers then last for this run only).
    bool save(const QMap<QString, int>& numbers) const;

private:
    QString path_;
};

/// First COM number given to USB and ACM adapters.
constexpr int kFirstAdapterNumber = 10;

/// Turns devices into port items. Built-in ports ttyS<n> are COM<n+1>; adapters keep the
/// number remembered for their stable id, or get the lowest free one from 10 up (added to
/// `remembered`). Every entry of portMap is an item of its own, listed first; a device that
/// the map already names, or whose number the map takes, gets no item of its own.
QList<PortItem> numberPorts(const QList<SerialDevice>& devices, const QMap<int, QString>& portMap,
                            QMap<QString, int>& remembered);

/// The registry data texts that name COM ports, in their order (duplicates kept).
QStringList comNamesFromRegistryData(const QStringList& data);

/// The port list of the main window and the resolver the serial port uses to find the device
/// of a COM number.
class PortDirectory {
public:
    using DeviceScan = std::function<QList<SerialDevice>()>;
    using PortMapSource = std::function<QMap<int, QString>()>;
    /// Whether a device path leads to something that can be opened.
    using DeviceExists = std::function<bool(const QString& path)>;
    /// The data texts of the registry of serial devices; nothing when its key cannot be opened.
    using RegistryRead = std::function<std::optional<QStringList>()>;

    /// portMap is read afresh on every discovery and resolution; numberFile keeps the numbers
    /// given to adapters (empty: not kept). The programs on Windows take the ports from the
    /// registry of serial devices instead (readRegistry, in ToolSetup).
    PortDirectory(
        PortMapSource portMap, QString numberFile,
        DeviceScan scan = [] { return systemSerialDevices(); },
        DeviceExists exists = [](const QString& path) { return QFileInfo::exists(path); });

    /// Lists the ports from the registry of serial devices, as Windows does, in place of the
    /// device scan and the settings file's mapping.
    void readRegistry(RegistryRead read) { registry_ = std::move(read); }
    /// Whether the ports come from the registry of serial devices. Then an empty list is a
    /// registry without COM ports, which is no failure; only a missing registry is.
    bool readsRegistry() const { return bool(registry_); }

    /// refreshPortList: lists the ports anew. Nothing when the registry of serial devices cannot
    /// be read (Windows without the serialcomm key): the caller reports "Nie wykryto portów
    /// COM", and the items of the last discovery stay. From the registry: the data texts that
    /// contain "COM", in the registry's order, duplicates kept. From the device scan: the ports
    /// whose devices are present come first, so that the first item, which the window chooses
    /// at start, is one that opens; mapped entries whose devices are missing follow.
    std::optional<QList<PortItem>> discover();
    /// The items of the last discovery.
    QList<PortItem> items() const { return items_; }

    /// The device to open for "COM" + number: with the registry, that name itself; else the
    /// settings file's mapping, else the device of the discovered item, else the built-in port
    /// with that number when its device exists; empty when none (the installer is then told
    /// how to map one).
    QString devicePath(int number) const;

private:
    PortMapSource portMap_;
    QString numberFile_;
    DeviceScan scan_;
    DeviceExists exists_;
    RegistryRead registry_;
    QList<PortItem> items_;
};

} // namespace nz330
