// nz330-cli ports: the items of the window's "Port COM:" list, one a line, in order.
#include "app/portdiscovery.h"
#include "app/portregistry.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace nz330 {
namespace {

TEST(CliPorts, PrintsTheWindowsPortListWithTheSettingsFilesMapping) {
    // A copy of its own, so that nz330.ini beside it is this test's.
    QTemporaryDir dir;
    const QString program = dir.filePath(QFileInfo(NZ330_CLI_PATH).fileName());
    ASSERT_TRUE(QFile::copy(NZ330_CLI_PATH, program));
    const QMap<int, QString> map{
        {1, dir.filePath("sim1")}, {6, dir.filePath("missing")}, {9, dir.filePath("sim9")}};
    for (const char* present : {"sim1", "sim9"}) {
        QFile device(dir.filePath(present));
        ASSERT_TRUE(device.open(QIODevice::WriteOnly));
    }
    QFile ini(dir.filePath("nz330.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[ports]\n");
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        ini.write(QStringLiteral("COM%1=%2\n").arg(it.key()).arg(it.value()).toUtf8());
    ini.close();

    QProcess process;
    process.start(program, {"ports"});
    ASSERT_TRUE(process.waitForFinished(20000));
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_EQ(process.readAllStandardError(), QByteArray());
    const QStringList lines =
        QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);

    // What the window lists: the same discovery over this machine's devices.
    PortDirectory window([&map] { return map; }, {});
#ifdef Q_OS_WIN
    // The registry's ports; scripts/test-windows.sh puts its own values there.
    window.readRegistry(&serialDevicesRegistryData);
#endif
    const auto items = window.discover();
    ASSERT_TRUE(items);
    QStringList expected;
    for (const PortItem& item : *items)
        expected << item.name;
    EXPECT_EQ(lines, expected);
#ifndef Q_OS_WIN
    // The mapped devices that are there first, the missing one last.
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines.mid(0, 2), (QStringList{"COM1", "COM9"}));
    EXPECT_EQ(lines.last(), "COM6");
#endif
}

} // namespace
} // namespace nz330
