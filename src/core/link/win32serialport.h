#pragma once

#include "link/serialport.h"

#include <QByteArray>
#include <QString>
#include <QTimer>
#include <functional>

namespace nz330 {

/// The serial port of the programs on Windows, over the Win32 communications API: 150 baud, 8N1,
/// no handshake, buffers of 8192 bytes.
///
/// The port is opened without overlapped I/O, with read timeouts that make a read return at
/// once with what is there. A 20 ms timer of the calling thread's event loop reads what arrived
/// and writes what sendText queued, so no event runs inside sendText and all events come while
/// the caller processes events. Received characters are held and reported in one batch once
/// 200 ms pass without a new one. The modem lines are never asked about and no line event is
/// waited for: both fail on the pseudo-terminals wine maps COM ports to, and a half-duplex
/// dialogue at 150 baud needs neither. A read or write that fails (an unplugged adapter) is a
/// lost device, as on Linux: deviceLost(), the port closed, later sends fail with "Port not open".
class Win32SerialPort : public SerialPort {
public:
    /// Maps a COM number to the port's name ("COM3") or a full device path ("\\.\COM3").
    using Resolver = std::function<QString(int)>;
    /// "COM" + number.
    static QString defaultPortName(int number);
    /// The path CreateFileW opens for a port name: "\\.\COM12" for "COM12"; a path that already
    /// starts with "\\" (or "//") stays as it is.
    static QString win32DevicePath(const QString& name);

    explicit Win32SerialPort(Resolver resolver = &Win32SerialPort::defaultPortName);
    ~Win32SerialPort() override;
    Win32SerialPort(const Win32SerialPort&) = delete;
    Win32SerialPort& operator=(const Win32SerialPort&) = delete;

    void setPortNumber(int number) override { number_ = number; }
    int portNumber() const override { return number_; }
    bool open() override;
    QString openErrorText() const override { return openErrorText_; }
    bool openDeniedPermission() const override { return openDeniedPermission_; }
    void close() override;
    bool isOpen() const override;
    bool deviceLost() const override { return lost_; }
    QString deviceLostText() const override { return lostDetail_; }
    void sendText(const QByteArray& text) override;
    QByteArray receiveText() override;
    void clearTransmitBuffer() override;
    void setDtr(bool high) override;
    void setRts(bool high) override;
    bool dtr() const override { return dtr_; }
    bool rts() const override { return rts_; }

    /// The port currently or last opened, as the resolver named it ("COM3").
    QString devicePath() const { return devicePath_; }

    static constexpr int kBaudRate = 150;
    static constexpr int kBufferSize = 8192;
    static constexpr int kRxTimeoutMs = 200;
    static constexpr int kPollMs = 20;

private:
    void poll();
    void readArrived();
    void writeQueued();
    void onRxTimeout();
    void loseDevice(unsigned long systemError);
    void closeHandle();
    void applyLines();

    Resolver resolver_;
    void* handle_; // HANDLE; INVALID_HANDLE_VALUE while closed
    QTimer pollTimer_;
    QTimer rxTimer_;
    int number_ = 1;
    QString devicePath_;
    bool dtr_ = false;
    bool rts_ = false;
    QString openErrorText_;
    bool openDeniedPermission_ = false;
    QByteArray received_; // held until 200 ms pass without a new character
    QByteArray queued_;   // handed to sendText, not yet written
    int written_ = 0;     // written since the output last ran empty
    bool lost_ = false;
    QString lostDetail_;
};

} // namespace nz330
