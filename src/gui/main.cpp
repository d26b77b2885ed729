#include "app/commandline.h"
#include "app/consoletext.h"
#include "app/language.h"
#include "app/toolsetup.h"
#include "appicon.h"
#include "dialogs.h"
#include "displaycheck.h"
#include "history/preferences.h"
#include "installerrecords.h"
#include "link/realclock.h"
#include "mainwindow.h"
#include "manualpictures.h"
#include "shownreport.h"
#include "systems/registry.h"
#include "translations.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QTimer>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

/// The command-line options: the language, the help and the version, and apart from them
/// those that make the documentation's pictures and measure the start-up.
struct Options {
    QCommandLineOption help = nz330::helpOption();
    QCommandLineOption version = nz330::versionOption();
    // --lang pl|en: the language of this run (read before anything else, see startLanguage).
    QCommandLineOption lang{
        QStringLiteral("lang"),
        QCoreApplication::translate("nz330::WindowOptions",
                                    "Język okna: pl (polski, domyślny) albo en (angielski)."),
        QStringLiteral("pl|en")};
    // --screenshot FILE: shows the window, saves a picture of it and ends (documentation).
    QCommandLineOption screenshot{
        QStringLiteral("screenshot"),
        QCoreApplication::translate("nz330::WindowOptions", "Zapisuje obraz okna i kończy."),
        QCoreApplication::translate("nz330::WindowOptions", "plik")};
    // --report-shown: prints "shown" and the resident memory once the window has painted, and
    // quits (the start-up benchmark).
    QCommandLineOption reportShown{
        QStringLiteral("report-shown"),
        QCoreApplication::translate("nz330::WindowOptions",
                                    "Podaje chwilę pierwszego wyświetlenia okna i kończy.")};
    // --screenshot-history FILE, --protocol-pdf FILE: a picture of the history window, the
    // protocol of the newest programmed record (documentation).
    QCommandLineOption historyShot{
        QStringLiteral("screenshot-history"),
        QCoreApplication::translate("nz330::WindowOptions", "Zapisuje obraz okna historii."),
        QCoreApplication::translate("nz330::WindowOptions", "plik")};
    QCommandLineOption protocolPdf{
        QStringLiteral("protocol-pdf"),
        QCoreApplication::translate("nz330::WindowOptions",
                                    "Zapisuje protokół najnowszego zaprogramowanego wpisu."),
        QCoreApplication::translate("nz330::WindowOptions", "plik")};

    // --manual-pictures DIR [--manual-write-port PORT] [--manual-silent-port PORT]: the
    // pictures of the installer's manual (a write's pictures when the first PORT reaches a
    // transmitter, a failed write's message on the second); --screenshot-manual FILE: the
    // manual's window on its contents page.
    QCommandLineOption manualPictures{
        QStringLiteral("manual-pictures"),
        QCoreApplication::translate("nz330::WindowOptions",
                                    "Zapisuje obrazy instrukcji w folderze."),
        QCoreApplication::translate("nz330::WindowOptions", "folder")};
    QCommandLineOption manualWritePort{
        QStringLiteral("manual-write-port"),
        QCoreApplication::translate("nz330::WindowOptions",
                                    "Port zapisu pokazanego na obrazach instrukcji."),
        QCoreApplication::translate("nz330::WindowOptions", "port")};
    QCommandLineOption manualSilentPort{
        QStringLiteral("manual-silent-port"),
        QCoreApplication::translate("nz330::WindowOptions",
                                    "Port nieudanego zapisu pokazanego na obrazach instrukcji."),
        QCoreApplication::translate("nz330::WindowOptions", "port")};
    QCommandLineOption manualShot{
        QStringLiteral("screenshot-manual"),
        QCoreApplication::translate("nz330::WindowOptions", "Zapisuje obraz okna instrukcji."),
        QCoreApplication::translate("nz330::WindowOptions", "plik")};

    /// The options an installer uses, and those for the documentation and measurements.
    QList<QCommandLineOption> forInstallers() const { return {help, version, lang}; }
    QList<QCommandLineOption> forDevelopers() const {
        return {screenshot, reportShown,    historyShot,     protocolPdf,
                manualShot, manualPictures, manualWritePort, manualSilentPort};
    }

    explicit Options(QCommandLineParser& parser) {
        parser.addOptions(forInstallers() + forDevelopers());
    }

