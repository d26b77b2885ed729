/*
 * Tests a Link driven over a VirtualRig's port, clock and UI, and the fixture opens the port
 * before each test. Bytes injected into rig.model at the clock's current time are what the link
 * reads once wait runs, which is what arrive relies on. The tests cover how wait splits a delay
 * into clock sleeps, how received batches fill the ten-byte receivedPacket with bit-mirrored codes
 * or wait in receivedText, how echoMatches compares with outgoingPacket, and how sendPacket writes
 * and fails.
 */
#include "virtualrig.h"

#include <gtest/gtest.h>

using namespace nz330;

namespace {

class LinkTest : public ::testing::Test {
protected:
    LinkTest() : link(rig.port, rig.clock, rig.ui) { rig.openPort(); }

    /// The transmitter side sends these wire bytes now; the link waits long enough for the
    /// batch to be reported.
    void arrive(const QByteArray& wire) {
        rig.model.inject(wire, rig.clock.nowMs());
        link.wait(50000);
    }

    // Declared before link so it is built first, because the link's constructor is given its port,
    // clock and UI.
    VirtualRig rig;
    Link link;
};

} // namespace

TEST_F(LinkTest, DelaySleepsInTwentyMillisecondSlices) {
    const struct {
        int n;
        int slices;
    } cases[] = {{50000, 125}, {25000, 63}, {0, 0}, {-400, 0}, {10, 0}, {30, 1}, {40, 1}, {420, 2}};
    for (const auto& c : cases) {
        // Counts clock sleeps rather than elapsed time: zero and negative delays sleep none, 10
        // sleeps none and 30 sleeps once, while 50000 gives 125 slices.
        const int before = rig.clock.sleepCount();
        link.wait(c.n);
        EXPECT_EQ(rig.clock.sleepCount() - before, c.slices) << c.n;
    }
}

TEST_F(LinkTest, ABatchOfTenFillsThePacketWithMirroredCodes) {
    const QByteArray wire = hexBytes("01 02 03 04 05 06 07 08 09 0A");
    arrive(wire);
    // Each wire byte lands mirrored at its own position, e.g. 0x01 becomes 128 and 0x0A becomes
    // 80.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(link.receivedPacket[i], reverseBits(wire[i])) << i;
    EXPECT_TRUE(link.receivedText.isEmpty());
    EXPECT_EQ(link.awaitingReply, 0);
}

TEST_F(LinkTest, EightCharactersWaitForTheRestOfThePacket) {
    link.receivedPacket.fill(0x55);
    link.awaitingReply = 1;
    // Eight bytes are not a packet, so they wait in receivedText and the preset 0x55 bytes stay,
    // yet awaitingReply is still cleared.
    arrive(QByteArray(8, '\x80'));
    EXPECT_EQ(link.awaitingReply, 0);
    EXPECT_EQ(link.receivedText.size(), 8);
    for (auto b : link.receivedPacket)
        EXPECT_EQ(b, 0x55);

    // These two bytes complete ten: 0x80 mirrors to 1 for the first eight, and 0x01 mirrors to 128
    // for the last two.
    arrive(QByteArray(2, '\x01'));
    EXPECT_TRUE(link.receivedText.isEmpty());
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(link.receivedPacket[i], 1);
    EXPECT_EQ(link.receivedPacket[8], 128);
    EXPECT_EQ(link.receivedPacket[9], 128);
}

TEST_F(LinkTest, AShortBatchOverwritesOnlyItsOwnPositions) {
    link.receivedPacket.fill(9);
    // Three bytes of 0x80 become 1 at positions 0 to 2, and the rest keep the 9 filled in before.
    arrive(QByteArray(3, '\x80'));
    EXPECT_EQ(link.receivedPacket[0], 1);
    EXPECT_EQ(link.receivedPacket[2], 1);
    EXPECT_EQ(link.receivedPacket[3], 9);
    EXPECT_EQ(link.receivedPacket[9], 9);
}

TEST_F(LinkTest, CharactersBeyondTheTenthAreDroppedNotWrittenPastTheBuffer) {
    arrive(QByteArray(8, '\x80'));
    // Eight held plus ten new make eighteen, and only the first two new bytes, 0x40 mirrored to 2,
    // fill the packet.
    arrive(QByteArray(10, '\x40'));
    EXPECT_TRUE(link.receivedText.isEmpty());
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(link.receivedPacket[i], 1) << i;
    EXPECT_EQ(link.receivedPacket[8], 2);
    EXPECT_EQ(link.receivedPacket[9], 2);
}

TEST_F(LinkTest, EchoCheckComparesAllTenWireBytes) {
    link.outgoingPacket = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    QByteArray echo;
    for (auto b : link.outgoingPacket)
        echo += char(b);
    rig.model.inject(echo, rig.clock.nowMs());
    EXPECT_TRUE(link.echoMatches());

    for (int wrong : {0, 9}) {
        QByteArray bad = echo;
        // Flipping the low bit of the first or the last byte breaks the match, so both ends of the
        // ten are compared.
        bad[wrong] = char(bad[wrong] ^ 0x01);
        rig.model.inject(bad, rig.clock.nowMs());
        EXPECT_FALSE(link.echoMatches()) << wrong;
    }
}

TEST_F(LinkTest, APacketSentTwiceWithoutEchoPassesOnTheFirstEcho) {
    sim::TransmitterConfig config;
    // Granted session so that the model echoes packets.
    Session session(link, rig.codes);
    ASSERT_EQ(session.openSession(kOperatorSession), kAccessGranted);
    link.outgoingPacket = {0x11, 0, 0, 0, 0, 0, 0, 0, 0, 0x22};
    link.sendPacket();
    EXPECT_TRUE(link.echoMatches());
    // No new echo: receivedPacket still holds the last one, and the same packet matches again.
    EXPECT_TRUE(link.echoMatches());
    // The same stored echo now fails, so each call compares it with outgoingPacket as it stands at
    // that moment.
    link.outgoingPacket[4] = 0x33;
    EXPECT_FALSE(link.echoMatches());
}

TEST_F(LinkTest, SendPacketSendsTenOneCharacterTextsIncludingZeros) {
    link.outgoingPacket = {0, 1, 0, 2, 0, 3, 0, 4, 0, 0};
    link.sendPacket();
    // Each byte is its own write of one character, zeros included, which gives exactly ten writes.
    ASSERT_EQ(rig.port.writes().size(), 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(rig.port.writes()[i], QByteArray(1, char(link.outgoingPacket[i])));
}

TEST_F(LinkTest, EachSendProgressEventAdvancesTheBarByOneStep) {
    // The argument does not set the step size: 10 and then 1 still leave the bar at 2.
    link.onSendProgress(10);
    link.onSendProgress(1);
    EXPECT_EQ(rig.ui.progressPosition, 2);
}

TEST_F(LinkTest, SendingOnAClosedPortRaisesPortNotOpen) {
    rig.port.close();
    try {
        link.sendPacket();
        FAIL() << "no error";
    } catch (const SerialError& e) {
        EXPECT_EQ(e.message(), "Port not open");
    }
}
