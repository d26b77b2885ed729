#pragma once

#include "link/link.h"

#include <array>
#include <cstdint>

namespace nz330 {

/// What a LARS parameter packet carries, read from a decimal or an octal panel. The two
/// packets differ only in the top bits of b2 and in how the identity is spelt on the panel.
struct LarsPacketContent {
    /// Choice index per input 1..8: convention (1 = NO) and restore reporting (1 = P).
    std::array<int, 8> inputNormallyOpen{};
    std::array<int, 8> reportInputRestore{};
    bool reportMainsFailure = false;
    bool alarmRestartsTestPeriod = false;
    int codesPerTelegram = 0;
    int testRepeats = 0;
    int alarmRepeats = 0;
    /// Periods counted in quarter-hours.
    int testQuarters = 0;
    int alarmRepeatInterval = 0;
    int mainsFailureDelayQuarters = 0;
    /// b2 bit 7: set in the decimal packet, clear in the octal one.
    bool decimalPacket = false;
    /// b2 bit 6: the system number's bit 2, which only the decimal packet carries (its two low
    /// bits go into the identity word).
    bool systemNumberBit2 = false;
    /// The system number (its two low bits are sent) and the 13-bit transmitter number.
    int system = 0;
    int transmitter = 0;
};

/// The identity word: the system number's two low bits and the transmitter number's low 13
/// bits, each part with its bits in reverse order, behind a constant 1 in bit 15.
std::uint16_t larsIdentityWord(int system, int transmitter);

/// The plain values b0..b9 of a LARS parameter packet. A choice index of 1 or more counts as
/// 1 (NO, P); values wider than their bits keep their low bits.
Packet larsPacketValues(const LarsPacketContent& content);

/// The wire form of plain packet values: every byte bit-order reversed.
Packet wireForm(const Packet& values);

} // namespace nz330
