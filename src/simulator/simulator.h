#pragma once

#include "pty.h"
#include "sim/transmittermodel.h"

#include <QElapsedTimer>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdio>
#include <memory>

namespace nz330::simulator {

/// Runs the transmitter model on a pseudo-terminal: feeds it what the client writes, writes its
/// replies when they are due and prints every message it frames.
class Simulator {
public:
    Simulator(sim::TransmitterConfig config, Pty& pty, std::FILE* log);

    /// Starts serving; finished is called once the device has vanished.
    void start(std::function<void()> finished);

private:
    static constexpr int kHangUpGraceMs = 300;
    void readInput();
    void service();
    void schedule();

    sim::TransmitterModel model_;
    /// The session byte last received: it decides which code an access code is judged by.
    int lastSessionByte_ = 0;
    Pty& pty_;
    std::FILE* log_;
    QElapsedTimer clock_;
    std::unique_ptr<QSocketNotifier> input_;
    QTimer timer_;
    std::function<void()> finished_;
};

} // namespace nz330::simulator
