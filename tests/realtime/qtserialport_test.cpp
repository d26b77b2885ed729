// QtSerialPort over a real pseudo-terminal, in wall-clock time.
#include "link/qtserialport.h"
#include "link/realclock.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using nz330::QtSerialPort;
using nz330::RealClock;
using nz330::SerialError;

namespace {

// The other end of the line: the master side of a pseudo-terminal.
class PtyEnd {
public:
    // Opens the master side of a fresh pseudo-terminal; its slave path is the device that the port
    // under test opens. If any step fails, path_ stays empty, which SetUp asserts against. The
    // master is made non-blocking so that read() returns at once when nothing is waiting.
    PtyEnd() {
        master_ = posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ >= 0 && grantpt(master_) == 0 && unlockpt(master_) == 0)
            path_ = QString::fromLocal8Bit(ptsname(master_));
        fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    }
    ~PtyEnd() { hangUp(); }
    QString path() const { return path_; }
    // Fails the current test unless all the bytes are taken by a single write call.
    void write(const QByteArray& bytes) {
        ASSERT_EQ(::write(master_, bytes.data(), bytes.size()), bytes.size());
    }
    // Returns at most 256 bytes per call, and an empty array when nothing is waiting, on error, or
    // after hangUp.
    QByteArray read() {
        char buffer[256];
        const ssize_t n = master_ >= 0 ? ::read(master_, buffer, sizeof buffer) : -1;
        return n > 0 ? QByteArray(buffer, int(n)) : QByteArray();
    }
    // Closing the master is how the tests make the device vanish; setting master_ to -1 makes any
    // later call, including the destructor's, do nothing.
    void hangUp() {
        if (master_ >= 0)
            ::close(master_);
        master_ = -1;
    }

private:
    int master_ = -1;
    QString path_;
};

class QtSerialPortTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(pty.path().isEmpty());
        // Each data notification is stored with the clock's time when it fired and the text the
        // port hands over, so tests can check both the batching and its timing.
        port.onDataAvailable = [this] { batches.push_back({clock.nowMs(), port.receiveText()}); };
        port.onSendProgress = [this](int n) { progress.push_back(n); };
    }

    // Waits as the link does: 20 ms slices, events after each.
    void runFor(int ms) {
        // The wait is rounded up to whole 20 ms slices: runFor(60) runs three slices, and
        // runFor(50) would also run three.
        for (int t = 0; t < ms; t += 20) {
            clock.sleep(20);
            clock.processEvents();
        }
    }

    struct Batch {
        qint64 atMs;
        QByteArray bytes;
    };
    PtyEnd pty;
    RealClock clock;
    // The resolver ignores the port number and always names the pseudo-terminal's slave.
    QtSerialPort port{[this](int) { return pty.path(); }};
    std::vector<Batch> batches;
    std::vector<int> progress;
};

TEST_F(QtSerialPortTest, ReportsABurstAsOneBatchAfter200msOfSilence) {
    ASSERT_TRUE(port.open());
    const qint64 start = clock.nowMs();
    pty.write("0123456789");
    runFor(600);
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0].bytes, "0123456789");
    // The batch must not come before 200 ms of silence have followed the write; the 600 ms bound
    // leaves room for scheduling delays.
    EXPECT_GE(batches[0].atMs - start, 200);
    EXPECT_LE(batches[0].atMs - start, 600); // a loaded machine may be late, never early

    pty.write("abcdefgh");
    runFor(400);
    // 400 ms after "abcdefgh" is longer than the 200 ms of silence, so "ij" must form a third
    // batch rather than join the second.
    pty.write("ij");
    runFor(400);
    ASSERT_EQ(batches.size(), 3u);
    EXPECT_EQ(batches[1].bytes, "abcdefgh");
    EXPECT_EQ(batches[2].bytes, "ij");
}

TEST_F(QtSerialPortTest, SendsQueuedTextsAndReportsProgressOnceDrainedNeverInsideSend) {
    ASSERT_TRUE(port.open());
    for (char c : QByteArray("\x00\x55\xFC", 3))
        port.sendText(QByteArray(1, c));
    // An empty text is sent as well; the progress total afterwards is 3, so it adds no character.
    port.sendText({});
    // Progress is reported only while events are processed, never from inside sendText.
    EXPECT_TRUE(progress.empty());
    runFor(100);
    // A single report carries the total, not one report per character.
    EXPECT_EQ(progress, std::vector<int>{3});
    EXPECT_EQ(pty.read(), QByteArray("\x00\x55\xFC", 3));
}

