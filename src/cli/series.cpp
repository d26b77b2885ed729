#include "series.h"

#include "command.h"
#include "output.h"

#include "app/portdiscovery.h"
#include "history/recorder.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSet>
#include <QTimer>

#ifdef Q_OS_UNIX
#include <QSocketNotifier>
#include <unistd.h>
#else
#include <iostream>
#include <string>
#endif

namespace nz330::cli {

int runSeries(int count, HistoryRecorder& recorder, const std::function<void()>& writeOnce,
              const std::function<bool()>& waitForNext, const std::function<bool()>& mayWrite) {
    recorder.setSeriesNumbering(true);
    int programmed = 0;
    const auto stopped = [&] {
        printError(
            QCoreApplication::translate("nz330::cli", "nz330-cli: seria zatrzymuje się po %1 z %2")
                .arg(programmed)
                .arg(count));
        return kFailed;
    };
    while (true) {
        if (mayWrite && !mayWrite())
            return stopped();
        writeOnce();
        const auto& record = recorder.lastRecord();
        if (record && record->outcome == QLatin1String("programmed")) {
            ++programmed;
            printError(QCoreApplication::translate(
                           "nz330::cli", "nz330-cli: nadajnik %1 z %2 zaprogramowany (numer %3)")
                           .arg(programmed)
                           .arg(count)
                           .arg(record->transmitter));
            const auto& step = recorder.lastSeriesStep();
            if (step)
                printError(step->notice());
            if (programmed == count)
                return kOk;
            if (step && step->kind != SeriesStep::Kind::Advanced)
                return stopped();
        } else {
            printError(QCoreApplication::translate("nz330::cli",
                                                   "nz330-cli: ten nadajnik nie został "
                                                   "zaprogramowany (%1); następny zapis użyje tego "
                                                   "samego numeru")
                           .arg(record ? outcomeText(record->outcome) : QString()));
        }
        printError(QCoreApplication::translate(
            "nz330::cli", "nz330-cli: podłącz następny nadajnik w trybie programowania i naciśnij "
                          "Enter (koniec wejścia kończy serię)"));
        if (!waitForNext()) {
            printError(
                QCoreApplication::translate("nz330::cli", "nz330-cli: seria zakończona po %1 z %2")
                    .arg(programmed)
                    .arg(count));
            return kFailed;
        }
    }
}

std::optional<QString> newlyConnected(QSet<QString>& present, const QList<PortItem>& items) {
    std::optional<QString> found;
    QSet<QString> now;
    for (const PortItem& item : items) {
        if (!item.present)
            continue;
        now.insert(item.name);
        if (!found && !present.contains(item.name))
            found = item.name;
    }
    present = now;
    return found;
}

bool waitForEnterOrDevice(PortDirectory& ports) {
#ifdef Q_OS_UNIX
    QSet<QString> present;
    if (const auto items = ports.discover())
        newlyConnected(present, *items);
    QEventLoop loop;
    bool go = false;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &loop, [&] {
        char c = 0;
        const ssize_t n = ::read(STDIN_FILENO, &c, 1);
        if (n <= 0) {
            loop.quit(); // end of input
        } else if (c == '\n') {
            go = true;
            loop.quit();
        }
    });
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        const auto items = ports.discover();
        if (!items)
            return;
        if (const std::optional<QString> name = newlyConnected(present, *items)) {
            printError(
                QCoreApplication::translate("nz330::cli", "nz330-cli: podłączono %1").arg(*name));
            go = true;
            loop.quit();
        }
    });
    poll.start(1000);
    loop.exec();
    return go;
#else
    Q_UNUSED(ports);
    std::string line;
    return bool(std::getline(std::cin, line));
#endif
}

} // namespace nz330::cli
