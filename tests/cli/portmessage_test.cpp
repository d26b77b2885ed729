// What nz330-cli write says about a port it cannot open.
#include "cliprocess.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

/// A built-in COM number (1 to 9) whose device /dev/ttyS<n-1> this machine does not have;
/// empty when it has them all.
QString builtInNumberWithoutDevice() {
    for (int number = 9; number >= 1; --number)
        if (!QFile::exists(QStringLiteral("/dev/ttyS%1").arg(number - 1)))
            return QStringLiteral("COM%1").arg(number);
    return {};
}

TEST(CliPortMessage, ABuiltInNumberWithoutItsDeviceSaysWhichLineToAdd) {
    const QString item = builtInNumberWithoutDevice();
    if (item.isEmpty())
        GTEST_SKIP() << "every /dev/ttyS0 to /dev/ttyS8 is there";
    const nz330::CliRun run = nz330::runCli(
        {"write", NZ330_EXAMPLES "/default.dec", "--port", item, "--manufacturer-code", "PIN2"});
    EXPECT_EQ(run.exitCode, 1);
    const QStringList lines = run.err.split('\n', Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 3) << run.err.toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("Wybierz właściwy port COM !!!"));
    EXPECT_TRUE(lines[1].contains(item + ": pod tym numerem nie jest znane"))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("[ports]")) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(item + "=/dev/ttyUSB0")) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains("Nie można otworzyć")) << run.err.toStdString();
}

} // namespace
