// nz330-sim: a transmitter in programming mode on a pseudo-terminal.
#include "options.h"

#include "app/language.h"
#include "pty.h"
#include "simulator.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSocketNotifier>
#include <QTranslator>

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

int signalPipe[2] = {-1, -1};

void onSignal(int) {
    const char c = 1;
    [[maybe_unused]] const auto n = ::write(signalPipe[1], &c, 1);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    app.setApplicationName("nz330-sim");
    // The language first, before anything makes a text: Polish unless --lang en.
    const nz330::LanguageOption language =
        nz330::parseLanguageOption(QCoreApplication::arguments());
    if (!language.error.isEmpty()) {
        std::fprintf(stderr, "nz330-sim: %s\n", qPrintable(language.error));
        return 2;
    }
    const nz330::Language chosen = language.language.value_or(nz330::Language::Polish);
    nz330::installLanguage(app, chosen);
    // Qt's own messages about the command line (an unknown option) in Polish too, when Qt
    // has them.
    QTranslator qtPolish;
    if (chosen == nz330::Language::Polish &&
        qtPolish.load(QStringLiteral("qtbase_pl"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtPolish);
    const nz330::simulator::Options options = nz330::simulator::parseOptions(language.rest);

    nz330::simulator::Pty pty;
    if (!pty.open()) {
        std::fprintf(stderr, "nz330-sim: %s\n", qPrintable(pty.errorText()));
        return 1;
    }
    if (!options.linkPath.isEmpty() && !pty.makeLink(options.linkPath)) {
        std::fprintf(stderr, "nz330-sim: %s\n", qPrintable(pty.errorText()));
        return 1;
    }
    std::printf("%s\n", qPrintable(pty.slavePath()));
    std::fflush(stdout);

    // Ctrl+C and kill end the simulator cleanly, so that the link goes away with it.
    if (::pipe(signalPipe) != 0)
        return 1;
    QSocketNotifier signalNotifier(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&signalNotifier, &QSocketNotifier::activated, &app,
                     [] { QCoreApplication::quit(); });
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    std::signal(SIGHUP, onSignal);

    nz330::simulator::Simulator simulator(options.config, pty, stdout);
    simulator.start([] { QCoreApplication::quit(); });
    const int rc = app.exec();
    pty.close();
    return rc;
}
