/*
 * Lists each procedure the fault tests drive, each body wrapped by guarded so that runGuarded
 * handles its errors and the outcome falls back to PortError. undisturbedRun gives the timing a
 * fault is aimed at, and knownMessages gives the messages a faulted write may show. allProcedures
 * builds the list afresh on each call from the system registry, so a newly built system is tested
 * with no change here.
 */
#include "procedures.h"

#include "app/errorhandler.h"
#include "app/parameterwrite.h"
#include "app/setfrequency.h"

#include <gtest/gtest.h>

namespace nz330::faults {

namespace {

// The outcome starts as PortError and changes only if body returns inside runGuarded, so a body
// that runGuarded leaves unfinished is reported as PortError.
Outcome guarded(LineFaultRig& rig, const std::function<Outcome()>& body) {
    Outcome outcome = Outcome::PortError;
    runGuarded(rig.ui, [&] { outcome = body(); });
    return outcome;
}

} // namespace

// Each built system adds a full write if it has a selector index and a "Programuj" write if
// isProgrammed holds; set frequency is added once at the end whatever the registry holds.
std::vector<Procedure> allProcedures() {
    std::vector<Procedure> all;
    for (const SystemEntry& system : systemRegistry()) {
        if (!system.isBuilt())
            continue;
        if (system.selectorIndex) {
            const int index = *system.selectorIndex;
            // The index is captured by value, since the lambda outlives this loop and the registry
            // entry it came from.
            all.push_back(
                {"full write " + system.id.toStdString(), true, [index](LineFaultRig& rig) {
                     rig.tool.selectorIndex = index;
                     return guarded(rig, [&] {
                         return rig.tool.writeToTransmitter(QStringLiteral("COM3")).outcome;
                     });
                 }});
        }
        if (system.isProgrammed()) {
            const QString id = system.id;
            all.push_back({"Programuj " + id.toStdString(), false, [id](LineFaultRig& rig) {
                               return guarded(rig, [&] {
                                   return rig.tool.programParameters(*systemById(id));
                               });
                           }});
        }
    }
    all.push_back({"set frequency", false, [](LineFaultRig& rig) {
                       return guarded(rig, [&] {
                           ProcedureContext context{rig.tool.link, rig.tool.session, rig.ui};
                           return setFrequency(context);
                       });
                   }});
    return all;
}

Timeline undisturbedRun(const Procedure& procedure) {
    LineFaultRig rig;
    procedure.prepare(rig);
    EXPECT_EQ(procedure.run(rig), Outcome::Programmed) << procedure.name;
    Timeline timeline;
    // The characters of one message go out at one moment.
    for (const qint64 at : rig.port.writeTimes())
        if (timeline.messageStarts.isEmpty() || timeline.messageStarts.last() != at)
            timeline.messageStarts << at;
    timeline.packets = rig.model.packetCount();
    timeline.endMs = rig.clock.nowMs();
    return timeline;
}

// Built once on first use and returned by reference, so every caller sees the same list.
const QStringList& knownMessages() {
    static const QStringList known = {
        kProgrammedMessage,
        kProgrammingErrorMessage,
        kWrongCodeMessage,
        QStringLiteral("Nadajnik zabezpieczony kodem !!!"),
        QStringLiteral("Wybierz właściwy port COM !!!"),
        QStringLiteral("Port not open"),
        QStringLiteral("                        Brak komunikacji z NZ330 !!!\r\r\n"
                       "Sprawdź połączenie i ustaw nadajnik w tryb programowania !"),
        QStringLiteral("              Błąd odpowiedzi z NZ330 !!!"),
        QStringLiteral("Program do ustawiania nadajników \"serii S i K\"\r\n"
                       "      o numerach seryjnych od \"9XXXXX\""),
    };
    return known;
}

} // namespace nz330::faults
