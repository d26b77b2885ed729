/*
 * Builds the list of serial ports the installer picks from, each named "COM" plus a number, and
 * resolves a number back to the device to open. On Linux, systemSerialDevices reads ttys from
 * sysfs, and numberPorts merges them with the settings file's mapping. PortNumberMemory keeps
 * adapter numbers between runs in a text file. PortDirectory::discover ties these together, or,
 * once a registry reader is set, takes the COM names from registry data instead. devicePath uses
 * the mapping, the items of the last discovery, then a built-in-port guess.
 */
#include "app/portdiscovery.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QTextStream>
#include <algorithm>

namespace nz330 {

namespace {

/// The number n of a name made of prefix and decimal digits ("ttyS3" -> 3), or -1.
int suffixNumber(const QString& name, QLatin1String prefix) {
    // A bare prefix such as "ttyS" has no number and gives -1.
    if (!name.startsWith(prefix) || name.size() == prefix.size())
        return -1;
    bool ok = false;
    const int number = name.mid(prefix.size()).toInt(&ok);
    // toInt alone would also accept a sign, as in "ttyS+3"; the digit check refuses it. So
    // "ttyS12" gives 12, while "ttyS1a" and "ttyS+3" give -1.
    const bool digitsOnly =
        std::all_of(name.begin() + prefix.size(), name.end(), [](QChar c) { return c.isDigit(); });
    return ok && digitsOnly ? number : -1;
}

/// The number of a built-in port ttyS<n>, or -1.
int builtInNumber(const QString& name) {
    return suffixNumber(name, QLatin1String("ttyS"));
}

bool isAdapter(const QString& name) {
    return suffixNumber(name, QLatin1String("ttyUSB")) >= 0 ||
           suffixNumber(name, QLatin1String("ttyACM")) >= 0;
}

QString comName(int number) {
    return QStringLiteral("COM") + QString::number(number);
}

/// The path and, when it exists, the file it leads to: two spellings of the same device.
QSet<QString> spellings(const QString& path) {
    // canonicalFilePath is empty for a path that does not exist, leaving only the path itself. A
    // mapping written as a symlink and the device it points to then share a spelling.
    QSet<QString> result{path};
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (!canonical.isEmpty())
        result.insert(canonical);
    return result;
}

/// Links in dir (by-id, by-path) keyed by the device they lead to.
QMap<QString, QString> linksByTarget(const QString& dir) {
    QMap<QString, QString> links;
    const QFileInfoList entries =
        QDir(dir).entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries) {
        const QString target = entry.canonicalFilePath();
        // Entries come sorted by name and only the first link per target is kept, so the
        // alphabetically first link names a device that has several.
        if (!target.isEmpty() && !links.contains(target))
            links.insert(target, entry.absoluteFilePath());
    }
    return links;
}

} // namespace

QString PortItem::toolTip() const {
    // Example: systemPath "/dev/ttyUSB0", description "FT232R" and a by-id devicePath give
    // "/dev/ttyUSB0 (FT232R)" plus a second line with the by-id path.
    QString tip = systemPath.isEmpty() ? devicePath : systemPath;
    if (!description.isEmpty())
        tip += QStringLiteral(" (") + description + QLatin1Char(')');
    if (!systemPath.isEmpty() && devicePath != systemPath)
        tip += QLatin1Char('\n') + devicePath;
    return tip;
}

namespace {

QByteArray readSysFile(const QString& path) {
    QFile file(path);
    // trimmed() drops the trailing newline of sysfs files; a file that cannot be opened reads as
    // empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
}

/// The product name of a USB adapter: the "product" file of the USB device the tty hangs
/// under, a few levels up from the tty's own device directory.
QString adapterProduct(const QString& deviceDir) {
    QDir dir(QFileInfo(deviceDir).canonicalFilePath());
    // Starts from the resolved device directory and climbs at most four levels, stopping at the
    // root. The first non-empty "product" file wins, and none gives an empty name.
    for (int level = 0; level < 4 && !dir.isRoot(); ++level) {
        const QByteArray product = readSysFile(dir.filePath(QStringLiteral("product")));
        if (!product.isEmpty())
            return QString::fromUtf8(product);
        dir.cdUp();
    }
    return {};
}

} // namespace

