/*
 * Tests the MILCOL D programming step against the simulated transmitter. It sends three parameter
 * packets, each behind a session byte and the operator code, checks every echo, and waits a fixed
 * time for it. MilcolRig selects the system, opens the port unless told not to, and records the
 * simulated clock time of each message, so gaps between error messages can be measured. The cases
 * cover the normal write with its exact writes, waits, status texts and progress, then wrong, late
 * and missing echoes, refused, silent and unopened sessions, and a field that is not a number. The
 * full write through writeToTransmitter validates hidden fields and clamps them before anything is
 * sent.
 */
#include "app/errorhandler.h"
#include "app/programmer.h"
#include "systems/milcol_d/milcold.h"
#include "toolmessages.h"
#include "virtualrig.h"

#include <gtest/gtest.h>

using namespace nz330;

namespace {

using toolmessages::kError;
using toolmessages::kOk;

const QByteArray kSession = "\xE0" + wireOf("QEH3"); // opening and re-authentication alike
// The three packets expected for the default parameter set.
const QByteArray kPacket1 = hexBytes("01 FF FE 2B 2F 0C 50 10 01 00");
const QByteArray kPacket2 = hexBytes("A0 80 70 64 50 40 30 20 10 C0");
const QByteArray kPacket3 = hexBytes("B0 80 70 6C 50 40 30 20 10 D0");

/// The tool over the simulated transmitter with MILCOL D selected, the port open.
struct MilcolRig : VirtualRig {
    // Leave open false when the closed port is the failure under test, or when writeToTransmitter
    // opens the port itself.
    explicit MilcolRig(sim::TransmitterConfig config = {}, bool open = true)
        : VirtualRig(std::move(config)), tool(port, clock, ui, codes) {
        tool.selectorIndex = selectorIndexOf(QStringLiteral("milcol_d"));
        if (open)
            openPort();
        // Records the simulated time of each message as it is shown.
        ui.onMessage = [this](const RecordingSurface::Message&) {
            messageTimes.append(clock.nowMs());
        };
    }
    MilcolDParameterSet& milcol() { return tool.parameterSets.of<MilcolDParameterSet>(); }
    // Entries tagged "0:" belong to the first status field; the prefix is dropped.
    QStringList statusTexts() const {
        QStringList texts;
        for (const QString& entry : ui.statusLog)
            if (entry.startsWith("0:"))
                texts << entry.mid(2);
        return texts;
    }
    QList<sim::ReceivedMessage::Kind> receivedKinds() const {
        QList<sim::ReceivedMessage::Kind> kinds;
        for (const sim::ReceivedMessage& message : model.received())
            kinds << message.kind;
        return kinds;
    }

