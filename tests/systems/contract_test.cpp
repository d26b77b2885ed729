#include "fakesystem.h"
#include "systemcontract.h"

#include <gtest/gtest.h>

namespace nz330 {
namespace {

// The contract over every registered system that is built; a later system joins by
// registering.
TEST(SystemContract, EveryRegisteredSystem) {
    int checked = 0;
    for (const SystemEntry& system : systemRegistry()) {
        if (!system.isBuilt())
            continue;
        checkSystemContract(system);
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

TEST(SystemContract, RegistryLinesAreConsistent) {
    QStringList ids, extensions, menuItems, panels;
    for (const SystemEntry& system : systemRegistry()) {
        SCOPED_TRACE(system.id.toStdString());
        ids << system.id;
        extensions << system.extension;
        menuItems << system.menuItemName();
        panels << system.panelName();
        if (system.selectorIndex) {
            EXPECT_EQ(systemAtSelectorIndex(*system.selectorIndex), &system);
            EXPECT_FALSE(system.selectorText.isEmpty());
            EXPECT_FALSE(system.fileFilter.isEmpty());
        }
        EXPECT_EQ(systemForExtension(system.extension.toUpper()), &system);
        if (system.isBuilt()) {
            EXPECT_NE(system.program, nullptr);
        }
    }
    for (QStringList names : {ids, extensions, menuItems, panels})
        EXPECT_EQ(names.removeDuplicates(), 0) << names.join(' ').toStdString();
}

TEST(SystemContract, ASystemRegisteredLaterIsFoundAndKeepsTheContract) {
    {
        const ScopedSystemRegistration fake(fakeSystemEntry());
        const SystemEntry* system = systemForExtension(QStringLiteral("fak"));
        ASSERT_NE(system, nullptr);
        EXPECT_EQ(systemAtSelectorIndex(3), system);
        checkSystemContract(*system);
    }
    EXPECT_EQ(systemForExtension(QStringLiteral("fak")), nullptr);
    EXPECT_EQ(systemAtSelectorIndex(3), nullptr);
}

} // namespace
} // namespace nz330
