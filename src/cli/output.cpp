#include "output.h"

#include "app/consoletext.h"

#include <QStringList>

#include <cstdio>

namespace nz330::cli {

void printLine(const QString& line) {
    writeText(stdout, line.toUtf8() + '\n');
    std::fflush(stdout);
}

void printError(const QString& line) {
    writeText(stderr, line.toUtf8() + '\n');
    std::fflush(stderr);
}

QString packetLine(const Packet& packet) {
    QStringList bytes;
    for (std::uint8_t byte : packet)
        bytes << QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
    return bytes.join(QLatin1Char(' '));
}

} // namespace nz330::cli
