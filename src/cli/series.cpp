/*
 * Runs a series of writes to several transmitters and waits between them for the installer.
 * runSeries loops: it writes once, reads the outcome from the history recorder, counts programmed
 * transmitters, and calls a waiting function between writes. waitForEnterOrDevice is such a wait,
 * ending on an Enter, on end of input, or on a serial device newly appearing in the port list,
 * which is polled once a second. On Unix the event loop watches standard input itself; elsewhere
 * an InputLines thread reads it, and the loop takes counted Enters from state guarded by a mutex
 * every 50 ms.
 */
#include "series.h"

#include "command.h"
#include "output.h"

#include "app/portdiscovery.h"
#include "history/recorder.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSet>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <thread>

#ifdef Q_OS_UNIX
#include <QSocketNotifier>
#include <unistd.h>
#elif defined(Q_OS_WIN)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace nz330::cli {

// Returns kOk once count transmitters are programmed. Returns kFailed when mayWrite refuses, when
// a programmed write's series step is not an advance, or when waitForNext returns false. A write
// whose outcome is not "programmed" is not counted, and the next one uses the same number.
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
        // An empty mayWrite lets every write proceed.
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
            // Checked before the step's kind, so the last transmitter ends the series with kOk
            // even when its step did not advance.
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
        // Example with count 3: after two programmed writes, an end of input returns kFailed and
        // reports 2 of 3.
        if (!waitForNext()) {
            printError(
                QCoreApplication::translate("nz330::cli", "nz330-cli: seria zakończona po %1 z %2")
                    .arg(programmed)
                    .arg(count));
            return kFailed;
        }
    }
}

// Only items marked present count. Returns the first present name missing from present, in the
// items' order, then replaces present with the current set; a device unplugged and plugged in
// again is therefore reported anew, while one left plugged in is reported once.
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

// Held by shared_ptr, so the detached reader thread keeps this state alive even if the InputLines
// object is destroyed first.
struct InputLines::Shared {
    std::mutex mutex;
    int enters = 0;
    bool ended = false;
};

InputLines::InputLines(Reader read) : shared_(std::make_shared<Shared>()) {
    // Detached: at the end of the series it may still sit in a read, which the process's exit
    // ends.
    std::thread([shared = shared_, read = std::move(read)] {
        char buffer[256];
        qint64 n = 0;
        // A read of zero or less ends the loop and marks the input ended; each newline in a chunk
        // counts as one Enter, so "\n\n" in one read gives two.
        while ((n = read(buffer, qint64(sizeof buffer))) > 0) {
            const int enters = int(std::count(buffer, buffer + n, '\n'));
            const std::lock_guard lock(shared->mutex);
            shared->enters += enters;
        }
        const std::lock_guard lock(shared->mutex);
        shared->ended = true;
    }).detach();
}

// Hands out one counted Enter per call; Ended comes only once no Enters are left, so Enters read
// before the end are still delivered.
InputLines::Next InputLines::take() {
    const std::lock_guard lock(shared_->mutex);
    if (shared_->enters > 0) {
        --shared_->enters;
        return Next::Enter;
    }
    return shared_->ended ? Next::Ended : Next::Nothing;
}

namespace {

/// Quits loop with go set once a serial device that was not there when this began is connected
/// (looked for once a second), saying which.
class NewDeviceWatch {
public:
    NewDeviceWatch(PortDirectory& ports, QEventLoop& loop, bool& go) {
        // The devices present at the start are recorded without being reported; if this first
        // discovery fails, the set stays empty and the first successful poll reports any present
        // device.
        if (const auto items = ports.discover())
            newlyConnected(present_, *items);
        QObject::connect(&poll_, &QTimer::timeout, &loop, [this, &ports, &loop, &go] {
            const auto items = ports.discover();
            // A failed poll changes nothing, and the watch waits for the next tick.
            if (!items)
                return;
            if (const std::optional<QString> name = newlyConnected(present_, *items)) {
                printError(QCoreApplication::translate("nz330::cli", "nz330-cli: podłączono %1")
                               .arg(*name));
                go = true;
                loop.quit();
            }
        });
        poll_.start(1000);
    }

private:
    QSet<QString> present_;
    QTimer poll_;
};

} // namespace

bool waitForEnterOrDevice(PortDirectory& ports, InputLines& input) {
    QEventLoop loop;
    bool go = false;
    // Built before exec, so its timer fires inside this loop; go stays false when input ends
    // without an Enter.
    const NewDeviceWatch devices(ports, loop, go);
    // What the input's thread has read is looked at in short slices.
    QTimer slices;
    QObject::connect(&slices, &QTimer::timeout, &loop, [&] {
        switch (input.take()) {
        case InputLines::Next::Enter:
            go = true;
            loop.quit();
            break;
        case InputLines::Next::Ended:
            loop.quit();
            break;
        case InputLines::Next::Nothing:
            break;
        }
    });
    // At most one Enter is taken per 50 ms slice; surplus Enters stay counted for the next wait.
    slices.start(50);
    loop.exec();
    return go;
}

bool waitForEnterOrDevice(PortDirectory& ports) {
#ifdef Q_OS_UNIX
    QEventLoop loop;
    bool go = false;
    const NewDeviceWatch devices(ports, loop, go);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &loop, [&] {
        char c = 0;
        // One byte per notification; any byte other than a newline is consumed and ignored.
        const ssize_t n = ::read(STDIN_FILENO, &c, 1);
        // A read of zero, at end of input, or an error ends the wait with go false.
        if (n <= 0) {
            loop.quit(); // end of input
        } else if (c == '\n') {
            go = true;
            loop.quit();
        }
    });
    loop.exec();
    return go;
#else
    // Windows' event loop cannot watch a console or a pipe: standard input is read by a thread
    // of its own, one for the whole run.
    static InputLines standardInput([](char* buffer, qint64 size) -> qint64 {
#ifdef Q_OS_WIN
        DWORD got = 0;
        // A failed ReadFile gives -1, which ends the reader thread's loop just as end of input
        // does.
        if (!ReadFile(GetStdHandle(STD_INPUT_HANDLE), buffer, DWORD(size), &got, nullptr))
            return -1;
        return qint64(got);
#else
        // fread returns 0 at end of input or on an error, which ends the reader thread's loop.
        return qint64(std::fread(buffer, 1, size_t(size), stdin));
#endif
    });
    return waitForEnterOrDevice(ports, standardInput);
#endif
}

} // namespace nz330::cli
