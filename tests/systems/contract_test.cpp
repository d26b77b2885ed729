/*
 * Runs the shared system contract over every built system in the registry, one named case per
 * system and aspect, and checks that registry entries do not clash. Two further tests register an
 * extra system only for the length of a scope, a fake one and the lars_zone entry, and check that
 * it can be found and keeps the contract. The fake system's test also checks that the system can
 * no longer be found once the registration ends.
 */
#include "fakesystem.h"
#include "lars_zone/larszone.h"
#include "recordingsurface.h"
#include "systemcontract.h"
#include "systems/registry.h"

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

// Only built systems produce cases. Each case stores the id rather than a pointer, and the test
// looks the entry up again by that id.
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
                             // Test names may hold only letters, digits and underscores, so the id
                             // and aspect name are joined with an underscore.
                             return info.param.systemId.toStdString() + "_" + info.param.aspectName;
                         });

TEST(SystemContract, RegistryLinesAreConsistent) {
    QStringList ids, extensions, menuItems, panels;
    for (const SystemEntry& system : systemRegistry()) {
        SCOPED_TRACE(system.id.toStdString());
        ids << system.id;
        extensions << system.extension;
        menuItems << system.menuItemName();
        panels << system.panelName();
        // Only systems that have a selector index must map back to their entry and need a selector
        // text and a file filter.
        if (system.selectorIndex) {
            EXPECT_EQ(systemAtSelectorIndex(*system.selectorIndex), &system);
            EXPECT_FALSE(system.selectorText.isEmpty());
            EXPECT_FALSE(system.fileFilter.isEmpty());
        }
        // The upper-cased extension must find the same entry, so the lookup ignores case.
        EXPECT_EQ(systemForExtension(system.extension.toUpper()), &system);
        if (system.isBuilt()) {
            EXPECT_TRUE(system.isProgrammed());
        }
    }
    // Each list is taken by value because removeDuplicates changes it. The count it returns is
    // zero only when every entry was unique.
    for (QStringList names : {ids, extensions, menuItems, panels})
        EXPECT_EQ(names.removeDuplicates(), 0) << names.join(' ').toStdString();
}

TEST(SystemContract, ASystemRegisteredLaterIsFoundAndKeepsTheContract) {
    // Declared outside the scope so that the index can be checked again after the registration has
    // ended.
    int item = -1;
    {
        const ScopedSystemRegistration fake(fakeSystemEntry());
        const SystemEntry* system = systemForExtension(QStringLiteral("fak"));
        ASSERT_NE(system, nullptr);
        // Its selector item follows the last shipped one.
        ASSERT_TRUE(system->selectorIndex.has_value());
        item = *system->selectorIndex;
        EXPECT_EQ(systemAtSelectorIndex(item), system);
        // A system registered later takes the next selector index after the last shipped system,
        // milcol_d.
        EXPECT_EQ(systemAtSelectorIndex(item - 1)->id, QStringLiteral("milcol_d"));
        checkSystemContract(*system);
    }
    EXPECT_EQ(systemForExtension(QStringLiteral("fak")), nullptr);
    EXPECT_EQ(systemAtSelectorIndex(item), nullptr);
}

} // namespace
} // namespace nz330

namespace nz330 {
namespace {

TEST(SystemContract, ALarsVariantRegisteredLaterKeepsTheContract) {
    const ScopedSystemRegistration zoned(larsZoneEntry());
    const SystemEntry* system = systemById(QStringLiteral("lars_zone"));
    ASSERT_NE(system, nullptr);
    checkSystemContract(*system);
    // Its own field stands behind the transmitter number and goes to its file.
    const std::unique_ptr<ParameterSet> parameters = system->createParameterSet();
    // std::as_const selects the const overload of fields().
    const auto fields = std::as_const(*parameters).fields();
    ASSERT_GT(fields.size(), 3u);
    EXPECT_EQ(fields[1]->name(), QStringLiteral("transmitterNumber"));
    EXPECT_EQ(fields[2]->name(), QStringLiteral("zoneNumber"));
    parameters->field(QStringLiteral("zoneNumber"))->setText(QStringLiteral("7"));
    // Setting the zone to 7 shows up as these two bytes at offset 92 of the record.
    EXPECT_EQ(parameters->settingsFile().record(QStringLiteral("160.1250")).mid(92, 2),
              QByteArray("\x01"
                         "7"));
    // A zone outside 1..9 is reset as it is typed.
    parameters->field(QStringLiteral("zoneNumber"))->setText(QStringLiteral("0"));
    EXPECT_EQ(parameters->field(QStringLiteral("zoneNumber"))->text(), QStringLiteral("1"));
}

} // namespace
} // namespace nz330
