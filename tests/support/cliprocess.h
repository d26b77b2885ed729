#pragma once

// nz330-cli run as a separate process (a copy of NZ330_CLI_PATH), as a terminal user runs it.

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace nz330 {

/// nz330-cli as the tests start it: a copy of the build's program in a temporary folder of this
/// test process, so that what it keeps beside itself (the history, the traffic journals, the
/// port numbers) goes there and never into the build's programs' folder. Anyone may run it (a
/// test runs it as another user); only this process's user can write beside it.
inline QString cliProgram() {
    static const QString program = [] {
        static QTemporaryDir dir;
        // Under the program's own name (nz330-cli.exe on Windows, whose DLLs the test run
        // finds on its search path).
        const QString copy = dir.filePath(QFileInfo(QStringLiteral(NZ330_CLI_PATH)).fileName());
        QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | QFile::ReadGroup |
                                              QFile::ExeGroup | QFile::ReadOther |
                                              QFile::ExeOther);
        EXPECT_TRUE(QFile::copy(QStringLiteral(NZ330_CLI_PATH), copy)) << qPrintable(copy);
        return copy;
    }();
    return program;
}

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
        process.start(cliProgram(), args);
    else
        process.start(prefix.first(), prefix.mid(1) + QStringList{cliProgram()} + args);
    EXPECT_TRUE(process.waitForFinished(timeoutMs)) << args.join(QLatin1Char(' ')).toStdString();
    CliRun run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

} // namespace nz330
