#pragma once

#include "link/link.h"

#include <QString>

namespace nz330 {

/// The frequency packet for a channel index 0..3 in wire form.
Packet frequencyPacket(const QString& frequencyText, const QString& deviceVersion,
                       int channelIndex);

/// The frequency packet of a channel: status text, outgoingPacket filled with the packet for
/// channel index 0..3, sent.
void sendFrequencyPacket(Link& link, const QString& frequencyText, const QString& deviceVersion,
                         int channelIndex);

/// The PIN packet for the operator PIN text (4 characters) in wire form.
Packet pinPacket(const QString& pin);

/// The PIN packet: status text, outgoingPacket filled with it, sent.
void sendPinPacket(Link& link, const QString& pin);

} // namespace nz330
