#include "panelstatusbar.h"

#include <QFontMetrics>
#include <QLabel>

namespace nz330 {

PanelStatusBar::PanelStatusBar(QWidget* parent) : QStatusBar(parent) {
    setObjectName(QStringLiteral("StatusBar1"));
    setSizeGripEnabled(false);
    auto makePanel = [this](const QString& name) {
        auto* label = new QLabel(this);
        label->setObjectName(name);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setIndent(2);
        return label;
    };
    for (size_t i = 0; i < panels_.size(); ++i) {
        panels_[i] = makePanel(QStringLiteral("StatusPanel") + QString::number(i));
        panels_[i]->setFixedWidth(kWidths[i]);
    }
    // The two narrow panels take a font in which "COM: Close" fits their 50 pixels.
    QFont narrow = font();
    const int room = kWidths[3] - 2 * panels_[3]->frameWidth() - 2 * panels_[3]->indent();
    while (QFontMetrics(narrow).horizontalAdvance(QStringLiteral("COM: Close")) > room &&
           narrow.pointSizeF() > 6)
        narrow.setPointSizeF(narrow.pointSizeF() - 0.5);
    panels_[2]->setFont(narrow);
    panels_[3]->setFont(narrow);
    device_ = makePanel(QStringLiteral("StatusPortDevice"));
    setMinimumHeight(fontMetrics().height() + 8);
    placePanels();
}

void PanelStatusBar::resizeEvent(QResizeEvent* event) {
    QStatusBar::resizeEvent(event);
    placePanels();
}

void PanelStatusBar::placePanels() {
    int left = 0;
    for (size_t i = 0; i < panels_.size(); ++i) {
        panels_[i]->setGeometry(left, 1, kWidths[i], height() - 2);
        left += kWidths[i];
    }
    device_->setGeometry(left, 1, qMax(0, width() - left), height() - 2);
}

} // namespace nz330
