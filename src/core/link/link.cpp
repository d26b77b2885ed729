#include "link/link.h"

#include "link/wirecoding.h"

#include <cmath>

namespace nz330 {

Link::Link(SerialPort& port, Clock& clock, UserSurface& ui) : port_(port), clock_(clock), ui_(ui) {
    port_.onDataAvailable = [this] { CiaComPort1DataAvailable(); };
    port_.onSendProgress = [this](int count) { CiaComPort1SendProgress(count); };
}

Link::~Link() {
    port_.onDataAvailable = nullptr;
    port_.onSendProgress = nullptr;
}

void Link::Delay(int n) {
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
    port_.close();
    ui_.setStatusText(0, QString());
    ui_.setStatusText(3, QStringLiteral("COM: Close"));
    throw DeviceLostError(QStringLiteral("Port not open"), detail);
}

void Link::SendPacket() {
    sentPackets.push_back({TxPacket, false});
    for (std::uint8_t byte : TxPacket)
        SendText(QByteArray(1, char(byte)));
}

bool Link::EchoCheck() {
    Delay(50000);
    for (int i = 0; i < 10; ++i) {
        if (InvertByte(RxPacket[i]) != TxPacket[i])
            return false;
    }
    // A late echo found by a later check still counts for the packet last sent.
    if (!sentPackets.empty() && sentPackets.back().wire == TxPacket)
        sentPackets.back().echoed = true;
    return true;
}

void Link::CiaComPort1DataAvailable() {
    AwaitingReply = 1;
    RxAccumulator += ReceiveText();
    // Exactly eight characters are held back: the batch waits for the rest of a packet.
    if (RxAccumulator.size() != 8) {
        // Characters beyond the tenth have no place in the packet buffer and are dropped.
        const int count = std::min<int>(int(RxAccumulator.size()), int(RxPacket.size()));
        for (int i = 0; i < count; ++i)
            RxPacket[i] = InvertByte(std::uint8_t(RxAccumulator[i]));
        RxAccumulator.clear();
    }
    AwaitingReply = 0;
}

void Link::CiaComPort1SendProgress(int count) {
    Q_UNUSED(count);
    ui_.setProgress(ui_.progress() + 1);
}

} // namespace nz330
