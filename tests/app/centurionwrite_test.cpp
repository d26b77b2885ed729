// The Centurion systems' "Programuj" over the simulated transmitter.
#include "app/programmer.h"
#include "virtualrig.h"

#include <gtest/gtest.h>

using namespace nz330;

namespace {

// Wires a Programmer to the rig's simulated port, clock, surface and codes; an optional config
// sets the transmitter's faults.
struct CenturionRig : VirtualRig {
    explicit CenturionRig(sim::TransmitterConfig config = {})
        : VirtualRig(std::move(config)), tool(port, clock, ui, codes) {}
    Programmer tool;
};

// The two Centurion systems differ only in the third packet byte and in the final bar position.
// Each write is expected to be the 0xE0 session byte, the operator code QEH3 and then the system's
// packet, with one success message and one status entry.
TEST(CenturionWrite, ProgramujSendsThePacketAndFillsTheBar) {
    const struct {
        const char* extension;
        const char* packet;
        int progress;
    } systems[] = {
        {"nok", "FF FF 9E A8 58 78 51 10 00 08", 32},
        {"mul", "FF FF 9F A8 58 78 51 10 00 08", 36},
    };
    for (const auto& s : systems) {
        SCOPED_TRACE(s.extension);
        CenturionRig rig;
        rig.openPort();
        const SystemEntry& system = *systemForExtension(QString::fromLatin1(s.extension));
        EXPECT_EQ(rig.tool.programParameters(system), Outcome::Programmed);
        EXPECT_EQ(rig.port.written().toHex(' '),
                  ("\xE0" + wireOf("QEH3") + hexBytes(s.packet)).toHex(' '));
        EXPECT_EQ(rig.ui.messages,
                  QStringList{"Parametry pracy NZ330 zaprogramowane poprawnie !!!"});
        EXPECT_EQ(rig.ui.statusLog.filter("0:Programowanie parametrów...").size(), 1);
        EXPECT_EQ(rig.ui.status[0], QString());
        // The bar ends where the system leaves it: 32 for nok, 36 for mul.
        EXPECT_EQ(rig.ui.progressPosition, s.progress);
        EXPECT_TRUE(rig.ui.enabled);
    }
}

// wrongEchoPacket 0 alters the echo of the first packet, so the tool reports EchoMismatch and the
// bar never reaches 32.
TEST(CenturionWrite, AWrongEchoIsReportedAndDoesNotFillTheBar) {
    sim::TransmitterConfig config;
    config.wrongEchoPacket = 0;
    CenturionRig rig(config);
    rig.openPort();
    EXPECT_EQ(rig.tool.programParameters(*systemForExtension("nok")), Outcome::EchoMismatch);
    EXPECT_EQ(rig.ui.messages, QStringList{"Wystapił błąd w trakcie programowania !!!"});
    EXPECT_FALSE(rig.ui.progressLog.contains(32));
}

TEST(CenturionWrite, ParametryNeverRunsThem) {
    for (const char* extension : {"nok", "mul"})
        EXPECT_FALSE(systemForExtension(extension)->selectorIndex.has_value()) << extension;
    // Indices -1 to 7 cover no selection and the selector's items; a null result is allowed, but
    // any system found must not be nok or mul.
    for (int index = -1; index < 8; ++index) {
        CenturionRig rig;
        rig.openPort();
        rig.tool.selectorIndex = index;
        const SystemEntry* selected = rig.tool.selectedSystem();
        if (selected) {
            EXPECT_NE(selected->extension, "nok");
            EXPECT_NE(selected->extension, "mul");
        }
    }
}

} // namespace
