#include "systems/registry.h"

#include "systems/centurion_multi/centurionmulti.h"
#include "systems/centurion_nr4k3/centurionnr4k3.h"
#include "systems/common/parameterwrite.h"
#include "systems/lars_decimal/larsdecimal.h"
#include "systems/lars_octal/larsoctal.h"
#include "systems/milcol_d/milcold.h"
#include "systems/milcol_d/milcoldwrite.h"

#include <algorithm>

namespace nz330 {

namespace {

/// One line per system, in the order of the "Wybór systemu" menu. A system without a model
/// factory would be listed but not built: its selector item and an empty panel, nothing else.
std::deque<SystemEntry>& entries() {
    // A deque: registering a system keeps the entries others point to where they are.
    static std::deque<SystemEntry> all = [] {
        std::deque<SystemEntry> list;
        // clang-format off
        //            id               selector  selector text      menu item           menu caption                    enabled panel         panel caption
        list.push_back({"lars_octal",   kLarsOctal,   "LARS Oktalny",   "LarsOkltalny1",   "NZ330 - LARS Oktalny",        true,  "GroupBox1", "OKTALNY",
                        "okt", "oktalny (*.okt)",   108, ShortFileRule::EarlierVersion, 0, &createLarsOctal, &programOnePacket, 32});
        list.push_back({"lars_decimal", kLarsDecimal, "LARS Decymalny", "LARSDecymalny1",  "NZ330 - LARS1 Dziesiętny",    true,  "GroupBox2", "DECYMALNY",
                        "dec", "decymalny (*.dec)", 104, ShortFileRule::EarlierVersion, 0, &createLarsDecimal, &programOnePacket, 32});
        list.push_back({"milcol_d",     kMilcolD,     "MILCOL D",       "MILCOLD1",        "NZ330 - MILCOL D",            true,  "GroupBox3", "MILCOL D",
                        "vis", "milcol (*.vis)",    148, ShortFileRule::EarlierVersion, 0, &createMilcolD, &Button5Click, 32});
        // A programmed NR4-K3 fills the progress bar like every other system; MULTI's 36 shows full.
        list.push_back({"centurion_nr4k3", std::nullopt, {},            "CenturionNR4K31", "NZ330 - Centurion NR4-K3",    false, "GroupBox5", "Centurion NR4-k3",
                        "nok", "nokton (*.nok)",    64, ShortFileRule::Ignored, 64, &createCenturionNr4k3, &programOnePacket, 32});
        list.push_back({"centurion_multi", std::nullopt, {},            "CenturionMulti1", "NZ330 - Centurion MULTI",     false, "GroupBox6", "Centurion MULTI",
                        "mul", "multi (*.mul)",     76, ShortFileRule::Ignored, 64, &createCenturionMulti, &programOnePacket, 36});
        // clang-format on
        return list;
    }();
    return all;
}

} // namespace

const std::deque<SystemEntry>& systemRegistry() {
    return entries();
}

const SystemEntry* systemAtSelectorIndex(int index) {
    for (const SystemEntry& entry : entries())
        if (entry.selectorIndex == index)
            return &entry;
    return nullptr;
}

const SystemEntry* systemForExtension(const QString& extension) {
    for (const SystemEntry& entry : entries())
        if (extension.compare(entry.extension, Qt::CaseInsensitive) == 0)
            return &entry;
    return nullptr;
}

const SystemEntry* systemById(const QString& id) {
    for (const SystemEntry& entry : entries())
        if (entry.id == id)
            return &entry;
    return nullptr;
}

ScopedSystemRegistration::ScopedSystemRegistration(SystemEntry entry) : id_(entry.id) {
    entries().push_back(std::move(entry));
}

ScopedSystemRegistration::~ScopedSystemRegistration() {
    auto& all = entries();
    all.erase(std::remove_if(all.begin(), all.end(),
                             [this](const SystemEntry& entry) { return entry.id == id_; }),
              all.end());
}

} // namespace nz330
