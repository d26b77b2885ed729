#include "app/toolsetup.h"

#include "app/portregistry.h"
#include "app/tooldirectory.h"

#include <QCoreApplication>

namespace nz330 {

namespace {

/// Makes nz330.ini of the tool's directory the default settings file and returns its path.
QString defaultSettingsFile(const QString& toolDir) {
    SettingsFile::useDefaultPath(settingsFilePath(QCoreApplication::applicationDirPath(), toolDir));
    return SettingsFile::defaultPath();
}

} // namespace

ToolSetup::ToolSetup(const QString& devicePath, SerialPort* line)
    : toolDir(toolDirectory()), settings(defaultSettingsFile(toolDir)),
      ports([this] { return settings.portMap(); }, toolDir + QStringLiteral("/nz330-ports.txt")),
      serialPort_(devicePath.isEmpty()
                      ? PlatformSerialPort::Resolver(
                            [this](int number) { return ports.devicePath(number); })
                      : PlatformSerialPort::Resolver([devicePath](int) { return devicePath; })),
      journal(toolDir), port(line ? *line : serialPort_, journal) {
#ifdef Q_OS_WIN
    // Windows lists its serial ports in the registry; the settings file maps none there.
    ports.readRegistry(&serialDevicesRegistryData);
#endif
}

} // namespace nz330
