#include "toolmessages.h"
#include "app/tool.h"
#include "guifixture.h"
#include "larsoctalpanel.h"
#include "maskedlineedit.h"
#include "systems/lars_octal/larsoctal.h"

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
    OctalRig() {
        create();
        window->ComboBox1->setCurrentIndex(kLarsOctal);
        EXPECT_TRUE(showActive());
    }
    LarsOctalModel& model() { return window->tool().model<LarsOctalModel>(); }
    template <typename W> W* child(const QString& name) { return window->findChild<W*>(name); }
};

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
    if (c.cursor < 0)
        field->selectAll();
    else
        field->setCursorPosition(c.cursor);
    QTest::keyClicks(field, c.keys);
    if (c.leave) {
        QTest::keyClick(field, Qt::Key_Tab);
        EXPECT_TRUE(eventually([&] { return !field->hasFocus(); }));
    }
    EXPECT_TRUE(eventually([&] { return w.prompts.texts() == c.messages; }))
        << w.prompts.texts().join('|').toStdString();
    EXPECT_EQ(field->text(), c.shown);
}

const QString kRange0to3 = QStringLiteral("Wpisz wartość z zakresu 0-3");
const QString kRange1to9 = QStringLiteral("Dopuszczalne wartości z zakresu 1-9");
const QString kGroup = QStringLiteral("Wartość od A do P");

INSTANTIATE_TEST_SUITE_P(
    LarsOctalPanel, TypingIntoTheOctalPanel,
    ::testing::Values(OctalTypingCase{"Nr_sys_okt", -1, "3", true, {}, "3"},
                      OctalTypingCase{"Nr_sys_okt", -1, "4", false, {kRange0to3}, "0"},
                      OctalTypingCase{"Nr_grup_okt", -1, "c", true, {}, "C"},
                      OctalTypingCase{"Nr_grup_okt", -1, "q", false, {kGroup}, "P"},
                      OctalTypingCase{"Nr_grup_okt", -1, "\b", false, {kGroup}, "A"},
                      OctalTypingCase{"Nr_nad_okt", 1, "8", false, {"Wartość oktalna 000-777"}, "000"},
                      OctalTypingCase{"Nr_nad_okt", -1, "765", true, {}, "765"},
                      OctalTypingCase{"Licz_kod_okt", -1, "0", false, {kRange1to9}, "8"},
                      OctalTypingCase{"Licz_test_okt", -1, "0", false, {kRange1to9}, "2"},
                      OctalTypingCase{"Licz_alarm_okt", -1, "0", false, {kRange1to9}, "4"},
                      OctalTypingCase{"Czas_test_okt", -1, "4", false, {kRange0to3}, "0"},
                      OctalTypingCase{"Czas_zas_okt", -1, "9", false, {kRange0to3}, "0"},
                      OctalTypingCase{"Czas_alarm_okt", -1, "3", true, {}, "30"},
                      // The test hours are checked when left, not while typed.
                      OctalTypingCase{"Czas_testh_okt", -1, "64", false, {}, "64"},
                      OctalTypingCase{
                          "Czas_testh_okt", -1, "64", true, {"Wartość maksymalna - 63!"}, "63"},
                      OctalTypingCase{"Czas_testh_okt", -1, "63", true, {}, "63"}));

TEST(LarsOctalPanel, IncompleteTestHoursKeepTheFocus) {
    OctalRig w;
    MaskedLineEdit* hours = w.edit("Czas_testh_okt");
    ASSERT_TRUE(focusOn(hours, Qt::TabFocusReason));
    hours->selectAll();
    QTest::keyClicks(hours, "1");
    QTest::keyClick(hours, Qt::Key_Tab);
    EXPECT_TRUE(hours->hasFocus());
    EXPECT_EQ(hours->text(), "1_");
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.prompts.shown.isEmpty());
}

