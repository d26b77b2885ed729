#pragma once

#include "fields/maskedfield.h"

#include <QString>
#include <array>

namespace nz330 {

/// Edit mask of the frequency fields Fc and Fd. It reads the same as kFrequencyMask (literals
/// kept, '_' for an unfilled position), but the fields carry it as written here.
inline const QString kChannelFrequencyMaskCD = QStringLiteral("000.0000");

/// The four channel frequencies A..D of the frequency panel (Fa, Fb, Fc, Fd). They are kept
/// in the program state file and checked like Fx when left; no packet carries them.
class ChannelFrequencies {
public:
    ChannelFrequencies();
    ChannelFrequencies(const ChannelFrequencies&) = delete;
    ChannelFrequencies& operator=(const ChannelFrequencies&) = delete;

    MaskedField Fa;
    MaskedField Fb;
    MaskedField Fc;
    MaskedField Fd;

    /// Fa, Fb, Fc, Fd in this order.
    std::array<MaskedField*, 4> fields() { return {&Fa, &Fb, &Fc, &Fd}; }
    std::array<const MaskedField*, 4> fields() const { return {&Fa, &Fb, &Fc, &Fd}; }
};

} // namespace nz330
