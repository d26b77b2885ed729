#pragma once

#include <QList>
#include <QMargins>
#include <QObject>
#include <QPoint>
#include <optional>

class QRect;
class QWidget;

namespace nz330 {

/// Keeps a window of fixed size the size of its content, its frame centred: on the desktop's
/// centre from its first show, and about the new centre once the installer has moved it.
class CentredFit : public QObject {
    Q_OBJECT
public:
    /// content: the part of the window whose size changes (the layouts from there up to the
    /// window are brought up to date before each fit).
    CentredFit(QWidget& window, QWidget* content);

    /// Gives the window the size of its content, fixed; a window already centred keeps its
    /// centre.
    void fit();
    /// Centres the window's frame on its screen's available area (at its first show).
    void centreOnScreen();
    /// The window was moved: centred again once the window manager's frame has become known or
    /// changed.
    void windowMoved();

private:
    /// Moves the window so that its frame is centred on doubledCentre_.
    void placeAboutCentre();
    /// Centres the window again once the window manager's frame has become known or changed.
    void placeAgainIfFrameChanged();
    /// The window manager's frame round the window as the window system tells it now.
    QMargins frameMarginsNow() const;
    QSize frameSizeNow() const;
    /// The frame's top-left corner, from the window's place and frameMarginsNow().
    QPoint framePosition() const;
    /// Whether the window is where it last put itself (not moved by the installer).
    bool placedHere() const;
    static QPoint doubledCentreOf(const QRect& frame);

    QWidget& window_;
    QWidget* content_;
    /// The centre of the window's frame, doubled: on the desktop's centre from the first show.
    std::optional<QPoint> doubledCentre_;
    /// The frame positions the window last asked for, newest last, and the frame it knew then.
    QList<QPoint> placedPositions_;
    QMargins placedMargins_;
};

} // namespace nz330
