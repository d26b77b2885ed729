/*
 * Places a secondary window beside the main window, within the screen's available area. openBeside
 * measures the main window, shrinks the window so its frame fits, and asks placeBeside for the
 * corner. placeBeside tries the right side first, then the left, and otherwise takes whichever
 * edge of the area covers less of the main window.
 */
#include "windowplacement.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace nz330 {

namespace {

// Returns the length shared by the ranges [from, from+length) and [otherFrom,
// otherFrom+otherLength), or 0 when they do not meet. Example: overlap(0, 1100, 100, 800) =
// min(1100, 900) - max(0, 100) = 800.
int overlap(int from, int length, int otherFrom, int otherLength) {
    return std::max(0,
                    std::min(from + length, otherFrom + otherLength) - std::max(from, otherFrom));
}

} // namespace

QPoint placeBeside(const QRect& mainFrame, const QSize& frame, const QRect& available) {
    // QRect's bottom() and right() are the last pixel inside, hence the +1. The top follows the
    // main window, but is pulled up so the frame's bottom stays in the area, and never goes above
    // the area's top.
    const int lowestTop = available.bottom() + 1 - frame.height();
    const int top = std::max(available.top(), std::min(mainFrame.top(), lowestTop));
    const int rightmostLeft = available.right() + 1 - frame.width();
    if (mainFrame.right() + 1 + frame.width() <= available.right() + 1)
        return {mainFrame.right() + 1, top};
    if (mainFrame.left() - frame.width() >= available.left())
        return {mainFrame.left() - frame.width(), top};
    // No room on either side: at the side of the area where it covers less of the main window.
    const int atLeft = available.left();
    const int atRight = std::max(available.left(), rightmostLeft);
    const int coveredAtLeft = overlap(atLeft, frame.width(), mainFrame.left(), mainFrame.width());
    const int coveredAtRight = overlap(atRight, frame.width(), mainFrame.left(), mainFrame.width());
    // Example: area 0..1919, main frame at 100 with width 800, frame width 1100. Neither side
    // fits. atRight = 820 covers 900 - 820 = 80 of the main window, against 800 at the left, so
    // 820 wins. A tie goes right.
    return {coveredAtRight <= coveredAtLeft ? atRight : atLeft, top};
}

void openBeside(QWidget* window, const QWidget* mainWindow) {
    if (!mainWindow)
        return;
    const QScreen* screen = mainWindow->screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    // The window manager puts the same frame round both windows.
    const QRect mainFrame = mainWindow->frameGeometry();
    const QMargins frameMargins =
        mainWindow->windowHandle() ? mainWindow->windowHandle()->frameMargins() : QMargins();
    const QSize room = available.size().shrunkBy(frameMargins);
    // boundedTo only shrinks the window, never grows it.
    window->resize(window->size().boundedTo(room));
    const QSize frame = window->size().grownBy(frameMargins);
    window->move(placeBeside(mainFrame, frame, available));
}

} // namespace nz330
