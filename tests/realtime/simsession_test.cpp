// The session opening over QtSerialPort and RealClock against nz330-sim on a pseudo-terminal.
#include "app/errorhandler.h"
#include "app/programmer.h"
#include "link/link.h"
#include "link/qtserialport.h"
#include "link/realclock.h"
#include "link/session.h"
#include "link/wirecoding.h"
#include "recordingsurface.h"

#include <gtest/gtest.h>
#include <iostream>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Supplies only the manufacturer code "PIN2"; the other fields keep their AccessCodes defaults.
struct FixedCodes : nz330::AccessCodeSource {
    nz330::AccessCodes accessCodes() const override {
        nz330::AccessCodes codes;
        codes.manufacturerS = QByteArray("PIN2");
        return codes;
    }
};

// nz330-sim as a child process: its device path and the messages it printed.
class Simulator {
public:
    explicit Simulator(const QStringList& arguments) {
        process_.start(QStringLiteral(NZ330_SIM_PATH), arguments);
        // The simulator's first output line is the device path it serves; if it does not start or
        // print within 5 s, devicePath_ stays empty and the tests' assertions on it fail.
        if (process_.waitForStarted(5000) && process_.waitForReadyRead(5000))
            devicePath_ = QString::fromLocal8Bit(process_.readLine()).trimmed();
    }
    ~Simulator() {
        // Asks the simulator to stop, then waits up to 3 s for it to exit.
        process_.terminate();
        process_.waitForFinished(3000);
    }
    QString devicePath() const { return devicePath_; }
    /// "kind wire-hex" of every message printed so far.
    QStringList messages() {
        // Output accumulates in output_ across calls, so each call parses every line printed since
        // start, not only the new ones.
        process_.waitForReadyRead(100);
        output_ += QString::fromLocal8Bit(process_.readAllStandardOutput());
        // A matching line yields its second field, the message kind, followed either by its wire
        // hex (after an optional value part) or by the words matches or does not match. The
        // leading time field is dropped, and lines of any other shape are skipped. The pattern is
        // static, so it is compiled once.
        static const QRegularExpression line(
            R"(^\S+\s+(\S+)\s+(?:value [0-9A-F* ]+?\s+wire )?([0-9A-F* ]+?|matches|does not match)$)");
        QStringList found;
        for (const QString& l : output_.split('\n')) {
            const auto m = line.match(l);
            if (m.hasMatch())
                found << m.captured(1) + ' ' + m.captured(2);
        }
        return found;
    }
    // Waits up to 3 s if the process is still running; returns true only after a normal exit with
    // status 0.
    bool finishedCleanly() {
        if (process_.state() != QProcess::NotRunning)
            process_.waitForFinished(3000);
        return process_.state() == QProcess::NotRunning &&
               process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0;
    }

private:
    QProcess process_;
    QString devicePath_;
    QString output_;
};

// Members are constructed in declaration order: the link takes port, clock and ui, and the session
// takes link and codes, so each is declared after what it takes.
struct Rig {
    // The resolver ignores the port number and always names the given path.
    explicit Rig(const QString& path) : port([path](int) { return path; }) {}
    nz330::QtSerialPort port;
    nz330::RealClock clock;
    nz330::RecordingSurface ui;
    nz330::Link link{port, clock, ui};
    FixedCodes codes;
    nz330::Session session{link, codes};
};

TEST(SimulatorSession, ManufacturerSessionOpensInTheTimeOfItsTwoWaits) {
    QTemporaryDir dir;
    const QString linkPath = dir.filePath("nz330-sim");
    Simulator sim({"--link", linkPath});
    ASSERT_TRUE(sim.devicePath().startsWith("/dev/"));
    // The simulator serves its device through a symbolic link named on its command line, and the
    // port opens the link rather than the device itself.
    ASSERT_EQ(QFileInfo(linkPath).symLinkTarget(), sim.devicePath());

    Rig rig(linkPath);
    // DTR is raised before the port is opened.
    rig.port.setDtr(true);
    ASSERT_TRUE(rig.port.open());
    QElapsedTimer wall;
    wall.start();
    EXPECT_EQ(rig.session.openSession(nz330::kManufacturerSession), nz330::kAccessGranted);
    const qint64 elapsed = wall.elapsed();
    // Opening must take at least two 1260 ms waits, 2520 ms, and at most 15 % more, 2898 ms.
    EXPECT_GE(elapsed, 2 * 1260);
    EXPECT_LE(elapsed, 2 * 1260 * 115 / 100);
    EXPECT_EQ(rig.session.deviceVersion, "S1");
    // No message was shown on the surface.
    EXPECT_TRUE(rig.ui.messages.isEmpty());
    // The simulator saw the session byte FC and then a matching access code, in that order.
    EXPECT_EQ(sim.messages(), (QStringList{"session-byte FC", "access-code matches"}));
}

