#pragma once

#include "app/portdiscovery.h"
#include "link/journal.h"
#include "link/qtserialport.h"
#include "link/settings.h"

#include <QString>

namespace nz330 {

/// What the window and `nz330-cli write` set up before their Tool: the tool's directory, the
/// settings file nz330.ini there (made the default one), the port list with the numbers it
/// keeps, the serial port that opens the devices behind them, and the traffic journal every
/// byte on the line goes to, for support. The Tool works with `port`.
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
    QtSerialPort serialPort_;

public:
    TrafficJournal journal;
    /// The line as the Tool sees it: every byte through it is journaled.
    JournalPort port;
};

} // namespace nz330
