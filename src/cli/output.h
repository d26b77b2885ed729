#pragma once

#include "link/link.h"

#include <QString>

namespace nz330::cli {

/// One line on stdout (UTF-8); stdout carries only a command's result.
void printLine(const QString& line);
/// One line on stderr (UTF-8): messages, errors, usage.
void printError(const QString& line);
/// Ten two-digit upper-case hex bytes separated by single blanks.
QString packetLine(const Packet& packet);

} // namespace nz330::cli
