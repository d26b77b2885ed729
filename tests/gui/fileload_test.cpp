/*
 * Checks that a FIFO in place of a settings file, both default.dec and one picked in the load
 * dialog, ends the load at once. The test switches to the decimal system and triggers the load
 * action, each within a second, and no prompt is recorded. The typed transmitter number stays in
 * both the field and the parameter set, the title stays as it was, and the window stays enabled.
 * Neither TestFifo reports itself unblocked.
 */
#include "app/programmer.h"
#include "guifixture.h"
#include "maskedlineedit.h"
#include "systempanel.h"
#include "systems/lars_decimal/larsdecimal.h"
#include "testfifo.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace nz330 {
namespace {

// A FIFO where a settings file should be ends the load as a file that cannot be opened does:
// silently, nothing changed, and at once.
TEST(SettingsFileLoad, AFifoIsRefusedSilentlyAndAtOnce) {
    WindowRig w;
    const TestFifo defaultFile(w.path("default.dec"));
    const TestFifo chosen(w.path("chosen.dec"));
    NZ330_ASSERT_FIFO(defaultFile.made() && chosen.made());
    auto& window = w.create();
    ASSERT_TRUE(w.showActive());

    QElapsedTimer timer;
    timer.start();
    // Switching away first makes the next call a real index change, since Qt emits no change
    // signal when the index set is already the current one.
    parts(window).systemSelector->setCurrentIndex(selectorIndexOf(QStringLiteral("lars_octal")));
    parts(window).systemSelector->setCurrentIndex(
        selectorIndexOf(QStringLiteral("lars_decimal"))); // loads default.dec when there is one
    // Under a second shows that meeting default.dec as a FIFO did not hold the switch.
    EXPECT_LT(timer.elapsed(), 1000);
    auto* transmitter = window.systemPanel(*systemById("lars_decimal"))
                            ->findChild<MaskedLineEdit*>("transmitterNumber");
    ASSERT_NE(transmitter, nullptr);
    EXPECT_TRUE(transmitter->isVisible());
    // The field still shows 0001, so nothing came from default.dec.
    EXPECT_EQ(transmitter->text(), "0001");
    EXPECT_EQ(window.windowTitle(), "KORVAN - Program ustawienia nadajnika radiowego NZ330");

    ASSERT_TRUE(focusOn(transmitter));
    transmitter->selectAll();
    QTest::keyClicks(transmitter, "0777");
    // getOpenFileName hands this path to the load action's dialog as its answer.
    w.files.answers.push_back(chosen.path());
    timer.restart();
    parts(window).loadSettingsAction->trigger();
    EXPECT_LT(timer.elapsed(), 1000);
    // The typed 0777 survives in the field and in the parameter set, so the refused load reset
    // neither.
    EXPECT_EQ(transmitter->text(), "0777");
    EXPECT_EQ(
        window.programmer().parameterSets.of<LarsDecimalParameterSet>().transmitterNumber.text(),
        "0777");
    EXPECT_EQ(window.windowTitle(), "KORVAN - Program ustawienia nadajnika radiowego NZ330");
    // No recorded prompt means the refusal was silent.
    EXPECT_TRUE(w.prompts.shown.isEmpty());
    EXPECT_TRUE(window.isEnabled());
    EXPECT_FALSE(defaultFile.unblocked() || chosen.unblocked());
}

} // namespace
} // namespace nz330
