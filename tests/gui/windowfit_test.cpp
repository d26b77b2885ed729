// The main window is as large as what it shows: fixed, fitted to each panel as it is shown,
// growing and shrinking about its centre, which starts on the desktop's centre.
#include "guifixture.h"
#include "historywindow.h"
#include "installerrecords.h"
#include "manualwindow.h"
#include "windowplacement.h"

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
    parts(window).portChoiceAction->trigger();
    settle();
    EXPECT_LE(QLineF(centreOf(window), centre).length(), 1.0);
}

struct BesideCase {
    const char* what;
    QRect main;    // the main window's frame
    QSize frame;   // the frame of the window that opens
    QPoint placed; // its top-left corner
};

TEST(WindowFit, WindowsOpenBesideTheMainWindowWithinTheAvailableArea) {
    // A 1280x1024 screen with a taskbar of 40 pixels at its bottom.
    const QRect available(0, 0, 1280, 984);
    const BesideCase cases[] = {
        {"room on the right", {300, 300, 500, 400}, {400, 300}, {800, 300}},
        {"room on the left only", {700, 300, 500, 400}, {400, 300}, {300, 300}},
        {"kept above the taskbar", {300, 800, 500, 150}, {400, 300}, {800, 684}},
        {"no room beside: where it covers less", {150, 300, 600, 400}, {862, 585}, {418, 300}},
        {"no room beside, the other way", {400, 300, 600, 400}, {862, 585}, {0, 300}},
    };
    for (const BesideCase& c : cases) {
        SCOPED_TRACE(c.what);
        const QPoint placed = placeBeside(c.main, c.frame, available);
        EXPECT_EQ(placed, c.placed) << placed.x() << "," << placed.y();
        EXPECT_TRUE(available.contains(QRect(placed, c.frame)));
    }
}

TEST(WindowFit, TheHistoryAndTheManualOpenWithinTheScreenBesideTheMainWindow) {
    WindowRig w;
    auto& window = w.create();
    ASSERT_TRUE(w.showActive());
    window.findChild<QAction*>("lars_decimal_action")->trigger();
    settle();
    window.records().historyAction->trigger();
    window.findChild<QAction*>("manualAction")->trigger();
    settle();
    const QRect available = window.screen()->availableGeometry();
    const QRect main = window.frameGeometry();
    for (QWidget* opened : {static_cast<QWidget*>(window.records().historyWindow()),
                            static_cast<QWidget*>(window.findChild<HelpMenu*>()->manualWindow())}) {
        ASSERT_NE(opened, nullptr);
        SCOPED_TRACE(opened->objectName().toStdString());
        ASSERT_TRUE(opened->isVisible());
        const QRect frame = opened->frameGeometry();
        EXPECT_TRUE(available.contains(frame))
            << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
        EXPECT_EQ(frame.topLeft(), placeBeside(main, frame.size(), available));
    }
}

} // namespace
} // namespace nz330
