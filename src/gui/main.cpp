#include "app/language.h"
#include "app/toolsetup.h"
#include "appicon.h"
#include "dialogs.h"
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

#include <cstdio>
#include <cstdlib>

namespace {

/// The command-line options: the language, those for the documentation's pictures and the
/// start-up benchmark, and the help.
struct Options {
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

    explicit Options(QCommandLineParser& parser) {
        parser.setApplicationDescription(QCoreApplication::translate(
            "nz330::WindowOptions",
            "Okno programu ustawień NZ330: programuje hasło operatora (kod PIN),\n"
            "częstotliwość czterech kanałów i parametry systemu monitorowania\n"
            "nadajnika radiowego NZ330 przez port szeregowy oraz wczytuje i zapisuje\n"
            "parametry w plikach ustawień. nz330-cli robi to samo z terminala.\n"
            "Okno mówi po polsku; --lang en (albo \"Pomoc\" → \"Język / Language\")\n"
            "przełącza je na angielski."));
        parser.addHelpOption();
        parser.addOptions({lang, screenshot, reportShown, historyShot, protocolPdf, manualPictures,
                           manualWritePort, manualSilentPort, manualShot});
    }
};

/// Makes this run speak the language asked for by --lang, else the one the installer chose
/// in the window ("Pomoc" → "Język / Language"), else Polish; never the system's locale.
/// Ends the program on a --lang it does not know. Qt's own dialogs follow: qtbase_pl (or the
/// tool's stand-ins) for Polish, qtbase_en for English.
void startLanguage(QCoreApplication& app, bool window) {
    const nz330::LanguageOption option = nz330::parseLanguageOption(app.arguments());
    if (!option.error.isEmpty()) {
        std::fprintf(stderr, "nz330: %s\n", qPrintable(option.error));
        std::exit(2);
    }
    const nz330::Language language =
        option.language ? *option.language
                        : nz330::UserPreferences(nz330::UserPreferences::defaultPath())
                              .language()
                              .value_or(nz330::Language::Polish);
    if (!nz330::installLanguage(app, language))
        std::fprintf(stderr, "nz330: the English translation could not be loaded.\n");
    if (language != nz330::Language::Polish)
        return;
    // Qt's own dialogs (the settings-file dialogs, standard buttons) speak Polish too.
    const QStringList translationDirs =
        nz330::qtTranslationDirs(QCoreApplication::applicationDirPath());
    if (nz330::installPolishQtTexts(app, translationDirs).file.isEmpty() && window)
        std::fprintf(stderr,
                     "nz330: Qt's Polish translations (qtbase_pl.qm, Debian package "
                     "qt6-translations-l10n) are not in %s; the file dialogs use the tool's "
                     "own Polish texts.\n",
                     qPrintable(translationDirs.join(QStringLiteral(", "))));
}

/// Whether the command line asks for the help, which needs no display.
bool asksForHelp(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "-h" || arg == "--help" || arg == "-?" || arg == "--help-all")
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (asksForHelp(argc, argv)) {
        QCoreApplication app(argc, argv);
        startLanguage(app, false);
        QCommandLineParser parser;
        const Options options(parser);
        parser.process(app); // prints the help and exits
    }
    QApplication app(argc, argv);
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
    parser.process(app);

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
        window.systemMenuItem(*nz330::systemAtSelectorIndex(nz330::kLarsDecimal))->trigger();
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
