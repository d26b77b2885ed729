/*
 * Tests the octal parameter set, where fields are driven through what they show: a system number
 * 0-3, a group letter A-P and a three-digit octal transmitter number. Here a field's text keeps
 * unfilled positions as blanks, while its display text shows them as the mask's fill character,
 * and the packet is built from the displayed digits. Change checks either reset a field or leave
 * it showing zeros, and test hours are the only field checked on leaving. The packet tests cover
 * packetValues, the wire form from packet() and the single-element packets() list. One test builds
 * a decimal set beside the octal one, which is why the decimal header is included, and checks that
 * both encode the same thirteen-bit transmitter identity.
 */
#include "systems/lars_octal/larsoctal.h"

#include "link/wirecoding.h"
#include "packetsender.h"
#include "recordingport.h"
#include "recordingsurface.h"
#include "shownchecks.h"
#include "systems/lars_decimal/larsdecimal.h"

#include <gtest/gtest.h>

using namespace nz330;

namespace {

// Same hex rendering as in the decimal tests: spaced, uppercase, ready to compare with the table
// strings.
QByteArray octalPacketHex(const Packet& p) {
    return QByteArray(reinterpret_cast<const char*>(p.data()), int(p.size())).toHex(' ').toUpper();
}

// ui comes first so it exists when model's initializer binds to it.
class LarsOctal : public ::testing::Test {
protected:
    RecordingSurface ui;
    ShownChecks<LarsOctalParameterSet> model{ui};
};

// text is the raw content with blanks, shown is displayText with blanks as the mask's last part.
// For example, a text of "1 " shows "10" and "  1" shows "001", and every default counts as
// complete despite its blanks.
TEST_F(LarsOctal, PanelDefaults) {
    struct Expected {
        MaskedField* field;
        const char* mask;
        int maxLength;
        const char* text;
        const char* shown;
        const char* hint;
    };
    const Expected expected[] = {
        {&model.systemNumber, "9;1;0", 1, " ", "0", "Numer systemu - wartość 0-3"},
        {&model.groupLetter, ">L;1; ", 1, "A", "A", "Numer grupy - wartość A-P"},
        {&model.transmitterNumber, "999;1;0", 3, "  1", "001", "Wartość oktalna od 000 do 777"},
        {&model.codesPerTelegram, "0;1;0", 1, "8", "8", "Liczba paczek w telegramie (1-9)"},
        {&model.testRepeats, "0;1;0", 1, "2", "2", "Liczba powtórzeń telegramów testowych (1-9)"},
        {&model.alarmRepeats, "9;1;0", 1, "5", "5", "Liczba powtórzeń telegramów alarmowych (1-9)"},
        {&model.testPeriodHours, "00;1;_", 2, "12", "12", "Czas testów nadajnika"},
        {&model.testPeriodQuarters, "9;1;0", 1, " ", "0", "Czas testów nadajnika"},
        {&model.alarmRepeatInterval, "99;1;0", 2, "1 ", "10",
         "Czas pomiędzy kolejnymi telegramami"},
        {&model.mainsFailureDelayHours, "9;1;0", 1, "2", "2",
         "Czas opóźnienia sygnalizacji awarii zasilania"},
        {&model.mainsFailureDelayQuarters, "9;1;0", 1, " ", "0",
         "Czas opóźnienia sygnalizacji awarii zasilania"},
    };
    ASSERT_EQ(model.fields().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const Expected& e = expected[i];
        SCOPED_TRACE(e.field->name().toStdString());
        EXPECT_EQ(model.fields()[i], e.field);
        EXPECT_EQ(e.field->mask().source(), QString::fromUtf8(e.mask));
        EXPECT_EQ(e.field->maxLength(), e.maxLength);
        EXPECT_EQ(e.field->text(), QString::fromUtf8(e.text));
        EXPECT_EQ(e.field->displayText(), QString::fromUtf8(e.shown));
        EXPECT_EQ(e.field->hint(), QString::fromUtf8(e.hint));
        EXPECT_TRUE(e.field->isComplete());
    }
    EXPECT_TRUE(model.reportMainsFailure);
    EXPECT_TRUE(model.alarmRestartsTestPeriod);
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(model.inputNormallyOpen[i].get(), i == 7 ? 1 : 0);
        EXPECT_EQ(model.reportInputRestore[i].get(), 1);
    }
    EXPECT_TRUE(ui.messages.isEmpty());
}

