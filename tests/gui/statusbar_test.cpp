// The status bar as the installer reads it and a screen reader speaks it: every panel's text,
// and the series-numbering notice in the narrow StatusPanel::Activity beside the progress bar.
#include "installerrecords.h"
#include "panelstatusbar.h"
#include "systems/registry.h"
#include "waitingwindowrig.h"

#include <QAccessible>
#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <gtest/gtest.h>

namespace nz330 {
namespace {

/// What an accessibility client reads of a widget as its name and value.
QString heard(QWidget* widget) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    if (!iface)
        return {};
    return iface->text(QAccessible::Name) + QLatin1Char('\n') + iface->text(QAccessible::Value);
}

/// What an accessibility client reads of a widget as its description.
QString described(QWidget* widget) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(QAccessible::Description) : QString();
}

TEST(StatusBar, AScreenReaderHearsWhatEachPanelShowsAsItChanges) {
    WaitingWindowRig w;
    auto& window = *w.window;
    QSet<QString> seen;
    const auto listen = [&] {
        for (int i = 0; i < 4; ++i) {
            const QString text = window.surface().statusText(StatusPanel(i));
            if (text.isEmpty())
                continue;
            seen << text;
            EXPECT_TRUE(heard(parts(window).panelStatusBar->panel(i)).contains(text))
                << "panel " << i << ": " << text.toStdString() << " / "
                << heard(parts(window).panelStatusBar->panel(i)).toStdString();
        }
    };
    listen();
    w.clock.onWait = [&](qint64) { listen(); };
    w.prompts.onMessage = [&](const RecordingPrompts::Shown&) { listen(); };
    QTest::mouseClick(parts(window).writeButton, Qt::LeftButton);
    ASSERT_EQ(w.prompts.texts(), QStringList{"Parametry pracy NZ330 zaprogramowane poprawnie !!!"});
    listen();

    // The port's state before and during the write, the progress and the version were heard.
    for (const char* text :
         {"COM: Close", "COM: Open", "Sprawdzenie wersji ...", "Transmisja paczki danych ...",
          "Weryfikacja...", "Programowanie parametrów...", "S1"})
        EXPECT_TRUE(seen.contains(QString::fromUtf8(text))) << text;

    // Empty again, a panel is heard by its name alone.
    EXPECT_TRUE(window.surface().statusText(StatusPanel::Activity).isEmpty());
    EXPECT_EQ(heard(parts(window).panelStatusBar->panel(0)).trimmed(), "Przebieg transmisji");
}

/// The part of StatusPanel::Activity in which text can be seen: inside its frame and indent, left
/// of the progress bar.
int visibleTextWidth(MainWindow& window) {
    QLabel* panel = parts(window).panelStatusBar->panel(0);
    QRect room = panel->contentsRect().adjusted(panel->indent(), 0, 0, 0);
    const QRect bar(panel->mapFrom(parts(window).panelStatusBar,
                                   parts(window).progressBar->geometry().topLeft()),
                    parts(window).progressBar->size());
    if (bar.intersects(room))
        room.setRight(bar.left() - 1);
    return room.width();
}

struct SeriesCase {
    const char* name;
    QString startNumber;
    QString shownNumber;
    QString notice;
};

TEST(StatusBar, TheSeriesNumberFitsPanelZeroAndItsTooltipHoldsTheWholeNotice) {
    const SeriesCase cases[] = {
        {"advanced", "0001", "0002", "Numeracja seryjna: następny numer nadajnika 0002"},
        {"last of the range", "8191", "8191",
         "Numeracja seryjna zatrzymana: 8191 to ostatni numer nadajnika w zakresie"},
    };
    for (const SeriesCase& c : cases) {
        SCOPED_TRACE(c.name);
        WaitingWindowRig w;
        auto& window = *w.window;
        ASSERT_EQ(parts(window).progressBar->parentWidget(), parts(window).panelStatusBar);
        window.records().seriesNumberingAction->trigger();
        w.typeInto(QStringLiteral("transmitterNumber"), c.startNumber);
        w.leave(QStringLiteral("transmitterNumber"));
        QTest::mouseClick(parts(window).writeButton, Qt::LeftButton);
        ASSERT_TRUE(
            w.prompts.texts().contains("Parametry pracy NZ330 zaprogramowane poprawnie !!!"))
            << w.prompts.texts().join('|').toStdString();

        QLabel* panel = parts(window).panelStatusBar->panel(0);
        const QString shown = panel->text();
        EXPECT_TRUE(shown.contains(c.shownNumber)) << shown.toStdString();
        EXPECT_LE(QFontMetrics(panel->font()).horizontalAdvance(shown), visibleTextWidth(window))
            << shown.toStdString();
        EXPECT_EQ(panel->toolTip(), c.notice);
        // A screen reader hears what the panel shows, as the eye reads it; the whole notice
        // is the panel's description.
        EXPECT_EQ(heard(panel).section(QLatin1Char('\n'), 0, 0),
                  QStringLiteral("Przebieg transmisji: ") + shown)
            << heard(panel).toStdString();
        EXPECT_EQ(described(panel), c.notice);

        // The next exchange's text takes the notice's tooltip with it.
        window.surface().setStatusText(StatusPanel::Activity, QStringLiteral("Weryfikacja..."));
        EXPECT_TRUE(panel->toolTip().isEmpty());
        EXPECT_FALSE(heard(panel).contains(c.notice));
        EXPECT_TRUE(described(panel).isEmpty()) << described(panel).toStdString();
    }
}

} // namespace
} // namespace nz330
