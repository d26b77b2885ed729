/*
 * Drives the transmitter model from two event sources on the Qt loop: a socket notifier on the
 * master descriptor and a single-shot timer. A read hands the bytes and the elapsed time to the
 * model, then service advances the model to now and writes whatever output is due. service then
 * either re-arms the timer for the model's next due moment or, once the model has vanished, stops
 * input and, after a grace period, closes the pty and calls finished. onMessage logs each framed
 * message on log_.
 */
#include "simulator.h"

#include "sim/messagelog.h"

#include <cerrno>
#include <unistd.h>

namespace nz330::simulator {

Simulator::Simulator(sim::TransmitterConfig config, Pty& pty, std::FILE* log)
    : model_(std::move(config)), pty_(pty), log_(log) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { service(); });
    model_.onMessage = [this](const sim::ReceivedMessage& m) {
        // The code that a message is described against follows the last session byte: 224 picks
        // the operator code, and any other value, including 0 before any session byte, picks the
        // manufacturer code.
        if (m.kind == sim::ReceivedMessage::SessionByte)
            lastSessionByte_ = static_cast<unsigned char>(m.wire.at(0));
        const QByteArray expected = lastSessionByte_ == 224 ? model_.config().operatorCode
                                                            : model_.config().manufacturerCode;
        std::fprintf(log_, "%s\n", sim::describeMessage(m, expected).constData());
        std::fflush(log_);
    };
}

void Simulator::start(std::function<void()> finished) {
    finished_ = std::move(finished);
    clock_.start();
    // Input is watched only from start on, so start must follow a successful pty.open(), which
    // makes masterFd() valid.
    input_ = std::make_unique<QSocketNotifier>(pty_.masterFd(), QSocketNotifier::Read);
    QObject::connect(input_.get(), &QSocketNotifier::activated, input_.get(),
                     [this] { readInput(); });
}

void Simulator::readInput() {
    char buffer[256];
    const ssize_t n = ::read(pty_.masterFd(), buffer, sizeof buffer);
    if (n <= 0) {
        // No client holds the slave open apart from us, so this is transient: EAGAIN or EIO.
        if (n < 0 && errno != EAGAIN && errno != EIO)
            std::perror("read");
        return;
    }
    // At most 256 bytes per read; a longer write arrives over several notifications, each fed with
    // its own timestamp.
    model_.receive(QByteArray(buffer, static_cast<int>(n)), clock_.elapsed());
    // Serviced at once, so a reply that is already due goes out without waiting for the timer.
    service();
}

void Simulator::service() {
    const qint64 now = clock_.elapsed();
    model_.advanceTo(now);
    const QByteArray out = model_.takeOutput(now);
    if (!out.isEmpty() && ::write(pty_.masterFd(), out.constData(), out.size()) < 0)
        std::perror("write");
    if (model_.vanished()) {
        input_.reset();
        timer_.stop();
        // A hang-up discards what the client has not read yet; give it time to take the last
        // reply, as the driver of a real adapter would have.
        QTimer::singleShot(kHangUpGraceMs, &timer_, [this] {
            std::fprintf(log_, "%.3f  vanished\n", clock_.elapsed() / 1000.0);
            std::fflush(log_);
            pty_.close();
            if (finished_)
                finished_();
        });
        return;
    }
    schedule();
}

void Simulator::schedule() {
    const qint64 due = model_.nextDueMs();
    if (due < 0) {
        timer_.stop();
        return;
    }
    // due is an absolute time on clock_ and is turned into a delay clamped at 0: due 3000 at 2950
    // gives 50 ms, and an overdue 2900 gives 0. A negative due means nothing is pending, so the
    // timer is stopped instead.
    timer_.start(static_cast<int>(std::max<qint64>(0, due - clock_.elapsed())));
}

} // namespace nz330::simulator
