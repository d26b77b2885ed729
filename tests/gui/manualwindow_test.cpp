// The installer's manual: the menu "Pomoc" and F1 open it, once; its pages and pictures are
// all in the program, in both languages.
#include "guifixture.h"
#include "historywindow.h"
#include "installerrecords.h"
#include "manualwindow.h"
#include "recordingsurface.h"
#include "shownchecks.h"
#include "systems/registry.h"
#include "ui/usersurface.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTextDocumentFragment>
#include <QXmlStreamReader>
#include <algorithm>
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

/// The run's language with its translation installed, as --lang makes it, for the test's span.
struct InstalledLanguage {
    explicit InstalledLanguage(Language language) {
        EXPECT_TRUE(installLanguage(*QCoreApplication::instance(), language));
    }
    ~InstalledLanguage() { uninstallLanguage(); }
};

/// One text of the English translation file: the Polish source and its English form.
struct Translated {
    QString context;
    QString polish;
    QString english;
};

/// Every text of translations/nz330_en.ts (its \r written as <byte value="xd"/>).
QList<Translated> englishTranslations() {
    QFile file(QStringLiteral(NZ330_PACKAGING "/../translations/nz330_en.ts"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QList<Translated> texts;
    QXmlStreamReader xml(&file);
    QString context;
    QString* into = nullptr;
    Translated current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("name"))
                context = xml.readElementText();
            else if (xml.name() == QLatin1String("message"))
                current = Translated{context, {}, {}};
            else if (xml.name() == QLatin1String("source"))
                into = &current.polish;
            else if (xml.name() == QLatin1String("translation"))
                into = &current.english;
            else if (xml.name() == QLatin1String("byte") && into)
                into->append(QChar(
                    xml.attributes().value(QLatin1String("value")).mid(1).toInt(nullptr, 16)));
        } else if (xml.isCharacters() && into) {
            into->append(xml.text());
        } else if (xml.isEndElement()) {
            if (xml.name() == QLatin1String("source") || xml.name() == QLatin1String("translation"))
                into = nullptr;
            else if (xml.name() == QLatin1String("message"))
                texts << current;
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return texts;
}

/// A text compared as a reader sees it: blanks collapsed, "…" as "...", no mnemonic marks.
QString compared(QString text) {
    static const QRegularExpression mnemonic(QStringLiteral("&(?=\\w)"));
    text.replace(QChar(0x2026), QLatin1String("..."));
    text.remove(mnemonic);
    return text.simplified();
}

/// A piece of a Polish text the English window never shows: its lines cut at the
/// placeholders, each piece of at least four letters that its English form does not hold
/// too (the names both forms share, "Port: ", are no sign of Polish).
struct PolishPiece {
    QString piece;
    QString polish;
    QString english;
};

QList<PolishPiece> polishPieces() {
    static const QRegularExpression cut(QStringLiteral("%\\d|[\\r\\n]"));
    QList<PolishPiece> pieces;
    for (const Translated& text : englishTranslations()) {
        const QString english = compared(text.english);
        if (compared(text.polish) == english)
            continue;
        for (const QString& part : text.polish.split(cut)) {
            const QString piece = compared(part);
            const auto letters =
                std::count_if(piece.begin(), piece.end(), [](QChar c) { return c.isLetter(); });
            if (letters >= 4 && !english.contains(piece))
                pieces << PolishPiece{piece, text.polish, text.english};
        }
    }
    return pieces;
}

/// What a page puts between quotation marks (“...” and „...”, nested ones too), as read.
QStringList quotedTexts(const QString& html) {
    const QString text = QTextDocumentFragment::fromHtml(html).toPlainText();
    QStringList quoted;
    QList<qsizetype> open;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QChar(0x201C) || text[i] == QChar(0x201E)) {
            open << i;
        } else if (text[i] == QChar(0x201D) && !open.isEmpty()) {
            const qsizetype from = open.takeLast() + 1;
            quoted << compared(text.mid(from, i - from));
        }
    }
    return quoted;
}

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
                // The English pages show the English window, taken apart from the Polish one.
                if (language == Language::English) {
                    EXPECT_TRUE(file.path().startsWith(QLatin1String("/manual/en/img/"))) << where;
                }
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
    const InstalledLanguage run(language);
    const QUrl systems(QStringLiteral("qrc:/manual/%1/systems.html").arg(languageCode(language)));
    const QString html = manual::pageText(systems, language);
    EXPECT_FALSE(html.contains(QLatin1String("<!--fields:")));
    for (const SystemEntry& system : systemRegistry()) {
        if (!system.selectorIndex)
            continue;
        const QString table = manual::fieldTable(system, language);
        EXPECT_TRUE(html.contains(table)) << system.id.toStdString();
        RecordingSurface ui;
        const std::unique_ptr<ParameterSet> model = createShownParameterSet(system, ui);
        // The labels, units and hints as the panel shows them in the run's language.
        for (const MaskedField* field : std::as_const(*model).fields()) {
            const std::string where = system.id.toStdString() + ": " + field->name().toStdString();
            EXPECT_TRUE(table.contains(shownText(model->fieldLabel(*field)).toHtmlEscaped()))
                << where;
            EXPECT_TRUE(table.contains(shownText(model->fieldRow(*field).unit).toHtmlEscaped()))
                << where;
            EXPECT_TRUE(table.contains(shownText(field->hint()).toHtmlEscaped())) << where;
        }
    }
}

