#include "app/portdiscovery.h"
#include "app/tooldirectory.h"
#include "dialogs.h"
#include "installerrecords.h"
#include "link/journal.h"
#include "link/qtserialport.h"
#include "link/realclock.h"
#include "link/settings.h"
#include "shownreport.h"
#include "systems/registry.h"
#include "tform1.h"
#include "translations.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(nz330::kApplicationTitle);

    // --screenshot FILE: shows the window, saves a picture of it and ends (documentation).
    QCommandLineParser parser;
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Save a picture of the window and quit."),
                                        QStringLiteral("file"));
    parser.addOption(screenshot);
    // --report-shown: prints "shown" and the resident memory once the window has painted, and
    // quits (the start-up benchmark).
    const QCommandLineOption reportShown(QStringLiteral("report-shown"),
                                         QStringLiteral("Report the first paint and quit."));
    parser.addOption(reportShown);
    // --screenshot-history FILE, --protocol-pdf FILE: a picture of the history window, the
    // protocol of the newest programmed record (documentation).
    const QCommandLineOption historyShot(QStringLiteral("screenshot-history"),
                                         QStringLiteral("Save a picture of the history window."),
                                         QStringLiteral("file"));
    const QCommandLineOption protocolPdf(
        QStringLiteral("protocol-pdf"),
        QStringLiteral("Save the newest programmed record's protocol."), QStringLiteral("file"));
    parser.addOption(historyShot);
    parser.addOption(protocolPdf);
    parser.process(app);

    // The executable's directory, or the per-user one when that is read-only.
    const QString toolDir = nz330::toolDirectory();
    // Qt's own dialogs (the settings-file dialogs, standard buttons) speak Polish too.
    const QStringList translationDirs = nz330::qtTranslationDirs(QCoreApplication::applicationDirPath());
    if (nz330::installPolishQtTexts(app, translationDirs).file.isEmpty())
        std::fprintf(stderr,
                     "nz330: Qt's Polish translations (qtbase_pl.qm, Debian package "
                     "qt6-translations-l10n) are not in %s; the file dialogs use the tool's "
                     "own Polish texts.\n",
                     qPrintable(translationDirs.join(QStringLiteral(", "))));
    nz330::SettingsFile::useDefaultPath(nz330::settingsFilePath(
        QCoreApplication::applicationDirPath(), toolDir));
    nz330::SettingsFile settings(nz330::SettingsFile::defaultPath());
    nz330::PortDirectory ports([&settings] { return settings.portMap(); },
                               toolDir + QStringLiteral("/nz330-ports.txt"));
    const auto devicePath = [&ports](int number) { return ports.devicePath(number); };
    nz330::QtSerialPort serialPort(devicePath);
    // Every byte on the line goes to the traffic journal, for support.
    nz330::TrafficJournal journal(toolDir);
    nz330::JournalPort port(serialPort, journal);
    nz330::RealClock clock;
    nz330::QtPrompts prompts;
    nz330::QtFileDialogs files;

    nz330::TForm1 window(
        nz330::TForm1Services{port, clock, settings, ports, prompts, files, toolDir, {}, &journal});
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
    return app.exec();
}
