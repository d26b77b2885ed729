#include "panels.h"

#include "centurionpanel.h"
#include "larspanel.h"
#include "milcoldpanel.h"

#include <array>

namespace nz330 {

namespace {

struct PanelEntry {
    const char* systemId;
    PanelFactory factory;
};

/// One line per system, like the registry: the system's id and its panel.
constexpr std::array kPanels{
    PanelEntry{"lars_octal", &makePanel<LarsPanel>},
    PanelEntry{"lars_decimal", &makePanel<LarsPanel>},
    PanelEntry{"milcol_d", &makePanel<MilcolDPanel>},
    PanelEntry{"centurion_nr4k3", &makeCenturionNr4k3Panel},
    PanelEntry{"centurion_multi", &makeCenturionMultiPanel},
};

} // namespace

PanelFactory panelFactory(const QString& panelKind) {
    for (const PanelEntry& entry : kPanels)
        if (panelKind == QLatin1String(entry.systemId))
            return entry.factory;
    return nullptr;
}

} // namespace nz330
