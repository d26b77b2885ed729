// Names that Windows takes for devices, in any folder: never read or written as settings files.
#include "records/record.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace nz330 {
namespace {

TEST(WindowsDevices, AreToldByTheirNamesInAnyFolderWithAnyExtension) {
    const struct {
        const char* path;
        bool device;
    } cases[] = {
        {"NUL", true},
        {"C:\\Users\\Jan\\nul", true},
        {"C:/Users/Jan/nul.dec", true},
        {"con", true},
        {"D:\\obiekty\\COM1.dec", true},
        {"com9", true},
        {"LPT2.txt", true},
        {"aux. ", true},
        {"CONOUT$", true},
        {"prn.dec", true},
        {"\\\\.\\COM3", true},
        {"\\\\.\\pipe\\nz330", true},
        {"//./pipe/nz330", true},
        {"\\\\?\\GLOBALROOT\\Device\\Null", true},
        // Files.
        {"default.dec", false},
        {"C:\\Users\\Jan\\nul\\default.dec", false}, // a folder so named holds files
        {"console.dec", false},
        {"com10", false},
        {"COM.dec", false},
        {"nulka.dec", false},
        {"obiekt com1.dec", false},
        {"C:/Users/Łukasz Żółć/obiekt.dec", false},
        {"\\\\?\\C:\\Users\\Jan\\default.dec", false},
        {"\\\\.\\C:\\default.dec", false},
        {"\\\\?\\UNC\\serwer\\udział\\default.dec", false},
        {"\\\\serwer\\udział\\default.dec", false},
    };
    // The path is printed with any failing case.
    for (const auto& c : cases)
        EXPECT_EQ(namesWindowsDevice(QString::fromUtf8(c.path)), c.device) << c.path;
}

#ifdef Q_OS_WIN
// On Windows, loading and saving such a name both refuse it without opening it, with the same "(a
// device)" reason that notRegularFile returns.
TEST(WindowsDevices, AreNeitherReadNorWrittenAsSettingsFiles) {
    QTemporaryDir dir;
    for (const char* name : {"nul", "NUL.dec", "com1.dec", "conout$"}) {
        SCOPED_TRACE(name);
        const QString path = QDir(dir.path()).filePath(QString::fromLatin1(name));
        const LoadOutcome loaded = loadRecordFile(path, 4);
        EXPECT_FALSE(loaded.opened);
        EXPECT_EQ(loaded.error, "Not a regular file (a device)");
        const SaveOutcome saved = saveRecordFile(path, "ABCD");
        EXPECT_FALSE(saved.ok);
        EXPECT_FALSE(saved.opened);
        EXPECT_EQ(notRegularFile(path), "Not a regular file (a device)");
    }
    // A folder is not a file either, and says so as on Linux.
    EXPECT_EQ(loadRecordFile(dir.path(), 4).error, "Not a regular file (a directory)");
}
#endif

} // namespace
} // namespace nz330
