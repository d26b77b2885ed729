/*
 * Builds the installer's manual from HTML pages compiled into the resources and shows it in a
 * window of its own. ManualBrowser sends every qrc .html load through manual::pageText. That
 * function reads the page, adds each registered system's section to systems.html, and puts
 * fieldTable's HTML at each <!--fields:ID--> marker. ManualWindow wraps the browser with Back,
 * Forward and contents actions, whose enabled state follows the browser's history signals.
 * HelpMenu keeps at most one manual window through a guarded pointer; it rebuilds the window when
 * the run's language has changed and deletes it when the menu goes.
 */
#include "manualwindow.h"

#include "systems/registry.h"
#include "ui/usersurface.h"
#include "windowplacement.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QTextDocument>
#include <QToolBar>

namespace nz330 {

namespace {

bool english(Language language) {
    return language == Language::English;
}

/// "1 cyfra", "2 cyfry", "5 cyfr"; "1 digit", "2 digits".
QString count(int n, Language language, const char* pl1, const char* pl2to4, const char* pl5,
              const char* en1, const char* enMany) {
    // English uses the singular only for exactly 1. Polish uses pl1 for 1, and pl2to4 when the
    // last digit is 2 to 4 and the last two digits are not 12 to 14; otherwise it uses pl5.
    // Examples: 22 gives "22 cyfry", 12 gives "12 cyfr", and 21 gives "21 cyfr".
    if (english(language))
        return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(n == 1 ? en1 : enMany));
    const int lastTwo = n % 100;
    const int last = n % 10;
    const char* word = n == 1                                                       ? pl1
                       : (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) ? pl2to4
                                                                                    : pl5;
    return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(word));
}

/// What may be typed into a field, from its edit mask: how many digits, letters or either.
QString entryDescription(const MaskedField& field, Language language) {
    const EditMask& mask = field.mask();
    // An unmasked field is described by its maximum length alone; the mask is not walked.
    if (field.isUnmasked())
        return english(language)
                   ? QStringLiteral("text of up to %1 characters").arg(field.maxLength())
                   : QStringLiteral("tekst do %1 znaków").arg(field.maxLength());
    int digits = 0;
    int letters = 0;
    int either = 0;
    bool optional = false;
    for (int pos = 0; pos < mask.length(); ++pos) {
        if (mask.isLiteral(pos))
            continue;
        // Each non-literal position is probed with a digit and with a letter. If it accepts both
        // it counts as either; if it accepts only the digit it counts as a digit; every other case
        // counts as a letter.
        const bool digit = mask.accepts(pos, QLatin1Char('5'));
        const bool letter = mask.accepts(pos, QLatin1Char('K'));
        if (digit && letter)
            ++either;
        else if (digit)
            ++digits;
        else
            ++letters;
        // One position that is not required is enough to add the "may be left empty" note to the
        // whole text.
        optional = optional || !mask.isRequired(pos);
    }
    QStringList parts;
    if (digits)
        parts << count(digits, language, "cyfra", "cyfry", "cyfr", "digit", "digits");
    if (letters)
        parts << count(letters, language, "litera", "litery", "liter", "letter", "letters");
    if (either)
        parts << count(either, language, "znak (cyfra lub litera)", "znaki (cyfry lub litery)",
                       "znaków (cyfr lub liter)", "character (digit or letter)",
                       "characters (digits or letters)");
    // For example, 2 digit positions and 3 letter positions give "2 digits and 3 letters".
    QString text = parts.join(english(language) ? QStringLiteral(" and ") : QStringLiteral(" i "));
    if (optional)
        text += english(language) ? QStringLiteral(", may be left empty")
                                  : QStringLiteral(", może zostać puste");
    return text;
}

QString cell(const QString& text) {
    return QStringLiteral("<td>") + text.toHtmlEscaped() + QStringLiteral("</td>");
}

QString headerCell(const QString& text) {
    return QStringLiteral("<th>") + text.toHtmlEscaped() + QStringLiteral("</th>");
}

/// A text of the tool as the panel shows it: in an English manual in the run's language
/// (shownText), in a Polish one exactly as the code keeps it.
QString shown(const QString& text, Language language) {
    return english(language) ? shownText(text) : text;
}

// Turns a qrc URL into the path QFile reads from the resources: qrc:/manual/pl/index.html becomes
// :/manual/pl/index.html.
QString resourcePath(const QUrl& url) {
    return QLatin1Char(':') + url.path();
}

} // namespace

