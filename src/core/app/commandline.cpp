/*
 * Provides the version string, -h and -v options with translated descriptions, and a help-text
 * layout. commandLineHelp first measures the widest option-name column across all groups. It then
 * writes the usage line, the description and each group, wrapping every description into the space
 * to the right of that column.
 */
#include "app/commandline.h"

#include <QCoreApplication>
#include <QStringList>

#ifndef NZ330_VERSION
// A build without NZ330_VERSION defined reports "?" as its version.
#define NZ330_VERSION "?"
#endif

namespace nz330 {

namespace {

/// The widest line of a help text: it fits an 80-column terminal.
constexpr int kHelpWidth = 79;

/// "-h, --help <value>": the names of an option as a user types them.
QString optionNames(const QCommandLineOption& option) {
    QStringList names;
    for (const QString& name : option.names())
        names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    QString text = names.join(QStringLiteral(", "));
    if (!option.valueName().isEmpty())
        text += QStringLiteral(" <%1>").arg(option.valueName());
    return text;
}

/// text broken at blanks into lines of at most width characters (a longer word stands alone);
/// the line breaks text already holds stay.
QStringList wrapped(const QString& text, int width) {
    QStringList lines;
    // Each newline already in the text starts a paragraph; an empty paragraph still yields one
    // empty line.
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QString line;
        for (const QString& word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // A word moves to a new line only when the line is non-empty, so a word wider than
            // width stands alone. With width 10, "alpha" plus "beta" is 5+1+4=10 and fits.
            if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
                lines << line;
                line.clear();
            }
            line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
        }
        lines << line;
    }
    return lines;
}

} // namespace

QString toolVersion() {
    return QStringLiteral(NZ330_VERSION);
}

QString versionLine(const QString& program) {
    return program + QLatin1Char(' ') + toolVersion();
}

QCommandLineOption helpOption() {
    return QCommandLineOption(
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("nz330::app", "Wypisuje tę pomoc i kończy."));
}

QCommandLineOption versionOption() {
    return QCommandLineOption(
        {QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("nz330::app", "Wypisuje wersję programu i kończy."));
}

QString commandLineHelp(const QString& usage, const QString& description,
                        const QList<OptionGroup>& groups) {
    // Hidden options are measured here too, before the HiddenFromHelp filter below.
    int namesWidth = 0;
    for (const OptionGroup& group : groups)
        for (const QCommandLineOption& option : group.options)
            namesWidth = std::max(namesWidth, int(optionNames(option).size()));
    // Two spaces, the widest names, two spaces; for example a widest "-h, --help" (10) gives an
    // indent of 14.
    const int indent = 2 + namesWidth + 2;

    QString text = usage + QLatin1Char('\n');
    if (!description.isEmpty())
        text += description + QLatin1Char('\n');
    for (const OptionGroup& group : groups) {
        text += QLatin1Char('\n') + group.heading + QLatin1Char('\n');
        for (const QCommandLineOption& option : group.options) {
            if (option.flags() & QCommandLineOption::HiddenFromHelp)
                continue;
            const QStringList lines =
                wrapped(option.description(), std::max(20, kHelpWidth - indent));
            for (int i = 0; i < lines.size(); ++i) {
                const QString head =
                    i == 0 ? QStringLiteral("  ") + optionNames(option) : QString();
                // Continuation lines have an empty head, so leftJustified pads them with spaces
                // out to the description column.
                text += head.leftJustified(indent) + lines[i] + QLatin1Char('\n');
            }
        }
    }
    return text;
}

} // namespace nz330
