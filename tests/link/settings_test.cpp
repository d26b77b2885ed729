/*
 * Checks that SettingsFile reads the access codes and the COM-number-to-path port map from an ini
 * file. It also checks that a FIFO in the file's place is read as no file, without blocking.
 */
#include "link/settings.h"
#include "testfifo.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace nz330;

namespace {

TEST(SettingsFile, ReadsCodesAndPortsAndNeverWaitsOnAFifo) {
    QTemporaryDir dir;
    const QString ini = dir.filePath("nz330.ini");
    {
        QFile file(ini);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[access]\nmanufacturer_s=AB12\n[ports]\nCOM9=/tmp/sim\n");
    }
    EXPECT_EQ(SettingsFile(ini).accessCodes().manufacturerS, QByteArray("AB12"));
    EXPECT_EQ(SettingsFile(ini).portMap().value(9), "/tmp/sim");

    // Reading a FIFO would wait for a writer: it counts as no settings file.
    const TestFifo fifo(dir.filePath("fifo.ini"));
    NZ330_ASSERT_FIFO(fifo.made());
    QElapsedTimer timer;
    timer.start();
    const SettingsFile settings(fifo.path());
    // With no file, the series S manufacturer code is absent while the operator code keeps a
    // default, and no ports are mapped.
    EXPECT_FALSE(settings.accessCodes().manufacturerS.has_value());
    EXPECT_EQ(settings.accessCodes().operatorS, QByteArray("QEH3"));
    EXPECT_TRUE(settings.portMap().isEmpty());
    EXPECT_LT(timer.elapsed(), 1000);
    EXPECT_FALSE(fifo.unblocked());
}

} // namespace
