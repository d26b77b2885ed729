#pragma once

#include "app/language.h"

#include <QMainWindow>
#include <QObject>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

class QAction;
class QMenu;
class QMenuBar;

namespace nz330 {

struct SystemEntry;

/// The installer's manual as pages compiled into the program (resources under
/// qrc:/manual/<language>/, pictures under qrc:/manual/img/): no browser, no network.
namespace manual {

/// The contents page of the manual in that language.
QUrl homePage(Language language);
/// Every page of the manual in that language (the .html resources of its folder).
QList<QUrl> pages(Language language);
/// A page's text as the window shows it: the field tables of the systems put in at the
/// markers <!--fields:ID--> (ID the registry key).
QString pageText(const QUrl& page, Language language);
/// The table of a system's fields as its parameter set gives them: label, unit, what may be
/// typed, default, hint; then the panel's other rows as they start. Empty for a system not built.
/// The English table shows the panel's texts as the window does, in the run's language
/// (shownText: English once the English translation is installed); the Polish one shows them
/// as the system keeps them.
QString fieldTable(const SystemEntry& system, Language language);

} // namespace manual

/// The browser of the manual: it reads the pages from the resources and completes them
/// (manual::pageText).
class ManualBrowser : public QTextBrowser {
    Q_OBJECT
public:
    ManualBrowser(Language language, QWidget* parent = nullptr);
    QVariant loadResource(int type, const QUrl& name) override;

private:
    Language language_;
};

/// The manual's window: non-modal, beside the main window, with Back, Forward and the
/// contents page.
class ManualWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit ManualWindow(Language language, QWidget* parent = nullptr);

    Language language() const { return language_; }
    ManualBrowser* browser() const { return browser_; }

    QAction* backAction = nullptr;
    QAction* forwardAction = nullptr;
    QAction* homeAction = nullptr;

private:
    Language language_;
    ManualBrowser* browser_ = nullptr;
};

/// The menu "Pomoc" of the main window: "Instrukcja obsługi" (F1) opens the manual in the
/// language of the run, or raises it when it is open.
class HelpMenu : public QObject {
    Q_OBJECT
public:
    /// Adds the menu at the end of the bar; owner is the main window (the parent).
    HelpMenu(QMenuBar* bar, QWidget* owner);
    ~HelpMenu() override;

    /// Opens the manual, or raises it; a window of another language than the run's is made
    /// anew.
    void showManual();
    /// The manual's window, when it has been opened.
    ManualWindow* manualWindow() const { return window_; }

    QMenu* menu = nullptr;
    QAction* manualAction = nullptr;

private:
    QPointer<ManualWindow> window_;
};

} // namespace nz330
