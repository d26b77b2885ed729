#pragma once

#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace nz330 {

class ParameterSet;

/// The status text of a "Programuj" while its first (for most systems its only) packet goes out.
inline const char* const kProgrammingParametersStatus =
    QT_TRANSLATE_NOOP("nz330::ui", "Programowanie parametrów...");

/// What a settings file shorter than the record does.
enum class ShortFileRule {
    /// A file of an earlier version: the "Uwaga !!!" message, the fields as far as the file
    /// goes, the frequency 155.3000.
    EarlierVersion,
    /// Shorter than minimumFileSize: nothing is loaded, nothing is shown.
    Ignored,
};

/// One monitoring system as the window, the command-line tool and the tests know it.
struct SystemEntry {
    /// Short key ("lars_decimal"), also its folder under systems/.
    QString id = {};
    /// Item of the system selector and its text; none for a system the selector
    /// does not offer (it has no "Plik" route and programSelectedSystem never runs it).
    std::optional<int> selectorIndex = std::nullopt;
    QString selectorText = {};
    /// The caption of the item of the hidden "Wybór systemu" menu that shows the panel.
    QString menuCaption = {};
    bool menuEnabled = true;
    /// The panel's caption.
    QString panelCaption = {};
    /// The panel the window shows it in, as the window's panel list names it; empty: the
    /// system's id (a variant may take the panel of the system it varies).
    QString panel = {};

    /// Settings files: extension without the dot, dialog filter, record size.
    QString extension = {};
    QString fileFilter = {};
    int recordSize = 0;
    ShortFileRule shortFiles = ShortFileRule::EarlierVersion;
    /// The smallest file that loads (ShortFileRule::Ignored).
    int minimumFileSize = 0;

    /// The parameter set; nullptr while the system is not built yet.
    std::unique_ptr<ParameterSet> (*createParameterSet)() = nullptr;
    /// For a system registered later, whose texts the tool's translation and manual do not
    /// hold: the English form of each of its texts (Polish, English), and the manual's section
    /// on it, with its field-table marker, by language code ("pl", "en").
    std::vector<std::pair<QString, QString>> englishForms = {};
    std::map<QString, QString> manualSections = {};

    /// Its "Programuj": the status text shown as each packet goes out, in the order of the
    /// parameter set's packets(). One packet goes out after the operator session opens; more go
    /// one after another, each behind the echo check of the one before. None: not programmed.
    std::vector<QString> programStatusTexts = {};
    /// The progress-bar position a successful "Programuj" leaves; none: unchanged.
    std::optional<int> progressOnSuccess = std::nullopt;

    /// "default." + extension: loaded from the tool's directory when the system is chosen.
    QString defaultFileName() const { return QStringLiteral("default.") + extension; }
    /// The name of the file dialogs' initial selection.
    static QString dialogFileName() { return QStringLiteral("default"); }
    bool isBuilt() const { return createParameterSet != nullptr; }
    bool isProgrammed() const { return !programStatusTexts.empty(); }
    /// The system's name, kept in Polish as the history keeps it: the selector's text, or the
    /// panel's caption for a system the selector does not offer.
    QString name() const { return selectorText.isEmpty() ? panelCaption : selectorText; }
    /// Object names of the system's menu item and panel in the window.
    QString menuItemName() const { return id + QStringLiteral("_action"); }
    QString panelName() const { return id + QStringLiteral("_panel"); }
    /// The name of its panel in the window's panel list.
    QString panelKind() const { return panel.isEmpty() ? id : panel; }
};

} // namespace nz330
