/*
 * Tests the two Centurion panels, NR4-K3 and MULTI, through the main window. Each parameterized
 * test builds a CenturionRig from a Variant, which enables the panel's hidden menu item. The test
 * then drives the panel by triggering that item and clicking its buttons. The rig finds the
 * panel's parameter set through the programmer by the variant's file extension. Results are
 * checked against the recorded prompts, the file dialog requests and the bytes written to the fake
 * port. Default files are written before open(), because the menu item loads them before it shows
 * the panel.
 */
#include "app/prewritecheck.h"
#include "app/programmer.h"
#include "centurionpanel.h"
#include "guifixture.h"
#include "maskedlineedit.h"
#include "systems/centurion_multi/centurionmulti.h"
#include "systems/centurion_nr4k3/centurionnr4k3.h"
#include "testfiles.h"
#include "ui/caption.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace nz330 {
namespace {

/// What the tests need to know of each Centurion panel.
struct Variant {
    // Printed by PrintTo, so failures and parameter names read as "NR4-K3" or "MULTI".
    const char* label;
    const char* menuItem;
    const char* panel;
    const char* program;
    const char* cancel;
    const char* load;
    const char* save;
    // File suffix without the dot; model() also uses it to find the system whose parameter set the
    // panel edits.
    const char* extension;
    // Window title expected after the panel opens with no default file, or after a failed load.
    QString caption;
    // True for NR4-K3 only. Besides button visibility, it selects the expected load tooltip,
    // dialog filter, saved file size (64 or 76) and surface progress (32 or 36). When it is false,
    // the tests press the hidden buttons with click() rather than a simulated mouse click.
    bool buttonsShown;
};

const Variant kNok{"NR4-K3",
                   "centurion_nr4k3_action",
                   "centurion_nr4k3_panel",
                   "programButton",
                   "cancelButton",
                   "loadButton",
                   "saveButton",
                   "nok",
                   kWindowCaption + "S",
                   true};
const Variant kMul{"MULTI",
                   "centurion_multi_action",
                   "centurion_multi_panel",
                   "programButton",
                   "cancelButton",
                   "loadButton",
                   "saveButton",
                   "mul",
                   kWindowCaption,
                   false};

// Lets gtest name a parameter by its label instead of dumping the struct's bytes.
void PrintTo(const Variant& v, std::ostream* os) {
    *os << v.label;
}

// Spaces only group the digits for reading; they are removed before QByteArray::fromHex, so "03
// 31" gives the two bytes 0x03, 0x31.
QByteArray hex(const char* text) {
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

/// The record of the default panel (the 64 bytes both files begin with).
const QByteArray kDefaultRecord = hex("03303031 03303031 023138 013400 023130 0330333 0 023130"
                                      "013200 0130 01 01 00") +
                                  hex("01000000").repeated(8);

/// The main window, the Centurion panel's menu item enabled as the tests need it.
struct CenturionRig : WindowRig {
    // The Centurion items start disabled (see StayDisabledAndOutOfSight), so each rig enables its
    // own before a test can trigger it.
    explicit CenturionRig(const Variant& variant) : v(variant) {
        create();
        menuItem()->setEnabled(true);
    }
    QAction* menuItem() { return window->findChild<QAction*>(v.menuItem); }
    QGroupBox* panel() { return window->findChild<QGroupBox*>(v.panel); }
    QPushButton* button(const char* name) { return panel()->findChild<QPushButton*>(name); }
    // dynamic_cast on a reference throws std::bad_cast rather than returning null if the set for
    // that extension is not a CenturionParameterSet.
    CenturionParameterSet& model() {
        return dynamic_cast<CenturionParameterSet&>(*window->programmer().parameterSets.of(
            *systemForExtension(QString::fromLatin1(v.extension))));
    }
    // Lies in the rig's data directory, the same one the save dialog opens in and in which a
    // directory of this name is made to block the file.
    QString defaultFile() { return path(QStringLiteral("default.") + v.extension); }
    // isVisibleTo(window) answers for panels even before the window itself is shown.
    QStringList visiblePanels() {
        QStringList names;
        for (QGroupBox* p : window->panels())
            if (p->isVisibleTo(window.get()))
                names << p->objectName();
        return names;
    }
    /// Shows the panel as its menu item does, the window active.
    void open() {
        // EXPECT rather than ASSERT, so a window that fails to become active still lets the test
        // report its other checks.
        menuItem()->trigger();
        EXPECT_TRUE(showActive());
    }
    // Held by reference: the Variant must outlive the rig. It does, since it is either a global
    // (kNok, kMul) or the parameter gtest keeps for the test.
    const Variant& v;
};

// Empty fixture; it exists only to parameterize the TEST_P cases below over the two variants.
class CenturionPanels : public ::testing::TestWithParam<Variant> {};

TEST(CenturionMenuItems, StayDisabledAndOutOfSight) {
    WindowRig w;
    auto& window = w.create();
    ASSERT_TRUE(w.showActive());
    // The system menu that would hold the Centurion items is hidden as well as the items being
    // disabled.
    EXPECT_FALSE(parts(window).systemMenu->menuAction()->isVisible());
    for (const char* name : {"centurion_nr4k3_action", "centurion_multi_action"}) {
        QAction* item = window.findChild<QAction*>(name);
        EXPECT_FALSE(item->isEnabled()) << name;
        // Triggering a disabled QAction does nothing, so the null checks below prove no panel was
        // built.
        item->trigger();
    }
    EXPECT_EQ(window.findChild<QAction*>("centurion_nr4k3_action")->text(),
              "NZ330 - Centurion NR4-K3");
    EXPECT_EQ(window.findChild<QAction*>("centurion_multi_action")->text(),
              "NZ330 - Centurion MULTI");
    // Their panels are built when first shown: the disabled items built none.
    EXPECT_EQ(window.findChild<QGroupBox*>("centurion_nr4k3_panel"), nullptr);
    EXPECT_EQ(window.findChild<QGroupBox*>("centurion_multi_panel"), nullptr);
}

TEST_P(CenturionPanels, TheMenuItemShowsThePanelAndKeepsItsValuesWithoutADefaultFile) {
    CenturionRig w(GetParam());
    // Shows another panel first, so the check below also proves that panel is hidden when this one
    // opens.
    w.window->findChild<QAction*>("lars_decimal_action")->trigger();
    // Set before open(): with no default file the value must survive the open, and no prompt may
    // appear.
    w.model().transmitterNumber.setText(QStringLiteral("077"));
    w.open();
    EXPECT_EQ(w.visiblePanels(), QStringList{w.v.panel});
    EXPECT_EQ(w.window->windowTitle(), w.v.caption);
    EXPECT_EQ(w.model().transmitterNumber.text(), "077");
    EXPECT_TRUE(w.prompts.shown.isEmpty());

    for (const char* name : {w.v.program, w.v.cancel, w.v.load, w.v.save})
        EXPECT_EQ(w.button(name)->isVisible(), w.v.buttonsShown) << name;
    EXPECT_EQ(w.button(w.v.program)->text(), "Programuj");
    EXPECT_TRUE(w.button(w.v.program)->font().bold());
    EXPECT_EQ(w.button(w.v.program)->toolTip(), "Programowanie nadajnika");
    EXPECT_EQ(w.button(w.v.cancel)->text(), "Anuluj");
    EXPECT_TRUE(w.button(w.v.cancel)->font().bold());
    EXPECT_EQ(w.button(w.v.save)->toolTip(), "Zapis ustawień do pliku");
    EXPECT_EQ(w.button(w.v.load)->toolTip(), w.v.buttonsShown
                                                 ? "Ładowanie ustawień zapisanych w pliku"
                                                 : "Ładowanie ustawień zapianych w pliku");
}

TEST_P(CenturionPanels, TheDefaultFileIsLoadedBeforeThePanelShows) {
    CenturionRig w(GetParam());
    QByteArray record = kDefaultRecord;
    // Bytes 4..7 hold the transmitter number; after loading, the edit shows "123".
    record.replace(4, 4, hex("03 31 32 33"));
    writeFile(w.defaultFile(), record);
    bool shownWhileLoading = true;
    // The callback fires whenever loading changes the field and records whether the panel was
    // already visible. False proves the load ran before the show.
    const int id = w.model().transmitterNumber.subscribe(
        [&] { shownWhileLoading = w.panel()->isVisibleTo(w.window.get()); });
    w.open();
    // Unsubscribed before the checks, so later changes cannot overwrite the recorded state.
    w.model().transmitterNumber.unsubscribe(id);
    EXPECT_FALSE(shownWhileLoading);
    EXPECT_EQ(w.edit(w.model().transmitterNumber.name())->text(), "123");
    EXPECT_EQ(w.window->windowTitle(), captionWithFile(w.defaultFile()));
    EXPECT_EQ(w.visiblePanels(), QStringList{w.v.panel});
}

TEST_P(CenturionPanels, AnUnreadableOrShortDefaultFileLeavesThePanelHidden) {
    // Two unreadable cases: a directory where the file should be, and a file one byte short of the
    // record. Both must fail silently, with no prompt.
    for (const bool directory : {false, true}) {
        SCOPED_TRACE(directory ? "a directory" : "63 bytes");
        CenturionRig w(GetParam());
        if (directory)
            ASSERT_TRUE(QDir(w.dataDir()).mkdir(QStringLiteral("default.") + w.v.extension));
        else
            writeFile(w.defaultFile(), kDefaultRecord.left(63));
        // The decimal panel is shown first; it must still be the only visible one after the failed
        // open.
        w.window->findChild<QAction*>("lars_decimal_action")->trigger();
        w.open();
        EXPECT_EQ(w.visiblePanels(), QStringList{"lars_decimal_panel"});
        EXPECT_EQ(w.window->windowTitle(), w.v.caption);
        EXPECT_TRUE(w.prompts.shown.isEmpty());
    }
}

TEST_P(CenturionPanels, AnulujHidesThePanelThenResetsTheCaption) {
    CenturionRig w(GetParam());
    writeFile(w.defaultFile(), kDefaultRecord);
    w.open();
    ASSERT_EQ(w.window->windowTitle(), captionWithFile(w.defaultFile()));
    QString captionWhenHidden;
    // Records only the first title change, so a second change cannot mask the order. "hidden"
    // means the panel went away before the caption was reset.
    QObject::connect(w.window.get(), &QWidget::windowTitleChanged, [&](const QString&) {
        if (captionWhenHidden.isEmpty())
            captionWhenHidden = w.panel()->isVisible() ? "shown" : "hidden";
    });
    if (w.v.buttonsShown)
        QTest::mouseClick(w.button(w.v.cancel), Qt::LeftButton);
    else
        w.button(w.v.cancel)->click();
    EXPECT_FALSE(w.panel()->isVisible());
    EXPECT_EQ(captionWhenHidden, "hidden");
    EXPECT_EQ(w.window->windowTitle(), kWindowCaption);
}

TEST_P(CenturionPanels, LabelsHintsAndBoxes) {
    CenturionRig w(GetParam());
    w.open();
    CenturionParameterSet& model = w.model();
    QStringList labels;
    for (QLabel* label : w.panel()->findChildren<QLabel*>())
        labels << label->text();
    for (const char* text :
         {"Numer systemu (000-511):", "Numer abonenta (000-255):", "[min.]", "[s]", "[h]", "[kwd]",
          "Konwencja wejść", "NC / NO", "Wejście 1:", "Wejście 8:"})
        EXPECT_TRUE(labels.contains(QString::fromUtf8(text))) << text;
    for (int input = 1; input <= 8; ++input) {
        EXPECT_TRUE(labels.contains(model.inputFunction(input)));
        auto* group = w.window->findChild<QWidget*>(model.inputName(input));
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->toolTip(), "NC - normalnie zwarte;  NO - normalnie otwarte");
        // Each input starts with its "_1" choice checked.
        EXPECT_TRUE(w.window->findChild<QRadioButton*>(model.inputName(input) + "_1")->isChecked());
    }
    for (MaskedField* field : model.fields())
        EXPECT_EQ(w.edit(field->name())->toolTip(), field->hint());

    auto* power = w.window->findChild<QCheckBox*>(model.reportMainsFailureRow().name);
    auto* retr = w.window->findChild<QCheckBox*>(model.retransmittersRow().name);
    ASSERT_NE(power, nullptr);
    ASSERT_NE(retr, nullptr);
    EXPECT_EQ(power->text(), "Alarm zaniku zasilania aktywny:");
    EXPECT_EQ(retr->text(), "Włączona praca przez retransmitery:");
    EXPECT_EQ(retr->toolTip(), "Włączenie trybu pracy przez retransmitery");
    // The box starts checked, so one click must leave the model's flag false.
    QTest::mouseClick(retr, Qt::LeftButton);
    EXPECT_FALSE(model.retransmitters);
    QTest::mouseClick(w.window->findChild<QRadioButton*>(model.inputName(3) + "_0"),
                      Qt::LeftButton);
    // inputNormallyOpen is indexed from zero, so input 3 is element 2.
    EXPECT_EQ(model.inputNormallyOpen[2].get(), 0);
}

TEST_P(CenturionPanels, ProgramujWritesTheParameters) {
    CenturionRig w(GetParam());
    w.open();
    // The port is opened first so the write can reach it.
    w.rig.port.open();
    if (w.v.buttonsShown)
        QTest::mouseClick(w.button(w.v.program), Qt::LeftButton);
    else
        w.button(w.v.program)->click();
    EXPECT_EQ(w.prompts.texts(), QStringList{"Parametry pracy NZ330 zaprogramowane poprawnie !!!"});
    const Packet sent = w.model().packet();
    // Only the tail is compared, because the packet comes last among whatever else the write
    // sends.
    EXPECT_TRUE(w.rig.port.written().endsWith(
        QByteArray(reinterpret_cast<const char*>(sent.data()), int(sent.size()))));
    // NR4-K3 fills the bar like the other systems; MULTI's 36 shows it full as well.
    EXPECT_EQ(w.window->surface().progress(), w.v.buttonsShown ? 32 : 36);
    EXPECT_EQ(parts(w.window).progressBar->value(), 32);
    EXPECT_TRUE(w.window->isEnabled());
    // After the write the window is re-enabled and the activity text cleared.
    EXPECT_EQ(w.window->surface().statusText(StatusPanel::Activity), QString());
}

TEST_P(CenturionPanels, ProgramujRefusesWhatTheFileBroughtPastTheChecks) {
    struct Case {
        const char* name;
        int offset;
        const char* bytes;
        QString message;
    };
    // The first case puts 999 in the transmitter bytes, over the 255 the leave check allows. The
    // second damages input 2's choice at offset 36. Both must be refused before anything is
    // written.
    const Case cases[] = {
        {"transmitter 999", 4, "03 39 39 39", "Wartość maksymalna numeru nadajnika - 255!"},
        {"input 2 without a choice", 36, "FF FF FF FF", noChoiceMessage("Wejście 2:")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh rig per case, so the prompts and written bytes of one case do not leak into the
        // next.
        CenturionRig w(GetParam());
        QByteArray record = kDefaultRecord;
        record.replace(c.offset, 4, hex(c.bytes));
        writeFile(w.defaultFile(), record);
        w.open();
        w.rig.port.open();
        w.button(w.v.program)->click();
        EXPECT_EQ(w.prompts.texts(), QStringList{c.message});
        EXPECT_TRUE(w.rig.port.written().isEmpty());
        EXPECT_TRUE(w.window->isEnabled());
    }
}

TEST_P(CenturionPanels, ADamagedChoiceShowsNoneSelected) {
    CenturionRig w(GetParam());
    QByteArray record = kDefaultRecord;
    // Unlike the all-0xFF bytes above, these still load, but they match neither choice, so both
    // radio buttons stay unchecked.
    record.replace(36, 4, hex("FB FF FF FF"));
    writeFile(w.defaultFile(), record);
    w.open();
    const QString group = w.model().inputName(2);
    EXPECT_FALSE(w.window->findChild<QRadioButton*>(group + "_0")->isChecked());
    EXPECT_FALSE(w.window->findChild<QRadioButton*>(group + "_1")->isChecked());
}

TEST_P(CenturionPanels, SaveAndLoadThroughTheirButtons) {
    CenturionRig w(GetParam());
    w.open();
    const QString chosen = w.path(QStringLiteral("instalacja.") + w.v.extension);
    // Saving over a 64-byte file gives a whole record.
    writeFile(chosen, QByteArray(64, 'x'));
    // One answer queued: the first save gets this path, and the second dialog below has none and
    // counts as cancelled.
    w.files.answers.push_back(chosen);
    w.button(w.v.save)->click();
    ASSERT_EQ(w.files.saveRequests.size(), 1);
    const FileDialogRequest& save = w.files.saveRequests[0];
    EXPECT_EQ(save.directory, w.dataDir());
    EXPECT_EQ(save.fileName, "default");
    EXPECT_EQ(save.filter, w.v.buttonsShown ? "nokton (*.nok)" : "multi (*.mul)");
    EXPECT_EQ(save.defaultSuffix, w.v.extension);
    EXPECT_EQ(readFile(chosen).size(), w.v.buttonsShown ? 64 : 76);
    EXPECT_EQ(readFile(chosen).left(64), kDefaultRecord);
    EXPECT_EQ(w.window->windowTitle(), captionWithFile(chosen));
    EXPECT_TRUE(w.prompts.shown.isEmpty());

    // Cancelled: nothing written, the caption as it was.
    w.window->surface().setWindowCaption(kWindowCaption);
    w.button(w.v.save)->click();
    EXPECT_EQ(w.window->windowTitle(), kWindowCaption);

    // A cancelled load reads the file named before: the default one, set by the menu item.
    writeFile(w.defaultFile(), kDefaultRecord);
    // The default record holds 18 here; the value seen after the cancelled load proves the default
    // file was read.
    w.model().codesPerTelegram.setText(QStringLiteral("02"));
    w.button(w.v.load)->click();
    EXPECT_EQ(w.files.openRequests.size(), 1);
    EXPECT_EQ(w.files.openRequests[0].fileName, w.defaultFile());
    EXPECT_EQ(w.model().codesPerTelegram.text(), "18");
    EXPECT_EQ(w.window->windowTitle(), captionWithFile(w.defaultFile()));
}

TEST_P(CenturionPanels, ThePlikMenuServesTheSelectedSystemOnly) {
    CenturionRig w(GetParam());
    w.open();
    // The Plik menu saves for the selected system, whose suffix "dec" is not a Centurion one.
    parts(w.window).saveSettingsAction->trigger();
    ASSERT_EQ(w.files.saveRequests.size(), 1);
    EXPECT_EQ(w.files.saveRequests[0].defaultSuffix, "dec");
}

INSTANTIATE_TEST_SUITE_P(Both, CenturionPanels, ::testing::Values(kNok, kMul));

struct CenturionLeaveCase {
    Variant variant;
    /// The field's name, the same in both variants.
    const char* field;
    // Keys typed into the field after all its text is selected.
    QString typed;
    // Prompts expected on leaving; an empty list means none.
    QStringList messages;
    // The field's text after the check, for example clamped to the maximum.
    QString after;
};

void PrintTo(const CenturionLeaveCase& c, std::ostream* os) {
    *os << c.variant.label << ' ' << c.field << " <- " << c.typed.toStdString();
}

class LeavingACenturionField : public ::testing::TestWithParam<CenturionLeaveCase> {};

TEST_P(LeavingACenturionField, RunsItsLeaveCheck) {
    const CenturionLeaveCase& c = GetParam();
    CenturionRig w(c.variant);
    w.open();
    MaskedLineEdit* field = w.edit(QString::fromLatin1(c.field));
    ASSERT_NE(field, nullptr);
    // Tab focus and selectAll() make the typed text replace the field's content rather than append
    // to it.
    ASSERT_TRUE(focusOn(field, Qt::TabFocusReason));
    field->selectAll();
    QTest::keyClicks(field, c.typed);
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_FALSE(field->hasFocus());
    // The prompt may come after the Tab has returned, so the test waits for it. It then processes
    // events once more and checks again, so that a second, late prompt would fail the test.
    EXPECT_TRUE(eventually([&] { return w.prompts.texts() == c.messages; }))
        << w.prompts.texts().join('|').toStdString();
    QCoreApplication::processEvents();
    EXPECT_EQ(w.prompts.texts(), c.messages);
    EXPECT_EQ(field->text(), c.after);
}

// Crosses the 14 table rows with both variants, giving 28 cases. Each over-range row is followed
// by its maximum, which must pass silently. mainsFailureDelayQuarters differs from the others: 4
// is reset to 0, not to the maximum 3.
std::vector<CenturionLeaveCase> leaveCases() {
    const struct {
        const char* field;
        const char* typed;
        const char* message; // "" for none
        const char* after;
    } table[] = {
        {"systemNumber", "512", "Wartość maksymalna numeru sieci - 511!", "511"},
        {"systemNumber", "511", "", "511"},
        {"transmitterNumber", "256", "Wartość maksymalna numeru nadajnika - 255!", "255"},
        {"transmitterNumber", "000", "", "000"},
        {"codesPerTelegram", "31", "Maksymalna ilość paczek - 30!", "30"},
        {"codesPerTelegram", "30", "", "30"},
        {"alarmRepeats", "16", "Wartość maksymalna - 15 !", "15"},
        {"alarmRepeats", "15", "", "15"},
        {"testPeriodMinutes", "256", "Wartość maksymalna - 255!", "255"},
        {"testPeriodMinutes", "255", "", "255"},
        {"mainsFailureDelayQuarters", "4", "Wpisz wartość z zakresu 0-3", "0"},
        {"mainsFailureDelayQuarters", "3", "", "3"},
        // No check beyond the mask.
        {"alarmRepeatInterval", "99", "", "99"},
        {"mainsFailureDelayHours", "9", "", "9"},
    };
    std::vector<CenturionLeaveCase> cases;
    for (const Variant& variant : {kNok, kMul})
        for (const auto& row : table) {
            // An empty message becomes an empty list, so cases with no prompt expect no prompt at
            // all.
            const QString message = QString::fromUtf8(row.message);
            cases.push_back({variant, row.field, QString::fromLatin1(row.typed),
                             message.isEmpty() ? QStringList() : QStringList{message},
                             QString::fromLatin1(row.after)});
        }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Fields, LeavingACenturionField, ::testing::ValuesIn(leaveCases()));

} // namespace
} // namespace nz330