namespace manual {

QUrl homePage(Language language) {
    return QUrl(QStringLiteral("qrc:/manual/%1/index.html").arg(languageCode(language)));
}

QList<QUrl> pages(Language language) {
    const QString folder = QStringLiteral("/manual/%1/").arg(languageCode(language));
    QList<QUrl> result;
    for (const QString& name :
         QDir(QLatin1Char(':') + folder).entryList({QStringLiteral("*.html")}, QDir::Files))
        result << QUrl(QStringLiteral("qrc:") + folder + name);
    return result;
}

QString fieldTable(const SystemEntry& system, Language language) {
    // An unbuilt system yields an empty string, so its marker is simply removed from the page.
    if (!system.isBuilt())
        return {};
    // A freshly made parameter set supplies the labels, defaults and hints as a panel starts with
    // them, not the values of a panel in use. It is freed when the function returns.
    const std::unique_ptr<ParameterSet> model = system.createParameterSet();
    const bool en = english(language);
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" "
                                  "width=\"100%\"><tr>");
    html += headerCell(en ? QStringLiteral("Field (as the panel labels it)")
                          : QStringLiteral("Pole (napis w panelu)"));
    html += headerCell(en ? QStringLiteral("Unit") : QStringLiteral("Jednostka"));
    html +=
        headerCell(en ? QStringLiteral("What may be typed") : QStringLiteral("Co można wpisać"));
    html += headerCell(en ? QStringLiteral("At first") : QStringLiteral("Na początku"));
    html += headerCell(en ? QStringLiteral("Hint (shown when the mouse rests on it)")
                          : QStringLiteral("Podpowiedź (pod kursorem myszy)"));
    html += QStringLiteral("</tr>");
    for (const MaskedField* field : std::as_const(*model).fields()) {
        QString label = shown(model->fieldLabel(*field), language);
        // Adds a suffix to the label when the field's row reports that the field continues the
        // row.
        if (model->fieldRow(*field).continuesRow())
            label += en ? QStringLiteral(" (second field of the row)")
                        : QStringLiteral(" (drugie pole wiersza)");
        html += QStringLiteral("<tr>") + cell(label) +
                cell(shown(model->fieldRow(*field).unit, language)) +
                cell(entryDescription(*field, language)) +
                cell(QStringLiteral("\"%1\"").arg(field->defaultText())) +
                cell(shown(field->hint(), language)) + QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
    // The text function passed here matches shown(): shownText for English and keptText for
    // Polish. Each line is then collapsed to single spaces and escaped.
    const QStringList others = model->otherLines(en ? &shownText : &keptText);
    if (!others.isEmpty()) {
        html += QStringLiteral("<p>") +
                (en ? QStringLiteral("The rest of the panel, as it starts:")
                    : QStringLiteral("Pozostałe pola panelu, tak jak są na początku:")) +
                QStringLiteral("</p><ul>");
        for (const QString& line : others)
            html += QStringLiteral("<li><tt>") + line.simplified().toHtmlEscaped() +
                    QStringLiteral("</tt></li>");
        html += QStringLiteral("</ul>");
    }
    return html;
}

QString pageText(const QUrl& page, Language language) {
    QFile file(resourcePath(page));
    // A page that cannot be opened gives an empty text, so the browser shows a blank page.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString html = QString::fromUtf8(file.readAll());
    // A system registered later brings its own section of the systems page.
    if (page.fileName() == QLatin1String("systems.html")) {
        QString added;
        for (const SystemEntry& system : systemRegistry()) {
            const auto section = system.manualSections.find(languageCode(language));
            if (section != system.manualSections.end())
                added += section->second;
        }
        html.replace(QLatin1String("</body>"), added + QLatin1String("</body>"));
    }
    // Compiled once and shared by every call. IDs may contain only lowercase letters, digits and
    // underscores.
    static const QRegularExpression marker(QStringLiteral("<!--fields:([a-z0-9_]+)-->"));
    QRegularExpressionMatch match;
    int from = 0;
    // An ID that is not in the registry has its marker replaced by nothing.
    while ((match = marker.match(html, from)).hasMatch()) {
        const SystemEntry* system = systemById(match.captured(1));
        const QString table = system ? fieldTable(*system, language) : QString();
        html.replace(match.capturedStart(), match.capturedLength(), table);
        // The search resumes after the inserted table, so text inside the table is never scanned
        // again. For example, a 20-character marker at 100 replaced by a 500-character table
        // resumes the search at 600.
        from = int(match.capturedStart() + table.size());
    }
    return html;
}

} // namespace manual

