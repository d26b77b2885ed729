#pragma once

#include <QByteArray>
#include <QString>

#include <cstdio>

namespace nz330 {

/// Writes UTF-8 text to stream as it is, and to a Windows console as its characters (so that
/// Polish letters show whatever the console's code page; a console has it at once, a
/// redirected stream when it is flushed).
void writeText(std::FILE* stream, const QByteArray& utf8);

/// Writes text to a Windows console handle as UTF-16; false when the console does not take it
/// (and always elsewhere).
bool writeToConsole(void* console, const QString& text);

/// Standard output and error carry the bytes written, on Windows too: no CR is put before each
/// line feed, so that redirected output is byte for byte what the Linux build writes. Nothing
/// elsewhere.
void writeLineEndsAsTheyAre();

/// Windows: a window program has no console of its own, so what it prints (--help, --version,
/// a mistake on its command line) would go nowhere. Standard output and error that were not
/// redirected go to the console of the command line that started it, when there is one.
/// Nothing elsewhere.
void useStartingConsole();

} // namespace nz330
