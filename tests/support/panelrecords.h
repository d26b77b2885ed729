#pragma once

// A programmed write of every system the tool has, as the history keeps it, with the panel
// that made it: what the history window and nz330-cli show of the record in another language
// is what that panel shows in it.

#include "history/historyrecord.h"
#include "recordingsurface.h"
#include "shownchecks.h"
#include "systems/centurion_nr4k3/centurion.h"
#include "systems/common/larsparameterset.h"
#include "systems/milcol_d/milcold.h"
#include "systems/registry.h"

#include <QDateTime>
#include <memory>
#include <vector>

namespace nz330 {

struct PanelRecord {
    std::unique_ptr<RecordingSurface> ui;
    /// The panel the record was made of; panelLines(&shownText) is how it reads in the run's
    /// language.
    std::unique_ptr<ParameterSet> panel;
    /// The record as the history keeps it: Polish.
    HistoryRecord record;
};

/// One record per system built, a day apart in the registry's order; each panel has a check
/// box cleared and an input changed, and a Centurion input shows no choice, as a damaged file
/// leaves it.
inline std::vector<PanelRecord> panelRecordsOfEverySystem() {
    std::vector<PanelRecord> records;
    int day = 1;
    for (const SystemEntry& system : systemRegistry()) {
        if (!system.isBuilt())
            continue;
        PanelRecord r;
        r.ui = std::make_unique<RecordingSurface>();
        r.panel = createShownParameterSet(system, *r.ui);
        if (auto* lars = dynamic_cast<LarsParameterSet*>(r.panel.get())) {
            lars->reportMainsFailure = false;
            lars->inputNormallyOpen[2] = 1;
            lars->reportInputRestore[5] = 0;
        } else if (auto* milcol = dynamic_cast<MilcolDParameterSet*>(r.panel.get())) {
            milcol->reportLowBattery = false;
            milcol->reportInputRestore[5] = 0;
        } else if (auto* centurion = dynamic_cast<CenturionParameterSet*>(r.panel.get())) {
            centurion->retransmitters = false;
            centurion->inputNormallyOpen[1] = -1;
        }
        HistoryRecord& record = r.record;
        record.time = QDateTime(QDate(2026, 3, day++), QTime(9, 0));
        record.procedure = QStringLiteral("full_write");
        record.port = QStringLiteral("COM3");
        record.device = QStringLiteral("/dev/ttyUSB0");
        record.deviceVersion = QStringLiteral("S1");
        record.system = system.id;
        record.systemName =
            system.selectorText.isEmpty() ? system.panelCaption : system.selectorText;
        record.transmitter = QStringLiteral("0001");
        record.parameters = panelLines(*r.panel);
        record.frequency = QStringLiteral("155.3000");
        record.settingsFile = QStringLiteral("/home/jan/obiekty/sklep.") + system.extension;
        record.outcome = QStringLiteral("programmed");
        for (const char* packet : {"PIN", "Kanał A", "Kanał B", "Kanał C", "Kanał D", "Parametry"})
            record.packets << HistoryRecord::Packet{QString::fromUtf8(packet),
                                                    QStringLiteral("echoed")};
        records.push_back(std::move(r));
    }
    return records;
}

} // namespace nz330
