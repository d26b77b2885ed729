// The installer's manual: the menu "Pomoc" and F1 open it, once; its pages and pictures are
// all in the program, in both languages.
#include "guifixture.h"
#include "historywindow.h"
#include "installerrecords.h"
#include "manualwindow.h"
#include "recordingsurface.h"
#include "systems/registry.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace nz330 {
namespace {

/// The manual windows open now.
QList<ManualWindow*> openManuals() {
    QList<ManualWindow*> found;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* manual = qobject_cast<ManualWindow*>(widget); manual && manual->isVisible())
            found << manual;
    return found;
}

/// Sets the run's language for the test's span.
struct LanguageForTest {
    explicit LanguageForTest(Language language) { setCurrentLanguage(language); }
    ~LanguageForTest() { setCurrentLanguage(Language::Polish); }
};

TEST(ManualMenu, IsTheLastShownMenuOfTheBarWithItsItemOnF1) {
    WindowRig w;
    auto& window = w.create();
    QList<QAction*> actions = window.menuBar()->actions();
    actions.removeIf([](const QAction* action) { return !action->isVisible(); });
    ASSERT_FALSE(actions.isEmpty());
    QAction* last = actions.last();
    EXPECT_EQ(last->objectName(), "helpMenuAction");
    EXPECT_EQ(last->text(), "Po&moc");
    EXPECT_TRUE(last->isVisible());
    EXPECT_EQ(QKeySequence::mnemonic(last->text()), QKeySequence(Qt::ALT | Qt::Key_M));
    ASSERT_NE(last->menu(), nullptr);
    const QList<QAction*> items = last->menu()->actions();
    // The manual first; the language after it.
    ASSERT_GE(items.size(), 1);
    EXPECT_EQ(items[0]->text(), "Instrukcja obsługi");
    EXPECT_EQ(items[0]->shortcut(), QKeySequence(Qt::Key_F1));
}

TEST(ManualMenu, F1AndTheMenuItemOpenOneManualAndRaiseIt) {
    WindowRig w;
    auto& window = w.create();
    ASSERT_TRUE(w.showActive());
    ASSERT_TRUE(openManuals().isEmpty());

    QTest::keyClick(&window, Qt::Key_F1);
    ASSERT_TRUE(eventually([] { return openManuals().size() == 1; }));
    ManualWindow* manual = openManuals().first();
    EXPECT_FALSE(manual->isModal());
    EXPECT_EQ(manual->browser()->source(), manual::homePage(Language::Polish));
    EXPECT_FALSE(manual->browser()->toPlainText().isEmpty());

    // Back in the main window, F1 and the item bring the same window back to the front.
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_F1);
    EXPECT_TRUE(eventually([manual] { return manual->isActiveWindow(); }));
    window.findChild<QAction*>("manualAction")->trigger();
    EXPECT_EQ(openManuals(), QList<ManualWindow*>{manual});

    // Closed, it opens again, also with F1 in the history window; the main window's end
    // takes it along.
    manual->close();
    window.records().showHistory();
    HistoryWindow* history = window.records().historyWindow();
    QApplication::setActiveWindow(history);
    ASSERT_TRUE(QTest::qWaitForWindowActive(history));
    QTest::keyClick(history, Qt::Key_F1);
    EXPECT_TRUE(eventually([] { return openManuals().size() == 1; }));
    w.window.reset();
    EXPECT_TRUE(openManuals().isEmpty());
}

TEST(ManualMenu, OpensTheEnglishManualWhenTheRunSpeaksEnglish) {
    WindowRig w;
    auto& window = w.create();
    window.findChild<QAction*>("manualAction")->trigger();
    ASSERT_EQ(openManuals().size(), 1);
    EXPECT_EQ(openManuals().first()->language(), Language::Polish);
    {
        const LanguageForTest english(Language::English);
        window.findChild<QAction*>("manualAction")->trigger();
        ASSERT_EQ(openManuals().size(), 1);
        ManualWindow* manual = openManuals().first();
        EXPECT_EQ(manual->language(), Language::English);
        EXPECT_EQ(manual->browser()->source(), manual::homePage(Language::English));
        EXPECT_EQ(manual->browser()->documentTitle(), "User manual");
    }
}

