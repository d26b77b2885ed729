#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QString>

namespace nz330 {

/// The tool's version (the project's VERSION, e.g. "4.1"): the same for all three programs.
QString toolVersion();

/// The line --version prints: the program's name and the version ("nz330-cli 4.1").
QString versionLine(const QString& program);

/// -h, --help and -v, --version with the tool's own texts in the run's language (Qt's
/// addHelpOption and addVersionOption describe them in English whatever the language).
QCommandLineOption helpOption();
QCommandLineOption versionOption();

/// A group of options in a help text, under its heading ("Opcje:").
struct OptionGroup {
    QString heading;
    QList<QCommandLineOption> options;
};

/// A help text laid out as QCommandLineParser lays it out, in the run's language: the usage
/// line, the description, then each group with its options, their descriptions wrapped so
/// that no line is wider than 79 columns. Options marked HiddenFromHelp are left out.
QString commandLineHelp(const QString& usage, const QString& description,
                        const QList<OptionGroup>& groups);

} // namespace nz330