TEST(LarsOctalPanel, TypedValuesReachThePacket) {
    OctalRig w;
    for (auto [name, keys] : {std::pair{"Nr_sys_okt", "2"}, std::pair{"Nr_grup_okt", "c"},
                              std::pair{"Nr_nad_okt", "123"}, std::pair{"Licz_kod_okt", "1"},
                              std::pair{"Licz_test_okt", "1"}, std::pair{"Licz_alarm_okt", "1"},
                              std::pair{"Czas_testh_okt", "00"}, std::pair{"Czas_test_okt", "1"},
                              std::pair{"Czas_alarm_okt", "05"}, std::pair{"Czash_zas_okt", "0"},
                              std::pair{"Czas_zas_okt", "2"}}) {
        MaskedLineEdit* field = w.edit(QString::fromLatin1(name));
        ASSERT_TRUE(focusOn(field, Qt::TabFocusReason)) << name;
        field->selectAll();
        QTest::keyClicks(field, QString::fromLatin1(keys));
    }
    w.child<QCheckBox>("Zerow_czas_test_okt")->click();
    for (int input = 1; input <= 8; ++input) {
        QTest::mouseClick(w.child<QRadioButton>(QStringLiteral("Wej%1_okt_0").arg(input)),
                          Qt::LeftButton);
        QTest::mouseClick(w.child<QRadioButton>(QStringLiteral("Wej%1AB_okt_0").arg(input)),
                          Qt::LeftButton);
    }
    EXPECT_TRUE(w.prompts.shown.isEmpty());
    const Packet b = w.model().packetValues();
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(b.data()), 10).toHex(' ').toUpper(),
              "00 00 31 12 01 01 05 02 E5 14");
}

