// The window as a screen reader (or any accessibility client) and a half-sighted installer
// meet it: every field named by its label, no access code to be read anywhere, and labels
// that stay readable while a write has the window disabled.
#include "guifixture.h"
#include "maskedlineedit.h"
#include "panelstatusbar.h"

#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>
#include <gtest/gtest.h>

namespace nz330 {
namespace {

QString spokenName(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) : QString();
}

/// The texts of the labels the accessibility interface links to the control.
QStringList labelsOf(QObject* object) {
    QStringList labels;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    if (!iface)
        return labels;
    for (const auto& [label, relation] : iface->relations(QAccessible::Label))
        labels << label->text(QAccessible::Name);
    return labels;
}

/// Everything an accessibility client can read of a widget.
QStringList readableTexts(QWidget* widget) {
    QStringList texts;
    if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget))
        for (const QAccessible::Text t :
             {QAccessible::Name, QAccessible::Value, QAccessible::Description, QAccessible::Help})
            texts << iface->text(t);
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        texts << edit->text();
    return texts;
}

struct NameCase {
    const char* object;
    QString name;  // empty: not checked (combo boxes speak their current item)
    QString label; // the label linked to it, if any
};

TEST(Accessibility, EveryControlIsNamedByItsLabel) {
    WindowRig w;
    auto& window = w.create();
    window.findChild<QAction*>("lars_decimal_action")->trigger();
    ASSERT_TRUE(w.showActive());

    const NameCase cases[] = {
        {"frequency", "Częstotliwość:", "Częstotliwość:"},
        {"systemSelector", {}, "System:"},
        {"portCombo", {}, "Port COM:"},
        {"systemNumber", "Numer systemu:", "Numer systemu:"},
        {"transmitterNumber", "Numer nadajnika (0000-8191):", "Numer nadajnika (0000-8191):"},
        {"testPeriodHours", "Czas powtarzania testów: [h]", "Czas powtarzania testów:"},
        {"testPeriodQuarters", "Czas powtarzania testów: [kwd]", {}},
        {"alarmRepeatInterval", "Czas powtarzania alarmów: [s]", "Czas powtarzania alarmów:"},
        {"input3_1", "Wejście 3: NO", {}},
        {"input8Restore_0", "Wejście 8: B", {}},
        {"activityPanel", "Przebieg transmisji", {}},
        {"progressPanel", "Postęp", {}},
        {"deviceVersionPanel", "Wersja nadajnika", {}},
        {"portStatePanel", "Stan portu COM: COM: Close", {}},
        {"progressBar", "Postęp transmisji", {}},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.object);
        QWidget* control = window.findChild<QWidget*>(QString::fromLatin1(c.object));
        ASSERT_NE(control, nullptr);
        if (!c.name.isEmpty()) {
            EXPECT_EQ(spokenName(control), c.name);
        }
        // (The panel's group box is a label of its fields too.)
        if (!c.label.isEmpty()) {
            EXPECT_TRUE(labelsOf(control).contains(c.label))
                << labelsOf(control).join('|').toStdString();
        }
    }

    // No two fields of the panel sound alike, and none is called by the panel's caption.
    QStringList names;
    for (MaskedLineEdit* edit :
         window.findChild<QGroupBox*>("lars_decimal_panel")->findChildren<MaskedLineEdit*>())
        names << spokenName(edit);
    EXPECT_EQ(names.size(), 10);
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size());
    EXPECT_FALSE(names.contains("DECYMALNY"));
}

// The four channel frequencies are told apart by their own labels, not by the panel's caption
// that all four share.
TEST(Accessibility, ChannelFrequencyFieldsAreNamedByTheirLabels) {
    WindowRig w;
    auto& window = w.create();
    ASSERT_TRUE(w.showActive());
    parts(window).channelFrequenciesAction->trigger();
    const NameCase cases[] = {
        {"channelA", "Czestotliwość A:", "Czestotliwość A:"},
        {"channelB", "Czestotliwość B:", "Czestotliwość B:"},
        {"channelC", "Czestotliwość C:", "Czestotliwość C:"},
        {"channelD", "Czestotliwość D:", "Czestotliwość D:"},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.object);
        QWidget* edit = parts(window).channelFrequenciesPanel->findChild<QWidget*>(c.object);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(spokenName(edit), c.name);
        EXPECT_TRUE(labelsOf(edit).contains(c.label)) << labelsOf(edit).join('|').toStdString();
    }
}

