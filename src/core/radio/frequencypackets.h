#pragma once

#include "link/link.h"

#include <QString>

namespace nz330 {

/// The frequency packet for a channel index 0..3 in wire form.
Packet frequencyPacket(const QString& frequencyText, const QString& deviceVersion,
                       int channelIndex);

/// PrgCzest2..PrgCzest5: status text, TxPacket filled with the packet for channel index
/// 0..3, sent.
void sendFrequencyPacket(Link& link, const QString& frequencyText, const QString& deviceVersion,
                         int channelIndex);

/// The PIN packet for the operator PIN text (4 characters) in wire form.
Packet pinPacket(const QString& pin);

/// PrgCzest: status text, TxPacket filled with the PIN packet, sent.
void PrgCzest(Link& link, const QString& pin);

} // namespace nz330
