#pragma once

#include <QString>

namespace nz330::simulator {

/// The master side of a pseudo-terminal in raw mode, with a slave kept open by the simulator so
/// that clients may come and go without the master seeing a hang-up.
class Pty {
public:
    Pty() = default;
    ~Pty();
    Pty(const Pty&) = delete;
    Pty& operator=(const Pty&) = delete;

    /// Opens the pair; on failure errorText() says why.
    bool open();
    /// Makes a symbolic link to the slave device, replacing an older link of that name.
    bool makeLink(const QString& linkPath);
    /// Closes both sides and removes the link: the device disappears.
    void close();

    int masterFd() const { return master_; }
    QString slavePath() const { return slavePath_; }
    QString errorText() const { return errorText_; }

private:
    int master_ = -1;
    int slave_ = -1;
    QString slavePath_;
    QString linkPath_;
    QString errorText_;
};

} // namespace nz330::simulator
