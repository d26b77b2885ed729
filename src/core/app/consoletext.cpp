#include "app/consoletext.h"

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

#include <algorithm>

namespace nz330 {

#ifdef Q_OS_WIN
namespace {

/// The console that stream writes to; null when it is redirected (a file, a pipe).
HANDLE consoleOf(std::FILE* stream) {
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) ? handle : nullptr;
}

/// Whether the standard handle leads somewhere (a console, a file, a pipe).
bool isOpen(DWORD which) {
    const HANDLE handle = GetStdHandle(which);
    return handle && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

} // namespace
#endif

bool writeToConsole(void* console, const QString& text) {
#ifdef Q_OS_WIN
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
#else
    Q_UNUSED(console);
    Q_UNUSED(text);
    return false;
#endif
}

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

void writeLineEndsAsTheyAre() {
#ifdef Q_OS_WIN
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
}

void useStartingConsole() {
#ifdef Q_OS_WIN
    const bool out = isOpen(STD_OUTPUT_HANDLE);
    const bool err = isOpen(STD_ERROR_HANDLE);
    if ((out && err) || !AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    if (!out)
        std::freopen("CONOUT$", "w", stdout);
    if (!err)
        std::freopen("CONOUT$", "w", stderr);
#endif
}

} // namespace nz330
