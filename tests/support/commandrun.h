#pragma once

// One nz330-cli command run in-process, its output on stdout and stderr captured.

#include "command.h"

#include <QHash>
#include <QString>
#include <gtest/gtest.h>

namespace nz330::cli {

/// What a command ended with.
struct CommandRun {
    int exitCode;
    QString out;
    QString err;
};

/// Runs command on file with the given option values.
inline CommandRun runCommand(const CliCommand& command, const QString& file,
                             const QHash<QString, QString>& values = {}) {
    CliArguments args;
    args.positional << file;
    args.values = values;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int exitCode = command.run(args);
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    return {exitCode, QString::fromStdString(out), QString::fromStdString(err)};
}

} // namespace nz330::cli
