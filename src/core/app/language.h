#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

#include <optional>

class QCoreApplication;

namespace nz330 {

/// The language the tool speaks to a person. Polish is the tool's own language and the default
/// in every locale; English is there when the installer asks for it.
enum class Language { Polish, English };

/// The language chosen for this run (Polish until something sets another).
Language currentLanguage();
void setCurrentLanguage(Language language);

/// "pl" or "en".
QString languageCode(Language language);
/// The language of a code ("pl", "en"); nothing for any other text.
std::optional<Language> languageFromCode(const QString& code);

/// What "--lang CODE" (or "--lang=CODE") on a command line asks for. The option may stand
/// anywhere before a "--" that ends the options.
struct LanguageOption {
    /// The language asked for; nothing when the option is not there.
    std::optional<Language> language;
    /// The arguments without the option and its value (the program's name stays first).
    QStringList rest;
    /// Set when the option is there without a value or with an unknown code: the message.
    QString error;
};
LanguageOption parseLanguageOption(const QStringList& arguments);

/// Makes the tool speak language from here on: sets the current language and, for English,
/// installs the tool's English translation and Qt's own (qtbase_en, for Qt's dialogs) into
/// app. Call it before anything builds a text. Polish installs nothing: the texts in the code
/// are the Polish ones (the window adds Qt's qtbase_pl itself). False when the tool's English
/// translation could not be loaded.
bool installLanguage(QCoreApplication& app, Language language);
/// Takes back what installLanguage installed: Polish again (the tests switch back and forth).
void uninstallLanguage();

/// Whether the text (of context "nz330::ui") has an English form: in the tool's translation,
/// or among the English forms of a registered system. Asks the installed English translation,
/// so false while Polish is installed.
bool hasEnglishForm(const QString& text);

/// A translator that finds each text through a function of its context and source text; an
/// empty answer leaves the text to the other translators.
class LookupTranslator : public QTranslator {
public:
    using Lookup = QString (*)(const char* context, const char* sourceText);
    LookupTranslator(Lookup lookup, QObject* parent) : QTranslator(parent), lookup_(lookup) {}

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        return lookup_(context, sourceText);
    }
    bool isEmpty() const override { return false; }

private:
    Lookup lookup_;
};

} // namespace nz330
