#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace nz330::cli {

/// Exit codes of the tool.
enum ExitCode { kOk = 0, kFailed = 1, kUsage = 2 };

/// A command's arguments after option parsing.
struct CliArguments {
    QStringList positional;
    /// Options with a value, by long name without dashes ("version" -> "S1").
    QHash<QString, QString> values;
    /// Options without a value that were given, by long name.
    QStringList flags;
};

/// One subcommand: its help and what it runs. Each lives in its own source file. The
/// commands are built before main() installs a translation: their texts are marked with
/// QT_TRANSLATE_NOOP or made by a function, and translated where they are printed.
struct CliCommand {
    QString name;
    /// One line for the command list of the top-level help (context "nz330::cli").
    const char* summary = nullptr;
    /// The full text of "nz330-cli <name> --help", in the language of the run.
    QString (*help)() = nullptr;
    /// Long names of the options that take a value ("--version VALUE" or "--version=VALUE").
    QStringList valueOptions;
    /// Long names of the options without a value.
    QStringList flagOptions;
    /// Number of positional arguments required.
    int positionalCount = 0;
    int (*run)(const CliArguments& args) = nullptr;
};

// The commands, each defined in its own file.
extern const CliCommand kEncodeCommand;
extern const CliCommand kShowCommand;
extern const CliCommand kFrequencyCommand;
extern const CliCommand kWriteCommand;
extern const CliCommand kHistoryCommand;
extern const CliCommand kPortsCommand;

/// The history file a command names with --history, else the tool's own.
QString historyPath(const CliArguments& args);

} // namespace nz330::cli
