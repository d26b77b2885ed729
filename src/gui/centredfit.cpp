#include "centredfit.h"

#include <QLayout>
#include <QRect>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace nz330 {

CentredFit::CentredFit(QWidget& window, QWidget* content)
    : QObject(&window), window_(window), content_(content) {}

void CentredFit::fit() {
    // The layouts learn of a panel shown or hidden only from posted events: bring them up to
    // date now, from the panels' place up to the window. (Bringing the window's own layout up
    // to date may already have grown the window about its top-left corner: what follows does
    // not depend on the size it had.)
    for (QWidget* w = content_; w; w = w->parentWidget())
        if (QLayout* l = w->layout()) {
            l->invalidate();
            l->activate();
        }
    const QSize fitted = window_.sizeHint();
    if (doubledCentre_ && !placedHere())
        // The installer moved the window: it grows and shrinks about its new centre.
        doubledCentre_ = doubledCentreOf(QRect(framePosition(), frameSizeNow()));
    window_.setFixedSize(fitted);
    if (doubledCentre_)
        placeAboutCentre();
}

void CentredFit::centreOnScreen() {
    QScreen* s = window_.screen();
    if (!s)
        return;
    doubledCentre_ = doubledCentreOf(s->availableGeometry());
    placeAboutCentre();
    // The window manager's frame comes later, at its own pace on a loaded machine.
    for (const int ms : {50, 250, 1000, 3000})
        QTimer::singleShot(ms, this, &CentredFit::placeAgainIfFrameChanged);
}

void CentredFit::windowMoved() {
    placeAgainIfFrameChanged();
}

QMargins CentredFit::frameMarginsNow() const {
    // Asked of the window system each time: a window manager tells its frame only once the
    // window is mapped, and the widget's own copy of it may lag behind.
    const QWindow* handle = window_.windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

QSize CentredFit::frameSizeNow() const {
    return window_.size().grownBy(frameMarginsNow());
}

QPoint CentredFit::framePosition() const {
    const QMargins margins = frameMarginsNow();
    return window_.geometry().topLeft() - QPoint(margins.left(), margins.top());
}

QPoint CentredFit::doubledCentreOf(const QRect& frame) {
    return 2 * frame.topLeft() + QPoint(frame.width() - 1, frame.height() - 1);
}

bool CentredFit::placedHere() const {
    // A window manager confirms the places asked of it late, and may report an earlier one
    // meanwhile: any of the last places this window asked for is its own, not the installer's.
    // Asked before the frame was known, the place is the window's own corner.
    const QPoint now = framePosition();
    const QPoint withFrameThen =
        window_.geometry().topLeft() - QPoint(placedMargins_.left(), placedMargins_.top());
    return std::any_of(placedPositions_.begin(), placedPositions_.end(), [&](const QPoint& placed) {
        return (now - placed).manhattanLength() <= 1 ||
               (withFrameThen - placed).manhattanLength() <= 1;
    });
}

void CentredFit::placeAboutCentre() {
    // The centre is kept exactly (doubled, in whole pixels) so that rounding does not walk the
    // window away.
    const QSize frame = frameSizeNow();
    const QPoint doubledTopLeft = *doubledCentre_ - QPoint(frame.width() - 1, frame.height() - 1);
    const QPoint topLeft(doubledTopLeft.x() / 2, doubledTopLeft.y() / 2);
    placedMargins_ = frameMarginsNow();
    placedPositions_.append(topLeft);
    while (placedPositions_.size() > 8)
        placedPositions_.removeFirst();
    // The frame's corner, whatever the widget believes of the frame's size.
    if (QWindow* handle = window_.windowHandle())
        handle->setFramePosition(topLeft);
    else
        window_.move(topLeft);
}

void CentredFit::placeAgainIfFrameChanged() {
    // The frame the window manager put round the window is known only after it was first
    // placed: centred again with it, unless the installer has moved the window meanwhile.
    if (doubledCentre_ && frameMarginsNow() != placedMargins_ && placedHere())
        placeAboutCentre();
}

} // namespace nz330
