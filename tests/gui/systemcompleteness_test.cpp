// Everything a registered system needs besides its folder and its registry row, each named
// where it is missing: an English form for each of its texts, its field table in the manual in
// both languages, and a panel. A system registered later brings all three with it.

#include "app/language.h"
#include "lars_zone/larszone.h"
#include "manualwindow.h"
#include "panels.h"
#include "recordingsurface.h"
#include "systems/registry.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace nz330 {
namespace {

/// Every text of the system the installer reads: its names, its fields' labels, units, hints
/// and check messages, the rest of its panel, the status texts of its write.
QStringList systemTexts(const SystemEntry& system) {
    QStringList texts{system.selectorText, system.menuCaption, system.panelCaption,
                      system.fileFilter};
    for (const QString& status : system.programStatusTexts)
        texts << status;
    const std::unique_ptr<ParameterSet> parameters = system.createParameterSet();
    for (const MaskedField* field : std::as_const(*parameters).fields()) {
        const FieldRow& row = parameters->fieldRow(*field);
        texts << parameters->fieldLabel(*field) << row.unit << field->hint();
        for (const std::optional<FieldCheck>& check : {row.onChange, row.onLeave})
            if (check)
                texts << check->message;
    }
    texts << keptTexts(*parameters);
    texts.removeAll(QString());
    texts.removeDuplicates();
    return texts;
}

/// What the system still lacks, one line each; empty when it has everything.
QStringList missingParts(const SystemEntry& system) {
    QStringList missing;
    if (!panelFactory(system.panelKind()))
        missing << QStringLiteral("a panel: a line in src/gui/panels.cpp, or SystemEntry::panel");
    for (const Language language : {Language::Polish, Language::English}) {
        const QUrl page(QStringLiteral("qrc:/manual/%1/systems.html").arg(languageCode(language)));
        if (!manual::pageText(page, language).contains(manual::fieldTable(system, language)))
            missing << QStringLiteral("the marker <!--fields:%1--> in %2")
                           .arg(system.id, page.toString());
    }
    installLanguage(*QCoreApplication::instance(), Language::English);
    for (const QString& text : systemTexts(system))
        if (!hasEnglishForm(text))
            missing << QStringLiteral("an English form of \"%1\"").arg(text);
    uninstallLanguage();
    return missing;
}

TEST(SystemCompleteness, EverySystemTheSelectorOffersHasAllItNeeds) {
    const ScopedSystemRegistration zoned(larsZoneEntry());
    QStringList checked;
    for (const SystemEntry& system : systemRegistry()) {
        if (!system.selectorIndex || !system.isBuilt())
            continue;
        checked << system.id;
        EXPECT_EQ(missingParts(system), QStringList()) << system.id.toStdString();
    }
    EXPECT_TRUE(checked.contains(QStringLiteral("lars_zone")));
}

TEST(SystemCompleteness, NamesEachPartASystemLacks) {
    SystemEntry bare = larsZoneEntry();
    bare.id = QStringLiteral("lars_bare");
    bare.extension = QStringLiteral("lsb");
    bare.panel.clear();
    bare.englishForms.clear();
    bare.manualSections.clear();
    const ScopedSystemRegistration registration(std::move(bare));
    const QStringList missing = missingParts(*systemById(QStringLiteral("lars_bare")));
    for (const char* part :
         {"a panel: a line in src/gui/panels.cpp, or SystemEntry::panel",
          "the marker <!--fields:lars_bare--> in qrc:/manual/pl/systems.html",
          "the marker <!--fields:lars_bare--> in qrc:/manual/en/systems.html",
          "an English form of \"LARS Strefowy\"", "an English form of \"Numer strefy:\"",
          "an English form of \"Numer strefy (1-9)\"",
          "an English form of \"Strefa musi mieć numer 1-9\""})
        EXPECT_TRUE(missing.contains(QString::fromUtf8(part))) << part;
    // What it shares with LARS decimal has its English forms.
    EXPECT_FALSE(missing.contains(QStringLiteral("an English form of \"Numer systemu:\"")));
}

} // namespace
} // namespace nz330
