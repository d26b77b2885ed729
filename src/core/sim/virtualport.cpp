/*
 * Runs serial ports whose other end is a TransmitterModel on virtual time. VirtualClock::sleep()
 * moves time forward one due moment at a time across all attached ports, and calls runUntil() on
 * each port at every moment. runUntil() puts host-written characters onto the line one at a time
 * into the model. It also gathers the model's output into held_ and posts DataAvailable and
 * SendProgress events. processEvents() delivers those events through the ports' callbacks. Ports
 * attach to the clock in their constructor and detach in their destructor, and the clock keeps
 * only raw pointers to them.
 */
#include "sim/virtualport.h"

#include <algorithm>
#include <utility>

namespace nz330::sim {

namespace {

// Each batch of received characters restarts this timer, so a burst produces a single
// DataAvailable event 200 ms after its last character.
constexpr qint64 kRxTimeoutMs = 200;

// A negative time means nothing is due and is ignored. Otherwise next keeps the earliest time.
void consider(qint64& next, qint64 t) {
    if (t >= 0 && (next < 0 || t < next))
        next = t;
}

} // namespace

// --- VirtualClock ---------------------------------------------------------------------------

void VirtualClock::sleep(int ms) {
    // Every call is counted, but only a positive ms moves time forward.
    ++sleepCount_;
    if (ms <= 0)
        return;
    sleptMs_ += ms;
    advanceTo(nowMs_ + ms);
}

// Each pass finds the earliest event among all ports and runs every port up to that moment. This
// is how each character reaches the model at its own completion time. std::max keeps time from
// going backwards. The loop ends when nothing is due up to the target, and time then jumps to the
// target.
void VirtualClock::advanceTo(qint64 targetMs) {
    // Step from one due moment to the next so that every character gets its own time.
    for (;;) {
        qint64 next = -1;
        for (VirtualSerialPort* port : std::as_const(ports_))
            consider(next, port->nextEventMs());
        if (next < 0 || next > targetMs)
            break;
        nowMs_ = std::max(nowMs_, next);
        for (VirtualSerialPort* port : std::as_const(ports_))
            port->runUntil(nowMs_);
    }
    nowMs_ = targetMs;
}

// Works on a copy of the list and skips ports that are no longer attached, so a callback that
// detaches a port does not stop the loop. Passes repeat until one delivers nothing.
void VirtualClock::processEvents() {
    bool delivered = true;
    while (delivered) {
        delivered = false;
        const QList<VirtualSerialPort*> ports = ports_;
        for (VirtualSerialPort* port : ports)
            if (ports_.contains(port))
                delivered = port->deliverEvents() || delivered;
    }
}

// Time moves in whole 20 ms slices. For example, runFor(50) sleeps at waited 0, 20 and 40, which
// is 60 ms in all.
void VirtualClock::runFor(int ms) {
    for (int waited = 0; waited < ms; waited += 20) {
        sleep(20);
        processEvents();
    }
}

// Attaching a port twice has no effect, so each port is stepped once per moment.
void VirtualClock::attach(VirtualSerialPort* port) {
    if (!ports_.contains(port))
        ports_.append(port);
}

void VirtualClock::detach(VirtualSerialPort* port) {
    ports_.removeAll(port);
}

// --- VirtualSerialPort ----------------------------------------------------------------------

VirtualSerialPort::VirtualSerialPort(VirtualClock& clock, TransmitterModel& model)
    : clock_(clock), model_(model) {
    clock_.attach(this);
}

VirtualSerialPort::~VirtualSerialPort() {
    clock_.detach(this);
}

// Every call counts, even when the port is already open. A vanished adapter takes precedence over
// setOpenFails. Any attempt clears lost_.
bool VirtualSerialPort::open() {
    ++openCount_;
    if (open_)
        return true;
    lost_ = false;
    if (vanished_) {
        openErrorText_ = QStringLiteral("No such file or directory");
        openDeniedPermission_ = false;
        return false;
    }
    if (openFails_) {
        openErrorText_ = openFailReason_;
        openDeniedPermission_ = openFailsPermission_;
        return false;
    }
    openErrorText_.clear();
    openDeniedPermission_ = false;
    open_ = true;
    lineLog_ << QStringLiteral("open");
    return true;
}

// lost_ is cleared even if the port is already closed, so closing acknowledges a lost device.
// Unsent characters, held input, the data timer and undelivered events are all discarded.
void VirtualSerialPort::close() {
    lost_ = false;
    if (!open_)
        return;
    open_ = false;
    txQueue_.clear();
    txRunSent_ = 0;
    held_.clear();
    dataTimerMs_ = -1;
    posted_.clear();
    lineLog_ << QStringLiteral("close");
}

// After an unplug, a write throws DeviceLostError until the port is closed or opened. A write to
// an empty queue starts a new run at the current time. Writes made while a run is still sending
// join it, so one SendProgress covers them all. For example, 3 characters written at 1000 complete
// at 1067, 1134 and 1200.
void VirtualSerialPort::sendText(const QByteArray& text) {
    if (!open_) {
        if (lost_)
            throw DeviceLostError(QStringLiteral("Port not open"), deviceLostText());
        throw SerialError(QStringLiteral("Port not open"));
    }
    if (text.isEmpty())
        return;
    written_ += text;
    writes_ << text;
    writeTimes_ << clock_.nowMs();
    if (txQueue_.isEmpty()) {
        txRunStartMs_ = clock_.nowMs();
        txRunSent_ = 0;
    }
    txQueue_ += text;
}

// Does not check open_, so characters held before an unplug can still be read.
QByteArray VirtualSerialPort::receiveText() {
    return std::exchange(held_, {});
}

// The dropped run posts no SendProgress.
void VirtualSerialPort::clearTransmitBuffer() {
    txQueue_.clear();
    txRunSent_ = 0;
}

void VirtualSerialPort::setDtr(bool high) {
    dtr_ = high;
    lineLog_ << QStringLiteral("dtr %1").arg(high ? 1 : 0);
}

void VirtualSerialPort::setRts(bool high) {
    rts_ = high;
    lineLog_ << QStringLiteral("rts %1").arg(high ? 1 : 0);
}

void VirtualSerialPort::setOpenFails(bool fails, QString reason, bool permission) {
    openFails_ = fails;
    openFailReason_ = std::move(reason);
    openFailsPermission_ = permission;
}

// Returns empty text unless the device was lost while open.
QString VirtualSerialPort::deviceLostText() const {
    return lost_ ? QStringLiteral("Urządzenie COM%1 zostało odłączone (Input/output error).")
                       .arg(portNumber_)
                 : QString();
}

// Repeated calls do nothing. lost_ is set only when the port was open. held_ is kept.
void VirtualSerialPort::unplug() {
    if (vanished_)
        return;
    vanished_ = true;
    vanishedAtMs_ = clock_.nowMs();
    unplugAtMs_ = -1;
    lost_ = open_;
    // Characters already taken in stay receivable, as in a driver's buffer.
    open_ = false;
    txQueue_.clear();
    txRunSent_ = 0;
    lineLog_ << QStringLiteral("vanish");
}

void VirtualSerialPort::unplugAt(qint64 atMs) {
    unplugAtMs_ = atMs;
}

// The port stays closed after replug. Only a new open() opens it.
void VirtualSerialPort::replug() {
    vanished_ = false;
    unplugAtMs_ = -1;
    lineLog_ << QStringLiteral("replug");
}

// index counts from 0 within the current run, so character i completes lineTimeMs(i + 1) after the
// run started.
qint64 VirtualSerialPort::txCompletionMs(int index) const {
    return txRunStartMs_ + TransmitterModel::lineTimeMs(index + 1);
}

qint64 VirtualSerialPort::nextEventMs() const {
    qint64 next = -1;
    if (!txQueue_.isEmpty())
        consider(next, txCompletionMs(txRunSent_));
    consider(next, model_.nextDueMs());
    consider(next, dataTimerMs_);
    if (!vanished_)
        consider(next, unplugAtMs_);
    return next;
}

// A scheduled unplug runs first and clears the queue, so no character due at the same moment is
// sent. Output that arrives while the port is closed is still taken from the model and then lost.
// SendProgress reports the number of characters in the run that has just finished.
void VirtualSerialPort::runUntil(qint64 nowMs) {
    if (unplugAtMs_ >= 0 && unplugAtMs_ <= nowMs)
        unplug();
    while (!txQueue_.isEmpty() && txCompletionMs(txRunSent_) <= nowMs) {
        const qint64 at = txCompletionMs(txRunSent_);
        const char c = txQueue_[0];
        txQueue_.remove(0, 1);
        ++txRunSent_;
        model_.receive(QByteArray(1, c), at);
        if (txQueue_.isEmpty()) {
            posted_.append({EventKind::SendProgress, txRunSent_});
            txRunSent_ = 0;
        }
    }

    model_.advanceTo(nowMs);
    const QByteArray arrived = model_.takeOutput(nowMs);
    if (open_ && !arrived.isEmpty()) {
        held_ += arrived;
        dataTimerMs_ = nowMs + kRxTimeoutMs;
    }
    if (model_.vanished())
        unplug();

    if (dataTimerMs_ >= 0 && dataTimerMs_ <= nowMs) {
        dataTimerMs_ = -1;
        if (!held_.isEmpty())
            posted_.append({EventKind::DataAvailable, 0});
    }
}

// The posted list is taken before any callback runs. Events posted during the callbacks therefore
// wait for the next pass of processEvents().
bool VirtualSerialPort::deliverEvents() {
    const QList<Event> events = std::exchange(posted_, {});
    for (const Event& event : events) {
        if (event.kind == EventKind::DataAvailable) {
            if (onDataAvailable)
                onDataAvailable();
        } else if (onSendProgress) {
            onSendProgress(event.count);
        }
    }
    return !events.isEmpty();
}

} // namespace nz330::sim
