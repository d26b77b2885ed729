#include "heldenterguard.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

namespace nz330 {

HeldEnterGuard::HeldEnterGuard(QWidget* window) : QObject(window), window_(window) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool HeldEnterGuard::isEnter(const QKeyEvent* event) {
    return (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
           (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool HeldEnterGuard::eventFilter(QObject* watched, QEvent* event) {
    // Key events reach a top-level QWindow once, before it hands them to its focus widget.
    const bool press = event->type() == QEvent::KeyPress;
    if ((!press && event->type() != QEvent::KeyRelease) || !watched->isWindowType())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!isEnter(key))
        return false;
    if (!press) {
        if (!key->isAutoRepeat())
            down_ = false;
        releasedAt_ = key->timestamp();
        released_ = true;
        return false;
    }
    const bool repeat =
        key->isAutoRepeat() || down_ || (released_ && key->timestamp() == releasedAt_);
    down_ = true;
    return repeat && watched == window_->windowHandle();
}

} // namespace nz330