QList<SerialDevice> systemSerialDevices(const QString& serialDir, const QString& sysTtyDir) {
    // Read from sysfs directly: asking udev about every tty of the machine costs the window
    // a noticeable part of its start-up.
    const QMap<QString, QString> byId = linksByTarget(serialDir + QStringLiteral("/by-id"));
    const QMap<QString, QString> byPath = linksByTarget(serialDir + QStringLiteral("/by-path"));
    QList<SerialDevice> devices;
    const QStringList names = QDir(sysTtyDir).entryList(
        QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : names) {
        const bool builtIn = builtInNumber(name) >= 0;
        const bool adapter = isAdapter(name);
        const QString entry = sysTtyDir + QLatin1Char('/') + name;
        const QString deviceDir = entry + QStringLiteral("/device");
        if ((!builtIn && !adapter) || !QFileInfo::exists(deviceDir))
            continue; // a virtual terminal, or a tty without hardware behind it
        // A built-in port whose UART type is 0 (unknown) has no UART: nothing to open.
        if (builtIn && readSysFile(entry + QStringLiteral("/type")) == "0")
            continue;
        SerialDevice device;
        device.path = QStringLiteral("/dev/") + name;
        if (adapter) {
            const QString canonical = QFileInfo(device.path).canonicalFilePath();
            // The by-id link is preferred, then the by-path link; with neither, stableId stays
            // empty and the device is keyed by its path.
            device.stableId = byId.value(canonical, byPath.value(canonical));
            device.description = adapterProduct(deviceDir);
        }
        devices << device;
    }
    return devices;
}

QMap<QString, int> PortNumberMemory::load() const {
    QMap<QString, int> numbers;
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return numbers;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        // A line needs a tab after at least one character and a positive number before it:
        // "12\t/dev/serial/by-id/x" maps that id to 12. Lines without a tab, or with a leading
        // tab, or with zero or a negative number, are dropped. A repeated id keeps the number of
        // its last line.
        const int tab = line.indexOf(QLatin1Char('\t'));
        bool ok = false;
        const int number = line.left(tab).toInt(&ok);
        if (tab > 0 && ok && number > 0)
            numbers.insert(line.mid(tab + 1), number);
    }
    return numbers;
}

bool PortNumberMemory::save(const QMap<QString, int>& numbers) const {
    // QSaveFile writes to a temporary file and replaces the old one only on commit, so a failed
    // write leaves the previous numbers intact.
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream out(&file);
    for (auto it = numbers.cbegin(); it != numbers.cend(); ++it)
        out << it.value() << '\t' << it.key() << '\n';
    out.flush();
    return file.commit();
}

QList<PortItem> numberPorts(const QList<SerialDevice>& devices, const QMap<int, QString>& portMap,
                            QMap<QString, int>& remembered) {
    QList<PortItem> mapped;
    QSet<QString> mappedDevices;
    QSet<int> taken;
    // Mapped entries go in first, so their numbers are taken and their device spellings are known
    // before any found device is numbered.
    for (auto it = portMap.cbegin(); it != portMap.cend(); ++it) {
        mapped << PortItem{comName(it.key()), it.key(), it.value(), it.value(), {}, true};
        mappedDevices.unite(spellings(it.value()));
        taken.insert(it.key());
    }
    const auto alreadyMapped = [&](const SerialDevice& device) {
        // A device is skipped when its path or its stable id, in either spelling, is one the map
        // already names.
        return mappedDevices.intersects(spellings(device.path)) ||
               (!device.stableId.isEmpty() && mappedDevices.intersects(spellings(device.stableId)));
    };

    QList<PortItem> found;
    QList<SerialDevice> adapters;
    for (const SerialDevice& device : devices) {
        if (alreadyMapped(device))
            continue;
        const int builtIn = builtInNumber(QFileInfo(device.path).fileName());
        if (builtIn < 0) {
            adapters << device;
            continue;
        }
        // ttyS2 becomes COM3. If the map already uses that number, the built-in port gets no item
        // at all.
        const int number = builtIn + 1;
        if (taken.contains(number))
            continue;
        taken.insert(number);
        found << PortItem{comName(number), number, device.path, device.path, device.description};
    }

    const auto keyOf = [](const SerialDevice& device) {
        return device.stableId.isEmpty() ? device.path : device.stableId;
    };
    // Adapters seen before keep their numbers; new ones take numbers no other adapter had.
    std::stable_sort(adapters.begin(), adapters.end(),
                     [&](const SerialDevice& a, const SerialDevice& b) {
                         return remembered.contains(keyOf(a)) && !remembered.contains(keyOf(b));
                     });
    // Holds every remembered number, including those of adapters not plugged in now, so a new
    // adapter never takes an absent adapter's number.
    QSet<int> reserved;
    for (const int number : std::as_const(remembered))
        reserved.insert(number);
    for (const SerialDevice& device : std::as_const(adapters)) {
        const QString key = keyOf(device);
        int number = remembered.value(key, 0);
        // Example: remembered {A:10} and a new adapter B, with nothing taken. A keeps 10; B tries
        // 10, which is taken, then 11, and is remembered as 11. If the map used COM10, A would
        // move to 11 and its remembered number would change.
        if (number == 0 || taken.contains(number)) {
            number = kFirstAdapterNumber;
            while (taken.contains(number) || reserved.contains(number))
                ++number;
            remembered.insert(key, number);
            reserved.insert(number);
        }
        taken.insert(number);
        // The item opens the stable key (by-id link or path), while systemPath keeps the /dev name
        // shown in the tooltip.
        found << PortItem{comName(number), number, key, device.path, device.description};
    }

    // Built-in and adapter items are interleaved by number; mapped items stay first, in the map's
    // key order.
    std::stable_sort(found.begin(), found.end(),
                     [](const PortItem& a, const PortItem& b) { return a.number < b.number; });
    return mapped + found;
}

