/*
 * Holds off a window close while the window is disabled or procedureRunning_ reports a procedure.
 * postpone() marks the close as pending and puts the notice in front of the caption only once.
 * windowEnabled() queues closeWhenIdle, which checks again every 100 ms until nothing is busy and
 * no modal widget is open, and then closes the window.
 */
#include "pendingclose.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

namespace nz330 {

PendingClose::PendingClose(QWidget& window, std::function<bool()> procedureRunning)
    : QObject(&window), window_(window), procedureRunning_(std::move(procedureRunning)) {}

QString PendingClose::notice() {
    return QCoreApplication::translate("nz330::MainWindow",
                                       "Okno zamknie się po zakończeniu transmisji - ");
}

bool PendingClose::busy() const {
    return !window_.isEnabled() || procedureRunning_();
}

bool PendingClose::postpone() {
    if (busy()) {
        if (!pending_) {
            pending_ = true;
            // Guarded by pending_, so repeated close attempts never stack the notice twice.
            window_.setWindowTitle(notice() + window_.windowTitle());
        }
        return true;
    }
    // An idle close clears the flag and lets the close go ahead.
    pending_ = false;
    return false;
}

QString PendingClose::caption(const QString& shown) const {
    return pending_ ? notice() + shown : shown;
}

void PendingClose::windowEnabled() {
    if (pending_)
        QMetaObject::invokeMethod(this, &PendingClose::closeWhenIdle, Qt::QueuedConnection);
}

void PendingClose::closeWhenIdle() {
    if (!pending_)
        return;
    // Still busy: a procedure, or a message box it opened (the last message is answered
    // before the window goes).
    if (busy() || QApplication::activeModalWidget()) {
        QTimer::singleShot(100, this, &PendingClose::closeWhenIdle);
        return;
    }
    window_.close();
}

} // namespace nz330
