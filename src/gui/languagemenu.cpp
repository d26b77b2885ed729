/*
 * Adds a two-item language submenu to the given menu. The checked item is the remembered choice,
 * or this run's language when there is none. Picking an item saves it to the per-user preferences
 * and tells the user, in both languages, that the change applies at the next start.
 */
#include "languagemenu.h"

#include "history/preferences.h"
#include "ui/usersurface.h"

#include <QActionGroup>
#include <QMenu>

namespace nz330 {

LanguageMenu::LanguageMenu(QObject* parent, UserSurface& surface, QMenu* menu,
                           QString preferencesPath)
    : QObject(parent), surface_(surface), preferencesPath_(std::move(preferencesPath)) {
    // Bilingual on purpose: the way back must be readable in the language not understood.
    languageMenu = menu->addMenu(QStringLiteral("Język / Language"));
    languageMenu->setObjectName(QStringLiteral("languageMenu"));
    languageMenu->menuAction()->setObjectName(QStringLiteral("languageMenuAction"));
    auto* group = new QActionGroup(this);
    polishAction = languageMenu->addAction(QStringLiteral("Polski"));
    polishAction->setObjectName(QStringLiteral("polishLanguageAction"));
    englishAction = languageMenu->addAction(QStringLiteral("English"));
    englishAction->setObjectName(QStringLiteral("englishLanguageAction"));
    // The item checked is the language of the next start: the remembered choice, else the
    // language of this run.
    const Language next = UserPreferences(preferencesPath_).language().value_or(currentLanguage());
    // A QActionGroup is exclusive by default, so checking one item unchecks the other.
    for (QAction* action : {polishAction, englishAction}) {
        action->setCheckable(true);
        group->addAction(action);
    }
    (next == Language::English ? englishAction : polishAction)->setChecked(true);
    connect(polishAction, &QAction::triggered, this, [this] { choose(Language::Polish); });
    connect(englishAction, &QAction::triggered, this, [this] { choose(Language::English); });
}

QString LanguageMenu::changeNotice() {
    return QStringLiteral("Język okna zmieni się przy następnym uruchomieniu programu.\n"
                          "The window's language will change the next time the program "
                          "starts.");
}

// Each trigger saves the choice and shows the notice, even when the language picked is already the
// saved one.
void LanguageMenu::choose(Language language) {
    UserPreferences(preferencesPath_).setLanguage(language);
    surface_.showInformation(changeNotice());
}

} // namespace nz330
