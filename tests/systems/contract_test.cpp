#include "fakesystem.h"
#include "systemcontract.h"

#include <gtest/gtest.h>

namespace nz330 {
namespace {

// The contract over every registered system that is built, one case per system and aspect
// (a failure names both); a later system joins by registering.
struct ContractCase {
    QString systemId;
    ContractAspect aspect;
    const char* aspectName;
};

std::vector<ContractCase> contractCases() {
    std::vector<ContractCase> cases;
    for (const SystemEntry& system : systemRegistry())
        if (system.isBuilt())
            for (const auto& [aspect, name] : contractAspects())
                cases.push_back({system.id, aspect, name});
    return cases;
}

class EverySystem : public ::testing::TestWithParam<ContractCase> {};

TEST_P(EverySystem, KeepsTheContract) {
    const SystemEntry* system = systemById(GetParam().systemId);
    ASSERT_NE(system, nullptr);
    checkSystemContract(*system, GetParam().aspect);
}

INSTANTIATE_TEST_SUITE_P(SystemContract, EverySystem, ::testing::ValuesIn(contractCases()),
                         [](const ::testing::TestParamInfo<ContractCase>& info) {
                             return info.param.systemId.toStdString() + "_" +
                                    info.param.aspectName;
                         });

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
