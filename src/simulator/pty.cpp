/*
 * Opens a pseudo-terminal for the simulator. open takes a master, grants and unlocks it, then
 * opens the slave in raw mode and keeps it open, and finally makes the master non-blocking.
 * makeLink adds a symbolic link to the slave path. close removes the link and both descriptors and
 * may be called any number of times, including from the destructor. On failure each method stores
 * errorText_ for the caller to print.
 */
#include "pty.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace nz330::simulator {

namespace {

// Reads errno when called, so each caller builds the text right after the failing call and before
// close(), which could change errno.
QString systemError(const char* what) {
    return QStringLiteral("%1: %2").arg(QString::fromLatin1(what),
                                        QString::fromLocal8Bit(std::strerror(errno)));
}

bool makeRaw(int fd) {
    termios tio{};
    if (tcgetattr(fd, &tio) != 0)
        return false;
    cfmakeraw(&tio);
    return tcsetattr(fd, TCSANOW, &tio) == 0;
}

} // namespace

Pty::~Pty() {
    close();
}

bool Pty::open() {
    // O_NOCTTY keeps the terminal from becoming the simulator's controlling terminal.
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0) {
        errorText_ = systemError("posix_openpt");
        return false;
    }
    if (grantpt(master_) != 0 || unlockpt(master_) != 0) {
        errorText_ = systemError("grantpt/unlockpt");
        close();
        return false;
    }
    slavePath_ = QString::fromLocal8Bit(ptsname(master_));
    // Holding the slave open keeps the master readable between clients; raw mode keeps the
    // line discipline from echoing or translating anything.
    slave_ = ::open(slavePath_.toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    if (slave_ < 0 || !makeRaw(slave_)) {
        errorText_ = systemError("slave side");
        close();
        return false;
    }
    // Non-blocking, so a read in the simulator with nothing waiting returns EAGAIN instead of
    // stalling the event loop.
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    return true;
}

bool Pty::makeLink(const QString& linkPath) {
    // Only an existing symbolic link is replaced; a regular file of that name stays, and
    // QFile::link then fails.
    if (QFileInfo(linkPath).isSymLink())
        QFile::remove(linkPath);
    if (!QFile::link(slavePath_, linkPath)) {
        errorText_ =
            QCoreApplication::translate("nz330::simulator", "nie można utworzyć dowiązania %1")
                .arg(linkPath);
        return false;
    }
    linkPath_ = linkPath;
    return true;
}

// Every handle is reset to -1 and the link path cleared, so a second call, such as the destructor
// after an explicit close, does nothing.
void Pty::close() {
    if (!linkPath_.isEmpty()) {
        QFile::remove(linkPath_);
        linkPath_.clear();
    }
    if (slave_ >= 0)
        ::close(slave_);
    if (master_ >= 0)
        ::close(master_);
    slave_ = master_ = -1;
}

} // namespace nz330::simulator
