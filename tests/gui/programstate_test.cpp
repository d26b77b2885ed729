/*
 * GUI tests of the window's state file config.dat: on start the window reads the record that
 * StateFileRecord::build produces and applies its ports and frequencies, and on close it writes
 * the current state back over it. Each test writes the file before create(), because the file is
 * read when the window is built. The helpers read what the window shows through parts(). The tests
 * check that a stored PIN is never applied, and that bytes after the record survive a write. A
 * file that is too short, unwritable or in a read-only folder falls back without stopping the
 * window.
 */
#include "app/programmer.h"
#include "app/statefile.h"
#include "app/tooldirectory.h"
#include "guifixture.h"
#include "maskedlineedit.h"
#include "portchoicepanel.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace nz330 {
namespace {

// Reads channels A to D in that order, so the result compares position by position with
// ProgramState::frequencies.
QStringList frequencies(MainWindow& window) {
    QStringList texts;
    for (MaskedLineEdit* e : {parts(window).channelFrequenciesPanel->channelAEdit,
                              parts(window).channelFrequenciesPanel->channelBEdit,
                              parts(window).channelFrequenciesPanel->channelCEdit,
                              parts(window).channelFrequenciesPanel->channelDEdit})
        texts << e->text();
    return texts;
}

// COM1 to COM4 in the order of ProgramState::ports, where {false, false, true, false} means COM3.
QList<bool> portButtons(MainWindow& window) {
    return {parts(window).portChoicePanel->com1Button->isChecked(),
            parts(window).portChoicePanel->com2Button->isChecked(),
            parts(window).portChoicePanel->com3Button->isChecked(),
            parts(window).portChoicePanel->com4Button->isChecked()};
}

bool decimalPanelShown(MainWindow& window) {
    // A panel is built when it is first shown: none built is none shown.
    const auto* panel = window.findChild<QGroupBox*>("lars_decimal_panel");
    return panel && panel->isVisibleTo(&window);
}

/// A stored state unlike the defaults: COM3, four different frequencies, a PIN in its slot.
QByteArray storedRecord() {
    ProgramState state;
    state.ports = {false, false, true, false};
    state.frequencies = {"150.0000", "160.1250", "170.5000", "174.9999"};
    QByteArray record = StateFileRecord::build(state);
    // Puts a length byte of 4 and "ABCD" over the five PIN bytes, giving the file a PIN that a
    // start must leave out of the session.
    record.replace(StateFileRecord::kPin, 5,
                   QByteArray("\x04"
                              "ABCD"));
    return record;
}

TEST(ProgramState, AFirstStartShowsNoPanelAndItsCloseWritesTheDefaults) {
    WindowRig w;
    auto& window = w.create();
    EXPECT_FALSE(decimalPanelShown(window));
    EXPECT_EQ(frequencies(window), QStringList(4, "155.3000"));
    EXPECT_EQ(portButtons(window), (QList<bool>{true, false, false, false}));

    ASSERT_TRUE(window.close());
    ProgramState defaults;
    defaults.ports = {true, false, false, false};
    defaults.frequencies.fill("155.3000");
    // Comparing as hex makes a failure show which bytes differ; the close must write exactly the
    // default record and show no prompt.
    EXPECT_EQ(readFile(w.path("config.dat")).toHex(' '),
              StateFileRecord::build(defaults).toHex(' '));
    EXPECT_TRUE(w.prompts.shown.isEmpty());
}

TEST(ProgramState, AStartAppliesTheFileButNeverItsPin) {
    WindowRig w;
    // The bytes after the record must be ignored on reading and, as the next test shows, kept on
    // writing.
    writeFile(w.path("config.dat"), storedRecord() + "TAIL!");
    auto& window = w.create();
    EXPECT_TRUE(decimalPanelShown(window));
    EXPECT_EQ(frequencies(window), (QStringList{"150.0000", "160.1250", "170.5000", "174.9999"}));
    EXPECT_EQ(portButtons(window), (QList<bool>{false, false, true, false}));
    // The session keeps "QEH3" rather than the file's "ABCD".
    EXPECT_EQ(window.programmer().session.operatorPin, "QEH3");
    EXPECT_TRUE(w.prompts.shown.isEmpty());
}

TEST(ProgramState, TheInstallersChangesAreWrittenInPlaceOnClose) {
    WindowRig w;
    writeFile(w.path("config.dat"), storedRecord() + "TAIL!");
    auto& window = w.create();
    ASSERT_TRUE(w.showActive());

    parts(window).channelFrequenciesAction->trigger();
    MaskedLineEdit* fb = parts(window).channelFrequenciesPanel->channelBEdit;
    ASSERT_TRUE(focusOn(fb, Qt::TabFocusReason));
    fb->selectAll();
    // The masked edit takes only digits: "1663750" fills the mask as "166.3750", and Tab leaves
    // the field before the ports are touched.
    QTest::keyClicks(fb, QStringLiteral("1663750"));
    QTest::keyClick(fb, Qt::Key_Tab);
    parts(window).portChoiceAction->trigger();
    QTest::mouseClick(parts(window).portChoicePanel->com4Button, Qt::LeftButton);
    // The file still ends with COM4 set after the panel is left by its cancel button.
    QTest::mouseClick(parts(window).portChoicePanel->cancelButton, Qt::LeftButton);

    ASSERT_TRUE(window.close());
    ProgramState expected;
    expected.ports = {false, false, false, true};
    expected.frequencies = {"150.0000", "166.3750", "170.5000", "174.9999"};
    // The PIN slot goes back to empty; what lies behind the record stays.
    EXPECT_EQ(readFile(w.path("config.dat")).toHex(' '),
              (StateFileRecord::build(expected) + "TAIL!").toHex(' '));
}

TEST(ProgramState, StoredPortButtonsAreAppliedInTheirOrder) {
    // COM1, COM2, COM3, COM4 one after the other: a checked one unchecks the others.
    struct Case {
        const char* stored;
        QList<bool> shown;
        const char* writtenBack;
    };
    // Trace of the second case: bytes 01 00 01 01 check COM1, COM3 and COM4 in turn, each
    // unchecking the others, so only COM4 stays checked and 00000001 is written back; all-zero
    // bytes leave every button unchecked.
    const Case cases[] = {
        {"01010000", {false, true, false, false}, "00010000"},
        {"01000101", {false, false, false, true}, "00000001"},
        {"00000000", {false, false, false, false}, "00000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        WindowRig w;
        QByteArray record = storedRecord();
        // The record's first four bytes are the port flags, one per COM port.
        record.replace(0, 4, QByteArray::fromHex(c.stored));
        writeFile(w.path("config.dat"), record);
        auto& window = w.create();
        EXPECT_EQ(portButtons(window), c.shown);
        ASSERT_TRUE(window.close());
        EXPECT_EQ(readFile(w.path("config.dat")).left(4).toHex(), c.writtenBack);
    }
}

TEST(ProgramState, AShortOrUnreadableFileAppliesNothingButStillBringsUpThePanel) {
    {
        WindowRig w;
        // With only 44 bytes nothing is applied and the defaults show, yet the LARS decimal panel
        // still appears.
        writeFile(w.path("config.dat"), storedRecord().left(44));
        auto& window = w.create();
        EXPECT_TRUE(decimalPanelShown(window));
        EXPECT_EQ(frequencies(window), QStringList(4, "155.3000"));
        EXPECT_EQ(portButtons(window), (QList<bool>{true, false, false, false}));
        EXPECT_TRUE(w.prompts.shown.isEmpty());
    }
    {
        // A directory in its place: it can be neither read nor written.
        WindowRig w;
        ASSERT_TRUE(QDir(w.dataDir()).mkdir("config.dat"));
        auto& window = w.create();
        EXPECT_TRUE(decimalPanelShown(window));
        EXPECT_TRUE(w.prompts.shown.isEmpty());

        // Closing says so, once the port has been released.
        w.rig.port.open();
        bool portOpenAtMessage = true;
        // Records the port's state at the moment the message appears, which proves the port was
        // released before the failure was reported.
        w.prompts.onMessage = [&](const auto&) { portOpenAtMessage = w.rig.port.isOpen(); };
        // The close still succeeds even though the write failed.
        EXPECT_TRUE(window.close());
        ASSERT_EQ(w.prompts.shown.size(), 1);
        EXPECT_TRUE(w.prompts.shown[0].text.startsWith("Nie można zapisać ustawień w pliku: "));
        EXPECT_FALSE(portOpenAtMessage);
    }
}

TEST(ProgramState, AReadOnlyExecutableDirectoryGivesWayToThePerUserOne) {
    WindowRig w;
    const QString exeDir = w.path("bin");
    const QString userDir = w.path("home/.config/nz330");
    ASSERT_TRUE(QDir().mkpath(exeDir));
    writeFile(exeDir + "/config.dat", storedRecord());
    ASSERT_TRUE(QFile::setPermissions(exeDir, QFile::ReadOwner | QFile::ExeOwner));
    // Judged as an installer without rights judges it (the owner's write bit): permissions do
    // not bind a privileged test run.
    const QString toolDir = toolDirectory(exeDir, userDir, [](const QString& dir) {
        return QFileInfo(dir).permission(QFile::WriteOwner) && canWriteIn(dir);
    });
    ASSERT_EQ(toolDir, userDir);

    // The window is built on the chosen directory rather than through w.create(), so it reads and
    // writes config.dat there.
    w.window = std::make_unique<MainWindow>(MainWindowServices{
        w.rig.port, w.rig.clock, w.rig.codes, w.ports, w.prompts, w.files, toolDir});
    auto& window = *w.window;
    // The state left beside the executable comes along.
    EXPECT_TRUE(decimalPanelShown(window));
    EXPECT_EQ(frequencies(window)[1], "160.1250");

    // The settings-file dialogs start there, and the close writes there.
    w.files.answers.push_back(std::nullopt);
    parts(window).saveSettingsAction->trigger();
    ASSERT_EQ(w.files.saveRequests.size(), 1);
    EXPECT_EQ(w.files.saveRequests[0].directory, userDir);
    window.programmer().channels.channelA.setText("151.0000");
    ASSERT_TRUE(window.close());
    // After the four port bytes, byte 4 is channel A's length (8), followed by its eight
    // characters.
    EXPECT_EQ(readFile(userDir + "/config.dat").mid(4, 9), QByteArray("\x08"
                                                                      "151.0000"));
    EXPECT_EQ(readFile(exeDir + "/config.dat"), storedRecord());
    // Gives back the owner write bit taken away above.
    QFile::setPermissions(exeDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace
} // namespace nz330
