/*
 * Drives the LARS octal panel, picked through the system selector, and checks its typing and leave
 * checks, packet, captions and settings files. A table of keystrokes runs against masked fields,
 * optionally leaving by Tab, and compares the prompts and shown text. Other tests fill every field
 * and compare packet bytes. They also save and reload .okt files through the rig's scripted
 * dialogs, load a patched record with out-of-range choices, and write through the rig's port.
 */
#include "app/programmer.h"
#include "app/settingsfileshown.h"
#include "guifixture.h"
#include "larspanel.h"
#include "maskedlineedit.h"
#include "systems/lars_octal/larsoctal.h"
#include "toolmessages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace nz330 {
namespace {

using toolmessages::kPlainCaption;

/// The main window shown with the LARS octal panel chosen in the selector, the focus in it.
struct OctalRig : WindowRig {
    // Reaches the panel through the selector index of lars_octal rather than a menu action.
    OctalRig() {
        create();
        parts(window).systemSelector->setCurrentIndex(
            selectorIndexOf(QStringLiteral("lars_octal")));
        EXPECT_TRUE(showActive());
    }
    // The parameter set behind the panel; tests read packets from it and set display texts on it.
    LarsOctalParameterSet& model() {
        return window->programmer().parameterSets.of<LarsOctalParameterSet>();
    }
    template <typename W> W* child(const QString& name) { return window->findChild<W*>(name); }
};

// leave adds a Tab after the keys; messages are the expected prompts in order, shown the final
// text.
struct OctalTypingCase {
    const char* field;
    int cursor; // where the typing starts; -1: the field entered by Tab, all selected
    QString keys;
    bool leave; // Tab afterwards
    QStringList messages;
    QString shown;
};

void PrintTo(const OctalTypingCase& c, std::ostream* os) {
    *os << c.field << " <- \"" << c.keys.toStdString() << '"';
}

class TypingIntoTheOctalPanel : public ::testing::TestWithParam<OctalTypingCase> {};

TEST_P(TypingIntoTheOctalPanel, RunsTheFieldsChecks) {
    const OctalTypingCase& c = GetParam();
    OctalRig w;
    MaskedLineEdit* field = w.edit(QString::fromLatin1(c.field));
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(focusOn(field, Qt::TabFocusReason));
    // A negative cursor selects everything, so the first key replaces the whole text.
    if (c.cursor < 0)
        field->selectAll();
    else
        field->setCursorPosition(c.cursor);
    QTest::keyClicks(field, c.keys);
    if (c.leave) {
        QTest::keyClick(field, Qt::Key_Tab);
        // Focus must have moved away before the prompts are compared.
        EXPECT_TRUE(eventually([&] { return !field->hasFocus(); }));
    }
    EXPECT_TRUE(eventually([&] { return w.prompts.texts() == c.messages; }))
        << w.prompts.texts().join('|').toStdString();
    EXPECT_EQ(field->text(), c.shown);
}

const QString kRange0to3 = QStringLiteral("Wpisz wartość z zakresu 0-3");
const QString kRange1to9 = QStringLiteral("Dopuszczalne wartości z zakresu 1-9");
const QString kGroup = QStringLiteral("Wartość od A do P");

// c is shown as C. q lies past P, so the prompt appears and P is shown. A backspace gives the same
// prompt and A. An 8 typed at position 1 is not octal and resets the number to 000. The 1-9 fields
// restore 8, 2 or 4, and the 0-3 fields restore 0. A 3 left in alarmRepeatInterval shows 30.
INSTANTIATE_TEST_SUITE_P(
    LarsOctalPanel, TypingIntoTheOctalPanel,
    ::testing::Values(
        OctalTypingCase{"systemNumber", -1, "3", true, {}, "3"},
        OctalTypingCase{"systemNumber", -1, "4", false, {kRange0to3}, "0"},
        OctalTypingCase{"groupLetter", -1, "c", true, {}, "C"},
        OctalTypingCase{"groupLetter", -1, "q", false, {kGroup}, "P"},
        OctalTypingCase{"groupLetter", -1, "\b", false, {kGroup}, "A"},
        OctalTypingCase{"transmitterNumber", 1, "8", false, {"Wartość oktalna 000-777"}, "000"},
        OctalTypingCase{"transmitterNumber", -1, "765", true, {}, "765"},
        OctalTypingCase{"codesPerTelegram", -1, "0", false, {kRange1to9}, "8"},
        OctalTypingCase{"testRepeats", -1, "0", false, {kRange1to9}, "2"},
        OctalTypingCase{"alarmRepeats", -1, "0", false, {kRange1to9}, "4"},
        OctalTypingCase{"testPeriodQuarters", -1, "4", false, {kRange0to3}, "0"},
        OctalTypingCase{"mainsFailureDelayQuarters", -1, "9", false, {kRange0to3}, "0"},
        OctalTypingCase{"alarmRepeatInterval", -1, "3", true, {}, "30"},
        // The test hours are checked when left, not while typed.
        OctalTypingCase{"testPeriodHours", -1, "64", false, {}, "64"},
        OctalTypingCase{"testPeriodHours", -1, "64", true, {"Wartość maksymalna - 63!"}, "63"},
        OctalTypingCase{"testPeriodHours", -1, "63", true, {}, "63"}));

TEST(LarsOctalPanel, IncompleteTestHoursKeepTheFocus) {
    OctalRig w;
    MaskedLineEdit* hours = w.edit("testPeriodHours");
    ASSERT_TRUE(focusOn(hours, Qt::TabFocusReason));
    hours->selectAll();
    QTest::keyClicks(hours, "1");
    QTest::keyClick(hours, Qt::Key_Tab);
    EXPECT_TRUE(hours->hasFocus());
    // One hour digit leaves 1_; Tab is refused and no prompt is shown.
    EXPECT_EQ(hours->text(), "1_");
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.prompts.shown.isEmpty());
}