// panelLines renders each label with its value as shown and its unit; the first twelve lines are
// compared whole, and the last must be input 8 as NO with restore reporting.
TEST_F(LarsOctal, LabelsUnitsAndHints) {
    const QStringList lines = panelLines(model);
    const QStringList expected = {
        "Numer systemu: 0",
        "Grupa: A",
        "Numer nadajnika (000-777): 001",
        "Liczba kodów w telegramie: 8",
        "Liczba powtórzeń testu: 2",
        "Liczba powtórzeń alarmu: 5",
        "Okres testów 12 [h] 0 [kwd]",
        "Czas powtarzania alarmów: 10 [s]",
        "Opóźnienie zaniku zasilania: 2 [h] 0 [kwd]",
        "Alarm zaniku zasilania aktywny: [x]",
        "Zerowanie czasu testu przez alarm: [x]",
        "Wejście 1: NC P",
    };
    EXPECT_EQ(lines.mid(0, expected.size()), expected);
    EXPECT_EQ(lines.last(), "Wejście 8: NO P");
    const LarsTable& table = LarsOctalParameterSet::fieldTable();
    EXPECT_EQ(table.reportMainsFailure.hint, "Włączenie sygnalizacji awarii zasilania");
    EXPECT_EQ(table.alarmRestartsTestPeriod.hint,
              "Włączenie kasowania licznika czasu testu przez alarmy");
    // Every input carries both hints.
    EXPECT_EQ(model.inputHint(5), "NC - normalnie zwarte;  NO - normalnie otwarte");
    EXPECT_EQ(model.restoreHint(8), "P - z sygnalizacją powrotu;  B - bez sygnalizacji powrotu");
}

// Rows drive the field by its display text, as a keystroke would leave it, rather than by raw
// text.
struct OctalCheckCase {
    const char* field;
    const char* shown;   // what the field shows after the keystroke
    const char* message; // "" for none
    const char* after;   // what it shows in the end
};

void PrintTo(const OctalCheckCase& c, std::ostream* os) {
    *os << c.field << " shows \"" << c.shown << '"';
}

class OctalChangeChecks : public LarsOctal, public ::testing::WithParamInterface<OctalCheckCase> {};

// setDisplayText runs the change check immediately; the whole message list is compared, so exactly
// one message or none is allowed.
TEST_P(OctalChangeChecks, RejectShowsOneMessageAndResetsOrEmpties) {
    const OctalCheckCase& c = GetParam();
    MaskedField* field = model.field(QString::fromUtf8(c.field));
    ASSERT_NE(field, nullptr);
    field->setDisplayText(QString::fromUtf8(c.shown));
    const QString message = QString::fromUtf8(c.message);
    EXPECT_EQ(ui.messages, message.isEmpty() ? QStringList() : QStringList{message});
    EXPECT_EQ(field->displayText(), QString::fromUtf8(c.after));
}

// Messages shared by the change-check rows and the emptying test.
const char* const kRange0to3 = "Wpisz wartość z zakresu 0-3";
const char* const kGroup = "Wartość od A do P";
const char* const kOctal = "Wartość oktalna 000-777";
const char* const kRange1to9 = "Dopuszczalne wartości z zakresu 1-9";

