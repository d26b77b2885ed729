#pragma once

#include "link/serialport.h"

#include <QByteArray>
#include <QSerialPort>
#include <QString>
#include <QTimer>
#include <functional>

namespace nz330 {

/// The serial port of the programs, over QSerialPort: 150 baud, 8N1, no handshake.
///
/// Received characters stay in QSerialPort's buffer; a 200 ms single-shot timer restarted on
/// every arrival reports them in one batch. All events come from the Qt event loop, so they run
/// only while the caller processes events. A device that goes away (an unplugged adapter, a
/// hang-up, a read or write error) is reported by deviceLost() and closes the port; later sends
/// fail with "Port not open".
class QtSerialPort : public SerialPort {
public:
    /// Maps a COM number to a device path; empty when no device is known under the number.
    using Resolver = std::function<QString(int)>;
    /// "/dev/ttyS" + (number - 1).
    static QString defaultDevicePath(int number);

    explicit QtSerialPort(Resolver resolver = &QtSerialPort::defaultDevicePath);
    ~QtSerialPort() override;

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

    /// The device path of the port currently or last opened.
    QString devicePath() const { return devicePath_; }

    static constexpr int kBaudRate = 150;
    static constexpr int kRxTimeoutMs = 200;

private:
    void onReadyRead();
    void onRxTimeout();
    void onBytesWritten(qint64 count);
    void onError(QSerialPort::SerialPortError error);
    void dropLostDevice();
    void applyLines();

    Resolver resolver_;
    QSerialPort serial_;
    QTimer rxTimer_;
    int number_ = 1;
    QString devicePath_;
    bool dtr_ = false;
    bool rts_ = false;
    QString openErrorText_;
    bool openDeniedPermission_ = false;
    qint64 drained_ = 0;
    bool lost_ = false;
    QString lostDetail_;
    QByteArray rescued_; // received before the device went away
};

} // namespace nz330
