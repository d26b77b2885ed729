#include "panelstatusbar.h"

#include <QFontMetrics>
#include <QLabel>

namespace nz330 {

namespace {

/// What a screen reader calls the panels; their texts follow the name.
/// The panels' names for a screen reader, translated where they are used.
const std::array<const char*, 4> kNames{
    QT_TRANSLATE_NOOP("nz330::PanelStatusBar", "Przebieg transmisji"),
    QT_TRANSLATE_NOOP("nz330::PanelStatusBar", "Postęp"),
    QT_TRANSLATE_NOOP("nz330::PanelStatusBar", "Wersja nadajnika"),
    QT_TRANSLATE_NOOP("nz330::PanelStatusBar", "Stan portu COM")};
/// Object names of the panels, in the order of StatusPanel.
const std::array<QString, 4> kObjectNames{
    QStringLiteral("activityPanel"), QStringLiteral("progressPanel"),
    QStringLiteral("deviceVersionPanel"), QStringLiteral("portStatePanel")};

} // namespace

PanelStatusBar::PanelStatusBar(QWidget* parent) : QStatusBar(parent) {
    setObjectName(QStringLiteral("statusBar"));
    setSizeGripEnabled(false);
    for (size_t i = 0; i < panels_.size(); ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(kObjectNames[i]);
        label->setAccessibleName(tr(kNames[i]));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setIndent(2);
        label->setFixedWidth(kWidths[i]);
        panels_[i] = label;
    }
    // The two narrow panels take a font in which "COM: Close" fits their 50 pixels.
    QFont narrow = font();
    const int room = kWidths[3] - 2 * panels_[3]->frameWidth() - 2 * panels_[3]->indent();
    while (QFontMetrics(narrow).horizontalAdvance(QStringLiteral("COM: Close")) > room &&
           narrow.pointSizeF() > 6)
        narrow.setPointSizeF(narrow.pointSizeF() - 0.5);
    panels_[2]->setFont(narrow);
    panels_[3]->setFont(narrow);

    // Disabled, the bar and the progress bar on it look as they do enabled.
    QPalette live = palette();
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto r = QPalette::ColorRole(role);
        if (r == QPalette::NoRole)
            continue;
        live.setBrush(QPalette::Disabled, r, live.brush(QPalette::Active, r));
    }
    setPalette(live);

    setMinimumHeight(fontMetrics().height() + 8);
    placePanels();
}

void PanelStatusBar::showText(int index, const QString& text) {
    showText(index, text, QString());
}

void PanelStatusBar::showText(int index, const QString& shown, const QString& whole) {
    const auto i = size_t(index);
    QLabel* label = panels_[i];
    label->setText(shown);
    if (!whole.isEmpty() || toolTipIsWholeText_[i])
        label->setToolTip(whole);
    toolTipIsWholeText_[i] = !whole.isEmpty();
    // A screen reader hears the panel's name followed by what it shows (the port's state, the
    // progress, the version), and hears it again whenever that changes. A shortened text is
    // heard as it reads on the screen; the whole text is the panel's description, as it is
    // its tooltip.
    label->setAccessibleName(shown.isEmpty() ? tr(kNames[i])
                                             : tr(kNames[i]) + QStringLiteral(": ") + shown);
    label->setAccessibleDescription(whole);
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
}

} // namespace nz330
