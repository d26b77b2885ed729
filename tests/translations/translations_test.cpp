// The English translation against the code: every text the code wraps has a finished English
// form in translations/nz330_en.ts, the file holds no text the code no longer has, and both
// forms of a text carry the same placeholders.

#include "app/language.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <map>

namespace nz330 {
namespace {

// One message of a .ts file; finished is true only when the translation element has no type
// attribute and its text is not empty.
struct Message {
    QString source;
    QString translation;
    bool finished = false;
};

/// The messages of a .ts file by context and source text.
using Messages = std::map<std::pair<QString, QString>, Message>;

/// The text of the element the reader stands on; lupdate writes a carriage return as
/// <byte value="xd"/>.
QString elementText(QXmlStreamReader& xml) {
    // Reads up to the end tag of the element it was called on, appending character data and
    // turning each byte element into the character whose hex code follows the first character of
    // its value; the byte element's own end tag does not stop the loop.
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == QLatin1String("byte"))
            text +=
                QChar(xml.attributes().value(QLatin1String("value")).mid(1).toUInt(nullptr, 16));
        else if (xml.isEndElement() && xml.name() != QLatin1String("byte"))
            break;
    }
    return text;
}

Messages readTs(const QString& path) {
    QFile file(path);
    // EXPECT instead of ASSERT because a fatal gtest assertion cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    Messages messages;
    QString context;
    Message message;
    // Only start elements matter: a name element sets the current context, message clears the
    // collected fields, and translation stores the message under its context and source. So the
    // source must come before the translation within a message, and a repeated key overwrites the
    // earlier entry.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            message = Message{};
        } else if (name == QLatin1String("source")) {
            message.source = elementText(xml);
        } else if (name == QLatin1String("translation")) {
            const auto type = xml.attributes().value(QLatin1String("type")).toString();
            message.translation = elementText(xml);
            message.finished = type.isEmpty() && !message.translation.isEmpty();
            messages[{context, message.source}] = message;
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

// Collects the numbers of %1 and %L1 style markers as a sorted list without duplicates, so "%2 of
// %1" and "%1 %2 %1" both give 1 and 2 and compare equal.
QStringList placeholders(const QString& text) {
    static const QRegularExpression marker(QStringLiteral("%L?([0-9]+)"));
    QStringList found;
    for (const auto& match : marker.globalMatch(text))
        found << match.captured(1);
    found.sort();
    found.removeDuplicates();
    return found;
}

std::string shown(const std::pair<QString, QString>& key) {
    return (key.first + QStringLiteral(": \"") + key.second + QLatin1Char('"')).toStdString();
}

const QString kCommitted = QStringLiteral(NZ330_SOURCE_DIR "/translations/nz330_en.ts");

TEST(Translations, EveryTextOfTheCodeHasAFinishedEnglishFormAndNoneIsLeftOver) {
    // lupdate over the sources into a copy of the committed file: what the code has now.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // lupdate updates the copy in place, so the committed file is never changed; the owner write
    // permission lets lupdate write the copy even if the original was read-only.
    const QString fresh = dir.filePath(QStringLiteral("nz330_en.ts"));
    ASSERT_TRUE(QFile::copy(kCommitted, fresh));
    QFile::setPermissions(fresh, QFile::ReadOwner | QFile::WriteOwner);
    QProcess lupdate;
    // -no-obsolete drops texts the sources no longer contain and -locations none leaves out source
    // references, so the copy holds exactly the current texts with the committed translations
    // carried over.
    lupdate.start(QStringLiteral(NZ330_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-no-obsolete"),
                   QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral("-source-language"), QStringLiteral("pl"),
                   QStringLiteral("-target-language"), QStringLiteral("en"),
                   QStringLiteral("-extensions"), QStringLiteral("cpp,h"),
                   QStringLiteral(NZ330_SOURCE_DIR "/src"), QStringLiteral("-ts"), fresh});
    ASSERT_TRUE(lupdate.waitForFinished(120000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

    const Messages code = readTs(fresh);
    const Messages committed = readTs(kCommitted);
    // A lower bound on the count catches an lupdate run that found no texts, which would otherwise
    // pass both loops below.
    ASSERT_GT(code.size(), 100u);
    for (const auto& [key, message] : code) {
        EXPECT_TRUE(message.finished)
            << "no English form (run scripts/update-translations.sh, then translate): "
            << shown(key);
    }
    // The committed file must hold no text that the fresh run dropped.
    for (const auto& [key, message] : committed)
        EXPECT_TRUE(code.count(key))
            << "the code no longer has this text (run scripts/update-translations.sh): "
            << shown(key);
}

TEST(Translations, BothFormsOfATextCarryTheSamePlaceholders) {
    for (const auto& [key, message] : readTs(kCommitted))
        EXPECT_EQ(placeholders(message.source), placeholders(message.translation))
            << shown(key) << " -> \"" << message.translation.toStdString() << '"';
}

/// The English translation the programs carry is the one the .ts gives; Polish is the code's.
TEST(Translations, TheProgramsCarryTheEnglishTranslation) {
    // The lambda translates on every call, so each check sees the translator installed at that
    // moment.
    const auto text = [] {
        return QCoreApplication::translate("nz330::link", "Wybierz właściwy port COM !!!");
    };
    EXPECT_EQ(text(), QStringLiteral("Wybierz właściwy port COM !!!"));
    ASSERT_TRUE(installLanguage(*QCoreApplication::instance(), Language::English));
    EXPECT_EQ(currentLanguage(), Language::English);
    EXPECT_EQ(text(), QStringLiteral("Choose the right COM port !!!"));
    // Uninstalling returns the current language to Polish and the text to its Polish source form.
    uninstallLanguage();
    EXPECT_EQ(currentLanguage(), Language::Polish);
    EXPECT_EQ(text(), QStringLiteral("Wybierz właściwy port COM !!!"));
}

TEST(Translations, LangOptionIsReadAnywhereBeforeTheEndOfTheOptions) {
    struct Case {
        QStringList args;
        std::optional<Language> language;
        QStringList rest;
        bool error;
    };
    const QString p = QStringLiteral("prog");
    // The --lang en and --lang=pl forms are taken out of rest wherever they stand before --; after
    // -- nothing is read. An unknown or missing value gives no language and an error, and is still
    // removed from rest.
    const std::vector<Case> cases = {
        {{p, "write", "a.dec"}, std::nullopt, {p, "write", "a.dec"}, false},
        {{p, "--lang", "en", "write"}, Language::English, {p, "write"}, false},
        {{p, "write", "--lang=pl", "a.dec"}, Language::Polish, {p, "write", "a.dec"}, false},
        {{p, "--", "--lang", "en"}, std::nullopt, {p, "--", "--lang", "en"}, false},
        {{p, "--lang", "de"}, std::nullopt, {p}, true},
        {{p, "--lang"}, std::nullopt, {p}, true},
    };
    for (const Case& c : cases) {
        const LanguageOption option = parseLanguageOption(c.args);
        const std::string name = c.args.join(' ').toStdString();
        EXPECT_EQ(option.language, c.language) << name;
        EXPECT_EQ(option.rest, c.rest) << name;
        EXPECT_EQ(!option.error.isEmpty(), c.error) << name;
    }
}

} // namespace
} // namespace nz330
