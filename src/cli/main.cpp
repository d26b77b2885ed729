// nz330-cli: the command-line front end of the NZ330 setup tool.

#include "command.h"
#include "output.h"

#include "app/commandline.h"
#include "app/consoletext.h"
#include "app/language.h"

#include <QCoreApplication>

#include <vector>

using namespace nz330::cli;

namespace {

// The subcommands in the order the help lists them; a new command is one line here.
const std::vector<const CliCommand*>& commands() {
    // Static, so the list is built once and the pointers handed out stay valid for the whole run.
    static const std::vector<const CliCommand*> all = {
        &kEncodeCommand, &kShowCommand,    &kFrequencyCommand,
        &kWriteCommand,  &kHistoryCommand, &kPortsCommand,
    };
    return all;
}

// Linear search by exact name; nullptr for an unknown name, which callers turn into a usage error
// or the top-level help.
const CliCommand* findCommand(const QString& name) {
    for (const CliCommand* command : commands()) {
        if (command->name == name)
            return command;
    }
    return nullptr;
}

QString topLevelHelp() {
    QString text =
        QCoreApplication::translate("nz330::cli", "Użycie: nz330-cli POLECENIE [ARGUMENTY]\n"
                                                  "        nz330-cli POLECENIE --help\n\n"
                                                  "Polecenia:\n");
    // Each name is padded to 12 columns so the summaries line up; a summary is stored untranslated
    // in its command and translated here, in the language already installed.
    for (const CliCommand* command : commands())
        text += QStringLiteral("  %1%2\n")
                    .arg(command->name, -12)
                    .arg(QCoreApplication::translate("nz330::cli", command->summary));
    text += QCoreApplication::translate(
        "nz330::cli",
        "\nOpcje:\n"
        "  --lang JĘZYK   język komunikatów: pl (polski, domyślny) albo en (angielski);\n"
        "                 może stać w dowolnym miejscu przed --\n"
        "  -h, --help     pokazuje tę pomoc\n"
        "  -v, --version  pokazuje wersję programu\n"
        "  --             koniec opcji: to, co następuje, to argumenty, nawet gdy\n"
        "                 zaczynają się od myślnika");
    return text;
}

bool isHelp(const QString& arg) {
    return arg == QLatin1String("-h") || arg == QLatin1String("--help");
}

bool isVersion(const QString& arg) {
    return arg == QLatin1String("-v") || arg == QLatin1String("--version");
}

/// A negative number ("-155.3000"): an argument, since no option's name starts with a digit.
bool isNegativeNumber(const QString& arg) {
    // Example: "-155.3000" and "-1" count as numbers, while "-v" and a lone "-" do not.
    return arg.size() > 1 && arg[0] == QLatin1Char('-') && arg[1].isDigit();
}

/// Splits args by the command's options; an error text when they do not fit.
QString parseArguments(const CliCommand& command, const QStringList& args, CliArguments& out,
                       bool& help) {
    bool optionsEnded = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        // Positional: anything after --, any word without a leading dash, a lone dash, and a
        // negative number.
        if (optionsEnded || !arg.startsWith(QLatin1Char('-')) || arg == QLatin1String("-") ||
            isNegativeNumber(arg)) {
            out.positional << arg;
            continue;
        }
        if (arg == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        if (isHelp(arg)) {
            help = true;
            continue;
        }
        // One or two leading dashes are both accepted, so -version and --version name the same
        // option.
        QString name = arg.mid(arg.startsWith(QLatin1String("--")) ? 2 : 1);
        QString value;
        // An inline value splits at the first '=': "--version=S1" gives the name "version" and the
        // value "S1".
        const int equals = name.indexOf(QLatin1Char('='));
        const bool inlineValue = equals >= 0;
        if (inlineValue) {
            value = name.mid(equals + 1);
            name = name.left(equals);
        }
        if (command.valueOptions.contains(name)) {
            if (!inlineValue) {
                if (i + 1 >= args.size())
                    return QCoreApplication::translate("nz330::cli", "opcja --%1 wymaga wartości")
                        .arg(name);
                // Otherwise the next argument is the value even when it starts with a dash; a
                // value option given as the last argument is an error.
                value = args[++i];
            }
            out.values.insert(name, value);
        } else if (command.flagOptions.contains(name) && !inlineValue) {
            out.flags << name;
        } else {
            return QCoreApplication::translate("nz330::cli", "nieznana opcja %1").arg(arg);
        }
    }
    // The positional count is checked only when help was not asked for, so "frequency --help"
    // needs no frequency text.
    if (!help && out.positional.size() != command.positionalCount)
        return out.positional.size() < command.positionalCount
                   ? QCoreApplication::translate("nz330::cli", "brak argumentu")
                   : QCoreApplication::translate("nz330::cli", "za dużo argumentów");
    return {};
}

} // namespace

int main(int argc, char** argv) {
    nz330::writeLineEndsAsTheyAre();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("nz330-cli"));
    // The language first, before anything makes a text: Polish unless --lang en.
    const nz330::LanguageOption language =
        nz330::parseLanguageOption(QCoreApplication::arguments());
    if (!language.error.isEmpty()) {
        printError(QStringLiteral("nz330-cli: ") + language.error);
        return kUsage;
    }
    // A translation that fails to load is only reported, in English, and the run goes on; without
    // --lang the language is Polish.
    if (!nz330::installLanguage(app, language.language.value_or(nz330::Language::Polish)))
        printError(QStringLiteral("nz330-cli: the English translation could not be loaded"));

    // mid(1) drops the first entry, the program's name as QCoreApplication::arguments lists it.
    QStringList args = language.rest.mid(1);
    // No command at all: the help goes to stderr with the usage exit code.
    if (args.isEmpty()) {
        printError(topLevelHelp());
        return kUsage;
    }
    const QString name = args.takeFirst();
    // -v and -h are recognised here only as the first word; after a command's name they are parsed
    // as that command's arguments.
    if (isVersion(name)) {
        printLine(nz330::versionLine(QStringLiteral("nz330-cli")));
        return kOk;
    }
    // "help CMD", "-h CMD" and "--help CMD" print that command's help; an unknown CMD, or none,
    // falls back to the top-level help on stdout with kOk.
    if (isHelp(name) || name == QLatin1String("help")) {
        if (!args.isEmpty()) {
            if (const CliCommand* command = findCommand(args.first())) {
                printLine(command->help());
                return kOk;
            }
        }
        printLine(topLevelHelp());
        return kOk;
    }

    const CliCommand* command = findCommand(name);
    if (!command) {
        printError(QCoreApplication::translate("nz330::cli", "nz330-cli: nieznane polecenie '%1'")
                       .arg(name));
        printError(topLevelHelp());
        return kUsage;
    }
    CliArguments parsed;
    bool help = false;
    // Help asked for before an error still wins: "frequency --help --bogus" prints the help, while
    // "frequency --bogus --help" stops at --bogus before --help is seen.
    const QString error = parseArguments(*command, args, parsed, help);
    if (help) {
        printLine(command->help());
        return kOk;
    }
    // A usage error prints the command's name with the error, then the command's help, both on
    // stderr.
    if (!error.isEmpty()) {
        printError(QStringLiteral("nz330-cli %1: %2").arg(command->name, error));
        printError(command->help());
        return kUsage;
    }
    // The command's own exit code becomes the process's.
    return command->run(parsed);
}
