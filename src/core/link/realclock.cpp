#include "link/realclock.h"

#include <QCoreApplication>
#include <QThread>

namespace nz330 {

RealClock::RealClock() {
    timer_.start();
}

void RealClock::sleep(int ms) {
    if (ms <= 0)
        return;
    const qint64 sliceNs = qint64(ms) * 1000000;
    qint64 now = timer_.nsecsElapsed();
    // Continue from the last deadline when this sleep follows it closely; after a longer pause
    // (a dialog, an idle program) start afresh rather than skip sleeps to catch up.
    const bool continues = deadlineNs_ >= 0 && now - deadlineNs_ <= sliceNs;
    deadlineNs_ = (continues ? deadlineNs_ : now) + sliceNs;
    while ((now = timer_.nsecsElapsed()) < deadlineNs_)
        QThread::usleep(static_cast<unsigned long>((deadlineNs_ - now + 999) / 1000));
}

void RealClock::processEvents() {
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace nz330
