/*
 * Holds the table of monitoring systems the tool knows and answers lookups on it by selector item,
 * id and file extension. The table is built once, on the first call to entries(), as a
 * function-local static. Each lookup walks the table in order and returns a pointer to the first
 * matching entry, or nullptr. ScopedSystemRegistration appends an entry for as long as the object
 * lives. Its destructor erases every entry that carries its id.
 */
#include "systems/registry.h"

#include "systems/centurion_multi/centurionmulti.h"
#include "systems/centurion_nr4k3/centurionnr4k3.h"
#include "systems/lars_decimal/larsdecimal.h"
#include "systems/lars_octal/larsoctal.h"
#include "systems/milcol_d/milcold.h"

#include <algorithm>

namespace nz330 {

namespace {

/// One line per system, in the order of the "Wybór systemu" menu. A system without a model
/// factory would be listed but not built: its selector item and an empty panel, nothing else.
std::deque<SystemEntry>& entries() {
    // A deque: registering a system keeps the entries others point to where they are.
    static std::deque<SystemEntry> all = [] {
        // The list is filled in menu order, not in selector order: the decimal system has selector
        // item 0 but comes second, so systemRegistry() order and selector numbering differ.
        std::deque<SystemEntry> list;
        // progressOnSuccess 32 is the full bar of the 0..32 range that UserSurface documents;
        // createLarsOctal is the factory that builds this system's parameter set.
        list.push_back({.id = "lars_octal",
                        .selectorIndex = 1,
                        .selectorText = QT_TRANSLATE_NOOP("nz330::ui", "LARS Oktalny"),
                        .menuCaption = QT_TRANSLATE_NOOP("nz330::ui", "NZ330 - LARS Oktalny"),
                        .panelCaption = QT_TRANSLATE_NOOP("nz330::ui", "OKTALNY"),
                        .extension = "okt",
                        .fileFilter = QT_TRANSLATE_NOOP("nz330::ui", "oktalny (*.okt)"),
                        .recordSize = 108,
                        .createParameterSet = &createLarsOctal,
                        .programStatusTexts = {kProgrammingParametersStatus},
                        .progressOnSuccess = 32});
        list.push_back({.id = "lars_decimal",
                        .selectorIndex = 0,
                        .selectorText = QT_TRANSLATE_NOOP("nz330::ui", "LARS Decymalny"),
                        .menuCaption = QT_TRANSLATE_NOOP("nz330::ui", "NZ330 - LARS1 Dziesiętny"),
                        .panelCaption = QT_TRANSLATE_NOOP("nz330::ui", "DECYMALNY"),
                        .extension = "dec",
                        .fileFilter = QT_TRANSLATE_NOOP("nz330::ui", "decymalny (*.dec)"),
                        .recordSize = 104,
                        .createParameterSet = &createLarsDecimal,
                        .programStatusTexts = {kProgrammingParametersStatus},
                        .progressOnSuccess = 32});
        // MILCOL D is the only shipped entry with three programming status texts: the shared one
        // and two with longer trails of dots.
        list.push_back({.id = "milcol_d",
                        .selectorIndex = 2,
                        .selectorText = QT_TRANSLATE_NOOP("nz330::ui", "MILCOL D"),
                        .menuCaption = QT_TRANSLATE_NOOP("nz330::ui", "NZ330 - MILCOL D"),
                        .panelCaption = QT_TRANSLATE_NOOP("nz330::ui", "MILCOL D"),
                        .extension = "vis",
                        .fileFilter = QT_TRANSLATE_NOOP("nz330::ui", "milcol (*.vis)"),
                        .recordSize = 148,
                        .createParameterSet = &createMilcolD,
                        .programStatusTexts =
                            {kProgrammingParametersStatus,
                             QT_TRANSLATE_NOOP("nz330::ui", "Programowanie parametrów......"),
                             QT_TRANSLATE_NOOP("nz330::ui", "Programowanie parametrów.........")},
                        .progressOnSuccess = 32});
        // Not offered by the selector; their menu items are disabled. A programmed NR4-K3 fills
        // the progress bar like every other system; MULTI's 36 shows full.
        list.push_back({.id = "centurion_nr4k3",
                        .menuCaption = QT_TRANSLATE_NOOP("nz330::ui", "NZ330 - Centurion NR4-K3"),
                        .menuEnabled = false,
                        .panelCaption = QT_TRANSLATE_NOOP("nz330::ui", "Centurion NR4-k3"),
                        .extension = "nok",
                        .fileFilter = QT_TRANSLATE_NOOP("nz330::ui", "nokton (*.nok)"),
                        .recordSize = 64,
                        .shortFiles = ShortFileRule::Ignored,
                        .minimumFileSize = 64,
                        .createParameterSet = &createCenturionNr4k3,
                        .programStatusTexts = {kProgrammingParametersStatus},
                        .progressOnSuccess = 32});
        // Like NR4-K3 above, this entry names neither a selectorIndex nor a selectorText.
        list.push_back({.id = "centurion_multi",
                        .menuCaption = QT_TRANSLATE_NOOP("nz330::ui", "NZ330 - Centurion MULTI"),
                        .menuEnabled = false,
                        .panelCaption = QT_TRANSLATE_NOOP("nz330::ui", "Centurion MULTI"),
                        .extension = "mul",
                        .fileFilter = QT_TRANSLATE_NOOP("nz330::ui", "multi (*.mul)"),
                        .recordSize = 76,
                        .shortFiles = ShortFileRule::Ignored,
                        .minimumFileSize = 64,
                        .createParameterSet = &createCenturionMulti,
                        .programStatusTexts = {kProgrammingParametersStatus},
                        .progressOnSuccess = 36});
        // The lambda runs only on the first call to entries(). C++ makes that initialisation of
        // the static thread-safe, though later pushes and erases are not guarded.
        return list;
    }();
    // Every caller, the scoped registrations included, reads and changes this one deque.
    return all;
}

} // namespace

const std::deque<SystemEntry>& systemRegistry() {
    return entries();
}

// An entry without a selector item never compares equal to an int, so only selector systems are
// found. For example, 0 finds lars_decimal although it is second in the list, while 3 gives
// nullptr unless a scoped registration took that item.
const SystemEntry* systemAtSelectorIndex(int index) {
    for (const SystemEntry& entry : entries())
        if (entry.selectorIndex == index)
            return &entry;
    return nullptr;
}

int selectorIndexOf(const QString& id) {
    const SystemEntry* system = systemById(id);
    // An id that is found but has no selector item, and an unknown id, both give -1; "milcol_d"
    // gives 2.
    return system && system->selectorIndex ? *system->selectorIndex : -1;
}

const SystemEntry* systemForExtension(const QString& extension) {
    // The comparison ignores case, so "OKT" and "okt" both find the octal system; ".okt", with its
    // dot, finds nothing.
    for (const SystemEntry& entry : entries())
        if (extension.compare(entry.extension, Qt::CaseInsensitive) == 0)
            return &entry;
    return nullptr;
}

const SystemEntry* systemById(const QString& id) {
    // The match is exact and case-sensitive, and the first match wins. A scoped registration that
    // reuses a shipped id sits after the shipped entry, so lookups by id still return the shipped
    // entry.
    for (const SystemEntry& entry : entries())
        if (entry.id == id)
            return &entry;
    return nullptr;
}

// id_ is copied before the entry is moved into the deque, because the destructor finds its entries
// by it.
ScopedSystemRegistration::ScopedSystemRegistration(SystemEntry entry) : id_(entry.id) {
    // Only an entry that shows a selector text but brings no item is given one. An entry that
    // brings its own index keeps it, even if another entry already uses it.
    if (!entry.selectorText.isEmpty() && !entry.selectorIndex) {
        // The item chosen is one past the highest item in use, not the first gap. With the shipped
        // items 0, 1 and 2, a new entry gets 3; in a table with no items it gets 0.
        int next = 0;
        for (const SystemEntry& other : entries())
            if (other.selectorIndex)
                next = std::max(next, *other.selectorIndex + 1);
        entry.selectorIndex = next;
    }
    // The entry is stored even if its id is already present.
    entries().push_back(std::move(entry));
}

ScopedSystemRegistration::~ScopedSystemRegistration() {
    auto& all = entries();
    // This is the erase-remove idiom over the whole table. It drops every entry with this id, so a
    // registration reusing a shipped id takes the shipped entry out too when it ends.
    all.erase(std::remove_if(all.begin(), all.end(),
                             [this](const SystemEntry& entry) { return entry.id == id_; }),
              all.end());
}

} // namespace nz330
