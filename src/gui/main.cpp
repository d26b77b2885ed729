#include "app/toolsetup.h"
#include "appicon.h"
#include "dialogs.h"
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

namespace {

/// The command-line options: those for the documentation's pictures and the start-up
/// benchmark, and the help.
struct Options {
    // --screenshot FILE: shows the window, saves a picture of it and ends (documentation).
    QCommandLineOption screenshot{QStringLiteral("screenshot"),
                                  QStringLiteral("Save a picture of the window and quit."),
                                  QStringLiteral("file")};
    // --report-shown: prints "shown" and the resident memory once the window has painted, and
    // quits (the start-up benchmark).
    QCommandLineOption reportShown{QStringLiteral("report-shown"),
                                   QStringLiteral("Report the first paint and quit.")};
    // --screenshot-history FILE, --protocol-pdf FILE: a picture of the history window, the
    // protocol of the newest programmed record (documentation).
    QCommandLineOption historyShot{QStringLiteral("screenshot-history"),
                                   QStringLiteral("Save a picture of the history window."),
                                   QStringLiteral("file")};
    QCommandLineOption protocolPdf{QStringLiteral("protocol-pdf"),
                                   QStringLiteral("Save the newest programmed record's protocol."),
                                   QStringLiteral("file")};

    // --manual-pictures DIR [--manual-write-port PORT] [--manual-silent-port PORT]: the
    // pictures of the installer's manual (a write's pictures when the first PORT reaches a
    // transmitter, a failed write's message on the second); --screenshot-manual FILE: the
    // manual's window on its contents page.
    QCommandLineOption manualPictures{QStringLiteral("manual-pictures"),
                                      QStringLiteral("Save the manual's pictures into a folder."),
                                      QStringLiteral("folder")};
    QCommandLineOption manualWritePort{
        QStringLiteral("manual-write-port"),
        QStringLiteral("The port of the write the manual's pictures show."),
        QStringLiteral("port")};
    QCommandLineOption manualSilentPort{
        QStringLiteral("manual-silent-port"),
        QStringLiteral("The port of the failed write the manual's pictures show."),
        QStringLiteral("port")};
    QCommandLineOption manualShot{QStringLiteral("screenshot-manual"),
                                  QStringLiteral("Save a picture of the manual's window."),
                                  QStringLiteral("file")};

    explicit Options(QCommandLineParser& parser) {
        parser.setApplicationDescription(QStringLiteral(
            "The NZ330 setup tool's window (in Polish): programs the operator PIN, the\n"
            "frequency of the four channels and the parameter set of the monitoring system\n"
            "of an NZ330 radio alarm transmitter through a serial port, and loads and saves\n"
            "parameter sets as settings files. nz330-cli does the same from a terminal."));
        parser.addHelpOption();
        parser.addOptions({screenshot, reportShown, historyShot, protocolPdf, manualPictures,
                           manualWritePort, manualSilentPort, manualShot});
    }
};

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
        QCommandLineParser parser;
        const Options options(parser);
        parser.process(app); // prints the help and exits
    }
    QApplication app(argc, argv);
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

    // Qt's own dialogs (the settings-file dialogs, standard buttons) speak Polish too.
    const QStringList translationDirs =
        nz330::qtTranslationDirs(QCoreApplication::applicationDirPath());
    if (nz330::installPolishQtTexts(app, translationDirs).file.isEmpty())
        std::fprintf(stderr,
                     "nz330: Qt's Polish translations (qtbase_pl.qm, Debian package "
                     "qt6-translations-l10n) are not in %s; the file dialogs use the tool's "
                     "own Polish texts.\n",
                     qPrintable(translationDirs.join(QStringLiteral(", "))));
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
