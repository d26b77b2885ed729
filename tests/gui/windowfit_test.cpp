// The main window is as large as what it shows: fixed, fitted to each panel as it is shown,
// growing and shrinking about its centre, which starts on the desktop's centre.
#include "guifixture.h"

#include <QGroupBox>
#include <QPushButton>
#include <QScreen>
#include <gtest/gtest.h>

namespace nz330 {
namespace {

QPointF centreOf(const QWidget& window) {
    return QRectF(window.frameGeometry()).center();
}

/// The window after the layouts have settled: what the installer sees.
void settle() {
    QTest::qWait(20);
}

struct Step {
    const char* what;       // a menu item that shows a panel, or a button that hides one
    const char* shownPanel; // the panel shown after it; nullptr: none
    bool smallerThanBefore; // a large panel gave way to a smaller one (or to none)
};

TEST(WindowFit, FollowsEachPanelAboutTheDesktopsCentreAndCannotBeResized) {
    WindowRig w;
    auto& window = w.create();
    ASSERT_TRUE(w.showActive());
    settle();
    const QPointF centre = QRectF(window.screen()->availableGeometry()).center();
    EXPECT_LE(QLineF(centreOf(window), centre).length(), 1.0);
    const QSize bare = window.size();

    const Step steps[] = {
        {"milcol_d_action", "milcol_d_panel", false},
        {"portChoiceAction", "portChoicePanel", true}, // the port-number panel in MILCOL D's place
        {"cancelPortButton", nullptr, true},           // its "Anuluj"
        {"lars_decimal_action", "lars_decimal_panel", false},
        {"channelChoiceAction", "channelChoicePanel", true},
        {"cancelChannelChoiceButton", nullptr, true}, // "Anuluj" of the channel choice
        {"lars_octal_action", "lars_octal_panel", false},
        {"channelFrequenciesAction", "channelFrequenciesPanel", true},
        {"milcol_d_action", "milcol_d_panel", false},
        {"channelFrequenciesAction", "channelFrequenciesPanel", true},
        {"cancelChannelFrequenciesButton", nullptr, true},
    };
    for (int round = 0; round < 3; ++round)
        for (const Step& step : steps) {
            SCOPED_TRACE(std::string(step.what) + " in round " + std::to_string(round));
            const QSize before = window.size();
            if (auto* item = window.findChild<QAction*>(step.what))
                item->trigger();
            else if (auto* button = window.findChild<QPushButton*>(step.what))
                QTest::mouseClick(button, Qt::LeftButton);
            else
                FAIL() << "no such item";
            settle();

            if (step.shownPanel) {
                auto* panel = window.findChild<QGroupBox*>(step.shownPanel);
                ASSERT_NE(panel, nullptr);
                ASSERT_TRUE(panel->isVisible());
                // The panel is laid out at its size at least: nothing cut off.
                EXPECT_EQ(panel->size().expandedTo(panel->minimumSizeHint()), panel->size());
            } else {
                EXPECT_EQ(window.size(), bare);
            }
            // As large as the content, no grey area, and no larger.
            EXPECT_EQ(window.size(), window.sizeHint());
            if (step.smallerThanBefore) {
                EXPECT_LT(window.height(), before.height());
                EXPECT_LE(window.width(), before.width());
            }
            EXPECT_LE(QLineF(centreOf(window), centre).length(), 1.0)
                << centreOf(window).x() << "," << centreOf(window).y();
            EXPECT_EQ(window.minimumSize(), window.maximumSize());
        }

    // Not resizable: the window keeps its size whatever asks for another.
    const QSize fixed = window.size();
    window.resize(fixed + QSize(80, 60));
    settle();
    EXPECT_EQ(window.size(), fixed);
}

TEST(WindowFit, AWindowMovedByTheInstallerKeepsItsNewCentre) {
    WindowRig w;
    auto& window = w.create();
    ASSERT_TRUE(w.showActive());
    window.findChild<QAction*>("milcol_d_action")->trigger();
    settle();
    window.move(window.pos() + QPoint(-37, 23));
    settle();
    const QPointF centre = centreOf(window);
    window.portChoiceAction->trigger();
    settle();
    EXPECT_LE(QLineF(centreOf(window), centre).length(), 1.0);
}

} // namespace
} // namespace nz330
