#include "link/win32serialport.h"

#ifdef Q_OS_WIN

#include "link/openfailure.h"
#include "link/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <iterator>
#include <utility>

#include <windows.h>

namespace nz330 {

namespace {

HANDLE handleOf(void* handle) {
    return static_cast<HANDLE>(handle);
}

/// The system's words for an error code, without the line break and the full stop it ends with
/// (the texts that name it add their own).
QString systemMessage(DWORD error) {
    wchar_t buffer[512] = {};
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error,
                       0, buffer, DWORD(std::size(buffer)), nullptr);
    QString text = QString::fromWCharArray(buffer, int(length)).trimmed();
    while (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    if (text.isEmpty())
        text = QStringLiteral("error %1").arg(error);
    return text;
}

} // namespace

QString Win32SerialPort::defaultPortName(int number) {
    return QStringLiteral("COM%1").arg(number);
}

QString Win32SerialPort::win32DevicePath(const QString& name) {
    // A path given on the command line has been through QDir: "//./COM9".
    const QString native = QDir::toNativeSeparators(name);
    if (native.startsWith(QLatin1String("\\\\")))
        return native;
    // COM10 and up can be opened only through the device namespace; COM1 that way too.
    return QStringLiteral("\\\\.\\") + name;
}

Win32SerialPort::Win32SerialPort(Resolver resolver)
    : resolver_(std::move(resolver)), handle_(INVALID_HANDLE_VALUE) {
    pollTimer_.setInterval(kPollMs);
    pollTimer_.setTimerType(Qt::PreciseTimer);
    rxTimer_.setSingleShot(true);
    rxTimer_.setTimerType(Qt::PreciseTimer);
    rxTimer_.setInterval(kRxTimeoutMs);
    QObject::connect(&pollTimer_, &QTimer::timeout, &pollTimer_, [this] { poll(); });
    QObject::connect(&rxTimer_, &QTimer::timeout, &rxTimer_, [this] { onRxTimeout(); });
}

Win32SerialPort::~Win32SerialPort() {
    close();
}

bool Win32SerialPort::isOpen() const {
    return handle_ != INVALID_HANDLE_VALUE && !lost_;
}

bool Win32SerialPort::open() {
    if (isOpen())
        return true;
    // A new attempt: whatever was lost before, this open tells whether the device is there.
    closeHandle();
    lost_ = false;
    lostDetail_.clear();
    received_.clear();
    queued_.clear();
    written_ = 0;
    devicePath_ = resolver_ ? resolver_(number_) : defaultPortName(number_);
    if (devicePath_.isEmpty()) {
        openDeniedPermission_ = false;
        openErrorText_ = describeUnknownPort(number_, SettingsFile::defaultPath());
        return false;
    }
    const std::wstring path = win32DevicePath(devicePath_).toStdWString();
    HANDLE handle = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        // Missing (ERROR_FILE_NOT_FOUND), in use by another program or refused
        // (ERROR_ACCESS_DENIED): the port stays closed, the session opening tells the installer.
        const DWORD error = GetLastError();
        openDeniedPermission_ = error == ERROR_ACCESS_DENIED;
        openErrorText_ =
            describeOpenFailure(devicePath_, systemMessage(error), openDeniedPermission_);
        return false;
    }

    // A read returns at once with what is there; a write of the whole 8192-byte buffer at
    // 150 baud (15 characters a second) may take its time, a stuck one ends.
    COMMTIMEOUTS timeouts{};
    timeouts.ReadIntervalTimeout = MAXDWORD;
    timeouts.ReadTotalTimeoutMultiplier = 0;
    timeouts.ReadTotalTimeoutConstant = 0;
    timeouts.WriteTotalTimeoutMultiplier = 100; // a character takes 67 ms on the line
    timeouts.WriteTotalTimeoutConstant = 1000;
    if (!SetCommTimeouts(handle, &timeouts)) {
        // Without them a read would wait for characters and freeze the window.
        const DWORD error = GetLastError();
        CloseHandle(handle);
        openDeniedPermission_ = false;
        openErrorText_ = describeOpenFailure(devicePath_, systemMessage(error), false);
        return false;
    }
    handle_ = handle;
    openErrorText_.clear();
    openDeniedPermission_ = false;

