#pragma once

#include "app/language.h"

#include <QObject>
#include <QString>

class QAction;
class QMenu;

namespace nz330 {

class UserSurface;

/// "Język / Language" with "Polski" and "English": the language the window speaks from its
/// next start, remembered in the installer's own per-user settings (never in config.dat). Its
/// texts are the same in both languages, so that whoever cannot read the other finds them.
class LanguageMenu : public QObject {
    Q_OBJECT
public:
    /// Adds the submenu to menu; preferencesPath is the per-user settings file.
    LanguageMenu(QObject* parent, UserSurface& surface, QMenu* menu, QString preferencesPath);

    QMenu* languageMenu = nullptr;
    QAction* polishAction = nullptr;
    QAction* englishAction = nullptr;

    /// What the window says after a choice: in both languages, since the language changes
    /// only at the next start.
    static QString changeNotice();

private:
    void choose(Language language);

    UserSurface& surface_;
    QString preferencesPath_;
};

} // namespace nz330
