#include "testfifo.h"

#include <QFile>
#include <chrono>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace nz330 {

#ifdef Q_OS_WIN
// Windows has no FIFOs in its file system: nothing is made.
TestFifo::TestFifo(QString path) : path_(std::move(path)) {}
#else
TestFifo::TestFifo(QString path) : path_(std::move(path)) {
    const QByteArray native = QFile::encodeName(path_);
    made_ = ::mkfifo(native.constData(), 0644) == 0;
    if (!made_)
        return;
    guard_ = std::thread([this, native] {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (!done_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (std::chrono::steady_clock::now() < deadline)
                continue;
            // A blocked reader waits for a writer and a blocked writer for a reader.
            for (const int mode : {O_WRONLY, O_RDONLY}) {
                const int fd = ::open(native.constData(), mode | O_NONBLOCK);
                if (fd >= 0) {
                    unblocked_ = unblocked_ || mode == O_WRONLY;
                    ::close(fd);
                }
            }
        }
    });
}
#endif

TestFifo::~TestFifo() {
    done_ = true;
    if (guard_.joinable())
        guard_.join();
    if (made_)
        QFile::remove(path_);
}

} // namespace nz330
