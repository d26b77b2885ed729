#include "terminalprompt.h"

#include "app/consoletext.h"

#include <QCoreApplication>
#include <QString>

#include <cstdio>

#ifdef Q_OS_WIN
#include <iterator>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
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
    writeText(stderr, text);
    std::fflush(stderr);
}

/// Said after a typed code of the wrong form.
QByteArray notACode() {
    return QCoreApplication::translate("nz330::cli", "4 litery lub cyfry.\n").toUtf8();
}

} // namespace

#ifdef Q_OS_WIN

namespace {

/// The console's input and output, opened as such, as /dev/tty is on Linux: also when standard
/// input or error is redirected.
class Console {
public:
    Console()
        : in_(open(L"CONIN$")), out_(open(L"CONOUT$")) {
        if (in_ != INVALID_HANDLE_VALUE && GetConsoleMode(in_, &savedMode_)) {
            // Whole lines, so that a typing error can be corrected, and no echo.
            usable_ = SetConsoleMode(in_, (savedMode_ | ENABLE_LINE_INPUT |
                                           ENABLE_PROCESSED_INPUT) &
                                              ~DWORD(ENABLE_ECHO_INPUT)) &&
                      out_ != INVALID_HANDLE_VALUE;
        }
    }
    ~Console() {
        if (in_ != INVALID_HANDLE_VALUE) {
            if (usable_)
                SetConsoleMode(in_, savedMode_);
            CloseHandle(in_);
        }
        if (out_ != INVALID_HANDLE_VALUE)
            CloseHandle(out_);
    }
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    bool usable() const { return usable_; }
    void say(const QString& text) const { writeToConsole(out_, text); }

    /// One typed line without its line end, as typed (UTF-16, so any letter is itself);
    /// nothing at the end of input (Ctrl+Z at the start of a line) or when the read fails.
    std::optional<QString> readLine() const {
        QString line;
        wchar_t buffer[64];
        DWORD got = 0;
        while (ReadConsoleW(in_, buffer, DWORD(std::size(buffer)), &got, nullptr) && got > 0) {
            line += QString::fromWCharArray(buffer, int(got));
            if (const qsizetype end = line.indexOf(QLatin1Char('\n')); end >= 0) {
                line.truncate(end);
                if (line.endsWith(QLatin1Char('\r')))
                    line.chop(1);
                if (line.startsWith(QChar(0x1A)))
                    return std::nullopt;
                return line;
            }
        }
        return std::nullopt;
    }

private:
    static HANDLE open(const wchar_t* name) {
        return CreateFileW(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                           nullptr, OPEN_EXISTING, 0, nullptr);
    }

    HANDLE in_;
    HANDLE out_;
    DWORD savedMode_ = 0;
    bool usable_ = false;
};

} // namespace

std::optional<QByteArray> promptManufacturerCode(const QString& deviceVersion) {
    const Console console;
    if (!console.usable()) {
        sayNoTerminal(deviceVersion);
        return std::nullopt;
    }
    for (int attempt = 0; attempt < 3; ++attempt) {
        console.say(promptText(deviceVersion));
        const std::optional<QString> line = console.readLine();
        console.say(QStringLiteral("\n"));
        if (!line || line->isEmpty())
            return std::nullopt;
        // Judged as on Linux, by its UTF-8 bytes: a letter outside ASCII is not a code's.
        if (const QByteArray code = line->toUtf8(); isCode(code))
            return code;
        console.say(QString::fromUtf8(notACode()));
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