TEST(SimulatorSession, AVanishedTransmitterEndsTheWaitAtOnce) {
    // With "--vanish-after 0" the simulator goes away once the echo of its first packet has been
    // sent.
    Simulator sim({"--vanish-after", "0"});
    ASSERT_FALSE(sim.devicePath().isEmpty());
    Rig rig(sim.devicePath());
    ASSERT_TRUE(rig.port.open());
    ASSERT_EQ(rig.session.openSession(nz330::kManufacturerSession), nz330::kAccessGranted);

    // The same bytes that pinPacket("QEH3") builds.
    rig.link.outgoingPacket = {0, 0, 0, 0, 85, 0, 0x8A, 0xA2, 0x12, 0xCC};
    rig.link.sendPacket();
    QElapsedTimer wall;
    wall.start();
    try {
        rig.link.echoMatches(); // the echo is out before the device goes, but it does go
        FAIL() << "waited on a vanished transmitter";
    } catch (const nz330::DeviceLostError& e) {
        EXPECT_EQ(e.message(), "Port not open");
        EXPECT_TRUE(e.detail().startsWith("Urządzenie " + sim.devicePath() + " zostało odłączone"))
            << e.detail().toStdString();
    }
    // The loss must end the wait well before a full echo wait would expire.
    EXPECT_LT(wall.elapsed(), 2500);
    EXPECT_FALSE(rig.port.isOpen());
    // Status field 3 shows that the port was closed.
    EXPECT_EQ(rig.ui.status[3], "COM: Close");
    // Once the device is lost, any further send throws SerialError.
    EXPECT_THROW(rig.link.sendText(QByteArray(1, char(252))), nz330::SerialError);
    // The PIN packet, its operator code hidden in the log.
    EXPECT_EQ(sim.messages().last(), "packet 00 00 00 00 55 00 ** ** ** **");
    EXPECT_TRUE(sim.finishedCleanly());
}

// The simulator killed at a chosen moment of a full write, as a cable pulled out.
TEST(SimulatorSession, AFullWriteEndsAtOnceWhenTheDeviceGoesMidExchange) {
    const struct {
        const char* when;
        const char* trigger; // the simulator's line after which it is killed
    } cases[] = {
        {"right after the manufacturer code", "access-code"},
        {"while the PIN packet's echo is under way", "packet"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        QProcess sim;
        sim.start(QStringLiteral(NZ330_SIM_PATH), QStringList{});
        ASSERT_TRUE(sim.waitForStarted(5000) && sim.waitForReadyRead(5000));
        const QString device = QString::fromLocal8Bit(sim.readLine()).trimmed();
        QElapsedTimer sinceKill;
        // Runs inside the write's waits, as the line arrives.
        QObject::connect(&sim, &QProcess::readyReadStandardOutput, &sim, [&] {
            while (sim.canReadLine()) {
                if (sim.readLine().contains(c.trigger) && !sinceKill.isValid()) {
                    sim.kill();
                    sinceKill.start();
                }
            }
        });
        Rig rig(device);
        nz330::Programmer tool(rig.port, rig.clock, rig.ui, rig.codes);
        nz330::WriteResult result;
        // runGuarded is expected to return true even though the write itself ends in PortError;
        // the failure shows in result and on the surface.
        EXPECT_TRUE(nz330::runGuarded(rig.ui, [&] { result = tool.fullWrite(); }));
        // Fails the case if the trigger line never arrived.
        ASSERT_TRUE(sinceKill.isValid());
        const qint64 tookMs = sinceKill.elapsed();
        std::cout << "[ removal ] " << c.when << ": the write ended " << tookMs
                  << " ms after the simulator was killed" << std::endl;
        // 1260 ms is the length of one wait.
        EXPECT_LT(tookMs, 1260); // within the wait in which it went
        EXPECT_EQ(result.outcome, nz330::Outcome::PortError);
        // Exactly one message is shown, whatever moment of the exchange the loss hit.
        ASSERT_EQ(rig.ui.messages, QStringList{"Port not open"});
        EXPECT_TRUE(rig.ui.messageLog[0].detail.contains(device + " zostało odłączone"))
            << rig.ui.messageLog[0].detail.toStdString();
        EXPECT_FALSE(rig.port.isOpen());
        EXPECT_EQ(rig.ui.status[3], "COM: Close");
        // After the failure, status field 0 is cleared and the surface is enabled again.
        EXPECT_EQ(rig.ui.status[0], QString());
        EXPECT_TRUE(rig.ui.enabled);
        // Reaps the killed simulator before the next case starts another.
        sim.waitForFinished(3000);
    }
}

} // namespace
