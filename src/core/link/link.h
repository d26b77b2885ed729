#pragma once

#include "link/clock.h"
#include "link/serialport.h"
#include "ui/usersurface.h"

#include <QByteArray>
#include <array>
#include <cstdint>
#include <vector>

namespace nz330 {

using Packet = std::array<std::uint8_t, 10>;

/// A packet put on the line, and whether an echo check ever found its echo equal to it.
struct SentPacket {
    Packet wire{};
    bool echoed = false;
};

/// The packet buffers of the protocol and what moves them over the serial line.
/// One Link lives as long as the program; its buffers carry over between procedures.
class Link {
public:
    Link(SerialPort& port, Clock& clock, UserSurface& ui);
    ~Link();
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;

    /// The packet being sent, in wire form; kept after sending for the echo comparison.
    Packet outgoingPacket{};
    /// Value form of the last batch of received characters.
    Packet receivedPacket{};
    /// Received characters not yet moved into receivedPacket.
    QByteArray receivedText;
    /// 1 while no batch of received characters has been handled during a wait.
    int awaitingReply = 0;
    /// The characters of every batch taken in since the caller last emptied it, in wire form,
    /// however they were batched or held back (at most kHeardLimit): what the line brought.
    QByteArray heard;
    static constexpr int kHeardLimit = 64;
    /// Every packet sent since the caller last emptied it, in order: what a procedure's
    /// report says the transmitter echoed.
    std::vector<SentPacket> sentPackets;

    /// Timed wait in 20 ms slices, processing events after each: n/20 ms rounded up to a slice.
    /// Ends at once when the device is lost meanwhile (see checkDevice).
    void wait(int n);
    /// Sends outgoingPacket as ten one-character texts.
    void sendPacket();
    /// Puts the packet (wire form) into outgoingPacket and sends it.
    void sendPacket(const Packet& wire) {
        outgoingPacket = wire;
        sendPacket();
    }
    /// Waits for the echo (wait(50000)) and compares it with outgoingPacket. A device lost
    /// during the wait still ends the procedure (DeviceLostError), but an echo received before
    /// the loss marks the packet echoed in sentPackets.
    bool echoMatches();

    void sendText(const QByteArray& text) {
        checkDevice();
        port_.sendText(text);
    }
    QByteArray receiveText() { return port_.receiveText(); }

    /// Ends the procedure in course when the port has reported its device gone: what the port
    /// still holds of the device's last characters is taken in as a batch, the port is
    /// closed, StatusPanel::PortState says "COM: Close", StatusPanel::Activity is emptied, and
    /// DeviceLostError ("Port not open", with the device and the reason) is thrown.
    void checkDevice();

    /// Handler of the port's data-available event.
    void onDataAvailable();
    /// Handler of the port's send-progress event: the progress bar goes up one step.
    void onSendProgress(int count);

    SerialPort& port() { return port_; }
    UserSurface& ui() { return ui_; }

private:
    /// Compares the received packet with outgoingPacket; equal marks the packet last sent echoed.
    bool noteEcho();
    /// A batch of received characters, as the data-available handler takes it.
    void takeIn(const QByteArray& batch);

    SerialPort& port_;
    Clock& clock_;
    UserSurface& ui_;
};

} // namespace nz330
