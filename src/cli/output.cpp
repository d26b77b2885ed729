#include "output.h"

#include <QStringList>

#include <cstdio>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <io.h>
#include <windows.h>
#endif

namespace nz330::cli {

#ifdef Q_OS_WIN
namespace {

/// The console that stream writes to; null when it is redirected (a file, a pipe).
HANDLE consoleOf(std::FILE* stream) {
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) ? handle : nullptr;
}

} // namespace

bool writeToConsole(void* console, const QString& text) {
    // In pieces, as older consoles take a limited amount in one call; never between the two
    // halves of a surrogate pair.
    constexpr qsizetype kPiece = 8192;
    for (qsizetype done = 0; done < text.size();) {
        qsizetype n = std::min(kPiece, text.size() - done);
        if (done + n < text.size() && text.at(done + n - 1).isHighSurrogate())
            --n;
        DWORD written = 0;
        if (!WriteConsoleW(console, text.utf16() + done, DWORD(n), &written, nullptr) ||
            written == 0)
            return false;
        done += written;
    }
    return true;
}
#endif

void writeText(std::FILE* stream, const QByteArray& utf8) {
#ifdef Q_OS_WIN
    // A console shows the characters themselves, whatever its code page; redirected output
    // stays UTF-8, as on Linux.
    if (HANDLE console = consoleOf(stream)) {
        std::fflush(stream);
        if (writeToConsole(console, QString::fromUtf8(utf8)))
            return;
    }
#endif
    std::fwrite(utf8.constData(), 1, size_t(utf8.size()), stream);
}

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
