/*
 * Tests TransmitterModel, a simulated transmitter that frames incoming bytes into messages,
 * answers them at line speed in virtual milliseconds, and records what it received. Time moves
 * only when a test moves it: receive and inject take an arrival time, advanceTo lets framing and
 * replies run up to a time, takeOutput returns what has gone out by then, and nextDueMs gives the
 * next time anything happens, or -1. A parameterised dialogue runs the session byte, access code
 * and packets through configurations that silence, drop, corrupt or stop the replies.
 */
#include "link/wirecoding.h"
#include "sim/transmittermodel.h"
#include "virtualrig.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using nz330::sim::ReceivedMessage;
using nz330::sim::TransmitterConfig;
using nz330::sim::TransmitterModel;

namespace {

// Builds a byte array from int values, each narrowed to a char.
QByteArray bytes(std::initializer_list<int> values) {
    QByteArray out;
    for (int v : values)
        out.append(static_cast<char>(v));
    return out;
}

const QByteArray kSession252 = bytes({252});
const QByteArray kSession224 = bytes({224});
const QByteArray kAck = bytes({96});  // value 6 mirrored
const QByteArray kNak = bytes({168}); // value 21 mirrored
// kPacket0 is a PIN packet; kPacket1 and kPacket2 differ only in their last byte.
const QByteArray kPacket0 = bytes({0, 0, 0, 0, 85, 0, 0x8A, 0xA2, 0x12, 0xCC});
const QByteArray kPacket1 = bytes({0x18, 0x42, 0, 0x88, 0, 0x04, 0, 0, 0x5C, 0x08});
const QByteArray kPacket2 = bytes({0x18, 0x42, 0, 0x88, 0, 0x04, 0, 0, 0x5C, 0x04});

QByteArray withWrongByte5(QByteArray packet) {
    // Inverts byte 5, as the model's wrong echo does.
    packet[5] = static_cast<char>(packet[5] ^ 0xFF);
    return packet;
}

// Sends each message whole, 2 s apart, and collects what the model answers to each.
QList<QByteArray> converse(TransmitterModel& model, const QList<QByteArray>& messages) {
    QList<QByteArray> replies;
    // Messages arrive at 1000, 3000, 5000 and so on, and each reply is collected 1900 ms later;
    // output not yet due by then turns up in the next reply instead.
    qint64 t = 1000;
    for (const QByteArray& m : messages) {
        model.receive(m, t);
        model.advanceTo(t + 1900);
        replies << model.takeOutput(t + 1900);
        t += 2000;
    }
    return replies;
}

struct DialogueCase {
    const char* name;
    std::function<void(TransmitterConfig&)> configure;
    QList<QByteArray> sent;
    QList<QByteArray> replies;
};

class Dialogue : public ::testing::TestWithParam<DialogueCase> {};

TEST_P(Dialogue, RepliesAsATransmitterInProgrammingMode) {
    TransmitterConfig config;
    // configure is optional; a null function leaves the default configuration.
    if (GetParam().configure)
        GetParam().configure(config);
    TransmitterModel model(config);
    EXPECT_EQ(converse(model, GetParam().sent), GetParam().replies);
}

// The wire form of a text, as the model sends and expects it.
const QByteArray kVersionS1 = nz330::wireOf("S1");
const QByteArray kPin2 = nz330::wireOf("PIN2");
const QByteArray kQeh3 = nz330::wireOf("QEH3");

INSTANTIATE_TEST_SUITE_P(
    Model, Dialogue,
    ::testing::Values(
        DialogueCase{"ManufacturerSession",
                     {},
                     {kSession252, kPin2, kPacket0},
                     {kVersionS1, kAck, kPacket0}},
        DialogueCase{
            "OperatorSession", {}, {kSession224, kQeh3, kPacket1}, {kVersionS1, kAck, kPacket1}},
        DialogueCase{"OperatorCodeAfterManufacturerByteIsRefused",
                     {},
                     {kSession252, kQeh3, kPacket0},
                     {kVersionS1, kNak, ""}},
        DialogueCase{"CodeInValueFormIsRefused",
                     {},
                     {kSession252, "PIN2", kPacket0},
                     {kVersionS1, kNak, ""}},
        DialogueCase{"PacketWithoutSessionIsIgnored", {}, {kPacket0}, {""}},
        DialogueCase{"ReauthenticationBetweenPackets",
                     {},
                     {kSession252, kPin2, kPacket0, kSession252, kPin2, kPacket1},
                     {kVersionS1, kAck, kPacket0, kVersionS1, kAck, kPacket1}},
        DialogueCase{"OtherVersionAndCodes",
                     [](TransmitterConfig& c) {
                         // Both the version reply and the accepted manufacturer code come from the
                         // configuration.
                         c.version = "K2";
                         c.manufacturerCode = "AB12";
                     },
                     {kSession252, nz330::wireOf("AB12")},
                     {nz330::wireOf("K2"), kAck}},
        DialogueCase{"EightCharacterVersion",
                     [](TransmitterConfig& c) { c.eightCharVersion = true; },
                     {kSession224},
                     {nz330::wireOf("S1......")}},
        DialogueCase{"Silent",
                     [](TransmitterConfig& c) { c.silent = true; },
                     {kSession252, kPin2, kPacket0},
                     {"", "", ""}},
        DialogueCase{"NoEchoFromSecondPacket",
                     [](TransmitterConfig& c) { c.noEchoFromPacket = 1; },
                     {kSession252, kPin2, kPacket0, kPacket1, kPacket2},
                     {kVersionS1, kAck, kPacket0, "", ""}},
        DialogueCase{"WrongEchoOfSecondPacket",
                     [](TransmitterConfig& c) { c.wrongEchoPacket = 1; },
                     {kSession252, kPin2, kPacket0, kPacket1, kPacket2},
                     {kVersionS1, kAck, kPacket0, withWrongByte5(kPacket1), kPacket2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TransmitterModel, RecordsEveryMessageWithItsKindAndArrival) {
    TransmitterModel model;
    std::vector<ReceivedMessage::Kind> seen;
    model.onMessage = [&seen](const ReceivedMessage& m) { seen.push_back(m.kind); };
    // The fourth message matches no known kind and is recorded as Other.
    converse(model, {kSession252, kPin2, kPacket0, bytes({1, 2, 3})});

    const auto& received = model.received();
    ASSERT_EQ(received.size(), 4);
    EXPECT_EQ(received[0].kind, ReceivedMessage::SessionByte);
    EXPECT_EQ(received[0].atMs, 1000);
    EXPECT_EQ(received[1].kind, ReceivedMessage::AccessCode);
    EXPECT_EQ(received[1].wire, kPin2);
    EXPECT_EQ(received[2].kind, ReceivedMessage::Packet);
    EXPECT_EQ(received[3].kind, ReceivedMessage::Other);
    // atMs is the time of the message's last byte: 7000 for the fourth message, which arrives
    // whole at 1000 + 3 × 2000.
    EXPECT_EQ(received[3].atMs, 7000);
    EXPECT_EQ(seen, (std::vector<ReceivedMessage::Kind>{
                        ReceivedMessage::SessionByte, ReceivedMessage::AccessCode,
                        ReceivedMessage::Packet, ReceivedMessage::Other}));
    // Only the one ten-byte packet after a session is counted.
    EXPECT_EQ(model.packetCount(), 1);
}

TEST(TransmitterModel, LoneSessionByteIsFramedBySilenceAndAnsweredAtLineSpeed) {
    TransmitterModel model;
    model.receive(kSession252, 0);
    // A lone session byte is complete only after 150 ms of silence, so it is framed at 150 and not
    // before.
    EXPECT_EQ(model.nextDueMs(), 150);
    model.advanceTo(149);
    EXPECT_TRUE(model.received().isEmpty());
    model.advanceTo(150);
    ASSERT_EQ(model.received().size(), 1);
    // Two characters at 150 baud: 66.7 ms each, back to back.
    EXPECT_EQ(model.nextDueMs(), 217);
    EXPECT_EQ(model.takeOutput(216), QByteArray());
    // Due times are rounded up: 150 + 66.7 gives 217, and 150 + 133.3 gives 284.
    EXPECT_EQ(model.takeOutput(217), kVersionS1.left(1));
    EXPECT_EQ(model.nextDueMs(), 284);
    // A take after the due time returns everything that has gone out by then.
    EXPECT_EQ(model.takeOutput(300), kVersionS1.mid(1));
    // -1 once nothing is left to send.
    EXPECT_EQ(model.nextDueMs(), -1);
}

TEST(TransmitterModel, CodeAndPacketAreFramedByTheirLength) {
    TransmitterModel model;
    converse(model, {kSession252});
    // The code trickles in a character at a time; the reply follows its last character.
    for (int i = 0; i < 4; ++i)
        model.receive(kPin2.mid(i, 1), 5000 + i * 67);
    ASSERT_EQ(model.received().size(), 2);
    // The four-character code is complete on its fourth character with no silence wait, so it is
    // recorded at 5000 + 3 × 67 = 5201, and its reply starts 67 ms later.
    EXPECT_EQ(model.received().last().atMs, 5201);
    EXPECT_EQ(model.nextDueMs(), 5201 + 67);

    model.takeOutput(6000);
    model.receive(kPacket0, 7000);
    EXPECT_EQ(model.received().last().kind, ReceivedMessage::Packet);
    // The ten-byte packet is framed on arrival at 7000; its echo's first character is due at 7067,
    // and all ten take 667 ms.
    EXPECT_EQ(model.nextDueMs(), 7067);
    model.advanceTo(7000 + 667);
    EXPECT_EQ(model.takeOutput(7000 + 667), kPacket0);
}

TEST(TransmitterModel, MessagesSplitBySilenceAreSeparate) {
    TransmitterModel model;
    model.receive(bytes({1, 2}), 0);
    model.receive(bytes({3}), 149); // still the same message
    // Gaps shorter than 150 ms join bytes into one message; 299 − 149 = 150 ms of silence starts a
    // new one.
    model.receive(bytes({4}), 299); // 150 ms of silence before it
    model.advanceTo(1000);
    ASSERT_EQ(model.received().size(), 2);
    EXPECT_EQ(model.received()[0].wire, bytes({1, 2, 3}));
    EXPECT_EQ(model.received()[1].wire, bytes({4}));
}

TEST(TransmitterModel, LateEchoStartsAfterTheConfiguredDelay) {
    TransmitterConfig config;
    config.lateEchoPacket = 0;
    config.lateEchoMs = 3000;
    TransmitterModel model(config);
    converse(model, {kSession252, kPin2});
    model.receive(kPacket0, 10000);
    // The echo of packet index 0 starts lateEchoMs later: 10000 + 3000, plus 67 for its first
    // character, gives 13067.
    EXPECT_EQ(model.nextDueMs(), 13067);
    model.advanceTo(12999);
    EXPECT_EQ(model.takeOutput(12999), QByteArray());
    model.advanceTo(14000);
    EXPECT_EQ(model.takeOutput(14000), kPacket0);
}

TEST(TransmitterModel, VanishesOnceTheEchoOfTheGivenPacketIsOut) {
    TransmitterConfig config;
    // Index 1 is the second packet, kPacket1.
    config.vanishAfterPacket = 1;
    TransmitterModel model(config);
    converse(model, {kSession252, kPin2, kPacket0});
    model.receive(kPacket1, 10000);
    model.advanceTo(10600);
    EXPECT_FALSE(model.vanished());
    model.advanceTo(10667);
    // The model vanishes only once the last echo character is out at 10000 + 667, and that echo is
    // still delivered.
    EXPECT_TRUE(model.vanished());
    EXPECT_EQ(model.takeOutput(10667), kPacket1);

    model.receive(kSession252, 11000);
    model.advanceTo(13000);
    // After vanishing, input is still recorded as a fourth message, but nothing is answered and
    // nothing is due.
    EXPECT_EQ(model.received().size(), 4);
    EXPECT_EQ(model.takeOutput(13000), QByteArray());
    EXPECT_EQ(model.nextDueMs(), -1);
}

TEST(TransmitterModel, InjectedBytesShareTheLineWithReplies) {
    TransmitterModel model;
    model.inject(bytes({1, 2}), 100);
    // Injected bytes queue behind those already on the line: the two injected at 100 go out at 167
    // and 234, and the byte injected at 120 waits until 301.
    model.inject(bytes({3}), 120); // waits for the line
    EXPECT_EQ(model.takeOutput(167), bytes({1}));
    EXPECT_EQ(model.takeOutput(234), bytes({2}));
    EXPECT_EQ(model.nextDueMs(), 301);
    EXPECT_EQ(model.takeOutput(301), bytes({3}));
}

} // namespace
