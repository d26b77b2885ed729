#pragma once

// What the timing benchmarks share: a quiet user surface, the simulator's codes, and
// nz330-sim started on a pseudo-terminal.

#include "link/settings.h"
#include "ui/usersurface.h"

#include <QProcess>
#include <QStringList>
#include <array>
#include <cstdio>

namespace bench {

/// Prints messages to stderr; keeps status and progress.
class QuietSurface : public nz330::UserSurface {
public:
    QStringList messages;
    void showMessage(const QString& text) override {
        messages << text;
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
    }
    void setStatusText(nz330::StatusPanel panel, const QString& text) override {
        status_[size_t(panel)] = text;
    }
    QString statusText(nz330::StatusPanel panel) const override { return status_[size_t(panel)]; }
    void setProgress(int position) override { progress_ = position; }
    int progress() const override { return progress_; }
    void setWindowEnabled(bool) override {}
    std::optional<QByteArray> askManufacturerCode(const QString&) override { return {}; }

private:
    std::array<QString, 4> status_;
    int progress_ = 0;
};

/// The simulator's default codes.
struct SimulatorCodes : nz330::AccessCodeSource {
    nz330::AccessCodes accessCodes() const override {
        nz330::AccessCodes codes;
        codes.manufacturerS = QByteArray("PIN2");
        return codes;
    }
};

/// Starts nz330-sim and returns its device path (empty when it did not start).
inline QString startSimulator(QProcess& sim, const QString& path) {
    sim.start(path, {});
    if (!sim.waitForStarted(5000) || !sim.waitForReadyRead(5000))
        return {};
    return QString::fromLocal8Bit(sim.readLine()).trimmed();
}

} // namespace bench
