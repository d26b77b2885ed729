#pragma once

// nz330-cli run as a separate process (NZ330_CLI_PATH), as a terminal user runs it.

#include <QProcess>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace nz330 {

/// What a run of nz330-cli ended with.
struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
    QStringList outLines() const { return out.split(QLatin1Char('\n'), Qt::SkipEmptyParts); }
};

/// Runs nz330-cli with args, started through prefix when one is given (a program and its
/// arguments, such as setpriv); the exit code is -1 when it did not end normally in time.
inline CliRun runCli(const QStringList& args, const QStringList& prefix = {},
                     int timeoutMs = 20000) {
    QProcess process;
    if (prefix.isEmpty())
        process.start(QStringLiteral(NZ330_CLI_PATH), args);
    else
        process.start(prefix.first(), prefix.mid(1) + QStringList{NZ330_CLI_PATH} + args);
    EXPECT_TRUE(process.waitForFinished(timeoutMs)) << args.join(QLatin1Char(' ')).toStdString();
    CliRun run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

} // namespace nz330
