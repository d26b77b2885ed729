/*
 * Tests the ten-byte packets that set a frequency or carry a PIN, and the senders that put them on
 * the link. The builders frequencyPacket and pinPacket are checked against literal wire bytes. The
 * senders sendFrequencyPacket and sendPinPacket run over a Link wired to a RecordingPort, a
 * StillClock and a RecordingSurface, and the tests then read back link.outgoingPacket, the port's
 * writes and the surface's status. A refused frequency text must leave both the stored packet and
 * the port untouched.
 */
#include "link/wirecoding.h"
#include "radio/frequencypackets.h"
#include "recordingport.h"
#include "recordingsurface.h"

#include <gtest/gtest.h>

namespace nz330 {
namespace {

// Fills a Packet from the listed values, left to right; positions not listed stay zero because the
// packet is value-initialised. The list must not be longer than the Packet.
Packet wire(std::initializer_list<int> bytes) {
    Packet packet{};
    int i = 0;
    for (int b : bytes)
        packet[size_t(i++)] = std::uint8_t(b);
    return packet;
}

TEST(FrequencyPacket, WireBytesPerChannelAndTable) {
    const QString f = QStringLiteral("155.3000");
    // The same frequency and channel with versions "S1" and "K1" differ only in byte 8, so the
    // version text chooses the table and bytes 0 to 7 come from the frequency alone.
    EXPECT_EQ(frequencyPacket(f, QStringLiteral("S1"), 1),
              wire({0x18, 0x42, 0x00, 0x88, 0x00, 0x04, 0x00, 0x00, 0x5C, 0x08}));
    EXPECT_EQ(frequencyPacket(f, QStringLiteral("K1"), 1),
              wire({0x18, 0x42, 0x00, 0x88, 0x00, 0x04, 0x00, 0x00, 0x38, 0x08}));
    // Mirrored divider bytes of 175.9999 (1B 70 00) and pot 15 of table G.
    EXPECT_EQ(frequencyPacket(QStringLiteral("175.9999"), QStringLiteral("XX"), 3),
              wire({0xD8, 0x0E, 0x00, 0x88, 0x00, 0x04, 0x00, 0x00, 0xF0, 0x0C}));
}

TEST(FrequencyPacket, ChannelsDifferOnlyInTheLastByte) {
    // The expected last byte for channels 0 to 3 in turn; bytes 0 to 8 must not depend on the
    // channel.
    const int lastByte[] = {0x00, 0x08, 0x04, 0x0C};
    const Packet first = frequencyPacket(QStringLiteral("160.0125"), QStringLiteral("S2"), 0);
    for (int channel = 0; channel < 4; ++channel) {
        Packet packet = frequencyPacket(QStringLiteral("160.0125"), QStringLiteral("S2"), channel);
        EXPECT_EQ(packet[9], lastByte[channel]);
        // Overwriting byte 9 with channel 0's value lets the whole-packet comparison prove that
        // every other byte is equal.
        packet[9] = first[9];
        EXPECT_EQ(packet, first) << channel;
    }
    // Channels outside 0 to 3 throw std::invalid_argument on both sides of the range, even with an
    // empty version text.
    EXPECT_THROW(frequencyPacket(QStringLiteral("160.0125"), {}, 4), std::invalid_argument);
    EXPECT_THROW(frequencyPacket(QStringLiteral("160.0125"), {}, -1), std::invalid_argument);
}

TEST(FrequencyPacket, RefusedTextLeavesTxPacketAndLineUntouched) {
    RecordingPort port;
    StillClock clock;
    RecordingSurface ui;
    Link link(port, clock, ui);
    link.outgoingPacket = wire({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    // Trailing blanks in the frequency text make the conversion throw ConversionError before
    // anything is stored or written.
    EXPECT_THROW(sendFrequencyPacket(link, QStringLiteral("155.3   "), {}, 0), ConversionError);
    // The preset bytes surviving shows that outgoingPacket is assigned only after a packet has
    // been built successfully.
    EXPECT_EQ(link.outgoingPacket, wire({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_TRUE(port.writes.isEmpty());
}

TEST(FrequencyPacket, SentAsTenOneCharacterTextsAndKeptForTheEcho) {
    RecordingPort port;
    StillClock clock;
    RecordingSurface ui;
    Link link(port, clock, ui);
    sendFrequencyPacket(link, QStringLiteral("155.3000"), QStringLiteral("S1"), 0);

    // Channel 0 leaves the last byte at 0x00.
    const Packet expected = wire({0x18, 0x42, 0x00, 0x88, 0x00, 0x04, 0x00, 0x00, 0x5C, 0x00});
    EXPECT_EQ(link.outgoingPacket, expected);
    // Each byte goes out as its own one-character write, ten writes in all, in packet order.
    ASSERT_EQ(port.writes.size(), 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(port.writes[i], QByteArray(1, char(expected[size_t(i)]))) << i;
    // A statusLog entry reads "field:text"; status field 0 is set exactly once.
    EXPECT_EQ(ui.statusLog, QStringList{QStringLiteral("0:Transmisja paczki danych ...")});
}

TEST(PinPacket, CommandAndMirroredCharacters) {
    // 'Q' 0x51 -> 0x8A, 'E' 0x45 -> 0xA2, 'H' 0x48 -> 0x12, '3' 0x33 -> 0xCC.
    EXPECT_EQ(pinPacket(QStringLiteral("QEH3")),
              wire({0, 0, 0, 0, 0x55, 0, 0x8A, 0xA2, 0x12, 0xCC}));
    // A four-position field reads a missing position as a blank (0x20 -> 0x04).
    EXPECT_EQ(pinPacket(QStringLiteral("ZU")),
              wire({0, 0, 0, 0, 0x55, 0, reverseBits('Z'), reverseBits('U'), 0x04, 0x04}));
}

TEST(PinPacket, ItsSenderShowsTheStatusAndSendsIt) {
    RecordingPort port;
    StillClock clock;
    RecordingSurface ui;
    Link link(port, clock, ui);
    sendPinPacket(link, QStringLiteral("ZUP8"));
    EXPECT_EQ(link.outgoingPacket, pinPacket(QStringLiteral("ZUP8")));
    EXPECT_EQ(port.writes.size(), 10);
    // Position 4 of the PIN packet holds the command byte 0x55 and goes out as the fifth write.
    EXPECT_EQ(port.writes[4], QByteArray(1, char(0x55)));
    EXPECT_EQ(ui.status[0], QStringLiteral("Transmisja paczki danych ..."));
}

} // namespace
} // namespace nz330