// The pseudo-terminal has no modem lines, yet open succeeds, the port reports the DTR and RTS
// values last set, and no error text is left behind.
TEST_F(QtSerialPortTest, PseudoTerminalWithoutModemLinesStillOpensWithDtrRaised) {
    port.setDtr(true);
    ASSERT_TRUE(port.open());
    port.setRts(true);
    port.setDtr(false);
    EXPECT_TRUE(port.isOpen());
    EXPECT_FALSE(port.dtr());
    EXPECT_TRUE(port.rts());
    EXPECT_TRUE(port.openErrorText().isEmpty());
}

TEST_F(QtSerialPortTest, ClosedPortRefusesToSend) {
    ASSERT_TRUE(port.open());
    // A second open on an already open port returns true.
    EXPECT_TRUE(port.open()); // already open: nothing changes
    port.close();
    EXPECT_FALSE(port.isOpen());
    EXPECT_THROW(port.sendText("x"), SerialError);
}

TEST_F(QtSerialPortTest, VanishedDeviceClosesThePortAfterHandingOverWhatArrived) {
    ASSERT_TRUE(port.open());
    pty.write("abc");
    // 60 ms is shorter than the 200 ms silence, so "abc" is still pending when the device goes
    // away; it must still be handed over as one batch before the port closes.
    runFor(60);
    pty.hangUp();
    runFor(500);
    EXPECT_FALSE(port.isOpen());
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0].bytes, "abc");
    try {
        port.sendText("x");
        FAIL() << "sent to a vanished device";
    } catch (const SerialError& e) {
        EXPECT_EQ(e.message(), "Port not open");
        // The detail names the device path that was lost.
        EXPECT_TRUE(e.detail().contains(pty.path())) << e.detail().toStdString();
    }
}

TEST(QtSerialPort, ANumberWithoutADeviceIsNamedAndNothingIsOpened) {
    // A resolver that returns an empty path means no device is known under the number.
    QtSerialPort port([](int) { return QString(); });
    port.setPortNumber(77);
    EXPECT_FALSE(port.open());
    EXPECT_FALSE(port.isOpen());
    EXPECT_FALSE(port.openDeniedPermission());
    const QString detail = port.openErrorText();
    // The detail names COM77 first, points to the [ports] section of nz330.ini, and ends with an
    // example line for COM77.
    EXPECT_TRUE(detail.startsWith("COM77: pod tym numerem nie jest znane żadne urządzenie.\n"))
        << detail.toStdString();
    EXPECT_TRUE(detail.contains("nz330.ini w sekcji [ports]")) << detail.toStdString();
    EXPECT_TRUE(detail.endsWith("\n    COM77=/dev/ttyUSB0")) << detail.toStdString();
}

TEST(QtSerialPort, OpenFailureGivesTheSystemReason) {
    QList<int> asked;
    QTemporaryDir dir;
    const QString locked = dir.filePath("locked");
    QString target = dir.filePath("missing");
    // The resolver records every number it is asked for; target is captured by reference, so
    // changing it later redirects the next open.
    QtSerialPort port([&](int n) {
        asked << n;
        return target;
    });
    port.setPortNumber(4);
    EXPECT_FALSE(port.open());
    // Exactly one lookup happens, with the number set before open.
    EXPECT_EQ(asked, QList<int>{4});
    EXPECT_FALSE(port.isOpen());
    EXPECT_FALSE(port.openErrorText().isEmpty());
    EXPECT_FALSE(port.openDeniedPermission());
    // Port 1 maps to /dev/ttyS0, so the default numbering is one-based against ttyS.
    EXPECT_EQ(QtSerialPort::defaultDevicePath(1), "/dev/ttyS0");

    // Root is not bound by file permissions, so the denied-permission case cannot be observed
    // under it.
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not apply to root";
    // An existing file with mode 0 fails to open for lack of permission, unlike the missing path,
    // and openDeniedPermission must tell the two apart.
    QFile(locked).open(QIODevice::WriteOnly);
    ::chmod(locked.toLocal8Bit().constData(), 0);
    target = locked;
    EXPECT_FALSE(port.open());
    EXPECT_TRUE(port.openDeniedPermission());
}

} // namespace
