// The session opening over QtSerialPort and RealClock against nz330-sim on a pseudo-terminal.
#include "link/link.h"
#include "link/qtserialport.h"
#include "link/realclock.h"
#include "link/session.h"
#include "link/wirecoding.h"
#include "recordingsurface.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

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
        if (process_.waitForStarted(5000) && process_.waitForReadyRead(5000))
            devicePath_ = QString::fromLocal8Bit(process_.readLine()).trimmed();
    }
    ~Simulator() {
        process_.terminate();
        process_.waitForFinished(3000);
    }
    QString devicePath() const { return devicePath_; }
    /// "kind wire-hex" of every message printed so far.
    QStringList messages() {
        process_.waitForReadyRead(100);
        output_ += QString::fromLocal8Bit(process_.readAllStandardOutput());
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

struct Rig {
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
    ASSERT_EQ(QFileInfo(linkPath).symLinkTarget(), sim.devicePath());

    Rig rig(linkPath);
    rig.port.setDtr(true);
    ASSERT_TRUE(rig.port.open());
    QElapsedTimer wall;
    wall.start();
    EXPECT_EQ(rig.session.Init(nz330::kManufacturerSession), nz330::kAccessGranted);
    const qint64 elapsed = wall.elapsed();
    EXPECT_GE(elapsed, 2 * 1260);
    EXPECT_LE(elapsed, 2 * 1260 * 115 / 100);
    EXPECT_EQ(rig.session.DeviceVersion, "S1");
    EXPECT_TRUE(rig.ui.messages.isEmpty());
    EXPECT_EQ(sim.messages(), (QStringList{"session-byte FC", "access-code matches"}));
}

TEST(SimulatorSession, VanishedTransmitterMakesTheNextSendFail) {
    Simulator sim({"--vanish-after", "0"});
    ASSERT_FALSE(sim.devicePath().isEmpty());
    Rig rig(sim.devicePath());
    ASSERT_TRUE(rig.port.open());
    ASSERT_EQ(rig.session.Init(nz330::kManufacturerSession), nz330::kAccessGranted);

    rig.link.TxPacket = {0, 0, 0, 0, 85, 0, 0x8A, 0xA2, 0x12, 0xCC};
    rig.link.SendPacket();
    EXPECT_TRUE(rig.link.EchoCheck()); // the echo is out before the device goes
    EXPECT_FALSE(rig.port.isOpen());
    try {
        rig.link.SendText(QByteArray(1, char(252)));
        FAIL() << "sent to a vanished transmitter";
    } catch (const nz330::SerialError& e) {
        EXPECT_EQ(e.message(), "Port not open");
        EXPECT_TRUE(e.detail().contains(sim.devicePath()));
    }
    // The log hides the operator code the PIN packet carries.
    EXPECT_EQ(sim.messages().last(), "packet 00 00 00 00 55 00 ** ** ** **");
    EXPECT_TRUE(sim.finishedCleanly());
}

} // namespace