QStringList comNamesFromRegistryData(const QStringList& data) {
    QStringList names;
    for (const QString& text : data) {
        // Matches "COM" anywhere in the text, case-sensitively; duplicates and order are kept as
        // given.
        if (text.contains(QLatin1String("COM"), Qt::CaseSensitive))
            names << text;
    }
    return names;
}

PortDirectory::PortDirectory(PortMapSource portMap, QString numberFile, DeviceScan scan,
                             DeviceExists exists)
    : portMap_(std::move(portMap)), numberFile_(std::move(numberFile)), scan_(std::move(scan)),
      exists_(std::move(exists)) {}

std::optional<QList<PortItem>> PortDirectory::discover() {
    if (registry_) {
        // The data of every value of the key of serial devices; the names are not used.
        const std::optional<QStringList> data = registry_();
        if (!data)
            return std::nullopt;
        QList<PortItem> items;
        for (const QString& name : comNamesFromRegistryData(*data))
            items << PortItem{name, name.mid(3).toInt(), name, name, {}};
        items_ = items;
        return items_;
    }
    PortNumberMemory memory(numberFile_);
    // With no number file, adapter numbers are worked out afresh on each discovery and never
    // written.
    QMap<QString, int> remembered = numberFile_.isEmpty() ? QMap<QString, int>{} : memory.load();
    const QMap<QString, int> before = remembered;
    QList<PortItem> items = numberPorts(scan_ ? scan_() : QList<SerialDevice>{},
                                        portMap_ ? portMap_() : QMap<int, QString>{}, remembered);
    // The file is written only when numberPorts assigned a new number.
    if (!numberFile_.isEmpty() && remembered != before)
        memory.save(remembered);
    // A mapping is only a name: whether its device is there is seen now.
    for (PortItem& item : items)
        if (item.mapped && exists_)
            item.present = exists_(item.devicePath);
    // Present items move to the front; stable_partition keeps each group in its number order.
    std::stable_partition(items.begin(), items.end(),
                          [](const PortItem& item) { return item.present; });
    items_ = items;
    return items_;
}

QString PortDirectory::devicePath(int number) const {
    if (registry_)
        return comName(number);
    // The mapping is read again on each call, so an edited settings file takes effect without a
    // new discovery.
    const QMap<int, QString> map = portMap_ ? portMap_() : QMap<int, QString>{};
    if (map.contains(number))
        return map.value(number);
    // Only unmapped items are searched here, since mapped numbers were already answered by the map
    // itself.
    for (const PortItem& item : items_) {
        if (item.number == number && !item.mapped)
            return item.devicePath;
    }
    // COM1 to COM9 map to /dev/ttyS0 to /dev/ttyS8, for example 3 to /dev/ttyS2. Without an exists
    // check, the path is returned unchecked.
    if (number >= 1 && number < kFirstAdapterNumber) {
        const QString builtIn = QStringLiteral("/dev/ttyS") + QString::number(number - 1);
        if (!exists_ || exists_(builtIn))
            return builtIn;
    }
    return {};
}

} // namespace nz330
