/*
 * Keeps the run's language in file-level state and switches Qt translators to match.
 * parseLanguageOption takes --lang out of the arguments before anything else parses them.
 * installLanguage removes earlier translators, records the language and, for English, installs the
 * tool's file, a LookupTranslator over registryForm, and Qt's English file when it loads. Each one
 * is listed in installed, which hasEnglishForm queries and uninstallLanguage removes.
 */
#include "language.h"

#include "systems/registry.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace nz330 {

namespace {

// Polish until set, and Polish again after uninstallLanguage.
Language chosenLanguage = Language::Polish;
/// What installLanguage installed.
QList<QTranslator*> installed;

/// The English forms the registered systems bring with them (a system registered later).
QString registryForm(const char* context, const char* sourceText) {
    // Other contexts get an empty answer, leaving them to the other translators or the source
    // text.
    if (qstrcmp(context, "nz330::ui") != 0)
        return {};
    const QString source = QString::fromUtf8(sourceText);
    // The first match in registry order wins; a later system's form for the same Polish text is
    // never reached.
    for (const SystemEntry& system : systemRegistry())
        for (const auto& [polish, english] : system.englishForms)
            if (polish == source)
                return english;
    return {};
}

} // namespace

Language currentLanguage() {
    return chosenLanguage;
}

void setCurrentLanguage(Language language) {
    chosenLanguage = language;
}

QString languageCode(Language language) {
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("pl");
}

std::optional<Language> languageFromCode(const QString& code) {
    if (code == QLatin1String("pl"))
        return Language::Polish;
    if (code == QLatin1String("en"))
        return Language::English;
    return std::nullopt;
}

LanguageOption parseLanguageOption(const QStringList& arguments) {
    LanguageOption option;
    const QString name = QStringLiteral("--lang");
    bool optionsEnded = false;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        // The program name is always kept, and after "--" every argument passes through untouched,
        // including a later --lang.
        if (i == 0 || optionsEnded) {
            option.rest << arg;
            continue;
        }
        // The "--" itself is not consumed: it falls through to the last branch and stays in rest.
        if (arg == QLatin1String("--"))
            optionsEnded = true;
        QString code;
        if (arg == name) {
            // A trailing --lang with no value sets the error and leaves any earlier language as it
            // was.
            if (i + 1 >= arguments.size()) {
                option.error = QCoreApplication::translate(
                    "nz330::Language", "opcja --lang wymaga wartości: pl albo en");
                continue;
            }
            code = arguments[++i];
        } else if (arg.startsWith(name + QLatin1Char('='))) {
            // "--lang=" with nothing after it gives an empty code, which languageFromCode rejects.
            code = arg.mid(name.size() + 1);
        } else {
            option.rest << arg;
            continue;
        }
        // A later --lang overrides an earlier one ("--lang en --lang pl" gives Polish), but an
        // error once set is never cleared.
        option.language = languageFromCode(code);
        if (!option.language)
            option.error = QCoreApplication::translate("nz330::Language",
                                                       "nieznany język \"%1\" (--lang pl albo en)")
                               .arg(code);
    }
    return option;
}

bool installLanguage(QCoreApplication& app, Language language) {
    // Removing first keeps repeated calls from stacking translators.
    uninstallLanguage();
    setCurrentLanguage(language);
    if (language != Language::English)
        return true;
    auto* tool = new QTranslator(&app);
    // The tool's translator is installed even when loading fails; the result is only reported at
    // the end.
    const bool loaded = tool->load(QStringLiteral(":/i18n/nz330_en.qm"));
    QCoreApplication::installTranslator(tool);
    installed << tool;
    auto* systems = new LookupTranslator(&registryForm, &app);
    QCoreApplication::installTranslator(systems);
    installed << systems;
    // Qt's own texts are English already; its English file carries the plural forms.
    auto* qt = new QTranslator(&app);
    // Qt's English file is optional: when it is missing it is deleted, never listed, and does not
    // affect the return value.
    if (qt->load(QStringLiteral("qtbase_en"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
        installed << qt;
    } else {
        delete qt;
    }
    return loaded;
}

bool hasEnglishForm(const QString& text) {
    const QByteArray source = text.toUtf8();
    // Only the translators in installed are asked, so under Polish the list is empty and the
    // answer is false.
    for (const QTranslator* translator : std::as_const(installed))
        if (!translator->translate("nz330::ui", source.constData()).isEmpty())
            return true;
    return false;
}

void uninstallLanguage() {
    for (QTranslator* translator : std::as_const(installed)) {
        // Each translator is removed from the application before it is deleted.
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    installed.clear();
    setCurrentLanguage(Language::Polish);
}

} // namespace nz330
