#include "radio/channelfrequencies.h"

#include "radio/frequency.h"

namespace nz330 {

ChannelFrequencies::ChannelFrequencies()
    : Fa(frequencyField(QStringLiteral("Fa"))), Fb(frequencyField(QStringLiteral("Fb"))),
      Fc(QStringLiteral("Fc"), kChannelFrequencyMaskCD, 8, kDefaultFrequency),
      Fd(QStringLiteral("Fd"), kChannelFrequencyMaskCD, 8, kDefaultFrequency) {}

} // namespace nz330