// Rejected letters past P end showing P, while a blank ends at the default A. Any non-octal digit
// empties the transmitter to 000 with a single message. A rejected alarm repeat count goes to 4
// although its default is 5. An interval of 3 shows as 30 because the unfilled second position is
// displayed as 0.
INSTANTIATE_TEST_SUITE_P(
    Fields, OctalChangeChecks,
    ::testing::Values(OctalCheckCase{"systemNumber", "3", "", "3"},
                      OctalCheckCase{"systemNumber", "4", kRange0to3, "0"}, // emptied: system 0
                      OctalCheckCase{"systemNumber", "9", kRange0to3, "0"},
                      OctalCheckCase{"groupLetter", "P", "", "P"},
                      OctalCheckCase{"groupLetter", "Q", kGroup, "P"},
                      OctalCheckCase{"groupLetter", "q", kGroup, "P"},
                      OctalCheckCase{"groupLetter", "Z", kGroup, "P"},
                      OctalCheckCase{"groupLetter", " ", kGroup, "A"},
                      OctalCheckCase{"transmitterNumber", "777", "", "777"},
                      OctalCheckCase{"transmitterNumber", "801", kOctal, "000"},
                      OctalCheckCase{"transmitterNumber", "081", kOctal, "000"},
                      OctalCheckCase{"transmitterNumber", "019", kOctal, "000"},
                      OctalCheckCase{"transmitterNumber", "989", kOctal,
                                     "000"}, // one message for three bad digits
                      OctalCheckCase{"codesPerTelegram", "9", "", "9"},
                      OctalCheckCase{"codesPerTelegram", "0", kRange1to9,
                                     "8"}, // a typed 0 reads as a blank
                      OctalCheckCase{"testRepeats", "1", "", "1"},
                      OctalCheckCase{"testRepeats", "0", kRange1to9, "2"},
                      OctalCheckCase{"alarmRepeats", "0", kRange1to9, "4"}, // not the default 5
                      OctalCheckCase{"testPeriodQuarters", "3", "", "3"},
                      OctalCheckCase{"testPeriodQuarters", "4", kRange0to3, "0"},
                      OctalCheckCase{"mainsFailureDelayQuarters", "7", kRange0to3, "0"},
                      // No change check: what the mask allows stands.
                      OctalCheckCase{"testPeriodHours", "99", "", "99"},
                      OctalCheckCase{"alarmRepeatInterval", "3", "", "30"},
                      OctalCheckCase{"mainsFailureDelayHours", "9", "", "9"}));

