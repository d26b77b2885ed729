#include "history/series.h"
#include "recordingsurface.h"
#include "shownchecks.h"
#include "systems/registry.h"

#include <gtest/gtest.h>

namespace nz330 {
namespace {

// Each system's transmitter number steps within its own range and notation, and stops at the
// top of it.
TEST(SeriesNumbering, StepsThroughEachSystemsRange) {
    struct Case {
        const char* system;
        QString start;
        QString next;
    };
    const Case cases[] = {
        {"lars_decimal", "8190", "8191"},  {"lars_octal", "776", "777"}, // octal digits
        {"lars_octal", "007", "010"},                                    // a carry in octal
        {"milcol_d", "776", "777"},        {"centurion_nr4k3", "254", "255"},
        {"centurion_multi", "009", "010"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.system) + " " + c.start.toStdString());
        RecordingSurface ui;
        const auto parameters =
            createShownParameterSet(*systemById(QString::fromLatin1(c.system)), ui);
        MaskedField& field = *parameters->transmitterNumbering()->field;
        field.setText(c.start);
        const SeriesStep step = advanceTransmitterNumber(*parameters);
        EXPECT_EQ(step.kind, SeriesStep::Kind::Advanced);
        EXPECT_EQ(field.displayText(), c.next);
        if (c.next == "8191" || c.next == "777" || c.next == "255") {
            EXPECT_EQ(advanceTransmitterNumber(*parameters).kind, SeriesStep::Kind::AtEnd);
        }
        EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join('|').toStdString();
    }
}

// A number kept from an earlier run goes back into the field only when the field could have
// shown it: all its digits, in the system's notation, within its range.
TEST(SeriesNumbering, AKeptNumberIsRestoredOnlyWhereTheFieldCouldHaveShownIt) {
    const struct {
        const char* system;
        const char* kept;
        bool restored;
    } cases[] = {
        {"lars_decimal", "0002", true},  {"lars_decimal", "8191", true},
        {"lars_decimal", "8192", false}, {"lars_decimal", "12", false},
        {"lars_decimal", "00a1", false}, {"lars_decimal", " 123", false},
        {"lars_octal", "017", true},     {"lars_octal", "018", false}, // 8 is no octal digit
        {"milcol_d", "777", true},       {"milcol_d", "0777", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.system) + " " + c.kept);
        RecordingSurface ui;
        const auto parameters =
            createShownParameterSet(*systemById(QString::fromLatin1(c.system)), ui);
        MaskedField& field = *parameters->transmitterNumbering()->field;
        const QString before = field.displayText();
        EXPECT_EQ(restoreTransmitterNumber(*parameters, QString::fromLatin1(c.kept)), c.restored);
        EXPECT_EQ(field.displayText(), c.restored ? QString::fromLatin1(c.kept) : before);
        EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join('|').toStdString();
    }
}

} // namespace
} // namespace nz330