    /// What --help prints.
    QString helpText() const {
        return nz330::commandLineHelp(
            QCoreApplication::translate("nz330::WindowOptions", "Użycie: nz330 [OPCJE]"),
            QCoreApplication::translate(
                "nz330::WindowOptions",
                "Okno programu ustawień NZ330: programuje hasło operatora (kod PIN),\n"
                "częstotliwość czterech kanałów i parametry systemu monitorowania\n"
                "nadajnika radiowego NZ330 przez port szeregowy oraz wczytuje i zapisuje\n"
                "parametry w plikach ustawień. nz330-cli robi to samo z terminala.\n"
                "Okno mówi po polsku; --lang en (albo \"Pomoc\" → \"Język / Language\")\n"
                "przełącza je na angielski."),
            {{QCoreApplication::translate("nz330::WindowOptions", "Opcje:"), forInstallers()},
             {QCoreApplication::translate(
                  "nz330::WindowOptions",
                  "Obrazy dokumentacji i pomiar startu (dla twórców programu):"),
              forDevelopers()}});
    }
};

/// Makes this run speak the language asked for by --lang, else the one the installer chose
/// in the window ("Pomoc" → "Język / Language"), else Polish; never the system's locale.
nz330::Language chosenLanguage(const nz330::LanguageOption& option) {
    return option.language ? *option.language
                           : nz330::UserPreferences(nz330::UserPreferences::defaultPath())
                                 .language()
                                 .value_or(nz330::Language::Polish);
}

/// Text on the command line's stream: UTF-8, and in a Windows console its characters.
void printText(std::FILE* stream, const QString& text) {
    nz330::writeText(stream, text.toUtf8());
    std::fflush(stream);
}

/// Makes this run speak chosenLanguage(); ends the program on a --lang it does not know. Qt's
/// own dialogs follow: qtbase_pl (or the tool's stand-ins) for Polish, qtbase_en for English.
void startLanguage(QCoreApplication& app, bool window) {
    const nz330::LanguageOption option = nz330::parseLanguageOption(app.arguments());
    if (!option.error.isEmpty()) {
        printText(stderr, QStringLiteral("nz330: %1\n").arg(option.error));
        std::exit(2);
    }
    const nz330::Language language = chosenLanguage(option);
    if (!nz330::installLanguage(app, language))
        std::fprintf(stderr, "nz330: the English translation could not be loaded.\n");
    if (language != nz330::Language::Polish)
        return;
    // Qt's own dialogs (the settings-file dialogs, standard buttons) speak Polish too.
    const QStringList translationDirs =
        nz330::qtTranslationDirs(QCoreApplication::applicationDirPath());
    if (nz330::installPolishQtTexts(app, translationDirs).file.isEmpty() && window)
        printText(stderr, QStringLiteral("nz330: Qt's Polish translations (qtbase_pl.qm, Debian "
                                         "package qt6-translations-l10n) are not in %1; the file "
                                         "dialogs use the tool's own Polish texts.\n")
                              .arg(translationDirs.join(QStringLiteral(", "))));
}