    // A line setting a device cannot take is no reason to refuse it: the characters still flow.
    SetupComm(handle, kBufferSize, kBufferSize);
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    GetCommState(handle, &dcb);
    dcb.BaudRate = kBaudRate;
    dcb.ByteSize = 8;
    dcb.Parity = NOPARITY;
    dcb.StopBits = ONESTOPBIT;
    dcb.fBinary = TRUE;
    dcb.fParity = FALSE;
    dcb.fOutxCtsFlow = FALSE;
    dcb.fOutxDsrFlow = FALSE;
    dcb.fDtrControl = dtr_ ? DTR_CONTROL_ENABLE : DTR_CONTROL_DISABLE;
    dcb.fDsrSensitivity = FALSE;
    dcb.fTXContinueOnXoff = FALSE;
    dcb.fOutX = FALSE;
    dcb.fInX = FALSE;
    dcb.fErrorChar = FALSE;
    dcb.fNull = FALSE;
    dcb.fRtsControl = rts_ ? RTS_CONTROL_ENABLE : RTS_CONTROL_DISABLE;
    dcb.fAbortOnError = FALSE;
    SetCommState(handle, &dcb);
    applyLines();
    pollTimer_.start();
    return true;
}

void Win32SerialPort::applyLines() {
    // Pseudo-terminals under wine refuse modem-line control; that is not an error for the write.
    EscapeCommFunction(handleOf(handle_), dtr_ ? SETDTR : CLRDTR);
    EscapeCommFunction(handleOf(handle_), rts_ ? SETRTS : CLRRTS);
}

void Win32SerialPort::closeHandle() {
    pollTimer_.stop();
    if (handle_ != INVALID_HANDLE_VALUE)
        CloseHandle(handleOf(handle_));
    handle_ = INVALID_HANDLE_VALUE;
}

void Win32SerialPort::close() {
    rxTimer_.stop();
    closeHandle();
    received_.clear();
    queued_.clear();
    written_ = 0;
    lost_ = false;
    lostDetail_.clear();
    // A port closed by the installer's choice is no longer one that failed to open.
    openErrorText_.clear();
    openDeniedPermission_ = false;
}

void Win32SerialPort::sendText(const QByteArray& text) {
    if (!isOpen()) {
        if (lost_)
            throw DeviceLostError(QStringLiteral("Port not open"), lostDetail_);
        throw SerialError(QStringLiteral("Port not open"));
    }
    // Written by the next tick of the timer, so no event runs in here.
    queued_ += text;
}

QByteArray Win32SerialPort::receiveText() {
    return std::exchange(received_, {});
}

void Win32SerialPort::clearTransmitBuffer() {
    queued_.clear();
    written_ = 0;
    if (isOpen())
        PurgeComm(handleOf(handle_), PURGE_TXCLEAR);
}

void Win32SerialPort::setDtr(bool high) {
    dtr_ = high;
    if (isOpen())
        applyLines();
}

void Win32SerialPort::setRts(bool high) {
    rts_ = high;
    if (isOpen())
        applyLines();
}

void Win32SerialPort::poll() {
    if (!isOpen())
        return;
    writeQueued();
    if (isOpen())
        readArrived();
}

void Win32SerialPort::writeQueued() {
    if (queued_.isEmpty())
        return;
    DWORD count = 0;
    if (!WriteFile(handleOf(handle_), queued_.constData(), DWORD(queued_.size()), &count,
                   nullptr)) {
        loseDevice(GetLastError());
        return;
    }
    // A write that timed out part way leaves the rest for the next tick.
    queued_.remove(0, int(count));
    written_ += int(count);
    if (!queued_.isEmpty())
        return;
    const int drained = std::exchange(written_, 0);
    if (drained > 0 && onSendProgress)
        onSendProgress(drained);
}

void Win32SerialPort::readArrived() {
    char buffer[kBufferSize];
    bool arrived = false;
    for (;;) {
        DWORD count = 0;
        if (!ReadFile(handleOf(handle_), buffer, DWORD(sizeof buffer), &count, nullptr)) {
            loseDevice(GetLastError());
            break;
        }
        if (count == 0)
            break;
        received_.append(buffer, int(count));
        arrived = true;
    }
    if (arrived)
        rxTimer_.start();
}

void Win32SerialPort::onRxTimeout() {
    if (!received_.isEmpty() && onDataAvailable)
        onDataAvailable();
}

void Win32SerialPort::loseDevice(unsigned long systemError) {
    // A port that can no longer be read or written carries no more of the protocol, whatever
    // the cause (an unplugged adapter fails with ERROR_BAD_COMMAND, ERROR_OPERATION_ABORTED or
    // ERROR_ACCESS_DENIED). What arrived before is still reported as a batch.
    lost_ = true;
    lostDetail_ =
        QCoreApplication::translate("nz330::link", "Urządzenie %1 zostało odłączone (%2).")
            .arg(devicePath_, systemMessage(systemError));
    queued_.clear();
    written_ = 0;
    closeHandle();
    if (!received_.isEmpty() && !rxTimer_.isActive())
        rxTimer_.start();
}

} // namespace nz330

#endif // Q_OS_WIN
