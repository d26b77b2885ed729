/*
 * Writes UTF-8 lines to stdout or stderr, flushing after each so results and messages come out in
 * the order they were made, and formats packets as hex.
 */
#include "output.h"

#include "app/consoletext.h"

#include <QStringList>

#include <cstdio>

namespace nz330::cli {
namespace {

void writeLine(std::FILE* stream, const QString& line) {
    writeText(stream, line.toUtf8() + '\n');
    std::fflush(stream);
}

} // namespace

void printLine(const QString& line) {
    writeLine(stdout, line);
}

void printError(const QString& line) {
    writeLine(stderr, line);
}

QString packetLine(const Packet& packet) {
    QStringList bytes;
    // Each byte becomes two upper-case hex digits: 10 gives "0A".
    for (std::uint8_t byte : packet)
        bytes << QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
    return bytes.join(QLatin1Char(' '));
}

} // namespace nz330::cli
