#pragma once

#include "command.h"

#include "link/clock.h"
#include "link/serialport.h"

namespace nz330::cli {

/// The line a write talks through when it is not the serial port --port names and the real
/// clock: a virtual transmitter in virtual time, for running the command in-process.
struct WriteLine {
    SerialPort* port = nullptr;
    Clock* clock = nullptr;
};

/// nz330-cli write with its arguments, through line where it sets a port or a clock.
int runWriteThrough(const CliArguments& args, const WriteLine& line);

} // namespace nz330::cli