struct Link {
    QUrl page;
    QString target;
};

/// Every href and src of a page.
QList<Link> linksOf(const QUrl& page, const QString& html) {
    static const QRegularExpression attribute(
        QStringLiteral("\\b(?:href|src)\\s*=\\s*\"([^\"]*)\""));
    QList<Link> links;
    for (auto it = attribute.globalMatch(html); it.hasNext();)
        links << Link{page, it.next().captured(1)};
    return links;
}

bool hasAnchor(const QString& html, const QString& name) {
    return html.contains(QStringLiteral("id=\"%1\"").arg(name)) ||
           html.contains(QStringLiteral("name=\"%1\"").arg(name));
}

class ManualPages : public ::testing::TestWithParam<Language> {};

TEST_P(ManualPages, EveryLinkAndPictureIsInTheProgram) {
    const Language language = GetParam();
    const QList<QUrl> pages = manual::pages(language);
    ASSERT_GE(pages.size(), 5);
    EXPECT_TRUE(pages.contains(manual::homePage(language)));
    QSet<QUrl> reached{manual::homePage(language)};
    for (const QUrl& page : pages) {
        const QString html = manual::pageText(page, language);
        ASSERT_FALSE(html.isEmpty()) << page.toString().toStdString();
        for (const Link& link : linksOf(page, html)) {
            const QUrl target = page.resolved(QUrl(link.target));
            const std::string where =
                page.fileName().toStdString() + " -> " + link.target.toStdString();
            // Nothing outside the program: no browser, no network.
            EXPECT_EQ(target.scheme().toStdString(), "qrc") << where;
            const QUrl file = target.adjusted(QUrl::RemoveFragment);
            ASSERT_TRUE(QFileInfo::exists(QLatin1Char(':') + file.path())) << where;
            if (file.path().endsWith(QLatin1String(".png"))) {
                EXPECT_FALSE(QImage(QLatin1Char(':') + file.path()).isNull()) << where;
            }
            if (target.hasFragment()) {
                EXPECT_TRUE(hasAnchor(manual::pageText(file, language), target.fragment()))
                    << where;
            }
            reached.insert(file);
        }
    }
    // Every page can be reached from another.
    for (const QUrl& page : pages)
        EXPECT_TRUE(reached.contains(page)) << page.toString().toStdString();
}

TEST_P(ManualPages, ListEveryFieldOfEachSelectableSystem) {
    const Language language = GetParam();
    const QUrl systems(QStringLiteral("qrc:/manual/%1/systems.html").arg(languageCode(language)));
    const QString html = manual::pageText(systems, language);
    EXPECT_FALSE(html.contains(QLatin1String("<!--fields:")));
    for (const SystemEntry& system : systemRegistry()) {
        if (!system.selectorIndex)
            continue;
        const QString table = manual::fieldTable(system, language);
        EXPECT_TRUE(html.contains(table)) << system.id.toStdString();
        RecordingSurface ui;
        const std::unique_ptr<ParameterSet> model = system.createModel(ui);
        for (const MaskedField* field : std::as_const(*model).fields()) {
            EXPECT_TRUE(table.contains(model->fieldLabel(*field).toHtmlEscaped()))
                << system.id.toStdString() << ": " << field->name().toStdString();
            EXPECT_TRUE(table.contains(field->hint().toHtmlEscaped()))
                << system.id.toStdString() << ": " << field->name().toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ManualPages,
                         ::testing::Values(Language::Polish, Language::English),
                         [](const auto& info) { return languageCode(info.param).toStdString(); });

TEST(ManualLanguages, HaveTheSamePages) {
    QStringList polish;
    QStringList english;
    for (const QUrl& page : manual::pages(Language::Polish))
        polish << page.fileName();
    for (const QUrl& page : manual::pages(Language::English))
        english << page.fileName();
    EXPECT_EQ(polish, english);
}

} // namespace
} // namespace nz330