// The logs are cleared after setting 3 as well, because 3 is itself rejected for some fields, such
// as the group letter; only messages caused by clearAt are compared. The system and transmitter
// numbers empty without a message and show zeros.
TEST_F(LarsOctal, EmptyingAFieldRunsItsCheck) {
    const struct {
        MaskedField* field;
        const char* message;
        const char* after;
    } cases[] = {
        {&model.groupLetter, kGroup, "A"},     {&model.codesPerTelegram, kRange1to9, "8"},
        {&model.testRepeats, kRange1to9, "2"}, {&model.alarmRepeats, kRange1to9, "4"},
        {&model.systemNumber, "", "0"},        {&model.transmitterNumber, "", "000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field->name().toStdString());
        ui.clearLogs();
        c.field->setDisplayText(QStringLiteral("3"));
        ui.clearLogs();
        c.field->clearAt(0);
        const QString message = QString::fromUtf8(c.message);
        EXPECT_EQ(ui.messages, message.isEmpty() ? QStringList() : QStringList{message});
        EXPECT_EQ(c.field->displayText(), QString::fromUtf8(c.after));
    }
}

// runLeaveCheck sets a rejected value to 63. After that, runAllLeaveChecks finds nothing wrong and
// returns true, and the corrected text is what the row expects.
TEST_F(LarsOctal, TestHoursAreCheckedWhenLeft) {
    const struct {
        const char* typed;
        bool passes;
        const char* message;
        const char* after;
    } cases[] = {
        {"63", true, "", "63"},
        {"64", false, "Wartość maksymalna - 63!", "63"},
        {"99", false, "Wartość maksymalna - 63!", "63"},
        {"00", true, "", "00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ui.clearLogs();
        model.testPeriodHours.setText(QString::fromUtf8(c.typed));
        EXPECT_EQ(model.runLeaveCheck(model.testPeriodHours), c.passes);
        EXPECT_EQ(model.runAllLeaveChecks(), true);
        const QString message = QString::fromUtf8(c.message);
        EXPECT_EQ(ui.messages, message.isEmpty() ? QStringList() : QStringList{message});
        EXPECT_EQ(model.testPeriodHours.text(), QString::fromUtf8(c.after));
    }
    // No other field has a check on leaving.
    model.alarmRepeatInterval.setText(QStringLiteral("99"));
    // Even an interval of 99 passes on leaving.
    EXPECT_TRUE(model.runLeaveCheck(model.alarmRepeatInterval));
}

// Fields are given as they should be shown; inputs and restores are 8-bit masks with bit i for
// input index i.
struct OctalPacketCase {
    const char* name;
    const char* system; // as shown
    const char* group;
    const char* transmitter;
    const char* codes;
    const char* tests;
    const char* alarms;
    const char* testHours;
    const char* testQuarters;
    const char* interval;
    const char* powerHours;
    const char* powerQuarters;
    bool powerAlarm;
    bool testReset;
    int inputs;   // bit i-1 set: input i NO
    int restores; // bit i-1 set: input i P
    const char* values;
    const char* wire; // "" where not worked out
};

void PrintTo(const OctalPacketCase& c, std::ostream* os) {
    *os << c.name;
}

class OctalPackets : public LarsOctal, public ::testing::WithParamInterface<OctalPacketCase> {
protected:
    // Every row stays within the checked ranges, so no check resets a field; the assertion in the
    // test prints any messages joined if one does.
    void fill(const OctalPacketCase& c) {
        // As the installer leaves the fields: every position shown.
        model.systemNumber.setDisplayText(c.system);
        model.groupLetter.setDisplayText(c.group);
        model.transmitterNumber.setDisplayText(c.transmitter);
        model.codesPerTelegram.setDisplayText(c.codes);
        model.testRepeats.setDisplayText(c.tests);
        model.alarmRepeats.setDisplayText(c.alarms);
        model.testPeriodHours.setDisplayText(c.testHours);
        model.testPeriodQuarters.setDisplayText(c.testQuarters);
        model.alarmRepeatInterval.setDisplayText(c.interval);
        model.mainsFailureDelayHours.setDisplayText(c.powerHours);
        model.mainsFailureDelayQuarters.setDisplayText(c.powerQuarters);
        model.reportMainsFailure = c.powerAlarm;
        model.alarmRestartsTestPeriod = c.testReset;
        for (size_t i = 0; i < 8; ++i) {
            model.inputNormallyOpen[i] = (c.inputs >> i) & 1;
            model.reportInputRestore[i] = (c.restores >> i) & 1;
        }
    }
};

// Unlike the decimal set, the octal set leaves the two top bits of byte 2 clear. packet() is the
// wire form, and packets() must hold exactly one packet equal to it.
TEST_P(OctalPackets, ComposesValuesAndWireForm) {
    const OctalPacketCase& c = GetParam();
    fill(c);
    ASSERT_TRUE(ui.messages.isEmpty()) << ui.messages.join('|').toStdString();
    EXPECT_EQ(octalPacketHex(model.packetValues()), QByteArray(c.values));
    EXPECT_EQ(model.packetValues()[2] & 0xC0, 0); // b2 bits 7 and 6
    if (*c.wire) {
        EXPECT_EQ(octalPacketHex(model.packet()), QByteArray(c.wire));
    }
    const std::vector<Packet> packets = model.packets();
    ASSERT_EQ(packets.size(), 1u);
    EXPECT_EQ(packets[0], model.packet());
}

INSTANTIATE_TEST_SUITE_P(
    Panels, OctalPackets,
    ::testing::Values(
        OctalPacketCase{"defaults", "0", "A", "001", "8", "2", "5", "12", "0", "10", "2", "0", true,
                        true, 0x80, 0xFF, "80 FF 38 53 05 30 0A 08 C0 00",
                        "01 FF 1C CA A0 0C 50 10 03 00"},
        OctalPacketCase{"system3GroupP777", "3", "P", "777", "9", "9", "9", "63", "3", "99", "9",
                        "3", false, true, 0x82, 0x55, "82 55 19 5A 09 FF 63 27 FF FF",
                        "41 AA 98 5A 90 FF C6 E4 FF FF"},
        OctalPacketCase{"system2GroupC123", "2", "C", "123", "1", "1", "1", "00", "1", "05", "0",
                        "2", true, false, 0x00, 0x00, "00 00 31 12 01 01 05 02 E5 14", ""},
        // Digits read as shown: the middle and last 0 of 100 count, and so does an
        // unfilled position.
        OctalPacketCase{"transmitter100", "1", "B", "100", "8", "2", "5", "12", "0", "10", "2", "0",
                        true, true, 0x80, 0xFF, "80 FF 38 53 05 30 0A 08 81 28", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Model state carries over between rows, so each row sets all three identity fields again. The
// octal alarm repeats are set to 4 to match the decimal default (the octal default is 5), and byte
// 2's top bits, 0x80 on the decimal side, are masked off before comparing.
TEST_F(LarsOctal, TheSameThirteenBitsAsADecimalTransmitterNumber) {
    // An octal number with its group and a decimal number are two spellings of one number;
    // apart from b2's top bits the packets agree.
    RecordingSurface decUi;
    ShownChecks<LarsDecimalParameterSet> dec(decUi);
    const struct {
        const char* system;
        const char* group;
        const char* octal;
        const char* decimal;
    } cases[] = {{"1", "A", "000", "0000"},
                 {"2", "C", "123", "1330"},
                 {"3", "P", "777", "8191"},
                 {"1", "H", "401", "4119"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.octal);
        model.systemNumber.setDisplayText(c.system);
        model.groupLetter.setDisplayText(c.group);
        model.transmitterNumber.setDisplayText(c.octal);
        model.alarmRepeats.setDisplayText(QStringLiteral("4"));
        dec.systemNumber.setText(c.system);
        dec.transmitterNumber.setText(c.decimal);
        Packet octal = model.packetValues();
        Packet decimal = dec.packetValues();
        EXPECT_EQ(decimal[2] & 0xC0, 0x80);
        octal[2] &= 0x3F;
        decimal[2] &= 0x3F;
        EXPECT_EQ(octalPacketHex(octal), octalPacketHex(decimal));
    }
    EXPECT_TRUE(ui.messages.isEmpty());
}

// Both rejections leave the fields showing system 0 and transmitter 000, one message each, and the
// packet is built from that shown state.
TEST_F(LarsOctal, RejectedValuesAreSentAsTheFieldThenShows) {
    model.systemNumber.setDisplayText(QStringLiteral("4"));
    model.transmitterNumber.setDisplayText(QStringLiteral("081"));
    EXPECT_EQ(ui.messages.size(), 2);
    const Packet b = model.packetValues();
    EXPECT_EQ(b[8], 0x80); // system 0, transmitter 000, group A
    EXPECT_EQ(b[9], 0x00);
}

// After typing 3 the raw text is "3 ", but the packet reads the shown 30.
TEST_F(LarsOctal, UnfilledPositionsAreSentAsTheZerosShown) {
    model.alarmRepeatInterval.setDisplayText(QStringLiteral("3")); // only the first position
    model.transmitterNumber.setDisplayText(QStringLiteral("4"));
    EXPECT_EQ(model.alarmRepeatInterval.text(), "3 ");
    const Packet b = model.packetValues();
    EXPECT_EQ(b[6], 30);
    EXPECT_EQ(b[8], 0x80); // transmitter 400: d2 bit 2 in word bit 6
    EXPECT_EQ(b[9], 0x40);
}

// The test hours mask fills blanks with an underscore, so a single typed digit leaves a field that
// is not a number. The status line is shown before encoding fails, yet nothing reaches the port
// and the outgoing packet stays value-initialized.
TEST_F(LarsOctal, AFieldThatIsNotANumberSendsNothing) {
    RecordingPort port;
    StillClock clock;
    Link link(port, clock, ui);
    model.testPeriodHours.setText(QStringLiteral("1")); // "1_": left incomplete
    EXPECT_THROW(sendFirstPacket(link, model), ConversionError);
    EXPECT_EQ(ui.status[0], QStringLiteral("Programowanie parametrów..."));
    EXPECT_TRUE(port.writes.isEmpty());
    EXPECT_EQ(link.outgoingPacket, Packet{});
}

// The defaults' wire packet goes out one byte per port write, and the writes joined equal the
// outgoing packet.
TEST_F(LarsOctal, TheSenderSendsTheWireFormOneCharacterAtATime) {
    RecordingPort port;
    StillClock clock;
    Link link(port, clock, ui);
    sendFirstPacket(link, model);
    EXPECT_EQ(ui.status[0], QStringLiteral("Programowanie parametrów..."));
    EXPECT_EQ(octalPacketHex(link.outgoingPacket), QByteArray("01 FF 1C CA A0 0C 50 10 03 00"));
    QByteArray line;
    for (const QByteArray& text : port.writes) {
        EXPECT_EQ(text.size(), 1);
        line += text;
    }
    EXPECT_EQ(line.toHex(' ').toUpper(), QByteArray("01 FF 1C CA A0 0C 50 10 03 00"));
}

} // namespace
