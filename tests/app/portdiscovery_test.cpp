/*
 * These tests check how serial devices get COM numbers. numberPorts turns a device scan, a
 * settings-file port map and a remembered key→number map into named PortItems, and it updates the
 * remembered map in place. PortDirectory wraps numberPorts with a memory file, a scan callback, a
 * map callback and a presence check. Its items() and devicePath() reflect the last discover().
 * Once readRegistry is given a reader, discover() lists registry data instead of the scan. The
 * file also covers tooltips and reading ttys from a sysfs-like tree.
 */
#include "app/portdiscovery.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

namespace nz330 {
namespace {

// Joins each item as "name=devicePath", keeping order, so a whole list compares in one assertion
// and a failure prints readable entries.
QStringList names(const QList<PortItem>& items) {
    QStringList result;
    for (const PortItem& item : items)
        result << item.name + QLatin1Char('=') + item.devicePath;
    return result;
}

// A built-in port has only a path, /dev/ttyS<n>. The cases number it as kernel number plus one, so
// ttyS3 becomes COM4.
SerialDevice builtIn(int n) {
    return {QStringLiteral("/dev/ttyS") + QString::number(n), {}, {}};
}
// An empty id leaves the by-id field empty, so the kernel device is listed and remembered instead.
// The "an adapter without an id" case shows /dev/ttyACM0 used as both.
SerialDevice adapter(const QString& kernelName, const QString& id) {
    return {QStringLiteral("/dev/") + kernelName, id.isEmpty() ? QString() : "/by-id/" + id, {}};
}

// remembered is the memory before the call, and rememberedAfter is what numberPorts must leave in
// it.
struct NumberingCase {
    const char* what;
    QList<SerialDevice> devices;
    QMap<int, QString> portMap;
    QMap<QString, int> remembered;
    QStringList expected;
    QMap<QString, int> rememberedAfter;
};

class Numbering : public ::testing::TestWithParam<NumberingCase> {};

TEST_P(Numbering, GivesStableNumbers) {
    const NumberingCase& c = GetParam();
    // Copied because GetParam is const while numberPorts writes the memory through its reference
    // argument.
    QMap<QString, int> remembered = c.remembered;
    EXPECT_EQ(names(numberPorts(c.devices, c.portMap, remembered)), c.expected) << c.what;
    EXPECT_EQ(remembered, c.rememberedAfter) << c.what;
}

// The third case is traced here. ftdi-A keeps its remembered 10 although it is scanned second.
// gone-D keeps 11 while absent, so new-C gets 12, not 11. Output is in number order. In the fifth
// case, mapped numbers 1, 7 and 10 take precedence. ttyS0 (COM1) and ttyS9 (COM10) are dropped
// because the map claims those numbers. ftdi-A is moved from 10 to 11 in memory. In the sixth
// case, mapped devices are not remembered at all.
INSTANTIATE_TEST_SUITE_P(
    PortDiscovery, Numbering,
    ::testing::Values(
        NumberingCase{"built-in ports follow their kernel number, in number order",
                      {builtIn(3), builtIn(0)},
                      {},
                      {},
                      {"COM1=/dev/ttyS0", "COM4=/dev/ttyS3"},
                      {}},
        NumberingCase{"new adapters take numbers from 10 up and are remembered by id",
                      {adapter("ttyUSB0", "ftdi-A"), adapter("ttyACM0", "cdc-B")},
                      {},
                      {},
                      {"COM10=/by-id/ftdi-A", "COM11=/by-id/cdc-B"},
                      {{"/by-id/ftdi-A", 10}, {"/by-id/cdc-B", 11}}},
        NumberingCase{"an adapter keeps its number when another is plugged first",
                      {adapter("ttyUSB0", "new-C"), adapter("ttyUSB1", "ftdi-A")},
                      {},
                      {{"/by-id/ftdi-A", 10}, {"/by-id/gone-D", 11}},
                      {"COM10=/by-id/ftdi-A", "COM12=/by-id/new-C"},
                      {{"/by-id/ftdi-A", 10}, {"/by-id/gone-D", 11}, {"/by-id/new-C", 12}}},
        NumberingCase{"an adapter without an id is keyed by its device",
                      {adapter("ttyACM0", {})},
                      {},
                      {},
                      {"COM10=/dev/ttyACM0"},
                      {{"/dev/ttyACM0", 10}}},
        NumberingCase{
            "mapped entries come first and take their numbers from devices",
            {builtIn(0), builtIn(9), adapter("ttyUSB0", "ftdi-A")},
            {{7, "/tmp/nz330-sim"}, {1, "/dev/pts/4"}, {10, "/dev/pts/5"}},
            {{"/by-id/ftdi-A", 10}},
            {"COM1=/dev/pts/4", "COM7=/tmp/nz330-sim", "COM10=/dev/pts/5", "COM11=/by-id/ftdi-A"},
            {{"/by-id/ftdi-A", 11}}},
        NumberingCase{"a device the map names is listed once, under the mapped number",
                      {builtIn(0), adapter("ttyUSB0", "ftdi-A")},
                      {{3, "/dev/ttyS0"}, {4, "/by-id/ftdi-A"}},
                      {},
                      {"COM3=/dev/ttyS0", "COM4=/by-id/ftdi-A"},
                      {}}));

// The scan lambda captures devices by reference, so reassigning the list changes what the second
// directory sees.
TEST(PortDiscovery, AdapterNumbersSurviveARestart) {
    QTemporaryDir dir;
    const QString memoryFile = dir.filePath(QStringLiteral("nz330-ports.txt"));
    QList<SerialDevice> devices{adapter("ttyUSB0", "ftdi-A"), adapter("ttyUSB1", "pl2303-B")};
    PortDirectory first({}, memoryFile, [&] { return devices; });
    // With no registry reader set, discover returns a list. The memory file is written here for
    // the second directory to load.
    ASSERT_TRUE(first.discover().has_value());
    EXPECT_EQ(names(first.items()), (QStringList{"COM10=/by-id/ftdi-A", "COM11=/by-id/pl2303-B"}));

    // Next start: the first adapter is gone and the second enumerates as ttyUSB0.
    devices = {adapter("ttyUSB0", "pl2303-B")};
    PortDirectory second({}, memoryFile, [&] { return devices; });
    second.discover();
    // pl2303-B keeps 11 although it now enumerates as ttyUSB0, and COM10 stays unused.
    EXPECT_EQ(names(second.items()), (QStringList{"COM11=/by-id/pl2303-B"}));
    // Reading the file directly shows that the absent adapter's number was kept rather than
    // pruned.
    EXPECT_EQ(PortNumberMemory(memoryFile).load().value("/by-id/ftdi-A"), 10);
}

// The memory file's directory does not exist, so saving fails, yet this run still numbers the
// adapter from 10.
TEST(PortDiscovery, UnwritableMemoryStillNumbersThisRun) {
    PortDirectory directory({}, QStringLiteral("/nonexistent-dir/nz330-ports.txt"),
                            [] { return QList<SerialDevice>{adapter("ttyUSB0", "ftdi-A")}; });
    directory.discover();
    EXPECT_EQ(names(directory.items()), QStringList{"COM10=/by-id/ftdi-A"});
}

// devicePath asks the map callback again at lookup time, so edits made after discover are seen: 7
// becomes /tmp/b and 12 is new. Next come the discovered items, so 10 resolves to ftdi-A. Then
// comes the built-in fallback, where n becomes /dev/ttyS(n-1), so 3 gives ttyS2. 40 gives nothing
// even though every path passes the presence check.
TEST(PortDiscovery, ResolvesNumbersFromTheFreshMapThenTheListThenBuiltIns) {
    QMap<int, QString> map{{7, "/tmp/a"}};
    PortDirectory directory([&] { return map; }, {},
                            [] { return QList<SerialDevice>{adapter("ttyUSB0", "ftdi-A")}; },
                            [](const QString&) { return true; });
    directory.discover();
    map[7] = QStringLiteral("/tmp/b"); // the settings file changed after the start
    map[12] = QStringLiteral("/tmp/c");
    EXPECT_EQ(directory.devicePath(7), "/tmp/b");
    EXPECT_EQ(directory.devicePath(12), "/tmp/c");
    EXPECT_EQ(directory.devicePath(10), "/by-id/ftdi-A");
    EXPECT_EQ(directory.devicePath(3), "/dev/ttyS2");
    EXPECT_EQ(directory.devicePath(40), QString());
}

// The built-in fallback depends on the presence check. 3 maps to /dev/ttyS2, which is in the set.
// 9 would be /dev/ttyS8, which is not, so it gives an empty string.
TEST(PortDiscovery, ABuiltInNumberWhoseDeviceIsMissingResolvesToNothing) {
    // Nothing to open: the port then tells the installer how to map the number.
    const QSet<QString> there{"/dev/ttyS2"};
    PortDirectory directory(
        {}, {}, [] { return QList<SerialDevice>{}; },
        [&](const QString& path) { return there.contains(path); });
    directory.discover();
    EXPECT_EQ(directory.devicePath(3), "/dev/ttyS2");
    EXPECT_EQ(directory.devicePath(9), QString());
}

// Present entries come first, then absent mapped ones in number order. ttyS2 and the adapter count
// as present though the check rejects their paths, so only mapped entries are checked. items()
// returns the same list that discover returned.
TEST(PortDiscovery, PortsWhoseDevicesArePresentComeFirst) {
    const QSet<QString> there{"/tmp/sim-7"};
    PortDirectory directory(
        [] {
            return QMap<int, QString>{{1, "/tmp/gone-1"}, {6, "/tmp/gone-6"}, {7, "/tmp/sim-7"}};
        },
        {},
        [] {
            return QList<SerialDevice>{builtIn(2), adapter("ttyUSB0", "ftdi-A")};
        },
        [&](const QString& path) { return there.contains(path); });
    const auto items = directory.discover();
    ASSERT_TRUE(items.has_value());
    EXPECT_EQ(names(*items),
              (QStringList{"COM7=/tmp/sim-7", "COM3=/dev/ttyS2", "COM10=/by-id/ftdi-A",
                           "COM1=/tmp/gone-1", "COM6=/tmp/gone-6"}));
    QList<bool> present;
    for (const PortItem& item : *items)
        present << item.present;
    EXPECT_EQ(present, (QList<bool>{true, true, true, false, false}));
    EXPECT_EQ(names(directory.items()), names(*items));
}

TEST(PortDiscovery, RegistryDataNamingCom) {
    // Only values containing upper-case "COM" anywhere are kept, so "com4" and "\Device\X" go.
    // Order and duplicates are preserved.
    EXPECT_EQ(comNamesFromRegistryData({"COM1", "\\Device\\X", "xCOM3y", "com4", "COM1"}),
              (QStringList{"COM1", "xCOM3y", "COM1"}));
}

// A nullopt data stands for a missing key. A nullopt expected means discover must return nothing.
struct RegistryCase {
    const char* what;
    std::optional<QStringList> data;
    std::optional<QStringList> expected; // name=device of each item
};

// Each case first discovers with a COM9 reading. The second discover then shows what a failing
// read leaves behind: the COM9 list. In registry mode the map and scan callbacks play no part, and
// each item's name and device are both the registry string.
TEST(PortDiscovery, FromTheRegistryListsItsComDataInOrderAndOnlyAMissingKeyFails) {
    const RegistryCase cases[] = {
        {"two ports", QStringList{"COM1", "COM3"}, QStringList{"COM1=COM1", "COM3=COM3"}},
        {"registry order, duplicates, COM anywhere",
         QStringList{"COM7", "LPT1", "xCOM5", "com2", "COM7", "COM12"},
         QStringList{"COM7=COM7", "xCOM5=xCOM5", "COM7=COM7", "COM12=COM12"}},
        {"no COM value", QStringList{"LPT1", "com3"}, QStringList{}},
        {"no value at all", QStringList{}, QStringList{}},
        {"no key", std::nullopt, std::nullopt},
    };
    for (const RegistryCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The device scan and the settings file's mapping play no part.
        PortDirectory directory(
            [] {
                return QMap<int, QString>{{4, "/dev/ttyUSB4"}};
            },
            {}, [] { return QList<SerialDevice>{builtIn(0)}; });
        directory.readRegistry([] { return std::optional<QStringList>{QStringList{"COM9"}}; });
        ASSERT_TRUE(directory.discover());
        ASSERT_TRUE(directory.readsRegistry());
        directory.readRegistry([&c] { return c.data; });
        const auto items = directory.discover();
        // Only the missing key fails. Data with no COM value, or no value at all, yields an empty
        // list.
        ASSERT_EQ(items.has_value(), c.expected.has_value());
        if (!items) {
            // The list stays as it was.
            EXPECT_EQ(names(directory.items()), QStringList{"COM9=COM9"});
            continue;
        }
        EXPECT_EQ(names(*items), *c.expected);
        EXPECT_EQ(names(directory.items()), *c.expected);
    }
}

// In registry mode, any number resolves to "COM<n>". This holds for 4 despite the map entry, and
// for 1, which is not listed. The item's number 3 is taken from the "COM3" string.
TEST(PortDiscovery, FromTheRegistryANumberOpensItsComName) {
    PortDirectory directory(
        [] {
            return QMap<int, QString>{{4, "/dev/ttyUSB4"}};
        },
        {}, [] { return QList<SerialDevice>{builtIn(0)}; });
    directory.readRegistry([] { return std::optional<QStringList>{QStringList{"COM3"}}; });
    ASSERT_TRUE(directory.discover());
    EXPECT_EQ(directory.items().first().number, 3);
    EXPECT_EQ(directory.devicePath(3), "COM3");
    EXPECT_EQ(directory.devicePath(4), "COM4");
    EXPECT_EQ(directory.devicePath(1), "COM1");
}

// The tooltip's first line is the kernel device with the description in parentheses, and its
// second line is the listed path. With no description and the same path in both fields, it is a
// single line.
TEST(PortDiscovery, ToolTipShowsDeviceAndDescription) {
    PortItem item{"COM10", 10, "/dev/serial/by-id/usb-X", "/dev/ttyUSB0", "FT232R USB UART"};
    EXPECT_EQ(item.toolTip(), "/dev/ttyUSB0 (FT232R USB UART)\n/dev/serial/by-id/usb-X");
    PortItem plain{"COM1", 1, "/dev/ttyS0", "/dev/ttyS0", {}};
    EXPECT_EQ(plain.toolTip(), "/dev/ttyS0");
}

} // namespace
} // namespace nz330

