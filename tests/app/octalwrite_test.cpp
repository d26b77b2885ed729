/*
 * Tests the full write with LARS Oktalny selected. It ends with the octal parameter packet, which
 * comes after a PIN packet and four channel packets, each of those behind a re-authentication. A
 * second test checks that the parameter step reports Programmed or EchoMismatch with the matching
 * message and bar. A third checks that test hours loaded out of range or incomplete stop the write
 * before any byte is sent, and leave the field corrected. OctalWriteRig selects the system without
 * opening the port; write() runs the full write under the error handler.
 */
#include "app/errorhandler.h"
#include "app/programmer.h"
#include "systems/lars_octal/larsoctal.h"
#include "toolmessages.h"
#include "virtualrig.h"

#include <gtest/gtest.h>

using namespace nz330;

namespace {

using toolmessages::kError;
using toolmessages::kOk;

/// A tool over the simulated transmitter with LARS Oktalny chosen in the selector.
struct OctalWriteRig : VirtualRig {
    explicit OctalWriteRig(sim::TransmitterConfig config = {})
        : VirtualRig(std::move(config)), tool(port, clock, ui, codes) {
        tool.selectorIndex = selectorIndexOf(QStringLiteral("lars_octal"));
    }
    bool write() {
        return runGuarded(ui, [&] { tool.writeToTransmitter(QStringLiteral("COM2")); });
    }
    LarsOctalParameterSet& okt() { return tool.parameterSets.of<LarsOctalParameterSet>(); }
    Programmer tool;
};

QByteArray channelPacket(int channel) {
    QByteArray p = hexBytes("18 42 00 88 00 04 00 00 5C 00");
    // The last byte is the bit-reversed channel × 16; for example, channel 2 gives 32 = 0x20,
    // which reverses to 0x04.
    p[9] = char(reverseBits(channel * 16));
    return p;
}

TEST(OctalWrite, TheFullWriteEndsWithTheOctalPacket) {
    OctalWriteRig rig;
    ASSERT_TRUE(rig.write());
    // Re-authentication goes before the PIN packet and before each of the four channel packets.
    const QByteArray reauth = "\xFC" + wireOf("PIN2");
    QByteArray expected = reauth + hexBytes("00 00 00 00 55 00") + wireOf("QEH3");
    for (int channel = 0; channel < 4; ++channel)
        expected += reauth + channelPacket(channel);
    // The octal packet goes behind its own session byte and operator code.
    expected += "\xE0" + wireOf("QEH3") + hexBytes("01 FF 1C CA A0 0C 50 10 03 00");
    EXPECT_EQ(rig.port.written().toHex(' '), expected.toHex(' '));
    EXPECT_EQ(rig.ui.messages, QStringList{kOk});
    EXPECT_TRUE(rig.ui.progressLog.contains(32));
    EXPECT_TRUE(rig.ui.statusLog.contains("0:Programowanie parametrów..."));
    EXPECT_EQ(rig.ui.status[0], QString());
    EXPECT_TRUE(rig.ui.enabled);
}

TEST(OctalWrite, TheParameterStepReportsEachOutcome) {
    sim::TransmitterConfig wrongEcho;
    wrongEcho.wrongEchoPacket = 0;
    const struct {
        const char* name;
        sim::TransmitterConfig config;
        Outcome outcome;
        QString message;
    } cases[] = {
        {"echoed", {}, Outcome::Programmed, kOk},
        {"wrong echo", wrongEcho, Outcome::EchoMismatch, kError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OctalWriteRig rig(c.config);
        // programSelectedSystem needs an open port, unlike the full write.
        rig.openPort();
        rig.okt().systemNumber.setDisplayText("3");
        rig.okt().groupLetter.setDisplayText("P");
        rig.okt().transmitterNumber.setDisplayText("777");
        EXPECT_EQ(rig.tool.programSelectedSystem(), c.outcome);
        EXPECT_EQ(rig.ui.messages, QStringList{c.message});
        // Only a programmed set fills the bar.
        EXPECT_EQ(rig.ui.progressLog.contains(32), c.outcome == Outcome::Programmed);
        // The packet goes out whole in both cases; only the echo check differs.
        EXPECT_EQ(rig.port.written().right(2).toHex(' '), "ff ff");
        EXPECT_TRUE(rig.ui.enabled);
    }
}

TEST(OctalWrite, ValuesTheInstallerCannotSeeStopTheWriteBeforeAnythingIsSent) {
    const struct {
        const char* name;
        // The second case gives a single digit where the field expects two.
        const char* testHours; // as loaded from a file, never left by the installer
        QString message;
        const char* after;
    } cases[] = {
        {"test hours above 63", "64", "Wartość maksymalna - 63!", "63"},
        {"test hours incomplete", "1",
         "Pole \"Okres testów\" nie jest wypełnione: 1_\r\n"
         "Uzupełnij je przed zapisem do nadajnika.",
         "1 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OctalWriteRig rig;
        rig.okt().testPeriodHours.setText(c.testHours);
        ASSERT_TRUE(rig.write());
        EXPECT_EQ(rig.ui.messages, QStringList{c.message});
        EXPECT_TRUE(rig.port.written().isEmpty());
        // Out-of-range hours are clamped to 63, and a single digit is padded with a space; the
        // message shows the gap as "_".
        EXPECT_EQ(rig.okt().testPeriodHours.text(), c.after);
        EXPECT_TRUE(rig.ui.enabled);
    }
}

} // namespace
