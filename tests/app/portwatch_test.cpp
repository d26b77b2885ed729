/*
 * portListChange works out how a shown port list should follow a new discovery without reordering
 * it. It takes the entries shown, the chosen one, the previous and current names, and optionally
 * which current names are present. It reports names to append, names to remove, entries now
 * disconnected, a name to choose, and whether the chosen entry's device went away. New names are
 * appended after the existing ones, and the chosen entry is never removed.
 */
#include "app/portwatch.h"

#include <gtest/gtest.h>

using namespace nz330;

TEST(PortWatch, TheListFollowsTheDevicesWithoutReordering) {
    struct Case {
        const char* name;
        QStringList listed;
        QString chosen;
        QStringList before;
        QStringList now;
        QStringList appended;
        QStringList removed;
        QString choose;
        bool chosenGone;
    };
    // From the second case: before is COM3,COM1 and now is COM1,COM2,COM3. Only COM2 is new, so it
    // is appended and, being the sole arrival, chosen. With two arrivals, as in the third case,
    // neither is chosen. A chosen name missing from now stays listed with chosenGone set. When it
    // returns, it is chosen again although it is still listed.
    const Case cases[] = {
        {"nothing changed",
         {"COM1", "COM10"},
         "COM1",
         {"COM1", "COM10"},
         {"COM1", "COM10"},
         {},
         {},
         {},
         false},
        {"one new device is appended and chosen",
         {"COM3", "COM1"},
         "COM3",
         {"COM3", "COM1"},
         {"COM1", "COM2", "COM3"},
         {"COM2"},
         {},
         "COM2",
         false},
        {"two new devices: appended, none chosen",
         {"COM1"},
         "COM1",
         {"COM1"},
         {"COM1", "COM10", "COM11"},
         {"COM10", "COM11"},
         {},
         {},
         false},
        {"a device that went away is taken out",
         {"COM1", "COM10", "COM11"},
         "COM1",
         {"COM1", "COM10", "COM11"},
         {"COM1", "COM11"},
         {},
         {"COM10"},
         {},
         false},
        {"the chosen device went away: it stays",
         {"COM1", "COM10"},
         "COM10",
         {"COM1", "COM10"},
         {"COM1"},
         {},
         {},
         {},
         true},
        {"the chosen device came back: chosen again",
         {"COM1", "COM10"},
         "COM10",
         {"COM1"},
         {"COM1", "COM10"},
         {},
         {},
         "COM10",
         false},
        {"one gone, one new at the same time",
         {"COM1", "COM10"},
         "COM1",
         {"COM1", "COM10"},
         {"COM1", "COM12"},
         {"COM12"},
         {"COM10"},
         "COM12",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The four-argument form, with no presence list passed.
        const PortListChange change = portListChange(c.listed, c.chosen, c.before, c.now);
        EXPECT_EQ(change.appended, c.appended);
        EXPECT_EQ(change.removed, c.removed);
        EXPECT_EQ(change.choose, c.choose);
        EXPECT_EQ(change.chosenGone, c.chosenGone);
    }
}

// The cases pass as before only the names present last time. So in "its device comes", COM6 is
// listed and absent from before but present now, which counts as an arrival and is chosen. In the
// first case, COM6 is new but absent, so it is appended yet not chosen.
TEST(PortWatch, AnEntryWithoutItsDeviceIsListedButNeverCountsAsConnected) {
    // A settings-file mapping stays discovered whether or not its device is there.
    struct Case {
        const char* name;
        QStringList listed;
        QString chosen;
        QStringList before;
        QStringList now;
        QStringList present;
        QStringList appended;
        QStringList removed;
        QStringList disconnected;
        QString choose;
        bool chosenGone;
    };
    // A listed, non-chosen name still in now but no longer present is reported as disconnected,
    // not removed. The same for the chosen name sets only chosenGone. A name dropped from now is
    // removed without chosenGone. In the last case, absent COM6 is appended and present COM10 is
    // chosen.
    const Case cases[] = {
        {"a mapping without its device is appended, not chosen",
         {"COM9"},
         "COM9",
         {"COM9"},
         {"COM9", "COM6"},
         {"COM9"},
         {"COM6"},
         {},
         {},
         {},
         false},
        {"its device comes: chosen",
         {"COM9", "COM6"},
         "COM9",
         {"COM9"},
         {"COM9", "COM6"},
         {"COM9", "COM6"},
         {},
         {},
         {},
         "COM6",
         false},
        {"the chosen mapping's device goes: it stays, the port is of no use",
         {"COM9", "COM6"},
         "COM6",
         {"COM9", "COM6"},
         {"COM9", "COM6"},
         {"COM9"},
         {},
         {},
         {},
         {},
         true},
        {"another mapping's device goes: it stays listed, disconnected",
         {"COM9", "COM6"},
         "COM9",
         {"COM9", "COM6"},
         {"COM9", "COM6"},
         {"COM9"},
         {},
         {},
         {"COM6"},
         {},
         false},
        {"a mapping without its device leaves the settings file: taken out, nothing went away",
         {"COM9", "COM6"},
         "COM9",
         {"COM9"},
         {"COM9"},
         {"COM9"},
         {},
         {"COM6"},
         {},
         {},
         false},
        {"a missing mapping and a new device at once: the device is chosen",
         {"COM1"},
         "COM1",
         {"COM1"},
         {"COM6", "COM1", "COM10"},
         {"COM1", "COM10"},
         {"COM6", "COM10"},
         {},
         {},
         "COM10",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PortListChange change =
            portListChange(c.listed, c.chosen, c.before, c.now, c.present);
        EXPECT_EQ(change.appended, c.appended);
        EXPECT_EQ(change.removed, c.removed);
        EXPECT_EQ(change.disconnected, c.disconnected);
        EXPECT_EQ(change.choose, c.choose);
        EXPECT_EQ(change.chosenGone, c.chosenGone);
    }
}
