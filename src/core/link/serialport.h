#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <stdexcept>

namespace nz330 {

/// An error of the serial link; its text is shown to the installer by the application's handler.
class SerialError : public std::runtime_error {
public:
    explicit SerialError(const QString& message, const QString& detail = {})
        : std::runtime_error(message.toStdString()), message_(message), detail_(detail) {}
    QString message() const { return message_; }
    /// A longer explanation for the message box's detail text (may be empty).
    QString detail() const { return detail_; }

private:
    QString message_;
    QString detail_;
};

/// The device went away while the port was open: the procedure that used it ends at once.
class DeviceLostError : public SerialError {
public:
    using SerialError::SerialError;
};

/// The serial port as the link uses it: 150 baud, 8N1, no handshake, received characters
/// reported in one batch after 200 ms of silence. Events are delivered on the caller's thread
/// while it processes events (Clock::processEvents).
class SerialPort {
public:
    virtual ~SerialPort() = default;

    /// The COM number to open next ("COM" + number).
    virtual void setPortNumber(int number) = 0;
    virtual int portNumber() const = 0;
    /// Opens the port; true when it is open afterwards. Never throws, shows nothing.
    virtual bool open() = 0;
    /// Why the last open() failed, in the system's words (empty when it did not fail).
    virtual QString openErrorText() const { return {}; }
    /// Whether the last open() failed for lack of permission.
    virtual bool openDeniedPermission() const { return false; }
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    /// The device went away while the port was open (a hang-up, a read or write error); the
    /// port is then no longer open. Cleared by close() and open().
    virtual bool deviceLost() const { return false; }
    /// The device and the system's reason, once deviceLost().
    virtual QString deviceLostText() const { return {}; }
    /// Queues the characters for sending; throws SerialError("Port not open") on a closed port
    /// (DeviceLostError when its device was lost).
    virtual void sendText(const QByteArray& text) = 0;
    /// All held received characters, removed from the port.
    virtual QByteArray receiveText() = 0;
    /// Drops queued characters not yet written.
    virtual void clearTransmitBuffer() = 0;
    /// DTR and RTS: take effect at once on an open port, at the next open otherwise.
    virtual void setDtr(bool high) = 0;
    virtual void setRts(bool high) = 0;
    virtual bool dtr() const = 0;
    virtual bool rts() const = 0;

    /// Received characters are held and 200 ms have passed without a new one.
    std::function<void()> onDataAvailable;
    /// The output ran empty after a write of `count` characters.
    std::function<void(int count)> onSendProgress;
};

} // namespace nz330
