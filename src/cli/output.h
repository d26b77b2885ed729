#pragma once

#include "link/link.h"

#include <QString>

#include <cstdio>

namespace nz330::cli {

/// One line on stdout (UTF-8); stdout carries only a command's result.
void printLine(const QString& line);
/// One line on stderr (UTF-8): messages, errors, usage.
void printError(const QString& line);
/// Writes UTF-8 text to stream as it is, and to a Windows console as its characters (so that
/// Polish letters show whatever the console's code page; a console has it at once, a
/// redirected stream when it is flushed).
void writeText(std::FILE* stream, const QByteArray& utf8);
#ifdef Q_OS_WIN
/// Writes text to a console handle as UTF-16; false when the console does not take it.
bool writeToConsole(void* console, const QString& text);
#endif
/// Ten two-digit upper-case hex bytes separated by single blanks.
QString packetLine(const Packet& packet);

} // namespace nz330::cli