// Fills each field with its text selected, clicks the box and the first button of both pairs for
// all eight inputs. It then expects no prompt and compares ten packet bytes as spaced upper-case
// hex.
TEST(LarsOctalPanel, TypedValuesReachThePacket) {
    OctalRig w;
    for (auto [name, keys] :
         {std::pair{"systemNumber", "2"}, std::pair{"groupLetter", "c"},
          std::pair{"transmitterNumber", "123"}, std::pair{"codesPerTelegram", "1"},
          std::pair{"testRepeats", "1"}, std::pair{"alarmRepeats", "1"},
          std::pair{"testPeriodHours", "00"}, std::pair{"testPeriodQuarters", "1"},
          std::pair{"alarmRepeatInterval", "05"}, std::pair{"mainsFailureDelayHours", "0"},
          std::pair{"mainsFailureDelayQuarters", "2"}}) {
        MaskedLineEdit* field = w.edit(QString::fromLatin1(name));
        ASSERT_TRUE(focusOn(field, Qt::TabFocusReason)) << name;
        field->selectAll();
        QTest::keyClicks(field, QString::fromLatin1(keys));
    }
    w.child<QCheckBox>("alarmRestartsTestPeriod")->click();
    for (int input = 1; input <= 8; ++input) {
        QTest::mouseClick(w.child<QRadioButton>(QStringLiteral("input%1_0").arg(input)),
                          Qt::LeftButton);
        QTest::mouseClick(w.child<QRadioButton>(QStringLiteral("input%1Restore_0").arg(input)),
                          Qt::LeftButton);
    }
    EXPECT_TRUE(w.prompts.shown.isEmpty());
    const Packet b = w.model().packetValues();
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(b.data()), 10).toHex(' ').toUpper(),
              "00 00 31 12 01 01 05 02 E5 14");
}

