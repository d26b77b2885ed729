#include "link/qtserialport.h"

#include "link/openfailure.h"
#include "link/settings.h"

#include <QCoreApplication>
#include <utility>

#ifdef Q_OS_UNIX
#include <poll.h>
#endif

namespace nz330 {

namespace {

// A pseudo-terminal whose other end closed reads as end of file, and QSerialPort then reports a
// read error with whatever errno was left over; the hang-up itself shows in poll().
bool hungUp(const QSerialPort& serial) {
#ifdef Q_OS_UNIX
    pollfd p{serial.handle(), POLLIN, 0};
    return ::poll(&p, 1, 0) > 0 && (p.revents & POLLHUP) != 0;
#else
    Q_UNUSED(serial);
    return false;
#endif
}

} // namespace

QString QtSerialPort::defaultDevicePath(int number) {
    return QStringLiteral("/dev/ttyS%1").arg(number - 1);
}

QtSerialPort::QtSerialPort(Resolver resolver) : resolver_(std::move(resolver)) {
    rxTimer_.setSingleShot(true);
    rxTimer_.setTimerType(Qt::PreciseTimer);
    rxTimer_.setInterval(kRxTimeoutMs);
    QObject::connect(&serial_, &QSerialPort::readyRead, &rxTimer_, [this] { onReadyRead(); });
    QObject::connect(&rxTimer_, &QTimer::timeout, &rxTimer_, [this] { onRxTimeout(); });
    QObject::connect(&serial_, &QSerialPort::bytesWritten, &rxTimer_,
                     [this](qint64 n) { onBytesWritten(n); });
    QObject::connect(&serial_, &QSerialPort::errorOccurred, &rxTimer_,
                     [this](QSerialPort::SerialPortError e) { onError(e); });
}

QtSerialPort::~QtSerialPort() {
    QObject::disconnect(&serial_, nullptr, &rxTimer_, nullptr);
    close();
}

bool QtSerialPort::isOpen() const {
    return serial_.isOpen() && !lost_;
}

bool QtSerialPort::open() {
    if (isOpen())
        return true;
    if (serial_.isOpen()) // a lost device whose close is still pending
        dropLostDevice();
    // A new attempt: whatever was lost before, this open tells whether the device is there.
    lost_ = false;
    lostDetail_.clear();
    rescued_.clear();
    devicePath_ = resolver_ ? resolver_(number_) : defaultDevicePath(number_);
    if (devicePath_.isEmpty()) {
        // No device is known under this number: nothing to open (an empty name would open
        // the current directory's entry, not a port).
        openDeniedPermission_ = false;
        openErrorText_ = describeUnknownPort(number_, SettingsFile::defaultPath());
        return false;
    }
    serial_.setPortName(devicePath_);
    if (!serial_.open(QIODevice::ReadWrite)) {
        openDeniedPermission_ = serial_.error() == QSerialPort::PermissionError;
        openErrorText_ =
            describeOpenFailure(devicePath_, serial_.errorString(), openDeniedPermission_);
        serial_.clearError();
        return false;
    }
    openErrorText_.clear();
    openDeniedPermission_ = false;
    drained_ = 0;
    // A line setting a device cannot take (a pseudo-terminal has no real line) is no reason to
    // refuse it: the characters still flow.
    serial_.setBaudRate(kBaudRate);
    serial_.setDataBits(QSerialPort::Data8);
    serial_.setParity(QSerialPort::NoParity);
    serial_.setStopBits(QSerialPort::OneStop);
    serial_.setFlowControl(QSerialPort::NoFlowControl);
    applyLines();
    serial_.clearError();
    return true;
}

void QtSerialPort::applyLines() {
    // Pseudo-terminals refuse modem-line control; that is not an error for the write.
    serial_.setDataTerminalReady(dtr_);
    serial_.setRequestToSend(rts_);
    serial_.clearError();
}

void QtSerialPort::close() {
    rxTimer_.stop();
    rescued_.clear();
    drained_ = 0;
    if (serial_.isOpen())
        serial_.close();
    lost_ = false;
    lostDetail_.clear();
    // A port closed by the installer's choice is no longer one that failed to open.
    openErrorText_.clear();
    openDeniedPermission_ = false;
}

void QtSerialPort::sendText(const QByteArray& text) {
    if (!isOpen()) {
        if (lost_)
            throw DeviceLostError(QStringLiteral("Port not open"), lostDetail_);
        throw SerialError(QStringLiteral("Port not open"));
    }
    if (text.isEmpty())
        return;
    // Queued in QSerialPort's buffer; the event loop writes it, so no event runs in here.
    serial_.write(text);
}

QByteArray QtSerialPort::receiveText() {
    QByteArray text = std::exchange(rescued_, {});
    if (serial_.isOpen())
        text += serial_.readAll();
    return text;
}

void QtSerialPort::clearTransmitBuffer() {
    if (serial_.isOpen())
        serial_.clear(QSerialPort::Output);
    drained_ = 0;
}

void QtSerialPort::setDtr(bool high) {
    dtr_ = high;
    if (isOpen())
        applyLines();
}

void QtSerialPort::setRts(bool high) {
    rts_ = high;
    if (isOpen())
        applyLines();
}

void QtSerialPort::onReadyRead() {
    rxTimer_.start();
}

void QtSerialPort::onRxTimeout() {
    const bool held = !rescued_.isEmpty() || (serial_.isOpen() && serial_.bytesAvailable() > 0);
    if (held && onDataAvailable)
        onDataAvailable();
}

void QtSerialPort::onBytesWritten(qint64 count) {
    drained_ += count;
    if (serial_.bytesToWrite() > 0)
        return;
    const int drained = static_cast<int>(std::exchange(drained_, 0));
    if (onSendProgress)
        onSendProgress(drained);
}

void QtSerialPort::onError(QSerialPort::SerialPortError error) {
    if (lost_ || !serial_.isOpen())
        return;
    // A port that can no longer be read or written carries no more of the protocol, whatever
    // the cause: an unplugged adapter (resource error), a hang-up (a pseudo-terminal whose
    // other end closed reports read errors), a failing write.
    const bool gone = error == QSerialPort::ResourceError || error == QSerialPort::ReadError ||
                      error == QSerialPort::WriteError;
    if (!gone)
        return;
    lost_ = true;
    const QString reason = hungUp(serial_) ? QStringLiteral("Hangup") : serial_.errorString();
    lostDetail_ =
        QCoreApplication::translate("nz330::link", "Urządzenie %1 zostało odłączone (%2).")
            .arg(devicePath_, reason);
    // QSerialPort is inside its own notifier here; close it once control is back in the loop.
    QMetaObject::invokeMethod(
        &rxTimer_, [this] { dropLostDevice(); }, Qt::QueuedConnection);
}

void QtSerialPort::dropLostDevice() {
    if (!lost_ || !serial_.isOpen())
        return;
    rescued_ += serial_.readAll();
    serial_.close();
    // What arrived before the loss is still reported as a batch.
    if (!rescued_.isEmpty() && !rxTimer_.isActive())
        rxTimer_.start();
}

} // namespace nz330