// Defined outside the namespaces, so names are qualified. makeTty builds a tty directory with an
// optional device subdirectory and optional type file. Kept are ttyS0 (type 4) and ttyUSB0 (a
// device, no type needed). Dropped are ttyS1 (type 0), tty3, and ttyACM0 (no device).
TEST(PortDiscovery, ReadsTheSerialDevicesFromSysfs) {
    QTemporaryDir sys;
    const auto makeTty = [&](const QString& name, const QByteArray& type, bool hardware) {
        QDir(sys.path()).mkpath(name);
        if (hardware)
            QDir(sys.path()).mkpath(name + "/device");
        if (!type.isEmpty()) {
            QFile file(sys.filePath(name + "/type"));
            file.open(QIODevice::WriteOnly);
            file.write(type + "\n");
        }
    };
    makeTty("ttyS0", "4", true);
    makeTty("ttyS1", "0", true); // no UART behind it
    makeTty("tty3", "", true);   // not a serial port
    makeTty("ttyUSB0", "", true);
    makeTty("ttyACM0", "", false); // gone: no device
    QFile product(sys.filePath("ttyUSB0/device/product"));
    product.open(QIODevice::WriteOnly);
    product.write("FT232R USB UART\n");
    product.close();

    const QList<nz330::SerialDevice> devices =
        nz330::systemSerialDevices(sys.filePath("no-serial-dir"), sys.path());
    ASSERT_EQ(devices.size(), 2);
    EXPECT_EQ(devices[0].path, "/dev/ttyS0");
    EXPECT_EQ(devices[1].path, "/dev/ttyUSB0");
    EXPECT_EQ(devices[1].description, "FT232R USB UART");
}
