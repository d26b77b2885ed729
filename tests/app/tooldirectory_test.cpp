#include "app/tooldirectory.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace nz330;

namespace {

class ToolDirectory : public ::testing::Test {
protected:
    ToolDirectory() {
        exeDir = root.filePath(QStringLiteral("bin"));
        userDir = root.filePath(QStringLiteral("home/.config/nz330"));
        QDir().mkpath(exeDir);
    }
    void put(const QString& dir, const QString& name, const QByteArray& bytes) {
        writeFile(QDir(dir).filePath(name), bytes);
    }
    static QByteArray read(const QString& dir, const QString& name) {
        return readFile(QDir(dir).filePath(name));
    }
    /// What an installer without rights finds in an installed copy's directory.
    std::function<bool(const QString&)> readOnlyExeDir() const {
        return [this](const QString& d) { return d != exeDir && canWriteIn(d); };
    }

    QTemporaryDir root;
    QString exeDir;
    QString userDir;
};

TEST_F(ToolDirectory, AWritableExecutableDirectoryIsUsedAsItIs) {
    EXPECT_EQ(toolDirectory(exeDir, userDir), exeDir);
    EXPECT_FALSE(QFileInfo::exists(userDir));
}

TEST_F(ToolDirectory, AReadOnlyOneGivesWayToThePerUserDirectoryWithTheToolsFiles) {
    put(exeDir, "config.dat", "state");
    put(exeDir, "default.dec", "dec");
    put(exeDir, "default.okt", "okt");
    put(exeDir, "nz330-ports.txt", "ports");
    put(exeDir, "nz330-user.ini", "choices");
    put(exeDir, "nz330.ini", "ini");
    put(exeDir, "nz330", "program");
    QDir().mkpath(userDir);
    put(userDir, "default.okt", "the user's own");

    EXPECT_EQ(toolDirectory(exeDir, userDir, readOnlyExeDir()), userDir);
    EXPECT_EQ(read(userDir, "config.dat"), "state");
    EXPECT_EQ(read(userDir, "default.dec"), "dec");
    EXPECT_EQ(read(userDir, "default.okt"), "the user's own"); // never overwritten
    EXPECT_EQ(read(userDir, "nz330-ports.txt"), "ports");
    EXPECT_EQ(read(userDir, "nz330-user.ini"), "choices"); // the installer's choices come along
    EXPECT_FALSE(QFileInfo::exists(QDir(userDir).filePath("nz330.ini")));
    EXPECT_FALSE(QFileInfo::exists(QDir(userDir).filePath("nz330")));
    EXPECT_TRUE(QFileInfo(QDir(userDir).filePath("config.dat")).isWritable());
}

TEST_F(ToolDirectory, WhenNeitherCanBeWrittenTheExecutablesIsKept) {
    const auto nothingWritable = [](const QString&) { return false; };
    EXPECT_EQ(toolDirectory(exeDir, userDir, nothingWritable), exeDir);
}

TEST_F(ToolDirectory, AnInstalledCopyKeepsItsFilesInThePerUserDirectoryWhoeverRunsIt) {
    // The layout installing makes: the desktop entry in the prefix beside the programs.
    QDir().mkpath(root.filePath(QStringLiteral("share/applications")));
    put(root.filePath(QStringLiteral("share/applications")), "nz330.desktop", "[Desktop Entry]");
    put(exeDir, "config.dat", "state");
    ASSERT_TRUE(isInstalledCopy(exeDir));

    // Its programs' directory is writable (root running /usr/bin/nz330), yet not used.
    EXPECT_EQ(toolDirectory(exeDir, userDir), userDir);
    EXPECT_EQ(read(userDir, "config.dat"), "state"); // what lay beside the programs is kept
    // Nor when the per-user directory cannot be made: the files then fail to be written
    // rather than land among the programs.
    const auto onlyExeDirWritable = [this](const QString& d) { return d == exeDir; };
    EXPECT_EQ(toolDirectory(exeDir, QDir(exeDir).filePath("config.dat/nz330"), onlyExeDirWritable),
              QDir(exeDir).filePath("config.dat/nz330"));
}

TEST_F(ToolDirectory, OnlyTheInstalledLayoutMakesACopyInstalled) {
    // A build tree (build/bin) or a copy unpacked by hand.
    EXPECT_FALSE(isInstalledCopy(exeDir));
    // A desktop entry beside the programs themselves, or a folder of that name, is not it.
    put(exeDir, "nz330.desktop", "[Desktop Entry]");
    QDir().mkpath(root.filePath(QStringLiteral("share/applications/nz330.desktop")));
    EXPECT_FALSE(isInstalledCopy(exeDir));
    EXPECT_EQ(toolDirectory(exeDir, userDir), exeDir);
}

TEST_F(ToolDirectory, TheSettingsFileIsBesideTheExecutableWhenThereElseInTheToolsDirectory) {
    const QString installed = toolDirectory(exeDir, userDir, readOnlyExeDir());
    ASSERT_EQ(installed, userDir);
    // An installed copy without a file beside it: the user's own, which the user can make.
    EXPECT_EQ(settingsFilePath(exeDir, installed), QDir(userDir).filePath("nz330.ini"));
    // A copy set up by hand: beside the executable, whether one is there yet or not.
    EXPECT_EQ(settingsFilePath(exeDir, exeDir), QDir(exeDir).filePath("nz330.ini"));
    // A file beside the executable wins, even for an installed copy.
    put(exeDir, "nz330.ini", "[access]");
    put(userDir, "nz330.ini", "[access]");
    EXPECT_EQ(settingsFilePath(exeDir, installed), QDir(exeDir).filePath("nz330.ini"));
}

TEST_F(ToolDirectory, TheWriteProbe) {
    EXPECT_TRUE(canWriteIn(exeDir));
    EXPECT_TRUE(QDir(exeDir).isEmpty()); // the probe leaves nothing behind
    put(exeDir, "file", "x");
    // Not even a privileged user can create anything below a plain file.
    EXPECT_FALSE(canWriteIn(QDir(exeDir).filePath("file")));
    EXPECT_FALSE(canWriteIn(QDir(exeDir).filePath("file/sub")));
}

} // namespace
