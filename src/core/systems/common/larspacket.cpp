/*
 * Builds the ten plain bytes of a LARS parameter packet from its content, then makes the form sent
 * on the wire. larsPacketValues puts the input choices into b0 and b1, the flags and counts into
 * b2 to b7, and the identity word from larsIdentityWord into b8 and b9. wireForm then passes every
 * byte through reverseBits.
 */
#include "systems/common/larspacket.h"

#include "link/wirecoding.h"

namespace nz330 {

namespace {

int choiceBit(int index) {
    return index >= 1 ? 1 : 0;
}

} // namespace

std::uint16_t larsIdentityWord(int system, int transmitter) {
    auto bit = [](int value, int n) { return (value >> n) & 1; };
    // Bit 15 starts set. For example, system 1 with transmitter 1 puts system bit 0 into word bit
    // 5 and transmitter bit 0 into word bit 3, giving 0x8028.
    int word = 0x8000;
    for (int n = 4; n <= 10; ++n)
        word |= bit(transmitter, n) << (18 - n); // N4..N10 -> word bits 14..8
    word |= bit(transmitter, 11) << 7;
    word |= bit(transmitter, 12) << 6;
    word |= bit(system, 0) << 5;
    word |= bit(system, 1) << 4;
    for (int n = 0; n <= 3; ++n)
        word |= bit(transmitter, n) << (3 - n); // N0..N3 -> word bits 3..0
    return std::uint16_t(word);
}

Packet larsPacketValues(const LarsPacketContent& c) {
    Packet b{};
    for (int i = 0; i < 8; ++i) {
        b[0] |= std::uint8_t(choiceBit(c.inputNormallyOpen[size_t(i)]) << i);
        b[1] |= std::uint8_t(choiceBit(c.reportInputRestore[size_t(i)]) << i);
    }
    b[2] = std::uint8_t((c.decimalPacket ? 0x80 : 0) | (c.systemNumberBit2 ? 0x40 : 0) |
                        (c.reportMainsFailure ? 0x20 : 0) | 0x10 | (c.codesPerTelegram & 0x0F));
    // The low four bits hold one more than testRepeats, next to a constant bit 4. So testRepeats 2
    // gives 0x13, and 0x53 with alarmRestartsTestPeriod.
    b[3] =
        std::uint8_t((c.alarmRestartsTestPeriod ? 0x40 : 0) | 0x10 | ((c.testRepeats + 1) & 0x0F));
    b[4] = std::uint8_t(c.alarmRepeats);
    b[5] = std::uint8_t(c.testQuarters);
    b[6] = std::uint8_t(c.alarmRepeatInterval);
    b[7] = std::uint8_t(c.mainsFailureDelayQuarters);
    const std::uint16_t word = larsIdentityWord(c.system, c.transmitter);
    b[8] = std::uint8_t(word >> 8);
    b[9] = std::uint8_t(word);
    return b;
}

Packet wireForm(const Packet& values) {
    Packet wire = values;
    for (std::uint8_t& byte : wire)
        byte = reverseBits(byte);
    return wire;
}

} // namespace nz330