TEST(LarsOctalPanel, CaptionLabelsHintsAndHiddenButtons) {
    OctalRig w;
    auto* panel = w.child<QGroupBox>("GroupBox1");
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
    EXPECT_EQ(w.edit("Nr_grup_okt")->toolTip(), "Numer grupy - wartość A-P");
    EXPECT_EQ(w.edit("Nr_nad_okt")->text(), "001");
    auto* box = w.child<QCheckBox>("Alarm_zas_akt");
    EXPECT_EQ(box->text(), "Alarm zaniku zasilania aktywny:");
    EXPECT_EQ(box->toolTip(), "Włączenie sygnalizacji awarii zasilania");
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(w.child<QWidget>("Wej4_okt")->toolTip(),
              "NC - normalnie zwarte;  NO - normalnie otwarte");
    EXPECT_EQ(w.child<QWidget>("Wej4AB_okt")->toolTip(),
              "P - z sygnalizacją powrotu;  B - bez sygnalizacji powrotu");
    EXPECT_TRUE(w.child<QRadioButton>("Wej8_okt_1")->isChecked());
    EXPECT_TRUE(w.child<QRadioButton>("Wej7_okt_0")->isChecked());
    for (const char* name : {"Button1", "Button15", "Button16"}) {
        auto* button = w.child<QPushButton>(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_FALSE(button->isVisible()) << name;
        EXPECT_EQ(button->parentWidget(), panel);
    }
    EXPECT_EQ(w.child<QPushButton>("Button1")->text(), "Programuj");
    EXPECT_EQ(w.child<QPushButton>("Button15")->text(), "Załaduj");
    EXPECT_EQ(w.child<QPushButton>("Button16")->text(), "Zapisz");
}

TEST(LarsOctalPanel, ShowingItLoadsTheDefaultFileWhenThereIsOne) {
    WindowRig w;
    auto& window = w.create();
    LarsOctalModel& okt = window.tool().model<LarsOctalModel>();
    // Without default.okt: the panel keeps its values, the caption is the plain one.
    okt.Nr_nad_okt.setDisplayText("123");
    window.setWindowTitle("inna");
    window.ComboBox1->setCurrentIndex(kLarsOctal);
    EXPECT_EQ(okt.Nr_nad_okt.displayText(), "123");
    EXPECT_EQ(window.windowTitle(), kPlainCaption);
    EXPECT_TRUE(w.prompts.shown.isEmpty());
    EXPECT_TRUE(w.files.openRequests.isEmpty());

    // Saved as default.okt, it comes back on the next showing.
    w.files.answers.push_back(w.path("default.okt"));
    window.Zapiszustawienia1->trigger();
    ASSERT_EQ(w.files.saveRequests.size(), 1);
    EXPECT_EQ(w.files.saveRequests[0].filter, "oktalny (*.okt)");
    EXPECT_EQ(w.files.saveRequests[0].defaultSuffix, "okt");
    EXPECT_EQ(w.files.saveRequests[0].fileName, "default");
    EXPECT_EQ(w.files.saveRequests[0].directory, w.exeDir());
    EXPECT_EQ(QFile(w.path("default.okt")).size(), 108);
    EXPECT_EQ(w.prompts.texts(), QStringList{"Zapisano ustawienia w pliku: default.okt"});
    okt.Nr_nad_okt.setDisplayText("777");
    window.ComboBox1->setCurrentIndex(kLarsDecimal);
    window.ComboBox1->setCurrentIndex(kLarsOctal);
    EXPECT_EQ(window.findChild<MaskedLineEdit*>("Nr_nad_okt")->text(), "123");
    EXPECT_EQ(window.windowTitle(), kPlainCaption + " - (default.okt)");
}

TEST(LarsOctalPanel, ACancelledLoadReadsTheFileNamedBeforeIfItIsStillThere) {
    OctalRig w;
    LarsOctalModel& okt = w.model();
    okt.Nr_nad_okt.setDisplayText("321");
    w.files.answers.push_back(w.path("a.okt"));
    w.window->Zapiszustawienia1->trigger();

    okt.Nr_nad_okt.setDisplayText("456");
    w.files.answers.push_back(w.path("a.okt"));
    w.window->Zaadujustawienia1->trigger();
    EXPECT_EQ(w.files.openRequests.last().filter, "oktalny (*.okt)");
    EXPECT_EQ(w.files.openRequests.last().directory, w.exeDir());
    EXPECT_EQ(okt.Nr_nad_okt.displayText(), "321");

    okt.Nr_nad_okt.setDisplayText("456");
    w.window->Zaadujustawienia1->trigger(); // cancelled
    EXPECT_EQ(w.files.openRequests.last().fileName, w.path("a.okt"));
    EXPECT_EQ(okt.Nr_nad_okt.displayText(), "321");

    ASSERT_TRUE(QFile::remove(w.path("a.okt")));
    okt.Nr_nad_okt.setDisplayText("456");
    w.window->setWindowTitle("przed");
    const int shown = int(w.prompts.shown.size());
    w.window->Zaadujustawienia1->trigger(); // cancelled, the file gone: nothing happens
    EXPECT_EQ(okt.Nr_nad_okt.displayText(), "456");
    EXPECT_EQ(w.window->windowTitle(), "przed");
    EXPECT_EQ(w.prompts.shown.size(), shown);
}

TEST(LarsOctalPanel, ADamagedChoiceIsShownAsItWillBeSent) {
    OctalRig w;
    QFile file(w.path("zepsuty.okt"));
    ASSERT_TRUE(w.model().save(file.fileName(), w.window->tool().Fx, w.window->tool().ui()));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray record = file.readAll();
    record.replace(32, 4, QByteArray::fromHex("05000000"));      // Wej1_okt: index 5
    record.replace(64 + 28, 4, QByteArray::fromHex("FFFFFFFF")); // Wej8AB_okt: index -1
    file.seek(0);
    file.write(record);
    file.close();

    w.files.answers.push_back(file.fileName());
    w.window->Zaadujustawienia1->trigger();
    EXPECT_TRUE(w.child<QRadioButton>("Wej1_okt_1")->isChecked());
    EXPECT_TRUE(w.child<QRadioButton>("Wej8AB_okt_0")->isChecked());
    const Packet b = w.model().packetValues();
    EXPECT_EQ(b[0] & 0x01, 0x01);
    EXPECT_EQ(b[1] & 0x80, 0x00);
}

TEST(LarsOctalPanel, AFullWriteProgramsTheOctalParameters) {
    OctalRig w;
    w.window->Button25->click();
    EXPECT_EQ(w.prompts.texts(), QStringList{"Parametry pracy NZ330 zaprogramowane poprawnie !!!"});
    const QByteArray written = w.rig.port.written();
    EXPECT_EQ(written.right(10).toHex(' ').toUpper(), "01 FF 1C CA A0 0C 50 10 03 00");

    // Its hidden "Programuj" does the parameter step alone.
    w.prompts.shown.clear();
    w.window->findChild<QPushButton*>("Button1")->click();
    EXPECT_EQ(w.prompts.texts(), QStringList{"Parametry pracy NZ330 zaprogramowane poprawnie !!!"});
    EXPECT_EQ(w.window->postep->value(), 32);
    EXPECT_EQ(w.rig.port.written().right(10), written.right(10));
}

} // namespace
} // namespace nz330
