#include "terminalprompt.h"

#include <QCoreApplication>
#include <QString>

#include <cstdio>

#ifdef Q_OS_WIN
#include <conio.h>
#include <io.h>
#else
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>
#endif

namespace nz330::cli {

namespace {

bool isCode(const QByteArray& text) {
    if (text.size() != 4)
        return false;
    for (char c : text) {
        if (!QChar::fromLatin1(c).isLetterOrNumber() || uchar(c) > 127)
            return false;
    }
    return true;
}

QString promptText(const QString& deviceVersion) {
    return QCoreApplication::translate("nz330::cli",
                                       "Wprowadź kod producenta (PIN2) dla wersji: %1 (4 znaki): ")
        .arg(deviceVersion);
}

/// Said on stderr when there is no terminal to ask on.
void sayNoTerminal(const QString& deviceVersion) {
    const QByteArray text =
        QCoreApplication::translate("nz330::cli",
                                    "nz330-cli: nadajnik (wersja %1) wymaga kodu producenta; "
                                    "podaj go opcją --manufacturer-code\n")
            .arg(deviceVersion)
            .toUtf8();
    std::fputs(text.constData(), stderr);
}

/// Said after a typed code of the wrong form.
QByteArray notACode() {
    return QCoreApplication::translate("nz330::cli", "4 litery lub cyfry.\n").toUtf8();
}

} // namespace

#ifdef Q_OS_WIN

// The console: typed characters are read without echo.
std::optional<QByteArray> promptManufacturerCode(const QString& deviceVersion) {
    if (!_isatty(_fileno(stdin))) {
        sayNoTerminal(deviceVersion);
        return std::nullopt;
    }
    for (int attempt = 0; attempt < 3; ++attempt) {
        std::fputws(reinterpret_cast<const wchar_t*>(promptText(deviceVersion).utf16()), stderr);
        QByteArray line;
        for (wint_t c = _getwch(); c != L'\r' && c != L'\n' && c != WEOF; c = _getwch())
            line += char(c);
        std::fputs("\n", stderr);
        if (line.isEmpty())
            return std::nullopt;
        if (isCode(line))
            return line;
        std::fputs(notACode().constData(), stderr);
    }
    return std::nullopt;
}

#else

namespace {

/// Reads one line from fd with echo switched off (restored afterwards).
std::optional<QByteArray> readHidden(int fd) {
    termios saved{};
    const bool terminal = tcgetattr(fd, &saved) == 0;
    if (terminal) {
        termios quiet = saved;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        quiet.c_lflag |= ICANON;
        tcsetattr(fd, TCSAFLUSH, &quiet);
    }
    QByteArray line;
    char c = 0;
    bool got = false;
    while (read(fd, &c, 1) == 1) {
        got = true;
        if (c == '\n' || c == '\r')
            break;
        line += c;
    }
    if (terminal)
        tcsetattr(fd, TCSAFLUSH, &saved);
    if (!got)
        return std::nullopt;
    return line;
}

} // namespace

std::optional<QByteArray> promptManufacturerCode(const QString& deviceVersion) {
    const int fd = open("/dev/tty", O_RDWR | O_NOCTTY);
    if (fd < 0) {
        sayNoTerminal(deviceVersion);
        return std::nullopt;
    }
    std::optional<QByteArray> result;
    for (int attempt = 0; attempt < 3 && !result; ++attempt) {
        const QByteArray prompt = promptText(deviceVersion).toUtf8();
        [[maybe_unused]] auto written = write(fd, prompt.constData(), size_t(prompt.size()));
        const std::optional<QByteArray> line = readHidden(fd);
        written = write(fd, "\n", 1);
        if (!line || line->isEmpty())
            break;
        if (isCode(*line))
            result = *line;
        else {
            const QByteArray again = notACode();
            written = write(fd, again.constData(), size_t(again.size()));
        }
    }
    close(fd);
    return result;
}

#endif

} // namespace nz330::cli
