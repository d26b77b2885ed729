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
        link.Delay(50000);
    }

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
        const int before = rig.clock.sleepCount();
        link.Delay(c.n);
        EXPECT_EQ(rig.clock.sleepCount() - before, c.slices) << c.n;
    }
}

TEST_F(LinkTest, ABatchOfTenFillsThePacketWithMirroredCodes) {
    const QByteArray wire = hexBytes("01 02 03 04 05 06 07 08 09 0A");
    arrive(wire);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(link.RxPacket[i], InvertByte(wire[i])) << i;
    EXPECT_TRUE(link.RxAccumulator.isEmpty());
    EXPECT_EQ(link.AwaitingReply, 0);
}

TEST_F(LinkTest, EightCharactersWaitForTheRestOfThePacket) {
    link.RxPacket.fill(0x55);
    link.AwaitingReply = 1;
    arrive(QByteArray(8, '\x80'));
    EXPECT_EQ(link.AwaitingReply, 0);
    EXPECT_EQ(link.RxAccumulator.size(), 8);
    for (auto b : link.RxPacket)
        EXPECT_EQ(b, 0x55);

    arrive(QByteArray(2, '\x01'));
    EXPECT_TRUE(link.RxAccumulator.isEmpty());
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(link.RxPacket[i], 1);
    EXPECT_EQ(link.RxPacket[8], 128);
    EXPECT_EQ(link.RxPacket[9], 128);
}

TEST_F(LinkTest, AShortBatchOverwritesOnlyItsOwnPositions) {
    link.RxPacket.fill(9);
    arrive(QByteArray(3, '\x80'));
    EXPECT_EQ(link.RxPacket[0], 1);
    EXPECT_EQ(link.RxPacket[2], 1);
    EXPECT_EQ(link.RxPacket[3], 9);
    EXPECT_EQ(link.RxPacket[9], 9);
}

TEST_F(LinkTest, CharactersBeyondTheTenthAreDroppedNotWrittenPastTheBuffer) {
    arrive(QByteArray(8, '\x80'));
    arrive(QByteArray(10, '\x40'));
    EXPECT_TRUE(link.RxAccumulator.isEmpty());
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(link.RxPacket[i], 1) << i;
    EXPECT_EQ(link.RxPacket[8], 2);
    EXPECT_EQ(link.RxPacket[9], 2);
}

TEST_F(LinkTest, EchoCheckComparesAllTenWireBytes) {
    link.TxPacket = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    QByteArray echo;
    for (auto b : link.TxPacket)
        echo += char(b);
    rig.model.inject(echo, rig.clock.nowMs());
    EXPECT_TRUE(link.EchoCheck());

    for (int wrong : {0, 9}) {
        QByteArray bad = echo;
        bad[wrong] = char(bad[wrong] ^ 0x01);
        rig.model.inject(bad, rig.clock.nowMs());
        EXPECT_FALSE(link.EchoCheck()) << wrong;
    }
}

TEST_F(LinkTest, APacketSentTwiceWithoutEchoPassesOnTheFirstEcho) {
    sim::TransmitterConfig config;
    // Granted session so that the model echoes packets.
    Session session(link, rig.codes);
    ASSERT_EQ(session.Init(kOperatorSession), kAccessGranted);
    link.TxPacket = {0x11, 0, 0, 0, 0, 0, 0, 0, 0, 0x22};
    link.SendPacket();
    EXPECT_TRUE(link.EchoCheck());
    // No new echo: RxPacket still holds the last one, and the same packet matches again.
    EXPECT_TRUE(link.EchoCheck());
    link.TxPacket[4] = 0x33;
    EXPECT_FALSE(link.EchoCheck());
}

TEST_F(LinkTest, SendPacketSendsTenOneCharacterTextsIncludingZeros) {
    link.TxPacket = {0, 1, 0, 2, 0, 3, 0, 4, 0, 0};
    link.SendPacket();
    ASSERT_EQ(rig.port.writes().size(), 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(rig.port.writes()[i], QByteArray(1, char(link.TxPacket[i])));
}

TEST_F(LinkTest, EachSendProgressEventAdvancesTheBarByOneStep) {
    link.CiaComPort1SendProgress(10);
    link.CiaComPort1SendProgress(1);
    EXPECT_EQ(rig.ui.progressPosition, 2);
}

TEST_F(LinkTest, SendingOnAClosedPortRaisesPortNotOpen) {
    rig.port.close();
    try {
        link.SendPacket();
        FAIL() << "no error";
    } catch (const SerialError& e) {
        EXPECT_EQ(e.message(), "Port not open");
    }
}