    Programmer tool;
    QList<qint64> messageTimes;
};

TEST(MilcolDWrite, ThreePacketsWithTheirReauthenticationsAndWaits) {
    MilcolRig rig;
    EXPECT_EQ(rig.tool.programSelectedSystem(), Outcome::Programmed);

    const QByteArray expected = kSession + kPacket1 + kSession + kPacket2 + kSession + kPacket3;
    EXPECT_EQ(rig.port.written().toHex(' '), expected.toHex(' '));
    // Session byte and code, then the ten bytes of a packet one character at a time.
    QList<QByteArray> sends;
    const QByteArray code = wireOf("QEH3");
    for (const QByteArray& packet : {kPacket1, kPacket2, kPacket3}) {
        sends << QByteArray("\xE0") << code;
        for (char byte : packet)
            sends << QByteArray(1, byte);
    }
    EXPECT_EQ(rig.port.writes(), sends);
    using K = sim::ReceivedMessage;
    EXPECT_EQ(rig.receivedKinds(),
              (QList<K::Kind>{K::SessionByte, K::AccessCode, K::Packet, K::SessionByte,
                              K::AccessCode, K::Packet, K::SessionByte, K::AccessCode, K::Packet}));

    // Opening 2 x 1260, three echo waits of 2500, two re-authentications of 2 x 1260 ms: the
    // procedure waits nowhere else.
    EXPECT_EQ(rig.clock.sleepCount(), 3 * 2 * 63 + 3 * 125);
    EXPECT_EQ(rig.clock.nowMs(), 3 * 2520 + 3 * 2500);

    EXPECT_EQ(rig.ui.messages, QStringList{kOk});
    // Each packet adds three dots to the status text, and an empty entry clears it after each
    // stage.
    EXPECT_EQ(rig.statusTexts(),
              (QStringList{"Sprawdzenie wersji ...", "", "Weryfikacja uprawnień...", "",
                           "Programowanie parametrów...", "Programowanie parametrów......",
                           "Programowanie parametrów.........", ""}));
    EXPECT_EQ(rig.ui.progressPosition, 32);
    // The UI is disabled once at the start and enabled once at the end.
    EXPECT_EQ(rig.ui.enabledLog, (QList<bool>{false, true}));
    EXPECT_EQ(rig.tool.session.operatorCode, code); // neither changed nor encoded again
}

TEST(MilcolDWrite, ATransmitterThatNeverEchoesGetsPacketOneOnly) {
    sim::TransmitterConfig config;
    // The transmitter never echoes, starting from the first packet (index 0).
    config.noEchoFromPacket = 0;
    MilcolRig rig(config);
    EXPECT_EQ(rig.tool.programSelectedSystem(), Outcome::EchoMismatch);
    EXPECT_EQ(rig.port.written().toHex(' '), (kSession + kPacket1).toHex(' '));
    // Three error messages, each 2500 ms after the one before, with no byte sent after the first
    // packet.
    EXPECT_EQ(rig.ui.messages, QStringList(3, kError).toList());
    ASSERT_EQ(rig.messageTimes.size(), 3);
    EXPECT_EQ(rig.messageTimes[1] - rig.messageTimes[0], 2500);
    EXPECT_EQ(rig.messageTimes[2] - rig.messageTimes[1], 2500);
    EXPECT_FALSE(rig.ui.progressLog.contains(32));
    EXPECT_EQ(rig.ui.status[0], QString());
    EXPECT_TRUE(rig.ui.enabled);
}

TEST(MilcolDWrite, TheBarFillsOnlyWhenEveryPacketWasEchoed) {
    struct Case {
        const char* name;
        // Packet indices count from 0, and -1 means no fault of that kind.
        int wrongEcho;
        int lateEcho;
        QByteArray written;
        QStringList messages;
    };
    const QByteArray all = kSession + kPacket1 + kSession + kPacket2 + kSession + kPacket3;
    const Case cases[] = {
        {"third echo wrong", 2, -1, all, {kError}},
        {"second echo wrong: no third packet",
         1,
         -1,
         kSession + kPacket1 + kSession + kPacket2,
         {kError, kError}},
        // A late echo passes the next check: the packet after it goes out, the one in between
        // never does, and the write is not reported as done.
        {"first echo late: second packet skipped",
         -1,
         0,
         kSession + kPacket1 + kSession + kPacket3,
         {kError, kError}},
        {"second echo late: third packet skipped",
         -1,
         1,
         kSession + kPacket1 + kSession + kPacket2,
         {kError, kError}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::TransmitterConfig config;
        config.wrongEchoPacket = c.wrongEcho;
        config.lateEchoPacket = c.lateEcho;
        MilcolRig rig(config);
        EXPECT_EQ(rig.tool.programSelectedSystem(), Outcome::EchoMismatch);
        EXPECT_EQ(rig.port.written().toHex(' '), c.written.toHex(' '));
        EXPECT_EQ(rig.ui.messages, c.messages);
        // A bar at 32 would mean success; no case here reaches it.
        EXPECT_FALSE(rig.ui.progressLog.contains(32));
        EXPECT_TRUE(rig.ui.enabled);
    }
}

TEST(MilcolDWrite, SessionFailures) {
    struct Case {
        const char* name;
        sim::TransmitterConfig config;
        bool open;
        QStringList messages;
        QByteArray written;
        Outcome outcome;
    };
    sim::TransmitterConfig refusing;
    // A code the tool does not send, so the transmitter refuses the session.
    refusing.operatorCode = "ZZZZ";
    sim::TransmitterConfig silent;
    silent.silent = true;
    const Case cases[] = {
        {"refused", refusing, true, {"Podano nieprawidłowy kod !!!"}, kSession, Outcome::Refused},
        {"silent",
         silent,
         true,
         {"                        Brak komunikacji z NZ330 !!!\r\r\n"
          "Sprawdź połączenie i ustaw nadajnik w tryb programowania !"},
         "\xE0",
         Outcome::Silent},
        {"port not open", {}, false, {"Wybierz właściwy port COM !!!"}, {}, Outcome::PortError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MilcolRig rig(c.config, c.open);
        EXPECT_EQ(rig.tool.programSelectedSystem(), c.outcome);
        EXPECT_EQ(rig.ui.messages, c.messages);
        EXPECT_EQ(rig.port.written().toHex(' '), c.written.toHex(' '));
        EXPECT_TRUE(rig.ui.enabled);
    }
}

TEST(MilcolDWrite, AFieldThatIsNotANumberAbandonsTheWriteBeforePacketOne) {
    MilcolRig rig;
    rig.milcol().mainsFailureDelayHours.setText(QString()); // as from a damaged file
    EXPECT_FALSE(runGuarded(rig.ui, [&] { rig.tool.programSelectedSystem(); }));
    // The error is raised after the session is sent but before packet one, and escapes to the
    // error handler, so runGuarded returns false.
    EXPECT_EQ(rig.port.written().toHex(' '), kSession.toHex(' '));
    EXPECT_TRUE(rig.ui.messages.isEmpty());
    EXPECT_EQ(rig.ui.status[0], "Programowanie parametrów..."); // the text stays
    EXPECT_TRUE(rig.ui.enabled);                                // the error handler's doing
}

TEST(MilcolDWrite, TheFullWriteEndsWithTheThreePackets) {
    MilcolRig rig({}, false);
    rig.milcol().transmitterNumber.setText(QStringLiteral("123"));
    EXPECT_TRUE(runGuarded(rig.ui, [&] { rig.tool.writeToTransmitter(QStringLiteral("COM2")); }));
    // Only the last byte differs from kPacket1 once the transmitter number is set.
    const QByteArray packet1 = hexBytes("01 FF FE 2B 2F 0C 50 10 01 29");
    EXPECT_TRUE(rig.port.written().endsWith(kSession + packet1 + kSession + kPacket2 + kSession +
                                            kPacket3));
    EXPECT_EQ(rig.ui.messages, QStringList{kOk});
    EXPECT_TRUE(rig.ui.progressLog.contains(32));
    // The full write resets the bar to 0 after it reached 32.
    EXPECT_EQ(rig.ui.progressPosition, 0);
}

TEST(MilcolDWrite, TheFullWriteChecksWhatTheInstallerCannotSee) {
    struct Case {
        const char* name;
        std::function<void(MilcolDParameterSet&)> damage;
        QString message;
        std::function<QString(MilcolDParameterSet&)> shown;
        QString after;
    };
    // Each case puts in a value the installer could not enter. The write shows the message, sends
    // nothing, and leaves the field clamped: Z becomes F, empty becomes 0 and 300 becomes 255.
    const Case cases[] = {
        {"a test code above F", [](MilcolDParameterSet& m) { m.testCode.setText("Z"); },
         "Wartość 0-9 lub od A do F", [](MilcolDParameterSet& m) { return m.testCode.text(); },
         "F"},
        {"an empty alarm code", [](MilcolDParameterSet& m) { m.alarmCodes[4].setText(""); },
         "Wartość 0-9 lub od A do F", [](MilcolDParameterSet& m) { return m.alarmCodes[4].text(); },
         "0"},
        {"a system number above 255", [](MilcolDParameterSet& m) { m.systemNumber.setText("300"); },
         "Wartość maksymalna numeru systemu - 255!",
         [](MilcolDParameterSet& m) { return m.systemNumber.text(); }, "255"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MilcolRig rig({}, false);
        c.damage(rig.milcol());
        EXPECT_TRUE(
            runGuarded(rig.ui, [&] { rig.tool.writeToTransmitter(QStringLiteral("COM2")); }));
        EXPECT_EQ(rig.ui.messages, QStringList{c.message});
        EXPECT_TRUE(rig.port.written().isEmpty());
        EXPECT_EQ(c.shown(rig.milcol()), c.after);
    }
}

} // namespace
