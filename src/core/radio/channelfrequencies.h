#pragma once

#include "fields/maskedfield.h"

#include <QString>
#include <array>

namespace nz330 {

/// Edit mask of the frequency fields of channels C and D. It reads the same as kFrequencyMask
/// (literals kept, '_' for an unfilled position), but the fields carry it as written here.
inline const QString kChannelFrequencyMaskCD = QStringLiteral("000.0000");

/// The four channel frequencies A..D of the frequency panel. They are kept in the program state
/// file and checked like the working frequency when left; no packet carries them.
class ChannelFrequencies {
public:
    ChannelFrequencies();
    ChannelFrequencies(const ChannelFrequencies&) = delete;
    ChannelFrequencies& operator=(const ChannelFrequencies&) = delete;

    MaskedField channelA;
    MaskedField channelB;
    MaskedField channelC;
    MaskedField channelD;

    /// Channels A, B, C, D in this order.
    std::array<MaskedField*, 4> fields() { return {&channelA, &channelB, &channelC, &channelD}; }
    std::array<const MaskedField*, 4> fields() const {
        return {&channelA, &channelB, &channelC, &channelD};
    }
};

} // namespace nz330
