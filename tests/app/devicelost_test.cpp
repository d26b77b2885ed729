// A device that goes away at any moment of a full write ends the write at once with the
// message that says so.
#include "app/errorhandler.h"
#include "app/programmer.h"
#include "virtualrig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

using namespace nz330;

namespace {

struct LossRig : VirtualRig {
    LossRig() : tool(port, clock, ui, codes) {}
    /// The full write as the main window's button runs it; false when an error escaped it.
    bool write() {
        return runGuarded(ui, [&] { result = tool.writeToTransmitter(QStringLiteral("COM3")); });
    }
    Programmer tool;
    WriteResult result;
};

/// When each message of an undisturbed full write starts (the ten characters of a packet go
/// out at one moment), and when the write ends.
struct Timeline {
    QList<qint64> messageStarts;
    qint64 endMs = 0;
};

Timeline undisturbedWrite() {
    LossRig rig;
    EXPECT_TRUE(rig.write());
    EXPECT_EQ(rig.result.outcome, Outcome::Programmed);
    Timeline timeline;
    for (const qint64 at : rig.port.writeTimes())
        if (timeline.messageStarts.isEmpty() || timeline.messageStarts.last() != at)
            timeline.messageStarts << at;
    timeline.endMs = rig.clock.nowMs();
    return timeline;
}

// What each message of the full write is.
const char* const kMessages[] = {
    "session byte 252",  "manufacturer code", "PIN packet",        "252 before channel 0",
    "code before ch. 0", "channel 0 packet",  "252 before ch. 1",  "code before ch. 1",
    "channel 1 packet",  "252 before ch. 2",  "code before ch. 2", "channel 2 packet",
    "252 before ch. 3",  "code before ch. 3", "channel 3 packet",  "session byte 224",
    "operator code",     "parameter packet",
};
constexpr int kMessageCount = int(std::size(kMessages));
/// The message that carries channel k's frequency packet.
constexpr int channelMessage(int channel) {
    return 5 + 3 * channel;
}

TEST(DeviceLost, AtAnyMomentOfAFullWriteTheWriteEndsAtOnceWithTheClearMessage) {
    const Timeline undisturbed = undisturbedWrite();
    ASSERT_EQ(undisturbed.messageStarts.size(), kMessageCount);
    const QString lostDetail =
        QStringLiteral("Urządzenie COM3 zostało odłączone (Input/output error).");

    // For every message: the device goes just before it, while it is on the line (or just
    // after a short one, such as right after the access code), and in the wait behind it.
    const struct {
        const char* when;
        qint64 offsetMs;
    } moments[] = {{"just before", -1}, {"301 ms into", 301}, {"1007 ms after the start of", 1007}};
    qint64 longestMs = 0;
    for (int message = 0; message < kMessageCount; ++message) {
        for (const auto& moment : moments) {
            const qint64 removalMs = undisturbed.messageStarts[message] + moment.offsetMs;
            SCOPED_TRACE(std::string(moment.when) + " " + kMessages[message]);
            LossRig rig;
            if (removalMs < 0)
                rig.port.unplug(); // before the write opens the port
            else
                rig.port.unplugAt(removalMs);
            EXPECT_TRUE(rig.write()); // the write itself reports the loss
            ASSERT_TRUE(rig.port.vanished());

            const qint64 tookMs = rig.clock.nowMs() - rig.port.vanishedAtMs();
            longestMs = std::max(longestMs, tookMs);
            EXPECT_LT(tookMs, 2500); // no wait goes on after the loss
            ASSERT_EQ(rig.ui.messages.size(), 1) << rig.ui.messages.join('|').toStdString();
            if (removalMs < 0) {
                // Gone before the port was opened: it cannot be opened.
                EXPECT_EQ(rig.ui.messages[0], "Wybierz właściwy port COM !!!");
                EXPECT_EQ(rig.ui.messageLog[0].detail, "No such file or directory");
            } else {
                EXPECT_EQ(rig.ui.messages[0], "Port not open");
                EXPECT_EQ(rig.ui.messageLog[0].detail, lostDetail);
            }
            EXPECT_EQ(rig.result.outcome, Outcome::PortError);
            for (const qint64 at : rig.port.writeTimes())
                EXPECT_LE(at, std::max<qint64>(removalMs, 0)); // nothing sent after the loss
            // What was not sent is named.
            std::vector<int> notSent;
            for (int channel = 0; channel < 4; ++channel)
                if (undisturbed.messageStarts[channelMessage(channel)] > removalMs)
                    notSent.push_back(channel);
            EXPECT_EQ(rig.result.skippedChannels, notSent);
            EXPECT_NE(rig.result.parameters, Outcome::Programmed);

            EXPECT_TRUE(rig.ui.enabled);
            EXPECT_FALSE(rig.port.isOpen());
            EXPECT_FALSE(rig.port.dtr());
            EXPECT_EQ(rig.ui.status[3], "COM: Close");
            EXPECT_EQ(rig.ui.status[0], QString());
            EXPECT_EQ(rig.ui.progressPosition, 0);
        }
    }
    std::cout << "[ removal ] longest time from removal to the end of the write: " << longestMs
              << " ms (virtual time)" << std::endl;
    RecordProperty("longest_removal_to_end_ms", int(longestMs));
}

TEST(DeviceLost, ALostDeviceEndsTheParameterWriteWithPortError) {
    LossRig rig;
    rig.openPort();
    rig.port.unplugAt(1510); // during the session opening's second wait
    Outcome outcome = Outcome::Programmed;
    EXPECT_TRUE(runGuarded(rig.ui, [&] { outcome = rig.tool.programSelectedSystem(); }));
    EXPECT_EQ(outcome, Outcome::PortError);
    EXPECT_EQ(rig.ui.messages, QStringList{"Port not open"});
    EXPECT_EQ(rig.clock.nowMs(), 1520); // the end of the 20 ms slice the loss fell in
    EXPECT_EQ(rig.ui.status[3], "COM: Close");
    EXPECT_TRUE(rig.ui.enabled);
}

TEST(DeviceLost, ADeviceLostBetweenWritesIsNotOpenedAgain) {
    LossRig rig;
    ASSERT_TRUE(rig.write());
    ASSERT_EQ(rig.result.outcome, Outcome::Programmed);
    rig.port.unplug(); // while the window is idle, the port still open
    rig.ui.clearLogs();
    ASSERT_TRUE(rig.write());
    EXPECT_EQ(rig.result.outcome, Outcome::PortError);
    EXPECT_EQ(rig.ui.messages, QStringList{"Wybierz właściwy port COM !!!"});
    EXPECT_EQ(rig.ui.status[3], "COM: Close");
}

} // namespace
