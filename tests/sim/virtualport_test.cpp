/*
 * Drives a simulated serial port against a transmitter model under a virtual clock, and checks
 * when the port's events fire. The fixture's callbacks stamp each data-available batch and each
 * send-progress report with the clock's time at delivery, so each expectation is an exact
 * millisecond schedule. Tests that send a packet call openManufacturerSession first: it sends the
 * opening byte and the PIN, waits for each, then clears what was recorded so that only the
 * packet's own events remain.
 */
#include "link/wirecoding.h"
#include "sim/virtualport.h"
#include "virtualrig.h"

#include <gtest/gtest.h>

using nz330::SerialError;
using nz330::sim::TransmitterModel;
using nz330::sim::VirtualClock;
using nz330::sim::VirtualSerialPort;

namespace {

// A single byte, 252, sent on its own to start a session; the model answers it with "S1".
const QByteArray kManufacturerOpening(1, char(252));
// Ten bytes that sendPacket writes one character at a time; their count sets the expected write
// count and the size of the single drain report.
const QByteArray kPacket("\x18\x42\x00\x88\x00\x04\x00\x00\x5C\x08", 10);

// One recorded event: progress entries leave bytes empty and batches leave count 0, so one ==
// compares either kind.
struct Timed {
    qint64 atMs;
    QByteArray bytes;
    int count;
    bool operator==(const Timed& o) const {
        return atMs == o.atMs && bytes == o.bytes && count == o.count;
    }
};

// gtest uses this overload to print Timed values in failure messages.
void PrintTo(const Timed& t, std::ostream* os) {
    *os << "{" << t.atMs << "ms, " << t.bytes.toHex(' ').toStdString() << ", " << t.count << "}";
}

class VirtualPortTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(port.open());
        port.onDataAvailable = [this] {
            // Reads the received text at delivery, so each batch holds exactly what had arrived by
            // then.
            batches.push_back({clock.nowMs(), port.receiveText(), 0});
        };
        port.onSendProgress = [this](int n) { progress.push_back({clock.nowMs(), {}, n}); };
    }

    void openManufacturerSession() {
        port.sendText(kManufacturerOpening);
        clock.runFor(1260);
        port.sendText(nz330::wireOf("PIN2"));
        clock.runFor(1260);
        // Clearing after the waits drops the session's own events, so a test sees only what it
        // causes afterwards.
        batches.clear();
        progress.clear();
    }

    void sendPacket() {
        for (char c : kPacket)
            port.sendText(QByteArray(1, c));
    }

    VirtualClock clock;
    TransmitterModel model;
    VirtualSerialPort port{clock, model};
    std::vector<Timed> batches;
    std::vector<Timed> progress;
};

TEST_F(VirtualPortTest, VersionReplyComesAsOneBatchAfterTheSilence) {
    port.sendText(kManufacturerOpening);
    clock.runFor(1260);
    // 1260 ms in 63 sleeps means 20 ms steps, and events show at the first step after they happen:
    // the byte leaving at 67 ms is reported at 80, the reply seen at 551 at 560.
    EXPECT_EQ(clock.sleepCount(), 63);
    // 252 is on the line until 67 ms, framed at 217, "S1" arrives by 351, reported at 551.
    EXPECT_EQ(progress, (std::vector<Timed>{{80, {}, 1}}));
    EXPECT_EQ(batches, (std::vector<Timed>{{560, nz330::wireOf("S1"), 0}}));
    EXPECT_EQ(model.received().size(), 1);
    // The model logs the byte at the time it is fully on the line, not at the step boundary where
    // progress is reported.
    EXPECT_EQ(model.received()[0].atMs, 67);
}

// sleep only advances time; processEvents then delivers everything queued and stamps it with the
// current time, 1000 ms for both events.
TEST_F(VirtualPortTest, EventsArriveOnlyWhileProcessingEvents) {
    port.sendText(kManufacturerOpening);
    clock.sleep(1000);
    EXPECT_TRUE(progress.empty());
    EXPECT_TRUE(batches.empty());
    clock.processEvents();
    EXPECT_EQ(progress, (std::vector<Timed>{{1000, {}, 1}}));
    EXPECT_EQ(batches, (std::vector<Timed>{{1000, nz330::wireOf("S1"), 0}}));
}

TEST_F(VirtualPortTest, PacketOfOneCharacterWritesDrainsOnceAndIsEchoedInOneBatch) {
    openManufacturerSession();
    const qint64 start = clock.nowMs();
    sendPacket();
    // Two writes come from the session and one from each packet byte, yet the ten bytes still
    // drain as one progress report of 10.
    EXPECT_EQ(port.writes().size(), 2 + 10);
    EXPECT_TRUE(port.written().endsWith(kPacket));
    clock.runFor(2500);
    // The packet takes 667 ms, the echo another 667, then 200 ms of silence.
    ASSERT_EQ(progress.size(), 1u);
    EXPECT_EQ(progress[0].count, 10);
    // Start falls on a 20 ms step (two 1260 ms waits give 2520), so the packet's 667 ms line time
    // is reported at the 680 step.
    EXPECT_EQ(progress[0].atMs, start + 680);
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0].bytes, kPacket);
    // 667 + 667 + 200 = 1534 ms, reported at the 1540 step.
    EXPECT_EQ(batches[0].atMs, start + 1540);
}

