#include <QApplication>
#include <QCoreApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

// Widget tests need a QApplication; the others are content with it too (offscreen platform).
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // Nothing a test does reaches the installer's own per-user settings.
    QStandardPaths::setTestModeEnabled(true);
    return RUN_ALL_TESTS();
}