TEST(LarsOctalPanel, CaptionLabelsHintsAndHiddenButtons) {
    OctalRig w;
    auto* panel = w.child<QGroupBox>("lars_octal_panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->title(), "OKTALNY");
    EXPECT_TRUE(panel->isVisible());
    QStringList labels;
    for (QLabel* label : panel->findChildren<QLabel*>())
        labels << label->text();
    for (const char* text :
         {"Numer systemu:", "Grupa:", "Numer nadajnika (000-777):", "Okres testów", "[h]", "[kwd]",
          "[s]", "Opóźnienie zaniku zasilania:", "Konwencja wejść", "NC / NO", "B    P",
          "Wejście 1:", "Wejście 8:"})
        EXPECT_TRUE(labels.contains(QString::fromUtf8(text))) << text;
    EXPECT_EQ(w.edit("groupLetter")->toolTip(), "Numer grupy - wartość A-P");
    // The transmitter number starts at 001 and reportMainsFailure starts checked; input 8 defaults
    // to its second button.
    EXPECT_EQ(w.edit("transmitterNumber")->text(), "001");
    auto* box = w.child<QCheckBox>("reportMainsFailure");
    EXPECT_EQ(box->text(), "Alarm zaniku zasilania aktywny:");
    EXPECT_EQ(box->toolTip(), "Włączenie sygnalizacji awarii zasilania");
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(w.child<QWidget>("input4")->toolTip(),
              "NC - normalnie zwarte;  NO - normalnie otwarte");
    EXPECT_EQ(w.child<QWidget>("input4Restore")->toolTip(),
              "P - z sygnalizacją powrotu;  B - bez sygnalizacji powrotu");
    EXPECT_TRUE(w.child<QRadioButton>("input8_1")->isChecked());
    EXPECT_TRUE(w.child<QRadioButton>("input7_0")->isChecked());
    for (const char* name : {"programButton", "loadButton", "saveButton"}) {
        auto* button = w.child<QPushButton>(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_FALSE(button->isVisible()) << name;
        // The hidden buttons are children of the panel itself.
        EXPECT_EQ(button->parentWidget(), panel);
    }
    EXPECT_EQ(w.child<QPushButton>("programButton")->text(), "Programuj");
    EXPECT_EQ(w.child<QPushButton>("loadButton")->text(), "Załaduj");
    EXPECT_EQ(w.child<QPushButton>("saveButton")->text(), "Zapisz");
}

TEST(LarsOctalPanel, ShowingItLoadsTheDefaultFileWhenThereIsOne) {
    WindowRig w;
    auto& window = w.create();
    LarsOctalParameterSet& okt = window.programmer().parameterSets.of<LarsOctalParameterSet>();
    // Without default.okt: the panel keeps its values, the caption is the plain one.
    okt.transmitterNumber.setDisplayText("123");
    window.setWindowTitle("inna");
    parts(window).systemSelector->setCurrentIndex(selectorIndexOf(QStringLiteral("lars_octal")));
    EXPECT_EQ(okt.transmitterNumber.displayText(), "123");
    EXPECT_EQ(window.windowTitle(), kPlainCaption);
    EXPECT_TRUE(w.prompts.shown.isEmpty());
    EXPECT_TRUE(w.files.openRequests.isEmpty());

    // Saved as default.okt, it comes back on the next showing.
    w.files.answers.push_back(w.path("default.okt"));
    parts(window).saveSettingsAction->trigger();
    ASSERT_EQ(w.files.saveRequests.size(), 1);
    EXPECT_EQ(w.files.saveRequests[0].filter, "oktalny (*.okt)");
    EXPECT_EQ(w.files.saveRequests[0].defaultSuffix, "okt");
    EXPECT_EQ(w.files.saveRequests[0].fileName, "default");
    EXPECT_EQ(w.files.saveRequests[0].directory, w.dataDir());
    EXPECT_EQ(QFile(w.path("default.okt")).size(), 108);
    EXPECT_EQ(w.prompts.texts(), QStringList{"Zapisano ustawienia w pliku: default.okt"});
    // Switching to the decimal panel and back reloads default.okt over 777, and the caption gains
    // the file name.
    okt.transmitterNumber.setDisplayText("777");
    parts(window).systemSelector->setCurrentIndex(selectorIndexOf(QStringLiteral("lars_decimal")));
    parts(window).systemSelector->setCurrentIndex(selectorIndexOf(QStringLiteral("lars_octal")));
    EXPECT_EQ(window.findChild<MaskedLineEdit*>("transmitterNumber")->text(), "123");
    EXPECT_EQ(window.windowTitle(), kPlainCaption + " - (default.okt)");
}

// Later loads queue no answer and count as cancelled. The dialog is still offered a.okt, and that
// file is read again. Once it is removed, a cancelled load changes no value, title or prompt
// count.
TEST(LarsOctalPanel, ACancelledLoadReadsTheFileNamedBeforeIfItIsStillThere) {
    OctalRig w;
    LarsOctalParameterSet& okt = w.model();
    okt.transmitterNumber.setDisplayText("321");
    w.files.answers.push_back(w.path("a.okt"));
    parts(w.window).saveSettingsAction->trigger();

    okt.transmitterNumber.setDisplayText("456");
    w.files.answers.push_back(w.path("a.okt"));
    parts(w.window).loadSettingsAction->trigger();
    EXPECT_EQ(w.files.openRequests.last().filter, "oktalny (*.okt)");
    EXPECT_EQ(w.files.openRequests.last().directory, w.dataDir());
    EXPECT_EQ(okt.transmitterNumber.displayText(), "321");

    okt.transmitterNumber.setDisplayText("456");
    parts(w.window).loadSettingsAction->trigger(); // cancelled
    EXPECT_EQ(w.files.openRequests.last().fileName, w.path("a.okt"));
    EXPECT_EQ(okt.transmitterNumber.displayText(), "321");

    ASSERT_TRUE(QFile::remove(w.path("a.okt")));
    okt.transmitterNumber.setDisplayText("456");
    // A distinct title shows whether loading touched the caption.
    w.window->setWindowTitle("przed");
    const int shown = int(w.prompts.shown.size());
    parts(w.window).loadSettingsAction->trigger(); // cancelled, the file gone: nothing happens
    EXPECT_EQ(okt.transmitterNumber.displayText(), "456");
    EXPECT_EQ(w.window->windowTitle(), "przed");
    EXPECT_EQ(w.prompts.shown.size(), shown);
}

TEST(LarsOctalPanel, ADamagedChoiceIsShownAsItWillBeSent) {
    OctalRig w;
    QFile file(w.path("zepsuty.okt"));
    ASSERT_TRUE(saveSettingsShown(w.model(), file.fileName(), w.window->programmer().frequency,
                                  w.window->programmer().ui()));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray record = file.readAll();
    // Fields are four bytes, little-endian, so 05000000 is 5; the record length is unchanged.
    record.replace(32, 4, QByteArray::fromHex("05000000"));      // input 1: index 5
    record.replace(64 + 28, 4, QByteArray::fromHex("FFFFFFFF")); // input 8 restore: index -1
    file.seek(0);
    file.write(record);
    file.close();

    w.files.answers.push_back(file.fileName());
    parts(w.window).loadSettingsAction->trigger();
    // Out-of-range indexes show as a fixed button, and the packet carries the same choice: bit
    // 0x01 of byte 0 set, bit 0x80 of byte 1 clear.
    EXPECT_TRUE(w.child<QRadioButton>("input1_1")->isChecked());
    EXPECT_TRUE(w.child<QRadioButton>("input8Restore_0")->isChecked());
    const Packet b = w.model().packetValues();
    EXPECT_EQ(b[0] & 0x01, 0x01);
    EXPECT_EQ(b[1] & 0x80, 0x00);
}

TEST(LarsOctalPanel, AFullWriteProgramsTheOctalParameters) {
    OctalRig w;
    parts(w.window).writeButton->click();
    EXPECT_EQ(w.prompts.texts(), QStringList{"Parametry pracy NZ330 zaprogramowane poprawnie !!!"});
    const QByteArray written = w.rig.port.written();
    // Only the tail of everything the port received is compared: the parameter bytes end the full
    // write.
    EXPECT_EQ(written.right(10).toHex(' ').toUpper(), "01 FF 1C CA A0 0C 50 10 03 00");

    // Its hidden "Programuj" does the parameter step alone.
    w.prompts.shown.clear();
    w.window->findChild<QPushButton*>("programButton")->click();
    EXPECT_EQ(w.prompts.texts(), QStringList{"Parametry pracy NZ330 zaprogramowane poprawnie !!!"});
    EXPECT_EQ(parts(w.window).progressBar->value(), 32);
    // Programuj alone sends the same final ten bytes and stops the progress bar at 32.
    EXPECT_EQ(w.rig.port.written().right(10), written.right(10));
}

} // namespace
} // namespace nz330
