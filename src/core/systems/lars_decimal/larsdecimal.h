#pragma once

#include "systems/common/larsparameterset.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace nz330 {

/// The ".dec" settings file.
// clang-format off
inline constexpr LarsFileLayout kDecFile{
    .size = 104, .earlierSize = 92,
    // systemNumber .. mainsFailureDelayQuarters: {offset, characters}
    .fields = {{0, 1}, {2, 4}, {7, 1}, {9, 1}, {11, 1}, {13, 2}, {16, 1}, {18, 2}, {21, 2}, {24, 1}},
    .reportMainsFailure = 26, .alarmRestartsTestPeriod = 27, .inputs = 28, .restores = 60, .frequency = 92};
// clang-format on

/// The LARS decimal parameter set: system 1..7 and a four-digit transmitter number 0..8191,
/// with the telegram, test, power and input settings every LARS panel has.
class LarsDecimalParameterSet : public LarsParameterSet {
public:
    /// A variant of LARS decimal gives its own table (this one's with its own fields) and file
    /// layout; its packet is this one's.
    explicit LarsDecimalParameterSet(const LarsTable& table = fieldTable(),
                                     const LarsFileLayout& file = kDecFile);

    /// The panel's fields, check boxes and hints.
    static const LarsTable& fieldTable();

    /// The plain values b0..b9 of the parameter packet, every field read as the encoder reads
    /// it (typedDecimal).
    Packet packetValues() const override;
    /// The identity word of system number and transmitter number (b8 high, b9 low).
    static std::uint16_t identityWord(int system, int transmitter);
};

/// The registry's factory of the LARS decimal parameter set.
std::unique_ptr<ParameterSet> createLarsDecimal();

} // namespace nz330
