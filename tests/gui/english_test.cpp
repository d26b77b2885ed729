// The window in English (--lang en): its own texts and every message of a failed write.

#include "guifixture.h"
#include "panelrecords.h"
#include "testfiles.h"

#include "app/language.h"
#include "channelpanels.h"
#include "history/historyfile.h"
#include "history/preferences.h"
#include "historymodel.h"
#include "historywindow.h"
#include "installerrecords.h"
#include "languagemenu.h"
#include "mainwindow.h"
#include "maskedlineedit.h"
#include "panelstatusbar.h"
#include "portchoicepanel.h"
#include "protocoldialog.h"
#include "systempanel.h"
#include "systems/registry.h"
#include "ui/usersurface.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace nz330 {
namespace {

/// English for the length of a test, as --lang en makes it for a run.
struct English {
    English() { EXPECT_TRUE(installLanguage(*QCoreApplication::instance(), Language::English)); }
    ~English() { uninstallLanguage(); }
};

/// A text that reads as Polish: one of the letters English never has.
/// A text with Polish letters, or a Polish text of the tool that has an English form.
bool readsPolish(const QString& text) {
    static const QRegularExpression polish(QStringLiteral("[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ]"));
    return text.contains(polish) || shownText(text) != text;
}

QStringList shownMenus(const MainWindow& window) {
    QStringList captions;
    for (QAction* action : window.menuBar()->actions())
        if (action->isVisible())
            captions << action->text();
    return captions;
}

TEST(English, TheWindowsOwnTextsAreEnglish) {
    English english;
    WindowRig w;
    MainWindow& window = w.create();
    EXPECT_EQ(shownMenus(window), (QStringList{"&File", "&History", "&Information", "Hel&p"}));
    EXPECT_EQ(window.windowTitle(), "KORVAN - NZ330 radio transmitter setup program");
    EXPECT_EQ(parts(window).writeButton->text(), "Write settings to the transmitter");
    EXPECT_EQ(parts(window).portLabel->text(), "COM port:");
    EXPECT_EQ(parts(window).channelChoicePanel->setButton->text(), "Set");
    EXPECT_EQ(parts(window).portChoicePanel->acceptButton->text(), "Choose");

    // Every text of the frame, its menus, the channel and port panels and the status bar: the
    // system panels are checked by their own tests.
    QStringList polish;
    for (QAction* action : window.findChildren<QAction*>())
        // The systems' own captions are their tables' (wrapped with them), the language item
        // reads in both languages on purpose.
        if (readsPolish(action->text()) && !parts(window).systemMenu->actions().contains(action) &&
            action != parts(window).languageMenu->languageMenu->menuAction())
            polish << action->objectName() + QStringLiteral(": ") + action->text();
    std::vector<QWidget*> panels{parts(window).channelChoicePanel,
                                 parts(window).channelFrequenciesPanel,
                                 parts(window).portChoicePanel, parts(window).panelStatusBar};
    // Every selectable system's panel, with its fields' labels, units, hints and check boxes.
    for (const SystemEntry& system : systemRegistry())
        if (system.selectorIndex)
            panels.push_back(window.systemPanel(system));
    for (QWidget* panel : panels)
        for (QWidget* widget : panel->findChildren<QWidget*>()) {
            QString text;
            if (auto* label = qobject_cast<QLabel*>(widget))
                text = label->text();
            else if (auto* button = qobject_cast<QAbstractButton*>(widget))
                text = button->text();
            if (readsPolish(text) || readsPolish(widget->accessibleName()) ||
                readsPolish(widget->toolTip()))
                polish << widget->objectName() + QStringLiteral(": ") + text + QLatin1Char('|') +
                              widget->accessibleName() + QLatin1Char('|') + widget->toolTip();
        }
    for (QGroupBox* box : {static_cast<QGroupBox*>(parts(window).channelChoicePanel),
                           static_cast<QGroupBox*>(parts(window).channelFrequenciesPanel),
                           static_cast<QGroupBox*>(parts(window).portChoicePanel)})
        if (readsPolish(box->title()))
            polish << box->objectName() + QStringLiteral(": ") + box->title();
    EXPECT_TRUE(polish.isEmpty()) << polish.join(QLatin1Char('\n')).toStdString();
}

TEST(English, TheLanguageItemReadsInBothLanguagesAndIsRememberedForTheNextStart) {
    for (const bool inEnglish : {false, true}) {
        std::optional<English> english;
        if (inEnglish)
            english.emplace();
        WindowRig w;
        MainWindow& window = w.create();
        ASSERT_NE(parts(window).languageMenu, nullptr);
        EXPECT_EQ(parts(window).languageMenu->languageMenu->title(), "Język / Language");
        EXPECT_EQ(parts(window).languageMenu->polishAction->text(), "Polski");
        EXPECT_EQ(parts(window).languageMenu->englishAction->text(), "English");
        EXPECT_EQ(parts(window).languageMenu->englishAction->isChecked(), inEnglish);

        QAction* other = inEnglish ? parts(window).languageMenu->polishAction
                                   : parts(window).languageMenu->englishAction;
        other->trigger();
        EXPECT_EQ(w.prompts.texts(), QStringList{LanguageMenu::changeNotice()});
        EXPECT_EQ(UserPreferences(w.path(QStringLiteral("nz330-user.ini"))).language(),
                  inEnglish ? Language::Polish : Language::English);
        // The language of this run stays until the next start.
        EXPECT_EQ(currentLanguage(), inEnglish ? Language::English : Language::Polish);
    }
}

/// The LARS decimal panel's field of that name.
MaskedLineEdit* larsDecimalField(MainWindow& window, const char* name) {
    return window.systemPanel(*systemById(QStringLiteral("lars_decimal")))
        ->findChild<MaskedLineEdit*>(QString::fromLatin1(name));
}

// The message names the field by the label the installer reads beside it, not by the Polish
// one the tool keeps.
TEST(English, TheCheckBeforeAWriteNamesAnUnfinishedFieldByItsEnglishLabel) {
    const struct {
        const char* field;
        QString typed; // empty: the field's text is deleted
        const char* message;
    } cases[] = {
        {"transmitterNumber", "12",
         "The field \"Transmitter number (0000-8191):\" is not filled in: 12__"},
        {"testRepeats", "", "The field \"Test repetitions:\" is not filled in: _"},
        // The quarter hours stand in the row of the hours, under its label.
        {"testPeriodQuarters", "", "The field \"Test period:\" is not filled in: _"},
        {"mainsFailureDelayQuarters", "", "The field \"Power failure delay:\" is not filled in: _"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        English english;
        WindowRig w;
        w.create();
        w.window->findChild<QAction*>("lars_decimal_action")->trigger();
        ASSERT_TRUE(w.showActive());
        MaskedLineEdit* field = larsDecimalField(*w.window, c.field);
        ASSERT_NE(field, nullptr);
        ASSERT_TRUE(focusOn(field, Qt::TabFocusReason));
        field->selectAll();
        if (c.typed.isEmpty())
            QTest::keyClick(field, Qt::Key_Delete);
        else
            QTest::keyClicks(field, c.typed);
        QTest::mouseClick(parts(w.window).writeButton, Qt::LeftButton);
        EXPECT_EQ(w.prompts.texts().join(QLatin1Char('|')).toStdString(),
                  std::string(c.message) + "\r\nComplete it before writing to the transmitter.");
        EXPECT_EQ(w.rig.port.openCount(), 0);
    }
}

/// A text with one of the letters English never has.
bool hasPolishLetters(const QString& text) {
    static const QRegularExpression polish(QStringLiteral("[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ]"));
    return text.contains(polish);
}

// The history keeps Polish; the window shows every record as the English panel reads: its
// table, its system filter, the details of a record, its protocol and the CSV export.
TEST(English, TheHistoryWindowShowsTheSystemsAndTheirPanelsInEnglish) {
    English english;
    WindowRig w;
    const std::vector<PanelRecord> written = panelRecordsOfEverySystem();
    for (const PanelRecord& r : written)
        ASSERT_TRUE(HistoryFile(w.path(HistoryFile::kFileName)).append(r.record));
    MainWindow& window = w.create();
    ASSERT_TRUE(w.showActive());
    window.records().historyAction->trigger();
    HistoryWindow* history = window.records().historyWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(history));
    QTableView* table = history->historyTable;
    ASSERT_EQ(table->model()->rowCount(), int(written.size()));

    QStringList polish;
    for (int i = 0; i < history->filterSystem->count(); ++i)
        if (readsPolish(history->filterSystem->itemText(i)))
            polish << QStringLiteral("filter: ") + history->filterSystem->itemText(i);
    for (int row = 0; row < table->model()->rowCount(); ++row) {
        for (int column = 0; column < table->model()->columnCount(); ++column) {
            const QString cell = table->model()->index(row, column).data().toString();
            if (readsPolish(cell))
                polish << QStringLiteral("cell %1,%2: ").arg(row).arg(column) + cell;
        }
        // The installer clicks the row: its details, then its protocol.
        const QRect cell = table->visualRect(table->model()->index(row, 0));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        const HistoryModel::Row shownRow =
            history->model()->row(history->filter()->mapToSource(table->currentIndex()).row());
        const auto made = std::find_if(written.begin(), written.end(), [&](const PanelRecord& r) {
            return r.record.system == shownRow.system;
        });
        ASSERT_NE(made, written.end());
        SCOPED_TRACE(made->record.system.toStdString());
        const QStringList lines = panelLines(*made->panel, &shownText);
        const QString details = history->recordDetails->toPlainText();
        EXPECT_TRUE(details.contains(lines.join(QLatin1Char('\n')))) << details.toStdString();
        EXPECT_FALSE(hasPolishLetters(details)) << details.toStdString();

        QTest::mouseClick(history->protocolButton, Qt::LeftButton);
        auto* protocol = history->findChild<ProtocolDialog*>();
        ASSERT_NE(protocol, nullptr);
        const QString html = protocol->html();
        for (const QString& line : lines)
            EXPECT_TRUE(html.contains(line.toHtmlEscaped())) << line.toStdString();
        EXPECT_FALSE(hasPolishLetters(html)) << html.toStdString();
        delete protocol;
    }
    EXPECT_TRUE(polish.isEmpty()) << polish.join(QLatin1Char('\n')).toStdString();

    // Nothing selected: every record shown goes to the file.
    table->clearSelection();
    w.files.answers.push_back(w.path("export.csv"));
    QTest::mouseClick(history->exportButton, Qt::LeftButton);
    const QString csv = QString::fromUtf8(readFile(w.path("export.csv")).mid(3));
    EXPECT_FALSE(hasPolishLetters(csv)) << csv.toStdString();
    for (const PanelRecord& r : written)
        EXPECT_TRUE(csv.contains(panelLines(*r.panel, &shownText).join("; ").replace('"', "\"\"")))
            << r.record.system.toStdString();
}

struct FailedWrite {
    const char* name;
    std::function<void(sim::TransmitterConfig&)> configure;
    bool portOpen;
    QStringList messages;
};

void PrintTo(const FailedWrite& c, std::ostream* os) {
    *os << c.name;
}

class EnglishFailedWrite : public ::testing::TestWithParam<FailedWrite> {};

// "Ustaw" runs a whole procedure with the transmitter: session, code, packet, echo.
TEST_P(EnglishFailedWrite, EveryMessageIsEnglish) {
    const FailedWrite& c = GetParam();
    English english;
    WindowRig w;
    w.create();
    ASSERT_TRUE(w.showActive());
    if (c.configure)
        c.configure(w.rig.model.config());
    if (c.portOpen)
        w.rig.openPort();
    parts(w.window).channelChoiceAction->trigger();
    QTest::mouseClick(parts(w.window).channelChoicePanel->setButton, Qt::LeftButton);
    EXPECT_EQ(w.prompts.texts(), c.messages);
    for (const QString& text : w.prompts.texts())
        EXPECT_FALSE(readsPolish(text)) << text.toStdString();
    EXPECT_FALSE(readsPolish(w.window->surface().statusText(StatusPanel::Activity)));
}

INSTANTIATE_TEST_SUITE_P(
    English, EnglishFailedWrite,
    ::testing::Values(
        FailedWrite{"silent",
                    [](auto& c) { c.silent = true; },
                    true,
                    {"                        No communication with NZ330 !!!\r\r\n"
                     "Check the connection and put the transmitter into programming mode !"}},
        FailedWrite{"other_series",
                    [](auto& c) { c.version = "X1"; },
                    true,
                    {"A program for setting up \"series S and K\" transmitters\r\n"
                     "      with serial numbers from \"9XXXXX\""}},
        FailedWrite{"no_echo",
                    [](auto& c) { c.noEchoFromPacket = 0; },
                    true,
                    {"An error occurred during programming !!!"}},
        FailedWrite{"port_not_open", {}, false, {"Choose the right COM port !!!"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace nz330
