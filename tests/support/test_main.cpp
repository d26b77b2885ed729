#include "app/tooldirectory.h"
#include "builddirectory.h"

#include <QApplication>
#include <QCoreApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>

// Widget tests need a QApplication; the others are content with it too (offscreen platform).
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // Nothing a test does reaches the installer's own per-user settings.
    QStandardPaths::setTestModeEnabled(true);
    // Nor the programs' folder of the build: scripts/run.sh starts the window from there, and
    // its "Historia" would show the tests' writes. What the tool writes in this process (the
    // history, traffic journals, config.dat) goes to a folder of the run's own; nz330-cli is
    // started from a copy of its own (cliProgram()).
    QTemporaryDir toolDir;
    nz330::useToolDirectory(toolDir.path());
    const nz330::test::FolderListing before =
        nz330::test::listFolder(QCoreApplication::applicationDirPath());
    const int result = RUN_ALL_TESTS();
    // Listing the tests runs none of them; the build lists them while it links the other test
    // programs into the same folder, whose temporary files are no test's doing.
#ifdef GTEST_FLAG_GET
    const bool listingOnly = GTEST_FLAG_GET(list_tests);
#else
    const bool listingOnly = ::testing::GTEST_FLAG(list_tests);
#endif
    if (listingOnly)
        return result;
    const QStringList written = nz330::test::changedEntries(
        before, nz330::test::listFolder(QCoreApplication::applicationDirPath()));
    if (!written.isEmpty()) {
        std::fprintf(stderr, "A test wrote into the programs' folder %s: %s\n",
                     qPrintable(QCoreApplication::applicationDirPath()),
                     qPrintable(written.join(QStringLiteral(", "))));
        return 1;
    }
    return result;
}