// The English manual quotes the window as the English window shows it: no caption, item,
// status text or message of the tool in the Polish form that English replaces, and no such
// text in the field tables and the rest-of-panel lines the program puts in.
TEST(EnglishManual, ShowsNoPolishTextTheEnglishWindowReplaces) {
    const QList<PolishPiece> pieces = polishPieces();
    // The scan sees the Polish manual's quotations of the window as Polish.
    const auto quotesPolish = [&pieces](const QStringList& quoted, const QString& text) {
        return std::any_of(pieces.begin(), pieces.end(),
                           [&](const PolishPiece& p) { return p.piece == text; }) &&
               std::any_of(quoted.begin(), quoted.end(),
                           [&](const QString& q) { return q.contains(text); });
    };
    const QStringList polishQuotes = quotedTexts(
        manual::pageText(QUrl(QStringLiteral("qrc:/manual/pl/messages.html")), Language::Polish));
    for (const char* text : {"Wybierz właściwy port COM !!!", "Brak komunikacji z NZ330 !!!",
                             "Sprawdzenie wersji ...", "Zapis transmisji: "})
        EXPECT_TRUE(quotesPolish(polishQuotes, compared(QString::fromUtf8(text)))) << text;

    const InstalledLanguage english(Language::English);
    for (const QUrl& page : manual::pages(Language::English)) {
        const QString html = manual::pageText(page, Language::English);
        for (const QString& quoted : quotedTexts(html))
            for (const PolishPiece& polish : pieces)
                EXPECT_FALSE(quoted.contains(polish.piece))
                    << page.fileName().toStdString() << ": \"" << quoted.toStdString()
                    << "\" quotes \"" << polish.polish.toStdString()
                    << "\"; the English window shows \"" << polish.english.toStdString() << "\"";
    }
    for (const SystemEntry& system : systemRegistry()) {
        if (!system.selectorIndex)
            continue;
        const QString table =
            compared(QTextDocumentFragment::fromHtml(manual::fieldTable(system, Language::English))
                         .toPlainText());
        for (const PolishPiece& polish : pieces)
            EXPECT_FALSE(table.contains(polish.piece))
                << system.id.toStdString() << "'s table shows \"" << polish.polish.toStdString()
                << "\"; the English window shows \"" << polish.english.toStdString() << "\"";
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
