#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace nz330 {

/// Where a window of the program (the history, the manual) with a frame of that size opens:
/// beside the main window's frame, on its right or else on its left, within the available
/// area of the screen (the desktop without its taskbars); where neither side has room, the
/// place within the area that covers the least of the main window. Returns the frame's
/// top-left corner.
QPoint placeBeside(const QRect& mainFrame, const QSize& frame, const QRect& available);

/// Sizes the window to fit the available area of the main window's screen and moves it beside
/// the main window (placeBeside); for a window about to be shown.
void openBeside(QWidget* window, const QWidget* mainWindow);

} // namespace nz330
