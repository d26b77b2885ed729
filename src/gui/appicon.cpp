#include "appicon.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace nz330 {

namespace {

/// packaging/nz330.svg on a 64 x 64 canvas: the transmitter's case with its display, two
/// lamps, the aerial and two radio waves.
void paintIcon(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 2));
    painter.setBrush(QColor(0xc0, 0xc0, 0xc0));
    painter.drawRoundedRect(QRectF(6, 22, 40, 36), 4, 4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x20, 0x30, 0x40));
    painter.drawRect(QRectF(12, 30, 28, 10));
    QFont font(QStringLiteral("sans-serif"));
    font.setPixelSize(8);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(0x7f, 0xff, 0x7f));
    painter.drawText(QRectF(12, 30, 28, 10), Qt::AlignCenter, QStringLiteral("NZ330"));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xc0, 0x30, 0x30));
    painter.drawEllipse(QPointF(16, 50), 3, 3);
    painter.setBrush(QColor(0x30, 0xa0, 0x30));
    painter.drawEllipse(QPointF(26, 50), 3, 3);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(38, 22), QPointF(38, 6));
    painter.setPen(QPen(QColor(0x30, 0x60, 0xc0), 2.5, Qt::SolidLine, Qt::RoundCap));
    // The two waves: half circles right of the aerial's tip, as the SVG's arcs.
    painter.drawArc(QRectF(39, 8, 14, 14), 90 * 16, -180 * 16);
    painter.drawArc(QRectF(40, 4, 22, 22), 90 * 16, -180 * 16);
}

} // namespace

QIcon applicationIcon() {
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.scale(size / 64.0, size / 64.0);
        paintIcon(painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace nz330
