/*
 * Checks describeMessage, which turns one message the simulator received into a log line: its
 * arrival time in seconds with three decimals, its kind, and, for packets, the value and wire
 * bytes in hex. Given the access code, it must print that code's characters in a packet as ** and
 * report an access-code message only as matching or not matching.
 */
#include "link/wirecoding.h"
#include "radio/frequencypackets.h"
#include "sim/messagelog.h"

#include <gtest/gtest.h>

namespace nz330::sim {
namespace {

// Copies a Packet's bytes into the QByteArray form that ReceivedMessage holds.
QByteArray wireOfPacket(const Packet& packet) {
    return QByteArray(reinterpret_cast<const char*>(packet.data()), int(packet.size()));
}

TEST(MessageLog, NoAccessCodeIsEverPrinted) {
    // A packet that is otherwise zero, with the mirrored code characters in bytes 6 to 9, so
    // masking is tested where byte 4 is not the PIN command 0x55.
    Packet setFrequency{};
    for (int i = 0; i < 4; ++i)
        setFrequency[size_t(6 + i)] = reverseBits("QEH3"[i]);
    struct Case {
        const char* name;
        ReceivedMessage message;
        QByteArray line;
    };
    const Case cases[] = {
        {"pin packet",
         {1500, wireOfPacket(pinPacket("QEH3")), ReceivedMessage::Packet},
         "1.500  packet       value 00 00 00 00 AA 00 ** ** ** **  wire 00 00 00 00 55 00 ** ** "
         "** **"},
        {"set-frequency packet",
         {20, wireOfPacket(setFrequency), ReceivedMessage::Packet},
         "0.020  packet       value 00 00 00 00 00 00 ** ** ** **  wire 00 00 00 00 00 00 ** ** "
         "** **"},
        {"access code",
         {0, "\x8A\xA2\x12\xCC", ReceivedMessage::AccessCode},
         "0.000  access-code  matches"},
        {"wrong access code",
         {0, "\x8A\xA2\x12\xCD", ReceivedMessage::AccessCode},
         "0.000  access-code  does not match"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray line = describeMessage(c.message, "QEH3");
        EXPECT_EQ(line, c.line);
        // The code must not leak in value form either.
        EXPECT_FALSE(line.contains("51 45 48 33")) << "the code's characters in value form";
    }
}

TEST(MessageLog, OtherPacketsArePrintedWhole) {
    const QByteArray wire = wireOfPacket(frequencyPacket("155.3000", "S1", 1));
    const QByteArray line = describeMessage({0, wire, ReceivedMessage::Packet}, "QEH3");
    EXPECT_TRUE(line.endsWith("  wire " + wire.toHex(' ').toUpper())) << line.constData();
    // A packet that does not carry the code has nothing masked.
    EXPECT_FALSE(line.contains("*"));
}

} // namespace
} // namespace nz330::sim
