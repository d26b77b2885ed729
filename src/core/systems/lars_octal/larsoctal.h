#pragma once

#include "systems/common/larsparameterset.h"

#include <QString>
#include <memory>

namespace nz330 {

/// The ".okt" settings file. Texts are stored as the fields' text: in the fields that show
/// unfilled positions as 0, every 0 is stored as a blank.
// clang-format off
inline constexpr LarsFileLayout kOktFile{
    .size = 108, .earlierSize = 96,
    // systemNumber .. mainsFailureDelayQuarters: {offset, characters}
    .fields = {{0, 1}, {4, 3}, {8, 1}, {10, 1}, {12, 1}, {14, 2}, {17, 1}, {19, 2}, {22, 2}, {25, 1}},
    .reportMainsFailure = 27, .alarmRestartsTestPeriod = 28, .inputs = 32, .restores = 64, .frequency = 96};
// clang-format on
/// The group, between the system number and the transmitter number.
inline constexpr RecordSlot kOktGroupSlot{2, 1};

/// The LARS octal parameter set: system 0..3, group A..P and a three-digit octal transmitter
/// number, with the telegram, test, power and input settings every LARS panel has. Most fields
/// show an unfilled position as 0; their text reads it (and a typed 0) as a blank.
class LarsOctalParameterSet : public LarsParameterSet {
public:
    LarsOctalParameterSet();

    /// The panel's fields (the group among them), check boxes and hints.
    static const LarsTable& fieldTable();

    /// The group, the system's own field.
    MaskedField& groupLetter;

    /// The plain values b0..b9 of the parameter packet; throws ConversionError when a field
    /// does not read as a number (or the group as a letter A..P).
    Packet packetValues() const override;
};

/// The registry's factory of the LARS octal parameter set.
std::unique_ptr<ParameterSet> createLarsOctal();

} // namespace nz330
