#pragma once

#include <QObject>

class QKeyEvent;
class QWidget;

namespace nz330 {

/// Keeps a held Enter key from pressing a window's default button again. Enter held a little
/// long to close a message box repeats into the window underneath; for the main window that
/// would start another full write. Watches the key at the level of the application's windows
/// (a message box's too) and swallows, for `window`, every Enter press that belongs to a key
/// already down. Qt's own auto-repeat flag is not enough: on X11 it can miss the first repeat.
class HeldEnterGuard : public QObject {
    Q_OBJECT
public:
    /// Installs itself on the application.
    explicit HeldEnterGuard(QWidget* window);

    /// Enter or keypad Enter, without other modifiers.
    static bool isEnter(const QKeyEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    /// An Enter press was seen and no release after it.
    bool down_ = false;
    /// Time of the last Enter release: a press at the same time is the other half of a repeat.
    quint64 releasedAt_ = 0;
    bool released_ = false;
};

} // namespace nz330
