// Every system's panel lays out its table: each field of the parameter set has its editor in
// the panel, bound to it, with the table's hint and label (its accessible name) and its unit
// beside it; what a screen reader hears is the label and the unit.
#include "app/programmer.h"
#include "guifixture.h"
#include "maskedlineedit.h"
#include "systempanel.h"
#include "systems/registry.h"

#include <QLabel>
#include <gtest/gtest.h>

using namespace nz330;

namespace {

class EveryPanel : public ::testing::TestWithParam<QString> {};

TEST_P(EveryPanel, LaysOutItsTable) {
    WindowRig w;
    auto& window = w.create();
    const SystemEntry* system = systemById(GetParam());
    ASSERT_NE(system, nullptr);
    SystemPanel* panel = window.systemPanel(*system);
    ASSERT_NE(panel, nullptr);
    ParameterSet* parameters = window.programmer().parameterSets.of(*system);
    ASSERT_NE(parameters, nullptr);

    QStringList shownLabels;
    for (const QLabel* label : panel->findChildren<QLabel*>())
        shownLabels << label->text();
    for (MaskedField* field : parameters->fields()) {
        SCOPED_TRACE(field->name().toStdString());
        auto* edit = panel->findChild<MaskedLineEdit*>(field->name());
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(&edit->field(), field);
        EXPECT_EQ(edit->text(), field->displayText());
        EXPECT_EQ(edit->toolTip(), field->hint());
        // A screen reader hears the row's label, and the unit where there is one.
        const QString unit = parameters->fieldRow(*field).unit;
        EXPECT_EQ(edit->accessibleName(),
                  unit.isEmpty() ? parameters->fieldLabel(*field)
                                 : parameters->fieldLabel(*field) + QLatin1Char(' ') + unit);
        if (!unit.isEmpty()) {
            EXPECT_TRUE(shownLabels.contains(unit)) << unit.toStdString();
        }
    }
}

std::vector<QString> shippedSystems() {
    std::vector<QString> ids;
    for (const SystemEntry& system : systemRegistry())
        if (system.isBuilt())
            ids.push_back(system.id);
    return ids;
}

INSTANTIATE_TEST_SUITE_P(Panels, EveryPanel, ::testing::ValuesIn(shippedSystems()),
                         [](const ::testing::TestParamInfo<QString>& info) {
                             return info.param.toStdString();
                         });

} // namespace
