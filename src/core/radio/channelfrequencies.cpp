/*
 * Builds the four channel frequency fields.
 */
#include "radio/channelfrequencies.h"

#include "radio/frequency.h"

namespace nz330 {

// A and B get kFrequencyMask through frequencyField. C and D get the bare mask, with the same
// eight positions and default.
ChannelFrequencies::ChannelFrequencies()
    : channelA(frequencyField(QStringLiteral("channelA"))),
      channelB(frequencyField(QStringLiteral("channelB"))),
      channelC(QStringLiteral("channelC"), kChannelFrequencyMaskCD, 8, kDefaultFrequency),
      channelD(QStringLiteral("channelD"), kChannelFrequencyMaskCD, 8, kDefaultFrequency) {}

} // namespace nz330
