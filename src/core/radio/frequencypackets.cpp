#include "radio/frequencypackets.h"

#include "link/wirecoding.h"
#include "radio/frequency.h"

#include <QCoreApplication>
#include <stdexcept>

namespace nz330 {
namespace {

QString transmissionStatus() {
    return QCoreApplication::translate("nz330::radio", "Transmisja paczki danych ...");
}

} // namespace

Packet frequencyPacket(const QString& frequencyText, const QString& deviceVersion,
                       int channelIndex) {
    if (channelIndex < 0 || channelIndex > 3)
        throw std::invalid_argument("channel index outside 0..3");
    const auto divider = dividerWord(frequencyText);
    const std::uint8_t pot = potValue(frequencyText, deviceVersion);
    Packet packet{};
    packet[0] = reverseBits(divider[0]);
    packet[1] = reverseBits(divider[1]);
    packet[2] = reverseBits(divider[2]);
    // Bytes 3..7 are stored in their wire form as they stand (plain 11 00 20 00 00).
    packet[3] = 0x88;
    packet[4] = 0x00;
    packet[5] = 0x04;
    packet[6] = 0x00;
    packet[7] = 0x00;
    packet[8] = reverseBits(pot);
    packet[9] = reverseBits(channelIndex * 16);
    return packet;
}

void sendFrequencyPacket(Link& link, const QString& frequencyText, const QString& deviceVersion,
                         int channelIndex) {
    link.ui().setStatusText(StatusPanel::Activity, transmissionStatus());
    // Built completely before outgoingPacket is touched: a refused text leaves the last packet
    // intact.
    link.sendPacket(frequencyPacket(frequencyText, deviceVersion, channelIndex));
}

Packet pinPacket(const QString& pin) {
    Packet packet{};
    packet[4] = reverseBits(170);
    // operatorPin is a four-position field: a position beyond a shorter text reads as a blank.
    for (int i = 0; i < 4; ++i) {
        const QChar c = i < pin.size() ? pin[i] : QLatin1Char(' ');
        packet[size_t(6 + i)] = reverseBits(static_cast<unsigned char>(c.toLatin1()));
    }
    return packet;
}

void sendPinPacket(Link& link, const QString& pin) {
    link.ui().setStatusText(StatusPanel::Activity, transmissionStatus());
    link.sendPacket(pinPacket(pin));
}

} // namespace nz330
