#pragma once

#include <QStatusBar>
#include <array>

class QLabel;

namespace nz330 {

/// StatusBar1: four panels at fixed places (widths 300, 100, 50, 50 from the left edge), so
/// that the progress bar can lie exactly over panel 1, and behind them the device of the port.
class PanelStatusBar : public QStatusBar {
    Q_OBJECT
public:
    static constexpr std::array<int, 4> kWidths{300, 100, 50, 50};

    explicit PanelStatusBar(QWidget* parent = nullptr);

    QLabel* panel(int index) const { return panels_[size_t(index)]; }
    /// The device path of the chosen port (right of panel 3).
    QLabel* devicePanel() const { return device_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placePanels();

    std::array<QLabel*, 4> panels_{};
    QLabel* device_;
};

} // namespace nz330
