#pragma once

#include "app/portdiscovery.h"
#include "link/journal.h"
#include "link/settings.h"

#include <QString>
#include <QtGlobal>

#ifdef Q_OS_WIN
#include "link/win32serialport.h"
#else
#include "link/qtserialport.h"
#endif

namespace nz330 {

/// The serial port that opens the devices: Qt SerialPort on Linux; on Windows the Win32
/// communications API, which works on the COM ports wine maps to pseudo-terminals too.
#ifdef Q_OS_WIN
using PlatformSerialPort = Win32SerialPort;
#else
using PlatformSerialPort = QtSerialPort;
#endif

/// What the window and `nz330-cli write` set up before their Programmer: the tool's directory, the
/// settings file nz330.ini there (made the default one), the port list with the numbers it
/// keeps, the serial port that opens the devices behind them, and the traffic journal every
/// byte on the line goes to, for support. The Programmer works with `port`.
class ToolSetup {
public:
    /// devicePath: a device given directly, opened whatever number is chosen (empty: the port
    /// list's device of the number). line: a port to journal in place of the serial port (a
    /// simulated line); nullptr: the serial port.
    explicit ToolSetup(const QString& devicePath = {}, SerialPort* line = nullptr);
    ToolSetup(const ToolSetup&) = delete;
    ToolSetup& operator=(const ToolSetup&) = delete;

    /// toolDirectory(): where config.dat, the settings, the port numbers and the journal live.
    const QString toolDir;
    SettingsFile settings;
    PortDirectory ports;

private:
    PlatformSerialPort serialPort_;

public:
    TrafficJournal journal;
    /// The line as the Programmer sees it: every byte through it is journaled.
    JournalPort port;
};

} // namespace nz330
