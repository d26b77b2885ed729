// Series numbering across a restart of the window, and the question before a write of a
// transmitter number the history has programmed.

#include "guifixture.h"
#include "shownchecks.h"

#include "app/language.h"
#include "app/programmer.h"
#include "history/historyfile.h"
#include "installerrecords.h"
#include "panelstatusbar.h"
#include "systems/lars_decimal/larsdecimal.h"
#include "systems/registry.h"

#include <QAction>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

namespace nz330 {
namespace {

/// The LARS decimal records of the history: "number:outcome", oldest first.
std::string decimalWrites(const WindowRig& w) {
    QStringList writes;
    for (const HistoryRecord& r : HistoryFile(w.path(HistoryFile::kFileName)).load().records)
        if (r.system == QLatin1String("lars_decimal"))
            writes << r.transmitter + QLatin1Char(':') + r.outcome;
    return writes.join(QLatin1Char(' ')).toStdString();
}

/// The transmitter number as the LARS decimal panel shows it.
std::string shownNumber(const MainWindow& window) {
    auto* edit = window.findChild<MaskedLineEdit*>(QStringLiteral("transmitterNumber"));
    return edit ? edit->text().toStdString() : "(no panel)";
}

/// A "default.dec" beside the window whose transmitter number is 0001, as the installer's own.
void writeDefaultFile(WindowRig& w) {
    ShownChecks<LarsDecimalParameterSet> model(w.rig.ui);
    model.transmitterNumber.setText(QStringLiteral("0001"));
    QFile file(w.path(QStringLiteral("default.dec")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(model.settingsFile().record(QStringLiteral("155.3000")));
}

/// Closes the window as the installer does (config.dat is written) and starts it again.
MainWindow& restart(WindowRig& w) {
    w.window->close();
    w.window.reset();
    MainWindow& window = w.create();
    EXPECT_TRUE(w.showActive());
    return window;
}

TEST(SeriesNumbering, TheNextNumberSurvivesARestartAndTheNextWriteProgramsIt) {
    WindowRig w;
    writeDefaultFile(w);
    MainWindow& first = w.create();
    ASSERT_TRUE(w.showActive());
    first.records().seriesNumberingAction->trigger();
    ASSERT_TRUE(chooseItem(parts(first).systemSelector, QStringLiteral("LARS Decymalny")));
    ASSERT_EQ(shownNumber(first), "0001");
    QTest::mouseClick(parts(first).writeButton, Qt::LeftButton);
    ASSERT_EQ(shownNumber(first), "0002");

    // The window starts again with the LARS decimal panel and default.dec, which holds 0001:
    // numbering puts the number it had moved to in its place.
    MainWindow& second = restart(w);
    EXPECT_TRUE(second.records().seriesNumberingAction->isChecked());
    EXPECT_EQ(shownNumber(second), "0002");
    EXPECT_EQ(second.surface().statusText(StatusPanel::Activity).toStdString(),
              "Następny numer nadajnika: 0002");
    QTest::mouseClick(parts(second).writeButton, Qt::LeftButton);
    EXPECT_EQ(decimalWrites(w), "0001:programmed 0002:programmed");
    EXPECT_TRUE(w.prompts.questions.isEmpty()) << w.prompts.questions.join('\n').toStdString();
    EXPECT_EQ(shownNumber(second), "0003");

    // Choosing the system again brings the kept number back too, in place of default.dec's.
    ASSERT_TRUE(chooseItem(parts(second).systemSelector, QStringLiteral("LARS Oktalny")));
    ASSERT_TRUE(chooseItem(parts(second).systemSelector, QStringLiteral("LARS Decymalny")));
    EXPECT_EQ(shownNumber(second), "0003");

    // Turned off, numbering leaves the load as it is: default.dec's number.
    second.records().seriesNumberingAction->trigger();
    MainWindow& third = restart(w);
    EXPECT_FALSE(third.records().seriesNumberingAction->isChecked());
    EXPECT_EQ(shownNumber(third), "0001");

    // Turned on again, it starts a new series from the number the panel holds.
    third.records().seriesNumberingAction->trigger();
    MainWindow& fourth = restart(w);
    EXPECT_EQ(shownNumber(fourth), "0001");
}

/// A history whose one programmed LARS decimal write of 0001 came from a site's settings file.
void writeEarlierWrite(const WindowRig& w) {
    HistoryRecord earlier;
    earlier.time = QDateTime(QDate(2026, 3, 1), QTime(9, 15, 30));
    earlier.procedure = QStringLiteral("full_write");
    earlier.port = QStringLiteral("COM1");
    earlier.system = QStringLiteral("lars_decimal");
    earlier.systemName = QStringLiteral("LARS Decymalny");
    earlier.transmitter = QStringLiteral("0001");
    earlier.settingsFile = QStringLiteral("/home/instalator/obiekty/sklep-pod-lipa.dec");
    earlier.outcome = QStringLiteral("programmed");
    ASSERT_TRUE(HistoryFile(w.path(HistoryFile::kFileName)).append(earlier));
}

TEST(RepeatQuestion, NoLeavesEverythingAsItWasAndYesWrites) {
    WindowRig w;
    writeEarlierWrite(w);
    MainWindow& window = w.create();
    ASSERT_TRUE(w.showActive());
    ASSERT_TRUE(chooseItem(parts(window).systemSelector, QStringLiteral("LARS Decymalny")));
    const QString statusBefore = window.surface().statusText(StatusPanel::Activity);

    w.prompts.questionAnswer = false;
    QTest::mouseClick(parts(window).writeButton, Qt::LeftButton);
    ASSERT_EQ(w.prompts.questions.size(), 1);
    EXPECT_EQ(w.prompts.questions[0].toStdString(),
              "Numer nadajnika 0001 (LARS Decymalny) został już zaprogramowany "
              "2026-03-01 09:15:30 (plik ustawień sklep-pod-lipa.dec).\n"
              "Każdy nadajnik obiektu musi mieć inny numer.\n\n"
              "Zapisać ten numer ponownie?");
    // Nothing of the write happened: no port opened, DTR never raised, no record.
    EXPECT_TRUE(w.rig.port.lineLog().isEmpty()) << w.rig.port.lineLog().join(' ').toStdString();
    EXPECT_EQ(w.rig.port.openCount(), 0);
    EXPECT_EQ(window.surface().statusText(StatusPanel::PortState), "COM: Close");
    EXPECT_EQ(window.surface().statusText(StatusPanel::Activity), statusBefore);
    EXPECT_EQ(decimalWrites(w), "0001:programmed");
    EXPECT_TRUE(w.prompts.texts().isEmpty());
    EXPECT_TRUE(window.isEnabled());

    // Enter in a field asks the same, and "Tak" writes.
    w.prompts.questionAnswer = true;
    ASSERT_TRUE(focusOn(w.edit(QStringLiteral("transmitterNumber")), Qt::TabFocusReason));
    QTest::keyClick(w.edit(QStringLiteral("transmitterNumber")), Qt::Key_Return);
    EXPECT_EQ(w.prompts.questions.size(), 2);
    EXPECT_EQ(w.prompts.texts(), QStringList{"Parametry pracy NZ330 zaprogramowane poprawnie !!!"});
    EXPECT_EQ(window.surface().statusText(StatusPanel::PortState), "COM: Open");
    EXPECT_EQ(decimalWrites(w), "0001:programmed 0001:programmed");

    // Another number is written without a question.
    window.programmer().parameterSets.of<LarsDecimalParameterSet>().transmitterNumber.setText(
        QStringLiteral("0002"));
    QTest::mouseClick(parts(window).writeButton, Qt::LeftButton);
    EXPECT_EQ(w.prompts.questions.size(), 2);
    EXPECT_EQ(decimalWrites(w), "0001:programmed 0001:programmed 0002:programmed");
}

TEST(RepeatQuestion, IsAskedInEnglishInAnEnglishRunAndNamesNoFileWhereNoneWasLoaded) {
    WindowRig w;
    {
        HistoryRecord earlier;
        earlier.time = QDateTime(QDate(2026, 3, 2), QTime(14, 0));
        earlier.procedure = QStringLiteral("full_write");
        earlier.system = QStringLiteral("lars_decimal");
        earlier.transmitter = QStringLiteral("0001");
        earlier.outcome = QStringLiteral("programmed");
        ASSERT_TRUE(HistoryFile(w.path(HistoryFile::kFileName)).append(earlier));
    }
    ASSERT_TRUE(installLanguage(*QCoreApplication::instance(), Language::English));
    MainWindow& window = w.create();
    parts(window).systemSelector->setCurrentIndex(selectorIndexOf(QStringLiteral("lars_decimal")));
    w.prompts.questionAnswer = false;
    QTest::mouseClick(parts(window).writeButton, Qt::LeftButton);
    uninstallLanguage();
    ASSERT_EQ(w.prompts.questions.size(), 1);
    EXPECT_EQ(w.prompts.questions[0].toStdString(),
              "Transmitter number 0001 (LARS decimal) was already programmed on "
              "2026-03-02 14:00:00.\n"
              "Every transmitter of a site must have a number of its own.\n\n"
              "Write this number again?");
}

// The Enter that opens the question on its press is released while the box is open; Qt drops
// that release at the blocked window. Declining with Escape or a click must not leave the
// window taking the next Enter for the held key repeating.
TEST(RepeatQuestion, AfterNoByEscapeOrAClickTheNextEnterAsksAgain) {
    const struct {
        const char* what;
        void (*decline)(QWindow* box);
    } cases[] = {
        {"Escape",
         [](QWindow* box) {
             for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                 QKeyEvent key(type, Qt::Key_Escape, Qt::NoModifier);
                 key.setTimestamp(1200);
                 QApplication::sendEvent(box, &key);
             }
         }},
        {"a click on \"Nie\"",
         [](QWindow* box) {
             for (const QEvent::Type type :
                  {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                 QMouseEvent click(type, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                                   type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                   Qt::NoModifier);
                 QApplication::sendEvent(box, &click);
             }
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WindowRig w;
        writeEarlierWrite(w);
        MainWindow& window = w.create();
        ASSERT_TRUE(w.showActive());
        window.systemMenuItem(*systemById(QStringLiteral("lars_decimal")))->trigger();
        ASSERT_TRUE(focusOn(w.edit(QStringLiteral("transmitterNumber")), Qt::TabFocusReason));
        w.prompts.questionAnswer = false;
        QWidget box; // stands for the question box
        box.show();
        const auto enter = [&](QEvent::Type type, quint64 timestamp) {
            QKeyEvent key(type, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            key.setTimestamp(timestamp);
            QApplication::sendEvent(window.windowHandle(), &key);
        };
        enter(QEvent::KeyPress, 1000); // its release goes nowhere
        ASSERT_EQ(w.prompts.questions.size(), 1);
        c.decline(box.windowHandle());
        enter(QEvent::KeyPress, 1400);
        enter(QEvent::KeyRelease, 1450);
        EXPECT_EQ(w.prompts.questions.size(), 2);
    }
}

TEST(QuestionBox, HasYesAndNoWithNoTheDefaultAndEscapeSayingNo) {
    QtPrompts prompts;
    const struct {
        const char* what;
        void (*answer)(QMessageBox*);
        bool expected;
    } cases[] = {
        {"Escape", [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); }, false},
        {"Enter on the default button",
         [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); }, false},
        {"a click on Yes",
         [](QMessageBox* box) { QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton); },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QString title;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QTimer watcher;
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            watcher.stop();
            title = box->windowTitle();
            icon = box->icon();
            EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
            c.answer(box);
        });
        watcher.start(10);
        EXPECT_EQ(prompts.question(QStringLiteral("Zapisać ten numer ponownie?")), c.expected);
        EXPECT_EQ(title, "KORVAN - NZ330");
        EXPECT_EQ(icon, QMessageBox::Question);
    }
}

} // namespace
} // namespace nz330