// Progress counts bytes per drain: "ab" drains alone (2) and "c" alone (1), while "e", written 20
// ms after "d" as "d" is still sending, joins its drain (2).
TEST_F(VirtualPortTest, WritesApartDrainSeparatelyWritesQueuedBehindDrainTogether) {
    port.sendText("ab");
    clock.runFor(200);
    port.sendText("c");
    clock.runFor(200);
    port.sendText("d");
    clock.runFor(20);
    port.sendText("e"); // "d" is still on the line
    clock.runFor(200);
    ASSERT_EQ(progress.size(), 3u);
    EXPECT_EQ(progress[0].count, 2);
    EXPECT_EQ(progress[1].count, 1);
    EXPECT_EQ(progress[2].count, 2);
    EXPECT_EQ(port.written(), "abcde");
}

struct GapCase {
    int pauseMs; // between the line falling idle after 8 characters and the next 2 starting
    std::vector<int> batchSizes;
};

class BatchBySilence : public VirtualPortTest, public ::testing::WithParamInterface<GapCase> {};

// Worked gaps: a pause of 130 leaves 197 ms, under 200, so one batch of 10 arrives; a pause of 200
// leaves 267 ms, so there are batches of 8 and 2.
TEST_P(BatchBySilence, CharactersCloserThan200msBelongToOneBatch) {
    model.inject(QByteArray(8, 'x'), 0);
    model.inject(QByteArray(2, 'y'), TransmitterModel::lineTimeMs(8) + GetParam().pauseMs);
    clock.runFor(3000);
    std::vector<int> sizes;
    for (const Timed& b : batches)
        sizes.push_back(b.bytes.size());
    EXPECT_EQ(sizes, GetParam().batchSizes);
}

// A pause p leaves p + 67 ms between the two characters on either side of it.
INSTANTIATE_TEST_SUITE_P(VirtualPort, BatchBySilence,
                         ::testing::Values(GapCase{0, {10}}, GapCase{130, {10}},
                                           GapCase{200, {8, 2}}, GapCase{1000, {8, 2}}));

TEST_F(VirtualPortTest, LateEchoArrivesAfterTheWaitForIt) {
    // Packet 0's echo is held back 3000 ms, so nothing arrives in the first 2500 ms and the echo
    // is in by 5000.
    model.config().lateEchoPacket = 0;
    model.config().lateEchoMs = 3000;
    openManufacturerSession();
    sendPacket();
    clock.runFor(2500);
    EXPECT_TRUE(batches.empty());
    clock.runFor(2500);
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0].bytes, kPacket);
}

TEST_F(VirtualPortTest, ClosedPortRefusesToSendAndDropsWhatItHeld) {
    port.sendText(kManufacturerOpening);
    clock.sleep(1000); // the reply is in and its event posted
    // Closing drops the reply already received and the events already posted, so processEvents
    // then delivers nothing.
    port.close();
    clock.processEvents();
    EXPECT_TRUE(batches.empty());
    EXPECT_TRUE(progress.empty());
    EXPECT_EQ(port.receiveText(), QByteArray());
    // A send on a closed port throws SerialError, here with an empty detail, unlike the vanished
    // device's.
    try {
        port.sendText("x");
        FAIL() << "sent on a closed port";
    } catch (const SerialError& e) {
        EXPECT_EQ(e.message(), "Port not open");
        EXPECT_TRUE(e.detail().isEmpty());
    }
    // An ordinary close can be reopened; the log's first "open" comes from SetUp.
    EXPECT_TRUE(port.open());
    EXPECT_EQ(port.lineLog(), (QStringList{"open", "close", "open"}));
}

TEST_F(VirtualPortTest, VanishingDeviceDeliversItsLastEchoThenRefusesEverything) {
    // The device vanishes after packet 0: that packet's echo is still delivered, then the port
    // stays closed.
    model.config().vanishAfterPacket = 0;
    port.setPortNumber(7);
    openManufacturerSession();
    sendPacket();
    clock.runFor(2500);
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0].bytes, kPacket);
    EXPECT_FALSE(port.isOpen());
    EXPECT_TRUE(port.vanished());
    try {
        port.sendText(kManufacturerOpening);
        FAIL() << "sent to a vanished device";
    } catch (const SerialError& e) {
        EXPECT_EQ(e.message(), "Port not open");
        // The detail names the port that setPortNumber(7) gave.
        EXPECT_TRUE(e.detail().contains("COM7"));
    }
    // Reopening a vanished device fails with an error text but is not reported as a permission
    // denial.
    EXPECT_FALSE(port.open());
    EXPECT_FALSE(port.openErrorText().isEmpty());
    EXPECT_FALSE(port.openDeniedPermission());
    EXPECT_EQ(port.lineLog().last(), "vanish");
}

TEST_F(VirtualPortTest, OpenFailureGivesTheReasonAndLinesKeepTheirSetting) {
    port.close();
    port.setOpenFails(true, "Permission denied", true);
    // DTR set while the port is closed survives the reopen, and RTS keeps its low default.
    port.setDtr(true);
    EXPECT_FALSE(port.open());
    EXPECT_FALSE(port.isOpen());
    EXPECT_EQ(port.openErrorText(), "Permission denied");
    EXPECT_TRUE(port.openDeniedPermission());
    port.setOpenFails(false);
    EXPECT_TRUE(port.open());
    EXPECT_TRUE(port.openErrorText().isEmpty());
    EXPECT_FALSE(port.openDeniedPermission());
    EXPECT_TRUE(port.dtr());
    EXPECT_FALSE(port.rts());
    // Three opens are counted (SetUp's, the refused one and the last), but the refused open is
    // left out of lineLog.
    EXPECT_EQ(port.openCount(), 3);
    EXPECT_EQ(port.lineLog(), (QStringList{"open", "close", "dtr 1", "open"}));
}

} // namespace
