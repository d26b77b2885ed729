#include "panels.h"
#include "systems/registry.h"

#include <gtest/gtest.h>

using namespace nz330;

TEST(PanelList, EveryShippedSystemHasAPanelOfItsOwn) {
    // A system missing from the panel list would show an empty panel.
    for (const SystemEntry& system : systemRegistry()) {
        SCOPED_TRACE(system.id.toStdString());
        EXPECT_NE(panelFactory(system.id), nullptr);
    }
    EXPECT_EQ(panelFactory(QStringLiteral("fake")), nullptr);
}