// MILCOL D's two "Aktywny" boxes and the input choices have no caption; each is named for
// its row (and choice).
TEST(Accessibility, MilcolDBoxesAndChoicesAreNamedForTheirRows) {
    WindowRig w;
    auto& window = w.create();
    window.findChild<QAction*>("milcol_d_action")->trigger();
    ASSERT_TRUE(w.showActive());
    const NameCase cases[] = {
        {"reportMainsFailure", "Kod zaniku zasilania sieciowego: Aktywny", {}},
        {"reportLowBattery", "Kod niskiego napięcia akumulatora: Aktywny", {}},
        {"input3_1", "Wejście 3: NO", {}},
        {"input8Restore_0", "Wejście 8: B", {}},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.object);
        QWidget* box = window.findChild<QWidget*>(QString::fromLatin1(c.object));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(spokenName(box), c.name);
    }
}

TEST(Accessibility, TheOperatorCodeIsInNoWidgetYetTheSamePinPacketIsSent) {
    WindowRig w;
    auto& window = w.create();
    window.findChild<QAction*>("lars_decimal_action")->trigger();
    ASSERT_TRUE(w.showActive());
    QTest::mouseClick(parts(window).writeButton, Qt::LeftButton);
    ASSERT_EQ(w.prompts.texts(), QStringList{"Parametry pracy NZ330 zaprogramowane poprawnie !!!"});

    for (QWidget* widget : QApplication::allWidgets())
        for (const QString& text : readableTexts(widget))
            EXPECT_FALSE(text.contains("QEH3")) << widget->objectName().toStdString();

    // The PIN packet: command 170 at index 4, the series S operator code at 6..9.
    const QByteArray pinPacket = wireOf(QByteArray("\0\0\0\0\xAA\0QEH3", 10));
    EXPECT_TRUE(w.rig.port.written().contains(pinPacket));
}

/// WCAG contrast ratio of two colours (1 to 21).
double contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a) + 0.05;
    const double lb = luminance(b) + 0.05;
    return la > lb ? la / lb : lb / la;
}

/// The colour behind a widget: that of the nearest ancestor that fills its background.
QColor backgroundOf(const QWidget* widget) {
    for (const QWidget* w = widget->parentWidget(); w; w = w->parentWidget())
        if (w->autoFillBackground())
            return w->palette().color(QPalette::Disabled, w->backgroundRole());
    return widget->window()->palette().color(QPalette::Disabled, QPalette::Window);
}

TEST(Accessibility, LabelsStayReadableAndTheStatusBarUnchangedDuringAWrite) {
    WindowRig w;
    auto& window = w.create();
    window.findChild<QAction*>("lars_decimal_action")->trigger();
    ASSERT_TRUE(w.showActive());
    bool looked = false;
    // The result message comes while the window is still disabled for the write.
    w.prompts.onMessage = [&](const RecordingPrompts::Shown&) {
        if (window.isEnabled())
            return;
        looked = true;
        for (QLabel* label : parts(window).settingsBox->findChildren<QLabel*>()) {
            if (!label->isVisible())
                continue;
            const QColor text = label->palette().color(QPalette::Disabled, QPalette::WindowText);
            EXPECT_GE(contrast(text, backgroundOf(label)), 4.5) << label->text().toStdString();
        }
        const QPalette bar = parts(window).panelStatusBar->panel(0)->palette();
        for (const QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Window, QPalette::Highlight})
            EXPECT_EQ(bar.color(QPalette::Disabled, role), bar.color(QPalette::Active, role));
        const QPalette progress = parts(window).progressBar->palette();
        EXPECT_EQ(progress.color(QPalette::Disabled, QPalette::Highlight),
                  progress.color(QPalette::Active, QPalette::Highlight));
    };
    QTest::mouseClick(parts(window).writeButton, Qt::LeftButton);
    EXPECT_TRUE(looked);
}

} // namespace
} // namespace nz330
