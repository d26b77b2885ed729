/*
 * Supports a start-up measurement. residentKb reads the process's resident memory in kilobytes:
 * the working set on Windows, or the VmRSS line elsewhere, and 0 when it cannot be read.
 * reportWhenShown installs a filter on the window that, after the first paint, prints "shown" and
 * the memory figure, then exits the application with code 0.
 */
#include "shownreport.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>

#include <cstdio>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// K32GetProcessMemoryInfo is kernel32's own: no psapi library to link.
#ifndef PSAPI_VERSION
#define PSAPI_VERSION 2
#endif
#include <psapi.h>
#endif

namespace nz330 {

long residentKb() {
#ifdef Q_OS_WIN
    // The working set is what Linux counts as resident (VmRSS).
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (!K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        return 0;
    return long(counters.WorkingSetSize / 1024);
#else
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return 0;
#endif
}

namespace {

class FirstPaint : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !reported_) {
            reported_ = true;
            // Report after the paint has finished.
            QTimer::singleShot(0, this, [] {
                std::printf("shown\nrss %ld\n", residentKb());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        // The paint itself is never filtered out; the filter only watches.
        return QObject::eventFilter(watched, event);
    }

private:
    bool reported_ = false;
};

} // namespace

void reportWhenShown(QWidget& window) {
    // The filter is parented to the window, so it is deleted along with it.
    window.installEventFilter(new FirstPaint(&window));
}

} // namespace nz330
