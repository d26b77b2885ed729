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
    /// Puts the file that installing leaves where the programs are.
    void markAsInstalled() {
        const QFileInfo marker(QDir(exeDir).filePath(installedMarker()));
        QDir().mkpath(marker.absolutePath());
        put(marker.absolutePath(), marker.fileName(), "installed");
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
    // The layout installing makes: the desktop entry in the prefix beside the programs
    // (Windows: the uninstaller beside them).
    markAsInstalled();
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
    // The marker's name elsewhere than where installing puts it, or a folder of that name at
    // its place, is not it.
    const QString marker = QDir(exeDir).filePath(installedMarker());
    put(root.path(), QFileInfo(marker).fileName(), "not here");
    if (QFileInfo(marker).absolutePath() != QDir(exeDir).absolutePath())
        put(exeDir, QFileInfo(marker).fileName(), "nor here");
    QDir().mkpath(marker);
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

// The folder an installer unpacks a copy into may have any name Windows allows.
TEST_F(ToolDirectory, APathWithPolishLettersBlanksAndManyCharactersIsUsedWhole) {
    const QString deep =
        root.filePath(QStringLiteral("Pulpit instalatora/Łódź – Żółta Gęś/nadajniki ąćęłńóśźż "
                                     "ĄĆĘŁŃÓŚŹŻ/programator NZ330 (kopia zapasowa)/wersja 2"));
    ASSERT_GT(deep.size(), 100);
    ASSERT_TRUE(QDir().mkpath(deep));
    put(deep, "config.dat", "state");
    EXPECT_EQ(toolDirectory(deep, userDir), deep);
    EXPECT_EQ(settingsFilePath(deep, deep), QDir(deep).filePath("nz330.ini"));

    // Not writable: its files reach a per-user directory that has such a name too.
    const QString user = root.filePath(QStringLiteral("Użytkownicy/Józef Śliwiński/AppData/nz330"));
    const auto onlyUserWritable = [&](const QString& d) { return d == user && canWriteIn(d); };
    EXPECT_EQ(toolDirectory(deep, user, onlyUserWritable), user);
    EXPECT_EQ(read(user, "config.dat"), "state");
    EXPECT_TRUE(canWriteIn(deep));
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
