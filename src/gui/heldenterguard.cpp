#include "heldenterguard.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

namespace nz330 {

HeldEnterGuard::HeldEnterGuard(QWidget* window) : QObject(window), window_(window) {
    QCoreApplication::instance()->installEventFilter(this);
}

namespace {

bool isModifierKey(int key) {
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
        return true;
    default:
        return false;
    }
}

} // namespace

bool HeldEnterGuard::isEnter(const QKeyEvent* event) {
    return (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
           (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool HeldEnterGuard::eventFilter(QObject* watched, QEvent* event) {
    // Key events reach a top-level QWindow once, before it hands them to its focus widget.
    if (!watched->isWindowType())
        return false;
    // The release of an Enter that opened a modal box on its press goes to the window the box
    // blocks, and Qt drops it unseen. Another key or a click (Escape or "Nie" on that box)
    // tells that Enter is no longer held: the X server repeats only the last key pressed.
    if (event->type() == QEvent::MouseButtonPress) {
        down_ = false;
        return false;
    }
    const bool press = event->type() == QEvent::KeyPress;
    if (!press && event->type() != QEvent::KeyRelease)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!isEnter(key)) {
        if (press && !isModifierKey(key->key()))
            down_ = false;
        return false;
    }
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
