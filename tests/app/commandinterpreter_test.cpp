// The hidden "Dodatki" items' command line on Windows: handed whole to the system's cmd.
#include "app/commandinterpreter.h"

#include <gtest/gtest.h>

#ifdef Q_OS_WIN
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

namespace nz330 {
namespace {

TEST(CommandInterpreter, RunsEveryCommandOfTheLineOneAfterAnother) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QDir(dir.path()).mkpath(QStringLiteral("NZ330/Operator"));
    // As the items' lines do: change the folder step by step, then run something there.
    const QString commands =
        QStringLiteral("cd /d \"%1\"&&cd NZ330&&CD Operator&&echo started> wynik.txt")
            .arg(QDir::toNativeSeparators(dir.path()));
    ASSERT_TRUE(startCommandInterpreter(commands));

    // The interpreter makes the file first and writes the line into it after.
    const QString result = dir.filePath(QStringLiteral("NZ330/Operator/wynik.txt"));
    const QDeadlineTimer deadline(20000);
    QByteArray written;
    while (written.trimmed().isEmpty() && !deadline.hasExpired()) {
        QThread::msleep(50);
        QFile file(result);
        if (file.open(QIODevice::ReadOnly))
            written = file.readAll();
    }
    EXPECT_EQ(written.trimmed(), "started");
}

} // namespace
} // namespace nz330
#endif
