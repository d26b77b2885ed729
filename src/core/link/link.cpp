#include "link/link.h"

#include "link/wirecoding.h"

#include <cmath>

namespace nz330 {

Link::Link(SerialPort& port, Clock& clock, UserSurface& ui) : port_(port), clock_(clock), ui_(ui) {
    port_.onDataAvailable = [this] { onDataAvailable(); };
    port_.onSendProgress = [this](int count) { onSendProgress(count); };
}

Link::~Link() {
    port_.onDataAvailable = nullptr;
    port_.onSendProgress = nullptr;
}

void Link::wait(int n) {
    // n / 20, rounded half to even, is the wait in milliseconds; slices of 20 ms.
    const auto limit = qint64(std::nearbyint(double(n) / 20.0));
    if (limit <= 0)
        return;
    qint64 counter = 0;
    do {
        clock_.sleep(20);
        counter += 20;
        clock_.processEvents();
        // A lost device would only be waited on: no reply can come any more.
        checkDevice();
    } while (counter < limit);
}

void Link::checkDevice() {
    if (!port_.deviceLost())
        return;
    const QString detail = port_.deviceLostText();
    // What the transmitter sent before it went is taken in as the batch it would have made
    // after the line's silence: an echo that arrived is an echo, whatever comes next.
    if (const QByteArray rest = receiveText(); !rest.isEmpty())
        takeIn(rest);
    port_.close();
    ui_.setStatusText(StatusPanel::Activity, QString());
    ui_.setStatusText(StatusPanel::PortState, QStringLiteral("COM: Close"));
    throw DeviceLostError(QStringLiteral("Port not open"), detail);
}

void Link::sendPacket() {
    sentPackets.push_back({outgoingPacket, false});
    for (std::uint8_t byte : outgoingPacket)
        sendText(QByteArray(1, char(byte)));
}

bool Link::echoMatches() {
    try {
        wait(50000);
    } catch (const DeviceLostError&) {
        // The device went during the wait, perhaps right after echoing the packet: the write
        // ends here, but an echo that arrived is kept as the packet's.
        noteEcho();
        throw;
    }
    return noteEcho();
}

bool Link::noteEcho() {
    for (int i = 0; i < 10; ++i) {
        if (reverseBits(receivedPacket[i]) != outgoingPacket[i])
            return false;
    }
    // A late echo found by a later check still counts for the packet last sent.
    if (!sentPackets.empty() && sentPackets.back().wire == outgoingPacket)
        sentPackets.back().echoed = true;
    return true;
}

void Link::onDataAvailable() {
    takeIn(receiveText());
}

void Link::takeIn(const QByteArray& batch) {
    awaitingReply = 1;
    heard += batch.left(kHeardLimit - heard.size());
    receivedText += batch;
    // Exactly eight characters are held back: the batch waits for the rest of a packet.
    if (receivedText.size() != 8) {
        // Characters beyond the tenth have no place in the packet buffer and are dropped.
        const int count = std::min<int>(int(receivedText.size()), int(receivedPacket.size()));
        for (int i = 0; i < count; ++i)
            receivedPacket[i] = reverseBits(std::uint8_t(receivedText[i]));
        receivedText.clear();
    }
    awaitingReply = 0;
}

void Link::onSendProgress(int count) {
    Q_UNUSED(count);
    ui_.setProgress(ui_.progress() + 1);
}

} // namespace nz330
