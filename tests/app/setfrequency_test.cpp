/*
 * These tests cover the set-frequency procedure over a simulated transmitter. SetRig builds a
 * Programmer on the rig's port, clock, UI and codes. Each test opens the port, as a full write
 * leaves it, and run() hands the tool's link and session with the UI to setFrequency. The tests
 * check the outcome, the exact bytes written, the message shown, and that the window ends enabled.
 */
#include "app/errorhandler.h"
#include "app/programmer.h"
#include "app/setfrequency.h"
#include "virtualrig.h"

#include <gtest/gtest.h>

using namespace nz330;

namespace {

/// The procedure over the simulated transmitter, the port opened beforehand as a full write
/// leaves it.
struct SetRig : VirtualRig {
    // tool is built after the VirtualRig base, so the port, clock, ui and codes it is given
    // already exist.
    explicit SetRig(sim::TransmitterConfig config = {})
        : VirtualRig(std::move(config)), tool(port, clock, ui, codes) {}
    Outcome run() {
        ProcedureContext context{tool.link, tool.session, ui};
        return setFrequency(context);
    }
    Programmer tool;
};

// The six zero bytes that precede the code in the set-frequency packet.
const QByteArray kZeros(6, '\0');

// The packet's first ten bytes are compared twice: with the six zeros plus wireOf's result, and
// with a literal. A change in either setFrequencyPacket or wireOf therefore fails the test.
TEST(SetFrequencyPacket, CarriesTheOperatorCodeAsPresented) {
    // The code is in wire form after the session opening and goes into bytes 6..9 unchanged.
    const Packet packet = setFrequencyPacket(wireOf("QEH3"));
    const QByteArray bytes(reinterpret_cast<const char*>(packet.data()), 10);
    EXPECT_EQ(bytes.toHex(' '), (kZeros + wireOf("QEH3")).toHex(' '));
    EXPECT_EQ(bytes.toHex(' '), "00 00 00 00 00 00 8a a2 12 cc");
}

TEST(SetFrequency, SendsOneSessionAndOnePacket) {
    SetRig rig;
    rig.openPort();
    EXPECT_EQ(rig.run(), Outcome::Programmed);
    // One E0 byte plus the code opens the session, then one packet follows, and nothing more is
    // written.
    const QByteArray expected = "\xE0" + wireOf("QEH3") + kZeros + wireOf("QEH3");
    EXPECT_EQ(rig.port.written().toHex(' '), expected.toHex(' '));
    EXPECT_EQ(rig.model.packetCount(), 1);
    EXPECT_TRUE(rig.ui.statusLog.contains("0:Ustawianie częstotliwości..."));
    EXPECT_EQ(rig.ui.status[0], QString());
    // The window is disabled while the procedure runs and enabled again at the end. The status
    // line is set, then cleared.
    EXPECT_EQ(rig.ui.enabledLog, (QList<bool>{false, true}));
    // Session opening, then the echo wait.
    EXPECT_GE(rig.clock.nowMs(), 2520 + 2500);
}

// Changing the version and operator code shows the packet carries whatever code the transmitter is
// configured with.
TEST(SetFrequency, ASeriesKTransmitterGetsItsOwnCode) {
    sim::TransmitterConfig config;
    config.version = "K3";
    config.operatorCode = "ZUP8";
    SetRig rig(config);
    rig.openPort();
    EXPECT_EQ(rig.run(), Outcome::Programmed);
    EXPECT_TRUE(rig.port.written().endsWith(kZeros + wireOf("ZUP8")));
}

// configure edits a default TransmitterConfig, and a null one leaves it as is.
struct OutcomeCase {
    const char* name;
    std::function<void(sim::TransmitterConfig&)> configure;
    bool openPort;
    Outcome outcome;
    QStringList messages;
    /// What went on the line.
    QByteArray written;
};

class SetFrequencyOutcome : public ::testing::TestWithParam<OutcomeCase> {};

// Every outcome must show exactly one message and end with the window enabled. openCount stays 0
// when the test does not open the port, which shows the procedure never opens it.
TEST_P(SetFrequencyOutcome, EndsWithOneMessageAndTheWindowEnabled) {
    const OutcomeCase& c = GetParam();
    sim::TransmitterConfig config;
    if (c.configure)
        c.configure(config);
    SetRig rig(config);
    if (c.openPort)
        rig.openPort();
    EXPECT_EQ(rig.run(), c.outcome);
    EXPECT_EQ(rig.ui.messages, c.messages);
    EXPECT_EQ(rig.port.written().toHex(' '), c.written.toHex(' '));
    EXPECT_TRUE(rig.ui.enabled);
    EXPECT_EQ(rig.port.openCount(), c.openPort ? 1 : 0); // never opened by the procedure
}

// The bytes that open a session with the default operator code.
const QByteArray kOperatorSession = "\xE0" + wireOf("QEH3");

// A refused code writes only the session opening, with no packet. A silent transmitter gets only
// the E0 byte. An unopened port gets nothing. Each case's name becomes its test name.
INSTANTIATE_TEST_SUITE_P(
    Cases, SetFrequencyOutcome,
    ::testing::Values(
        OutcomeCase{"programmed",
                    {},
                    true,
                    Outcome::Programmed,
                    {"Parametry pracy NZ330 zaprogramowane poprawnie !!!"},
                    kOperatorSession + kZeros + wireOf("QEH3")},
        OutcomeCase{"no_echo",
                    [](auto& c) { c.noEchoFromPacket = 0; },
                    true,
                    Outcome::EchoMismatch,
                    {"Wystapił błąd w trakcie programowania !!!"},
                    kOperatorSession + kZeros + wireOf("QEH3")},
        OutcomeCase{"wrong_echo",
                    [](auto& c) { c.wrongEchoPacket = 0; },
                    true,
                    Outcome::EchoMismatch,
                    {"Wystapił błąd w trakcie programowania !!!"},
                    kOperatorSession + kZeros + wireOf("QEH3")},
        OutcomeCase{"refused",
                    [](auto& c) { c.operatorCode = "XXXX"; },
                    true,
                    Outcome::Refused,
                    {"Podano nieprawidłowy kod !!!"},
                    kOperatorSession},
        OutcomeCase{"silent",
                    [](auto& c) { c.silent = true; },
                    true,
                    Outcome::Silent,
                    {"                        Brak komunikacji z NZ330 !!!\r\r\n"
                     "Sprawdź połączenie i ustaw nadajnik w tryb programowania !"},
                    "\xE0"},
        OutcomeCase{
            "port_not_open", {}, false, Outcome::PortError, {"Wybierz właściwy port COM !!!"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The wrapper delivers data first, so the link reads the byte. Once receivedPacket[0] reads 6, the
// port is unplugged. The failure escapes run() and is caught by runGuarded, which returns false
// and shows "Port not open". Only the session opening went out, and the window is re-enabled.
TEST(SetFrequency, APortLostBeforeThePacketAbandonsIt) {
    SetRig rig;
    rig.openPort();
    // The adapter goes as soon as the code has been accepted.
    const auto deliver = rig.port.onDataAvailable;
    rig.port.onDataAvailable = [&] {
        deliver();
        if (rig.tool.link.receivedPacket[0] == 6)
            rig.port.unplug();
    };
    EXPECT_FALSE(runGuarded(rig.ui, [&] { rig.run(); }));
    EXPECT_EQ(rig.ui.messages, QStringList{"Port not open"});
    EXPECT_EQ(rig.port.written(), kOperatorSession);
    EXPECT_TRUE(rig.ui.enabled);
}

} // namespace
