#include "output.h"

#include <QStringList>

#include <cstdio>

namespace nz330::cli {
namespace {

void write(std::FILE* stream, const QString& line) {
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

void printLine(const QString& line) {
    write(stdout, line);
}

void printError(const QString& line) {
    write(stderr, line);
}

QString packetLine(const Packet& packet) {
    QStringList bytes;
    for (std::uint8_t byte : packet)
        bytes << QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
    return bytes.join(QLatin1Char(' '));
}

} // namespace nz330::cli
