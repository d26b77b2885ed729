// Line faults during every write: the device pulled out, noise, a flood, a stalled
// echo, a cut-short version reply. Each ends promptly with a clear message and the window
// enabled, and the next write on a working port goes through.
#include "procedures.h"
#include "app/parameterwrite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace nz330;
using namespace nz330::faults;

namespace {

/// The installer reads the message, then clicks again on a port that works.
void expectNextWriteSucceeds(LineFaultRig& rig, const Procedure& procedure) {
    // Waits ten virtual seconds, plugs the port back in, restores a default simulator so the fault
    // does not repeat, and clears the logs so only the retry's messages are checked.
    rig.clock.runFor(10000);
    rig.port.replug();
    rig.model.config() = sim::TransmitterConfig{};
    rig.ui.clearLogs();
    // prepare runs again because it opens the port for procedures that do not open it themselves.
    procedure.prepare(rig);
    EXPECT_EQ(procedure.run(rig), Outcome::Programmed) << rig.ui.messages.join('|').toStdString();
    ASSERT_FALSE(rig.ui.messages.isEmpty());
    EXPECT_EQ(rig.ui.messages.last(), kProgrammedMessage);
    EXPECT_FALSE(rig.ui.messages.contains(kProgrammingErrorMessage));
    EXPECT_TRUE(rig.ui.enabled);
}

TEST(LineFaults, DeviceRemovedBeforeEachMessageOfEveryWrite) {
    const QString lostDetail =
        QStringLiteral("Urządzenie COM3 zostało odłączone (Input/output error).");
    for (const Procedure& procedure : allProcedures()) {
        // The undisturbed run fixes the moments at which to pull the device out.
        const Timeline undisturbed = undisturbedRun(procedure);
        ASSERT_FALSE(undisturbed.messageStarts.isEmpty()) << procedure.name;
        for (int message = 0; message < undisturbed.messageStarts.size(); ++message) {
            SCOPED_TRACE(procedure.name + ", before message " + std::to_string(message));
            LineFaultRig rig;
            procedure.prepare(rig);
            // The unplug comes one millisecond before the message starts; when the first message
            // starts at 0, removalMs is -1 and the port is unplugged before the run.
            const qint64 removalMs = undisturbed.messageStarts[message] - 1;
            // Only a full write, which leaves the port closed in prepare, with the device removed
            // before the run, sees a port that was never open; it must get the choose-port message
            // instead of "Port not open".
            const bool wasOpen = rig.port.isOpen() || removalMs >= 0;
            if (removalMs < 0)
                rig.port.unplug();
            else
                rig.port.unplugAt(removalMs);

            EXPECT_EQ(procedure.run(rig), Outcome::PortError);
            ASSERT_TRUE(rig.port.vanished());
            // The write must notice the loss within 2.5 virtual seconds.
            EXPECT_LT(rig.clock.nowMs() - rig.port.vanishedAtMs(), 2500);
            ASSERT_EQ(rig.ui.messages.size(), 1) << rig.ui.messages.join('|').toStdString();
            if (wasOpen) {
                EXPECT_EQ(rig.ui.messages[0], "Port not open");
                EXPECT_EQ(rig.ui.messageLog[0].detail, lostDetail);
            } else {
                EXPECT_EQ(rig.ui.messages[0], "Wybierz właściwy port COM !!!");
            }
            // For a removal before the run the bound is 0, since max turns -1 into 0.
            for (const qint64 at : rig.port.writeTimes())
                EXPECT_LE(at, std::max<qint64>(removalMs, 0)); // nothing sent after the loss
            EXPECT_TRUE(rig.ui.enabled);
            EXPECT_FALSE(rig.port.isOpen());
            // The status bar must show the port closed, and its first field must be empty.
            EXPECT_EQ(rig.ui.status[3], "COM: Close");
            EXPECT_EQ(rig.ui.status[0], QString());

            expectNextWriteSucceeds(rig, procedure);
        }
    }
}

/// A fault of the line, aimed at one packet of the write (-1: none).
struct LineFault {
    // The name printed in the trace.
    const char* name;
    void (*apply)(sim::TransmitterConfig& config, int packet);
};

// Gives size bytes, each worked out from its index and masked to one byte, the same on every call.
QByteArray flood(int size) {
    QByteArray bytes;
    for (int i = 0; i < size; ++i)
        bytes += char((i * 37 + 11) & 0xFF);
    return bytes;
}

// The last two faults ignore the packet, so they run the same at both packets chosen below.
const LineFault kLineFaults[] = {
    {"noise right behind the echo",
     [](sim::TransmitterConfig& c, int packet) {
         c.noiseAfterPacket = packet;
         c.noise = QByteArray("\x55\x00\xAA", 3);
     }},
    {"eight stray characters after the echo",
     [](sim::TransmitterConfig& c, int packet) {
         c.noiseAfterPacket = packet;
         c.noiseDelayMs = 400;
         c.noise = flood(8);
     }},
    {"a flood after the echo",
     [](sim::TransmitterConfig& c, int packet) {
         c.noiseAfterPacket = packet;
         c.noiseDelayMs = 400;
         c.noise = flood(150);
     }},
    {"the echo stalls past its wait",
     [](sim::TransmitterConfig& c, int packet) {
         c.stallEchoPacket = packet;
         c.stallEchoAfter = 8;
         c.stallEchoMs = 3000;
     }},
    {"the echo stalls after two characters",
     [](sim::TransmitterConfig& c, int packet) {
         c.stallEchoPacket = packet;
         c.stallEchoAfter = 2;
         c.stallEchoMs = 3000;
     }},
    {"a version reply of one character",
     [](sim::TransmitterConfig& c, int) { c.versionCutAfter = 1; }},
    {"an eight-character version reply cut to seven",
     [](sim::TransmitterConfig& c, int) {
         c.eightCharVersion = true;
         c.versionCutAfter = 7;
     }},
};

TEST(LineFaults, LineFaultsEndWithAClearMessageAndTheNextWriteSucceeds) {
    for (const Procedure& procedure : allProcedures()) {
        const Timeline undisturbed = undisturbedRun(procedure);
        for (const LineFault& fault : kLineFaults) {
            // The first and the last packet: the last leaves its trouble to the next write.
            std::vector<int> packets{0};
            if (undisturbed.packets > 1)
                packets.push_back(undisturbed.packets - 1);
            for (const int packet : packets) {
                SCOPED_TRACE(procedure.name + ": " + fault.name + " at packet " +
                             std::to_string(packet));
                sim::TransmitterConfig config;
                fault.apply(config, packet);
                LineFaultRig rig(config);
                procedure.prepare(rig);
                const Outcome outcome = procedure.run(rig);

                // A faulted write may run at most 30 virtual seconds beyond the undisturbed one.
                EXPECT_LE(rig.clock.nowMs(), undisturbed.endMs + 30000); // no hang
                EXPECT_TRUE(rig.ui.enabled);
                ASSERT_FALSE(rig.ui.messages.isEmpty());
                // Every message shown must be one of the known clear messages, even along the way.
                for (const QString& message : rig.ui.messages)
                    EXPECT_TRUE(knownMessages().contains(message)) << message.toStdString();
                // Success is said only of a write that went through, and then only.
                const bool toldSuccess = rig.ui.messages.last() == kProgrammedMessage &&
                                         !rig.ui.messages.contains(kProgrammingErrorMessage);
                // A Programmed outcome and a success message must come together: success without
                // Programmed fails, and so does Programmed without it.
                EXPECT_EQ(outcome == Outcome::Programmed, toldSuccess)
                    << rig.ui.messages.join('|').toStdString();

                expectNextWriteSucceeds(rig, procedure);
            }
        }
    }
}

} // namespace
