// Where a copy of nz330-cli writes its files when it writes a transmitter: a copy installed with
// `cmake --install` into a prefix the user can write keeps them in the per-user directory,
// a copy in a writable directory of its own (the build tree, a copy unpacked by hand) beside
// itself. Each write goes to a pseudo-terminal that nothing answers, so that it ends after
// the session opening's wait yet has written its traffic journal and its history record.
#include "app/tooldirectory.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <memory>
#include <stdlib.h>
#include <unistd.h>

namespace nz330 {
namespace {

/// A pseudo-terminal on which no transmitter answers; the device path is its slave side.
class SilentLine {
public:
    SilentLine() : master_(posix_openpt(O_RDWR | O_NOCTTY)) {
        if (master_ >= 0 && grantpt(master_) == 0 && unlockpt(master_) == 0)
            device_ = QString::fromLocal8Bit(ptsname(master_));
    }
    ~SilentLine() {
        if (master_ >= 0)
            ::close(master_);
    }
    SilentLine(const SilentLine&) = delete;
    SilentLine& operator=(const SilentLine&) = delete;
    const QString& device() const { return device_; }

private:
    int master_;
    QString device_;
};

/// A copy of the tool under root: its programs in root/bin, its user's configuration
/// directory root/config.
struct CopyOfTheTool {
    QTemporaryDir root;
    QString bin() const { return root.filePath(QStringLiteral("bin")); }
    QString userDir() const { return root.filePath(QStringLiteral("config/nz330")); }
    QStringList filesIn(const QString& dir) const {
        return QDir(dir).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
};

/// Starts the copy's nz330-cli writing the sample LARS decimal file to the silent line.
std::unique_ptr<QProcess> startWrite(const CopyOfTheTool& copy, const SilentLine& line) {
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), copy.root.filePath("config"));
    environment.insert(QStringLiteral("HOME"), copy.root.filePath("home"));
    process->setProcessEnvironment(environment);
    process->start(QDir(copy.bin()).filePath(QStringLiteral("nz330-cli")),
                   {QStringLiteral("write"), QStringLiteral(NZ330_EXAMPLES "/default.dec"),
                    QStringLiteral("--port"), line.device(), QStringLiteral("--manufacturer-code"),
                    QStringLiteral("PIN2")});
    return process;
}

/// `cmake --install` of the build's components into prefix; an error text when it failed.
QString install(const QString& prefix, const QStringList& components) {
    for (const QString& component : components) {
        QProcess cmake;
        cmake.start(QStringLiteral(NZ330_CMAKE),
                    {QStringLiteral("--install"), QStringLiteral(NZ330_BUILD_DIR),
                     QStringLiteral("--prefix"), prefix, QStringLiteral("--component"), component});
        if (!cmake.waitForFinished(20000) || cmake.exitStatus() != QProcess::NormalExit ||
            cmake.exitCode() != 0)
            return QString::fromLocal8Bit(cmake.readAllStandardError());
    }
    return {};
}

TEST(InstalledCopy, WritesNothingBesideItsProgramsWhileABuildTreeCopyKeepsItsFilesBesideItself) {
    // The build tree's own programs are not an installed copy.
    ASSERT_FALSE(isInstalledCopy(QFileInfo(QStringLiteral(NZ330_CLI_PATH)).absolutePath()));

    CopyOfTheTool installed;
    ASSERT_EQ(install(installed.root.path(), {QStringLiteral("nz330-cli"), QStringLiteral("data")}),
              QString());
    const QString programs = installed.filesIn(installed.bin()).join(' ');
    ASSERT_EQ(programs, QStringLiteral("nz330-cli"));
    // As the build tree keeps it: the program alone in a writable directory.
    CopyOfTheTool unpacked;
    ASSERT_TRUE(QDir().mkpath(unpacked.bin()));
    ASSERT_TRUE(QFile::copy(QStringLiteral(NZ330_CLI_PATH),
                            QDir(unpacked.bin()).filePath(QStringLiteral("nz330-cli"))));

    const SilentLine installedLine;
    const SilentLine unpackedLine;
    ASSERT_FALSE(installedLine.device().isEmpty());
    ASSERT_FALSE(unpackedLine.device().isEmpty());
    // Both at once: each waits for the transmitter's reply for about a second.
    const auto installedWrite = startWrite(installed, installedLine);
    const auto unpackedWrite = startWrite(unpacked, unpackedLine);
    ASSERT_TRUE(installedWrite->waitForFinished(20000));
    ASSERT_TRUE(unpackedWrite->waitForFinished(20000));
    const QString installedErr = QString::fromUtf8(installedWrite->readAllStandardError());
    EXPECT_TRUE(installedErr.contains(QStringLiteral("Brak komunikacji z NZ330")))
        << installedErr.toStdString();

    // The installed copy: its programs' directory as installed, the files in the user's.
    EXPECT_EQ(installed.filesIn(installed.bin()).join(' '), programs);
    const QStringList perUser = installed.filesIn(installed.userDir());
    EXPECT_TRUE(perUser.contains(QStringLiteral("nz330-history.jsonl")))
        << perUser.join(' ').toStdString();
    EXPECT_EQ(
        perUser.filter(QRegularExpression(QStringLiteral("^nz330-transmisja-.*\\.log$"))).size(), 1)
        << perUser.join(' ').toStdString();
    EXPECT_TRUE(installedErr.contains(QDir(installed.userDir()).filePath("nz330-transmisja-")))
        << installedErr.toStdString();

    // The copy in a directory of its own: beside itself, and nothing in the user's.
    const QStringList beside = unpacked.filesIn(unpacked.bin());
    EXPECT_TRUE(beside.contains(QStringLiteral("nz330-history.jsonl")))
        << beside.join(' ').toStdString();
    EXPECT_EQ(
        beside.filter(QRegularExpression(QStringLiteral("^nz330-transmisja-.*\\.log$"))).size(), 1)
        << beside.join(' ').toStdString();
    EXPECT_FALSE(QFileInfo::exists(unpacked.userDir()));
}

} // namespace
} // namespace nz330
