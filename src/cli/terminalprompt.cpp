#include "terminalprompt.h"

#include <QString>

#include <cstdio>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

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
        std::fprintf(stderr,
                     "nz330-cli: the transmitter (version %s) needs the manufacturer "
                     "code; give it with --manufacturer-code\n",
                     qPrintable(deviceVersion));
        return std::nullopt;
    }
    std::optional<QByteArray> result;
    for (int attempt = 0; attempt < 3 && !result; ++attempt) {
        const QByteArray prompt =
            QStringLiteral("Wprowadź kod producenta (PIN2) dla wersji: %1 (4 znaki): ")
                .arg(deviceVersion)
                .toUtf8();
        [[maybe_unused]] auto written = write(fd, prompt.constData(), size_t(prompt.size()));
        const std::optional<QByteArray> line = readHidden(fd);
        written = write(fd, "\n", 1);
        if (!line || line->isEmpty())
            break;
        if (isCode(*line))
            result = *line;
        else
            written = write(fd, "4 litery lub cyfry.\n", 20);
    }
    close(fd);
    return result;
}

} // namespace nz330::cli
