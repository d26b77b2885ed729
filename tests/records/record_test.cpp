#include "records/record.h"
#include "testfifo.h"
#include "testfiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>
#endif

using namespace nz330;

namespace {

QByteArray hex(const char* text) {
    return QByteArray::fromHex(text);
}

TEST(RecordBuffer, ShortStringsAreCutAndZeroPadded) {
    RecordBuffer r(12);
    r.putString(0, 4, QStringLiteral("12"));
    r.putString(5, 2, QStringLiteral("abc"));
    EXPECT_EQ(r.bytes().left(8), hex("0231320000"
                                     "026162"));
    EXPECT_EQ(r.string(0, 4), QStringLiteral("12"));
    EXPECT_EQ(r.string(5, 2), QStringLiteral("ab"));

    // Rewriting a shorter text clears what the longer one left behind.
    r.putString(0, 4, QStringLiteral("9"));
    EXPECT_EQ(r.bytes().left(5), hex("0139000000"));
}

TEST(RecordBuffer, DamagedLengthByteReadsAtMostTheCapacity) {
    const RecordBuffer r(hex("FF313233343536"));
    EXPECT_EQ(r.string(0, 4), QStringLiteral("1234"));
}

TEST(RecordBuffer, BooleansAndIntegers) {
    RecordBuffer r(hex("00017F"
                       "00"
                       "FEFFFFFF"
                       "01000000"));
    EXPECT_FALSE(r.boolean(0));
    EXPECT_TRUE(r.boolean(1));
    EXPECT_TRUE(r.boolean(2));
    EXPECT_EQ(r.int32(4), -2);
    EXPECT_EQ(r.int32(8), 1);
    r.putBool(2, true);
    r.putInt32(4, 0x01020304);
    EXPECT_EQ(r.bytes().mid(2, 6), hex("01"
                                       "00"
                                       "04030201"));
}

TEST(Cp1250, PolishLettersRoundTrip) {
    const QString letters = QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");
    const QByteArray bytes = hex("B9E6EAB3F1F39C9FBFA5C6CAA3D1D38C8FAF");
    EXPECT_EQ(toCp1250(letters), bytes);
    EXPECT_EQ(fromCp1250(bytes), letters);
    EXPECT_EQ(toCp1250(QStringLiteral("155.3 ☺")), QByteArray("155.3 ?"));
    for (int b = 0; b < 256; ++b) {
        const QByteArray one(1, char(b));
        EXPECT_EQ(toCp1250(fromCp1250(one)), one) << b;
    }
}

class RecordFile : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

TEST_F(RecordFile, SaveCreatesReplacesAndKeepsALongerTail) {
    const QString p = path(QStringLiteral("a.rec"));
    ASSERT_TRUE(saveRecordFile(p, "ABCD").ok);
    EXPECT_EQ(readFile(p), QByteArray("ABCD"));

    writeFile(p, "0123456789");
    ASSERT_TRUE(saveRecordFile(p, "ABCD").ok);
    EXPECT_EQ(readFile(p), QByteArray("ABCD456789"));

    writeFile(p, "01");
    ASSERT_TRUE(saveRecordFile(p, "ABCD").ok);
    EXPECT_EQ(readFile(p), QByteArray("ABCD"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"a.rec"});
}

TEST_F(RecordFile, SaveFailureGivesTheReason) {
    const SaveOutcome outcome = saveRecordFile(QStringLiteral("/dev/null/a.rec"), "ABCD");
    EXPECT_FALSE(outcome.ok);
    EXPECT_FALSE(outcome.error.isEmpty());
}

TEST_F(RecordFile, LoadReadsAtMostTheRecord) {
    const QString p = path(QStringLiteral("b.rec"));
    writeFile(p, "0123456789");
    LoadOutcome loaded = loadRecordFile(p, 4);
    EXPECT_TRUE(loaded.opened);
    EXPECT_EQ(loaded.bytes, QByteArray("0123"));
    loaded = loadRecordFile(p, 20);
    EXPECT_EQ(loaded.bytes, QByteArray("0123456789"));

    EXPECT_FALSE(loadRecordFile(path(QStringLiteral("missing.rec")), 4).opened);
    EXPECT_FALSE(loadRecordFile(dir.path(), 4).opened);
}

#ifdef Q_OS_UNIX // non-blocking reads, FIFOs, sockets and device nodes
// A regular file may still have nothing to give: a read of /proc/kmsg waits for the next
// kernel message. Reading one must fail rather than wait (a test cannot read /proc/kmsg
// itself: each read takes the messages from the system's log).
TEST_F(RecordFile, ReadsOfAnOpenedSettingsFileNeverWait) {
    const QString p = path(QStringLiteral("c.rec"));
    writeFile(p, "0123456789");
    QFile file;
    ASSERT_EQ(openSettingsFile(file, p), "");
    EXPECT_TRUE(::fcntl(file.handle(), F_GETFL) & O_NONBLOCK);
    EXPECT_EQ(file.readAll(), QByteArray("0123456789"));
}
#endif

#ifdef Q_OS_UNIX // non-blocking reads, FIFOs, sockets and device nodes
// Opening a FIFO for reading waits for a writer, and reading a device reads whatever it gives:
// neither is a settings file.
TEST_F(RecordFile, AnythingButARegularFileIsRefusedAtOnce) {
    TestFifo fifo(path(QStringLiteral("fifo.rec")));
    NZ330_ASSERT_FIFO(fifo.made());
    const QString socketPath = path(QStringLiteral("socket.rec"));
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    qstrncpy(address.sun_path, QFile::encodeName(socketPath).constData(), sizeof address.sun_path);
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const QString linkToFifo = path(QStringLiteral("link.rec"));
    ASSERT_TRUE(QFile::link(fifo.path(), linkToFifo));

    struct Case {
        QString path;
        const char* kind;
    };
    std::vector<Case> cases = {
        {fifo.path(), "FIFO"},
        {linkToFifo, "FIFO"},
        {socketPath, "socket"},
        {dir.path(), "directory"},
    };
    // A device node of its own (a twin of /dev/null), so that a save that wrongly replaced it
    // would do no harm; making one takes root.
    const QString devicePath = path(QStringLiteral("device.rec"));
    if (::mknod(QFile::encodeName(devicePath).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0)
        cases.push_back({devicePath, "character device"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        QElapsedTimer timer;
        timer.start();
        const LoadOutcome loaded = loadRecordFile(c.path, 4);
        EXPECT_FALSE(loaded.opened);
        EXPECT_TRUE(loaded.bytes.isEmpty());
        EXPECT_EQ(loaded.error, QStringLiteral("Not a regular file (a %1)").arg(c.kind));

        const SaveOutcome saved = saveRecordFile(c.path, "ABCD");
        EXPECT_FALSE(saved.ok);
        EXPECT_EQ(saved.error, loaded.error);
        EXPECT_LT(timer.elapsed(), 1000);
    }
    EXPECT_FALSE(fifo.unblocked());
    // Nothing was put in their place.
    EXPECT_FALSE(QFileInfo(fifo.path()).isFile());
    EXPECT_FALSE(QFileInfo(socketPath).isFile());
    EXPECT_FALSE(QFileInfo(devicePath).isFile());
    ::close(sock);
}
#endif

} // namespace
