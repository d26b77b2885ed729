/*
 * Gives Qt's own dialogs and standard buttons Polish texts. qtTranslationDirs lists where to look:
 * Qt's translations path first, then the translations directory beside the executable.
 * installPolishQtTexts tries those directories in that order and installs the first qtbase_pl it
 * can load. When none loads, it installs a lookup translator backed by builtInPolish, and the
 * returned file path stays empty.
 */
#include "translations.h"

#include "app/language.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QTranslator>

namespace nz330 {

namespace {

/// The texts of the file dialogs and standard buttons, as Qt's own Polish translation has
/// them; only used when that translation is not installed.
QString builtInPolish(const char* context, const char* sourceText) {
    // The table is built once, on the first call. Its keys are the context and the source text
    // joined by "|", exactly as the return line builds them.
    static const QHash<QString, QString> texts = {
        {QStringLiteral("QPlatformTheme|OK"), QStringLiteral("OK")},
        {QStringLiteral("QPlatformTheme|Cancel"), QStringLiteral("Anuluj")},
        {QStringLiteral("QPlatformTheme|Save"), QStringLiteral("Zachowaj")},
        {QStringLiteral("QPlatformTheme|Open"), QStringLiteral("Otwórz")},
        {QStringLiteral("QPlatformTheme|Close"), QStringLiteral("Zamknij")},
        {QStringLiteral("QPlatformTheme|&Yes"), QStringLiteral("&Tak")},
        {QStringLiteral("QPlatformTheme|&No"), QStringLiteral("&Nie")},
        {QStringLiteral("QFileDialog|Look in:"), QStringLiteral("Szukaj w:")},
        {QStringLiteral("QFileDialog|File &name:"), QStringLiteral("Nazwa &pliku:")},
        {QStringLiteral("QFileDialog|Files of type:"), QStringLiteral("Pliki rodzaju:")},
        {QStringLiteral("QFileDialog|Save As"), QStringLiteral("Zachowaj jako")},
        {QStringLiteral("QFileDialog|Open"), QStringLiteral("Otwórz")},
        {QStringLiteral("QFileDialog|&Save"), QStringLiteral("&Zachowaj")},
        {QStringLiteral("QFileDialog|&Open"), QStringLiteral("&Otwórz")},
        {QStringLiteral("QFileDialog|Back"), QStringLiteral("Powrót")},
        {QStringLiteral("QFileDialog|Forward"), QStringLiteral("Do przodu")},
        {QStringLiteral("QFileDialog|Parent Directory"), QStringLiteral("Katalog wyżej")},
        {QStringLiteral("QFileDialog|Create New Folder"), QStringLiteral("Utwórz nowy katalog")},
        {QStringLiteral("QFileDialog|List View"), QStringLiteral("Lista")},
        {QStringLiteral("QFileDialog|Detail View"), QStringLiteral("Szczegóły")},
        {QStringLiteral("QFileDialog|New Folder"), QStringLiteral("Nowy katalog")},
        {QStringLiteral("QFileDialog|Recent Places"), QStringLiteral("Ostatnie miejsca")},
        {QStringLiteral("QFileDialog|My Computer"), QStringLiteral("Mój komputer")},
        {QStringLiteral("QFileDialog|All Files (*)"), QStringLiteral("Wszystkie pliki (*)")},
        {QStringLiteral("QFileSystemModel|Name"), QStringLiteral("Nazwa")},
        {QStringLiteral("QFileSystemModel|Size"), QStringLiteral("Rozmiar")},
        {QStringLiteral("QFileSystemModel|Type"), QStringLiteral("Rodzaj")},
        {QStringLiteral("QFileSystemModel|Date Modified"), QStringLiteral("Data modyfikacji")},
    };
    // A text missing from the table gives an empty QString from value(). Example: context
    // "QFileDialog" with "Back" makes the key "QFileDialog|Back", which gives "Powrót".
    return texts.value(QString::fromLatin1(context) + QLatin1Char('|') +
                       QString::fromUtf8(sourceText));
}

} // namespace

QStringList qtTranslationDirs(const QString& exeDir) {
    return {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
            exeDir + QStringLiteral("/translations")};
}

PolishQtTexts installPolishQtTexts(QCoreApplication& app, const QStringList& dirs) {
    PolishQtTexts result;
    // The translator is parented to app, so one that stays installed lives as long as the
    // application.
    auto* qt = new QTranslator(&app);
    for (const QString& dir : dirs) {
        // The first directory that loads wins, so a file in Qt's own path shadows the one beside
        // the executable.
        if (qt->load(QStringLiteral("qtbase_pl"), dir)) {
            result.translator = qt;
            result.file = qt->filePath();
            break;
        }
    }
    if (!result.translator) {
        // A translator that loaded nothing is deleted at once instead of waiting for app to end.
        delete qt;
        // file stays empty on this path, which is how callers tell the built-in texts from a
        // loaded file.
        result.translator = new LookupTranslator(&builtInPolish, &app);
    }
    // The translator is installed in both cases.
    QCoreApplication::installTranslator(result.translator);
    return result;
}

} // namespace nz330