QStringList argumentList(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

/// Whether the command line asks for the help or the version, which need no display.
bool asksForHelpOrVersion(const QStringList& arguments) {
    for (const QString& arg : arguments.mid(1)) {
        if (arg == QLatin1String("--"))
            break;
        if (arg == QLatin1String("-h") || arg == QLatin1String("--help") ||
            arg == QLatin1String("-?") || arg == QLatin1String("--help-all") ||
            arg == QLatin1String("-v") || arg == QLatin1String("--version"))
            return true;
    }
    return false;
}

/// Qt's own options of a program with windows (-platform, -style ...), which Qt takes off the
/// command line once the application exists; the options of nz330 are checked without them.
bool isQtWindowOption(const QString& name) {
    static const QStringList names =
        QStringLiteral("platform platformpluginpath platformtheme plugin qwindowgeometry "
                       "geometry qwindowtitle title qwindowicon icon reverse session display "
                       "name style stylesheet widgetcount qmljsdebugger nograb dograb sync "
                       "testability visual cmap")
            .split(QLatin1Char(' '));
    return names.contains(name.section(QLatin1Char('='), 0, 0));
}

/// The argument in which the user wrote the option name ("--bogus", "-x=1").
QString asTyped(const QString& name, const QStringList& arguments) {
    for (const QString& arg : arguments.mid(1)) {
        QString bare = arg;
        while (bare.startsWith(QLatin1Char('-')))
            bare.remove(0, 1);
        if (bare.section(QLatin1Char('='), 0, 0) == name)
            return arg.section(QLatin1Char('='), 0, 0);
    }
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

/// Checks arguments against the options; on a mistake prints what is wrong and ends the
/// program with status 2. With qtOptionsLeft, Qt's own options have not yet been taken off.
void checkArguments(QCommandLineParser& parser, const QStringList& arguments, bool qtOptionsLeft) {
    if (parser.parse(arguments))
        return;
    QString unknown;
    for (const QString& name : parser.unknownOptionNames()) {
        if (!qtOptionsLeft || !isQtWindowOption(name)) {
            unknown = name;
            break;
        }
    }
    if (unknown.isEmpty() && !parser.unknownOptionNames().isEmpty())
        return; // only Qt's own options, which the application takes
    const QString error =
        unknown.isEmpty() ? parser.errorText()
                          : QCoreApplication::translate("nz330::WindowOptions", "nieznana opcja %1")
                                .arg(asTyped(unknown, arguments));
    printText(stderr, QStringLiteral("nz330: %1\n%2\n")
                          .arg(error, QCoreApplication::translate(
                                          "nz330::WindowOptions",
                                          "nz330 --help wypisuje wszystkie opcje.")));
    std::exit(2);
}

/// What the program says when there is no display to open the window on.
const char* const kNoDisplay = QT_TRANSLATE_NOOP(
    "nz330::WindowOptions",
    "nie ma ekranu, na którym mogłoby się otworzyć okno: zmienne DISPLAY\n"
    "(X11) i WAYLAND_DISPLAY (Wayland) są puste. Uruchom nz330 w sesji graficznej\n"
    "albo programuj nadajnik z terminala przez nz330-cli.");
const char* const kDisplayFailed = QT_TRANSLATE_NOOP(
    "nz330::WindowOptions", "nie można otworzyć okna na ekranie \"%1\" (platforma %2).\n"
                            "Uruchom nz330 w sesji graficznej albo programuj nadajnik z terminala\n"
                            "przez nz330-cli.");

/// The help, the version, a mistake on the command line and a missing display are answered
/// before the window's application exists, which would end the program on a missing
/// display with an abort. Returns the exit status when the program ends here.
std::optional<int> answerWithoutWindow(int argc, char** argv) {
    const QStringList arguments = argumentList(argc, argv);
    const nz330::DisplayChoice display = nz330::chooseDisplay(arguments);
    if (!asksForHelpOrVersion(arguments) && !display.missing)
        return std::nullopt;
    nz330::useStartingConsole();
    nz330::writeLineEndsAsTheyAre();
    QCoreApplication app(argc, argv);
    startLanguage(app, false);
    QCommandLineParser parser;
    // "-platform" is one name, as Qt reads it, not the letters p, l, a ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const Options options(parser);
    // -? and --help-all, which Qt's own help option took, still ask for the help.
    QStringList checked = nz330::parseLanguageOption(app.arguments()).rest;
    for (QString& arg : checked) {
        if (arg == QLatin1String("-?") || arg == QLatin1String("--help-all"))
            arg = QStringLiteral("--help");
    }
    checkArguments(parser, checked, true);
    if (parser.isSet(options.help)) {
        printText(stdout, options.helpText());
        return 0;
    }
    if (parser.isSet(options.version)) {
        printText(stdout, nz330::versionLine(QStringLiteral("nz330")) + QLatin1Char('\n'));
        return 0;
    }
    printText(stderr, QStringLiteral("nz330: %1\n")
                          .arg(QCoreApplication::translate("nz330::WindowOptions", kNoDisplay)));
    return 1;
}

/// While the window's application starts, a platform that cannot open its display (a display
/// named but not answering) ends the program with the tool's own message and status 1, in
/// place of Qt's abort; Qt's other messages meanwhile are passed on once the start succeeded.
class DisplayFailureGuard {
public:
    DisplayFailureGuard(int argc, char** argv) {
        const QStringList arguments = argumentList(argc, argv);
        const nz330::DisplayChoice display = nz330::chooseDisplay(arguments);
        QString text = QString::fromUtf8(kDisplayFailed);
        if (chosenLanguage(nz330::parseLanguageOption(arguments)) == nz330::Language::English) {
            // No application exists yet to install a translation into.
            QTranslator english;
            if (english.load(QStringLiteral(":/i18n/nz330_en.qm"))) {
                const QString translated =
                    english.translate("nz330::WindowOptions", kDisplayFailed);
                if (!translated.isEmpty())
                    text = translated;
            }
        }
        failureText() = QStringLiteral("nz330: ") +
                        text.arg(display.display, display.platforms.isEmpty()
                                                      ? QStringLiteral("xcb")
                                                      : display.platforms.join(QLatin1Char(';')));
        previous_ = qInstallMessageHandler(&DisplayFailureGuard::handle);
    }
    DisplayFailureGuard(const DisplayFailureGuard&) = delete;
    DisplayFailureGuard& operator=(const DisplayFailureGuard&) = delete;

    /// The application started: Qt's messages go their usual way again, those held first.
    ~DisplayFailureGuard() {
        qInstallMessageHandler(previous_);
        for (const Held& held : held()) {
            const QMessageLogContext context(nullptr, 0, nullptr, held.category.constData());
            qt_message_output(held.type, context, held.text);
        }
        held().clear();
    }

private:
    struct Held {
        QtMsgType type;
        QByteArray category;
        QString text;
    };
    static QString& failureText() {
        static QString text;
        return text;
    }
    static std::vector<Held>& held() {
        static std::vector<Held> messages;
        return messages;
    }
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (type == QtFatalMsg) {
            std::fprintf(stderr, "%s\n", qPrintable(failureText()));
            std::fflush(stderr);
            std::_Exit(1);
        }
        held().push_back({type, QByteArray(context.category ? context.category : "default"), text});
    }

    QtMessageHandler previous_ = nullptr;
};

} // namespace

