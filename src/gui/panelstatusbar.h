#pragma once

#include <QStatusBar>
#include <array>

class QLabel;

namespace nz330 {

/// panelStatusBar: four panels at fixed places (widths 300, 100, 50, 50 from the left edge), so
/// that the progress bar can lie exactly over StatusPanel::Progress. It keeps its colours while the
/// window is disabled: its texts are how the installer follows a procedure.
class PanelStatusBar : public QStatusBar {
    Q_OBJECT
public:
    static constexpr std::array<int, 4> kWidths{300, 100, 50, 50};

    explicit PanelStatusBar(QWidget* parent = nullptr);

    QLabel* panel(int index) const { return panels_[size_t(index)]; }

    /// Shows the text on a panel; a screen reader hears it after the panel's name.
    void showText(int index, const QString& text);
    /// Shows a short form of a text too long for the panel; the whole text is its tooltip and
    /// its accessible description, while a screen reader hears what is shown as its name. The
    /// next showText() takes both away again.
    void showText(int index, const QString& shown, const QString& whole);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placePanels();

    std::array<QLabel*, 4> panels_{};
    /// Whether a panel's tooltip is the whole of a shortened text (StatusPanel::PortState's names
    /// the device and stays).
    std::array<bool, 4> toolTipIsWholeText_{};
};

} // namespace nz330