ManualBrowser::ManualBrowser(Language language, QWidget* parent)
    : QTextBrowser(parent), language_(language) {
    setObjectName(QStringLiteral("manualBrowser"));
    // Links are followed inside this browser. They are not handed to the desktop's web browser.
    setOpenLinks(true);
    setOpenExternalLinks(false);
    document()->setDefaultStyleSheet(
        QStringLiteral("h1 { color: #1f3b73; } h2 { color: #1f3b73; } "
                       "th { background-color: #e4e9f2; text-align: left; } "
                       "td, th { padding: 3px; } tt, code { background-color: #f2f2f2; } "
                       "p.note { background-color: #fff6d5; }"));
}

// Only qrc pages ending in .html are completed by pageText. Images and everything else use the
// base loader.
QVariant ManualBrowser::loadResource(int type, const QUrl& name) {
    if (type == QTextDocument::HtmlResource && name.scheme() == QLatin1String("qrc") &&
        name.path().endsWith(QLatin1String(".html")))
        return manual::pageText(name, language_);
    return QTextBrowser::loadResource(type, name);
}

ManualWindow::ManualWindow(Language language, QWidget* parent)
    : QMainWindow(parent), language_(language) {
    setObjectName(QStringLiteral("manualWindow"));
    // Closing the main window ends the program even while the manual is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(tr("NZ330 - Instrukcja obsługi"));

    browser_ = new ManualBrowser(language, this);
    setCentralWidget(browser_);

    QToolBar* bar = addToolBar(tr("Nawigacja"));
    bar->setObjectName(QStringLiteral("manualToolBar"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Back starts disabled; the browser's backwardAvailable signal switches it on and off from
    // here on.
    backAction = bar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), tr("Wstecz"));
    backAction->setObjectName(QStringLiteral("manualBackAction"));
    backAction->setShortcut(QKeySequence::Back);
    backAction->setEnabled(false);
    forwardAction = bar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), tr("Dalej"));
    forwardAction->setObjectName(QStringLiteral("manualForwardAction"));
    forwardAction->setShortcut(QKeySequence::Forward);
    // Forward likewise starts disabled and follows forwardAvailable.
    forwardAction->setEnabled(false);
    homeAction = bar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), tr("Spis treści"));
    homeAction->setObjectName(QStringLiteral("manualHomeAction"));
    homeAction->setShortcut(Qt::ALT | Qt::Key_Home);
    connect(backAction, &QAction::triggered, browser_, &QTextBrowser::backward);
    connect(forwardAction, &QAction::triggered, browser_, &QTextBrowser::forward);
    connect(homeAction, &QAction::triggered, browser_, &QTextBrowser::home);
    connect(browser_, &QTextBrowser::backwardAvailable, backAction, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forwardAction, &QAction::setEnabled);

    // The first page is loaded after the connections are made, so its history signals already
    // reach the actions.
    browser_->setSource(manual::homePage(language));
    resize(900, 700);
    // Each dimension is capped at 90% of the primary screen's available area. For example, an
    // available area of 1280x720 caps the window at 1152x648, giving 900x648.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        resize(size().boundedTo(screen->availableSize() * 9 / 10));
}

// The HelpMenu is parented to the owner, so it is deleted with the main window; its destructor
// then takes the manual window along.
HelpMenu::HelpMenu(QMenuBar* bar, QWidget* owner) : QObject(owner) {
    setObjectName(QStringLiteral("helpMenuOwner"));
    // P is "Plik": the menu takes M.
    menu = bar->addMenu(tr("Po&moc"));
    menu->setObjectName(QStringLiteral("helpMenu"));
    menu->menuAction()->setObjectName(QStringLiteral("helpMenuAction"));
    manualAction = menu->addAction(tr("Instrukcja obsługi"));
    manualAction->setObjectName(QStringLiteral("manualAction"));
    manualAction->setShortcut(QKeySequence(Qt::Key_F1));
    // F1 opens it from every window of the program, the manual's own included (it raises it).
    manualAction->setShortcutContext(Qt::ApplicationShortcut);
    // The action is also added to the owner widget as well as to the menu.
    owner->addAction(manualAction);
    connect(manualAction, &QAction::triggered, this, &HelpMenu::showManual);
}

HelpMenu::~HelpMenu() {
    // The manual window is created without a parent, so this class deletes it. If the window is
    // already gone, the QPointer is null and the delete does nothing.
    delete window_.data();
}

void HelpMenu::showManual() {
    // A window opened in another language is deleted. The QPointer then turns null, so the next
    // step builds a fresh window in the current language.
    if (window_ && window_->language() != currentLanguage())
        delete window_.data();
    if (!window_) {
        window_ = new ManualWindow(currentLanguage());
        // Beside the main window, not over it, and within the screen.
        openBeside(window_, qobject_cast<QWidget*>(parent()));
    }
    // This runs for new and existing windows alike, bringing an already open manual to the front.
    window_->show();
    window_->raise();
    window_->activateWindow();
}

} // namespace nz330