int main(int argc, char** argv) {
    if (const std::optional<int> status = answerWithoutWindow(argc, argv))
        return *status;
    std::optional<DisplayFailureGuard> displayGuard(std::in_place, argc, argv);
    QApplication app(argc, argv);
    displayGuard.reset();
    startLanguage(app, true);
    QApplication::setApplicationName(nz330::kApplicationTitle);
    // The desktop entry nz330.desktop names the window's class (StartupWMClass, the application
    // name on X11; the desktop file name on Wayland); the taskbar shows the window's icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("nz330"));
    QApplication::setWindowIcon(nz330::applicationIcon());

    QCommandLineParser parser;
    const Options options(parser);
    const QCommandLineOption& screenshot = options.screenshot;
    const QCommandLineOption& reportShown = options.reportShown;
    const QCommandLineOption& historyShot = options.historyShot;
    const QCommandLineOption& protocolPdf = options.protocolPdf;
    // Qt has taken its own options (-platform ...) off the command line by now.
    checkArguments(parser, QCoreApplication::arguments(), false);

    // The per-user directory for an installed copy; else the executable's directory, or the
    // per-user one when that is read-only. Every byte on the line goes to the traffic journal.
    nz330::ToolSetup setup;
    nz330::RealClock clock;
    nz330::QtPrompts prompts;
    nz330::QtFileDialogs files;

    const nz330::MainWindowServices services{setup.port,    clock,   setup.settings,
                                             setup.ports,   prompts, files,
                                             setup.toolDir, {},      &setup.journal};
    nz330::MainWindow window(services);
    prompts.setParent(&window);
    files.setParent(&window);
    if (parser.isSet(reportShown))
        nz330::reportWhenShown(window);
    window.show();

    if (parser.isSet(screenshot)) {
        // The picture shows the panel the installer works in most.
        window.systemMenuItem(*nz330::systemById(QStringLiteral("lars_decimal")))->trigger();
        const QString file = parser.value(screenshot);
        QTimer::singleShot(500, &window, [&window, file] {
            const bool saved = window.grab().save(file);
            QCoreApplication::exit(saved ? 0 : 1);
        });
    }
    if (parser.isSet(historyShot) || parser.isSet(protocolPdf)) {
        const QString shot = parser.value(historyShot);
        const QString pdf = parser.value(protocolPdf);
        QTimer::singleShot(500, &window, [&window, shot, pdf] {
            QCoreApplication::exit(nz330::saveHistoryPictures(window.records(), shot, pdf) ? 0 : 1);
        });
    }
    if (parser.isSet(options.manualPictures) || parser.isSet(options.manualShot)) {
        const QString folder = parser.value(options.manualPictures);
        const QString port = parser.value(options.manualWritePort);
        const QString silentPort = parser.value(options.manualSilentPort);
        const QString shot = parser.value(options.manualShot);
        QTimer::singleShot(500, &window, [&window, folder, port, silentPort, shot] {
            bool saved = true;
            if (!folder.isEmpty())
                saved = nz330::takeManualPictures(window, folder, port, silentPort);
            if (!shot.isEmpty())
                saved = nz330::saveManualPicture(shot) && saved;
            QCoreApplication::exit(saved ? 0 : 1);
        });
    }
    return app.exec();
}
