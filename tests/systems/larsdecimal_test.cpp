/*
 * Tests the decimal parameter set: field defaults, labels and hints, checks that run when a field
 * changes or is left, and how the field values are turned into packet bytes. Each test gets a
 * RecordingSurface that collects every message the model shows, plus a model wrapped in
 * ShownChecks and bound to that surface, so a test sets text and then reads ui.messages. The
 * packet tests fill every field from one table row and compare packetValues, as hex, with the row.
 * Where the row has one, they also compare the bit-reversed wire form. The sender tests run
 * sendFirstPacket through a Link over a RecordingPort and a StillClock and inspect what was
 * written.
 */
#include "packetsender.h"
#include "recordingport.h"
#include "systems/lars_decimal/larsdecimal.h"

#include "link/wirecoding.h"
#include "recordingsurface.h"
#include "shownchecks.h"

#include <gtest/gtest.h>

using namespace nz330;

namespace {

// Renders a packet as space-separated uppercase hex so it can be compared with the table strings
// and failures print readable bytes; the size is cast to int for the QByteArray constructor.
QByteArray packetHex(const Packet& p) {
    return QByteArray(reinterpret_cast<const char*>(p.data()), int(p.size())).toHex(' ').toUpper();
}

// ui is declared before model on purpose: members are built in declaration order, and model is
// given ui in its initializer, so the surface must already exist.
class LarsDecimal : public ::testing::Test {
protected:
    RecordingSurface ui;
    ShownChecks<LarsDecimalParameterSet> model{ui};
};

// Pins each field's position in fields(), its mask source, length limit, starting text and hint,
// in table order.
TEST_F(LarsDecimal, PanelDefaults) {
    struct Expected {
        MaskedField* field;
        const char* mask;
        int maxLength;
        const char* text;
        const char* hint;
    };
    const Expected expected[] = {
        {&model.systemNumber, "9;1;0", 1, "1", "Numer systemu (1-7)"},
        {&model.transmitterNumber, "0000;1;_", 4, "0001", "Numer nadajnika"},
        {&model.codesPerTelegram, "0;1;_", 1, "8", "Liczba paczek w telegramie (1-9)"},
        {&model.testRepeats, "0;1;_", 1, "2", "Liczba powtórzeń telegramów testowych (1-9)"},
        {&model.alarmRepeats, "0;1;_", 1, "4", "Liczba powtórzeń alarmów (1-9)"},
        {&model.testPeriodHours, "00;1;_", 2, "12", "Czas testu nadajnika"},
        {&model.testPeriodQuarters, "0;1;_", 1, "0", "Czas testu nadajnika"},
        {&model.alarmRepeatInterval, "00;1;_", 2, "10", "Czas powtarzania telegramów alarmowych"},
        {&model.mainsFailureDelayHours, "0", 1, "2",
         "Opóźnienie sygnalizacji awarii zasilania sieciowego"},
        {&model.mainsFailureDelayQuarters, "0;1;_", 1, "0",
         "Opóźnienie sygnalizacji awarii zasilania sieciowego"},
    };
    // Asserting first stops the test before the loop if the counts differ, so index i stays valid
    // in both fields() and expected.
    ASSERT_EQ(model.fields().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const Expected& e = expected[i];
        // Puts the field name into any failure so a mismatch points to its row.
        SCOPED_TRACE(e.field->name().toStdString());
        EXPECT_EQ(model.fields()[i], e.field);
        EXPECT_EQ(e.field->mask().source(), QString::fromUtf8(e.mask));
        EXPECT_EQ(e.field->maxLength(), e.maxLength);
        EXPECT_EQ(e.field->text(), QString::fromUtf8(e.text));
        EXPECT_EQ(e.field->hint(), QString::fromUtf8(e.hint));
    }
    EXPECT_TRUE(model.reportMainsFailure);
    EXPECT_TRUE(model.alarmRestartsTestPeriod);
    // By default only input 8 (index 7) is normally open, and every input reports its restore.
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(model.inputNormallyOpen[size_t(i)].get(), i == 7 ? 1 : 0);
        EXPECT_EQ(model.reportInputRestore[size_t(i)].get(), 1);
    }
    // Building the default panel must not trip any check.
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(LarsDecimal, LabelsAndHints) {
    EXPECT_EQ(model.fieldLabel(model.transmitterNumber), "Numer nadajnika (0000-8191):");
    EXPECT_EQ(model.fieldLabel(model.mainsFailureDelayHours), "Opóźnienie zaniku zasilania:");
    // The quarter hours stand in the hours' row, under its label.
    EXPECT_TRUE(model.fieldRow(model.testPeriodQuarters).continuesRow());
    EXPECT_EQ(model.fieldLabel(model.testPeriodQuarters), "Czas powtarzania testów:");
    EXPECT_EQ(model.fieldRow(model.testPeriodQuarters).unit, "[kwd]");
    EXPECT_EQ(model.fieldRow(model.alarmRepeatInterval).unit, "[s]");
    // fieldTable is static, so the checkbox labels come from the shared table rather than the
    // instance; their trailing spaces are part of the compared value.
    const LarsTable& table = LarsDecimalParameterSet::fieldTable();
    EXPECT_EQ(table.reportMainsFailure.label, "Alarm zaniku zasilania aktywny:     ");
    EXPECT_EQ(table.alarmRestartsTestPeriod.label, "Zerowanie czasu testu przez alarm:  ");
    // Only input 1 carries the NC/NO hint; input 2 has an empty one.
    EXPECT_EQ(model.inputHint(1), "NC - normalnie zwarte;  NO - normalnie otwarte");
    EXPECT_EQ(model.inputHint(2), "");
    EXPECT_EQ(model.restoreHint(8), "P - z sygnalizacją powrotów; B - bez sygnalizacji powrotów");
    EXPECT_EQ(inputRowLabel(3), "Wejście 3:");
}

// One typed value per row; result is the field's text after the check, either the kept value or
// the reset default.
struct DecimalCheckCase {
    const char* field;
    const char* typed;
    const char* message; // "" for none
    const char* result;
};

// gtest prints parameters through this overload, so a failing row is shown as field and typed text
// instead of raw bytes.
void PrintTo(const DecimalCheckCase& c, std::ostream* os) {
    *os << c.field << " <- \"" << c.typed << '"';
}

class ChangeChecks : public LarsDecimal, public ::testing::WithParamInterface<DecimalCheckCase> {};

// setText runs the field's change check at once, so the message and any reset are already visible
// when the next line reads them.
TEST_P(ChangeChecks, RejectShowsMessageAndResets) {
    const DecimalCheckCase& c = GetParam();
    MaskedField* field = model.field(QString::fromUtf8(c.field));
    ASSERT_NE(field, nullptr);
    field->setText(QString::fromUtf8(c.typed));
    const QString message = QString::fromUtf8(c.message);
    // Comparing the whole list also proves a rejection produces exactly one message, not several.
    EXPECT_EQ(ui.messages, message.isEmpty() ? QStringList() : QStringList{message});
    EXPECT_EQ(field->text(), QString::fromUtf8(c.result));
}

// Rejected values reset to the field's default: system number back to 1 and codes per telegram
// back to 8; an empty system number is rejected too, while an empty quarter field is accepted and
// shows a single blank.
INSTANTIATE_TEST_SUITE_P(
    Fields, ChangeChecks,
    ::testing::Values(
        DecimalCheckCase{"systemNumber", "7", "", "7"},
        DecimalCheckCase{"systemNumber", "8", "Wpisz wartość z zakresu 1-7", "1"},
        DecimalCheckCase{"systemNumber", "9", "Wpisz wartość z zakresu 1-7", "1"},
        DecimalCheckCase{"systemNumber", "0", "Wpisz wartość z zakresu 1-7", "1"},
        DecimalCheckCase{"systemNumber", "", "Wpisz wartość z zakresu 1-7", "1"},
        DecimalCheckCase{"codesPerTelegram", "1", "", "1"},
        DecimalCheckCase{"codesPerTelegram", "0", "Dopuszczalne wartości z zakresu 1-9", "8"},
        DecimalCheckCase{"codesPerTelegram", "", "Dopuszczalne wartości z zakresu 1-9", "8"},
        DecimalCheckCase{"testPeriodQuarters", "3", "", "3"},
        DecimalCheckCase{"testPeriodQuarters", "4", "Wpisz wartość z zakresu 0-3", "0"},
        DecimalCheckCase{"testPeriodQuarters", "", "", " "},
        DecimalCheckCase{"mainsFailureDelayQuarters", "9", "Wpisz wartość z zakresu 0-3", "0"},
        // Fields without a change check take what the mask allows.
        DecimalCheckCase{"testRepeats", "0", "", "0"},
        DecimalCheckCase{"transmitterNumber", "9999", "", "9999"},
        DecimalCheckCase{"testPeriodHours", "99", "", "99"}));

// The text is set to 5 before subscribing, so that change is not counted. Typing 0 then fires one
// change for the 0 and a second for the reset to 1.
TEST_F(LarsDecimal, ResetAfterChangeCheckPassesOnSecondRun) {
    model.systemNumber.setText(QStringLiteral("5"));
    int changes = 0;
    model.systemNumber.subscribe([&] { ++changes; });
    model.systemNumber.typeAt(0, QLatin1Char('0'));
    EXPECT_EQ(ui.messages, QStringList{"Wpisz wartość z zakresu 1-7"});
    EXPECT_EQ(changes, 2); // the typed 0 and the reset
    EXPECT_EQ(model.systemNumber.displayText(), QStringLiteral("1"));
}

// Leave checks correct a rejected field differently: the transmitter number resets to 0000, while
// test hours above 63 are set to 63. The logs are cleared per row so each row sees only its own
// messages.
TEST_F(LarsDecimal, LeaveChecks) {
    const struct {
        const char* field;
        const char* typed;
        bool passes;
        const char* message;
        const char* result;
    } cases[] = {
        {"transmitterNumber", "8191", true, "", "8191"},
        {"transmitterNumber", "8192", false, "Wpisz wartość z zakresu od 0 do 8191 !", "0000"},
        {"transmitterNumber", "9999", false, "Wpisz wartość z zakresu od 0 do 8191 !", "0000"},
        {"testPeriodHours", "63", true, "", "63"},
        {"testPeriodHours", "64", false, "Wartość maksymalna - 63!", "63"},
        {"alarmRepeats", "9", true, "", "9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ui.clearLogs();
        const QString name = QString::fromUtf8(c.field);
        model.field(name)->setText(QString::fromUtf8(c.typed));
        // runLeaveCheck returns whether the field passed.
        EXPECT_EQ(model.runLeaveCheck(*model.field(name)), c.passes);
        const QString message = QString::fromUtf8(c.message);
        EXPECT_EQ(ui.messages, message.isEmpty() ? QStringList() : QStringList{message});
        EXPECT_EQ(model.field(name)->text(), QString::fromUtf8(c.result));
    }

    // With two bad fields, runAllLeaveChecks stops at the first rejection, which also corrects
    // that field. The first call fixes the transmitter, the second the hours, and only the third
    // passes. The logs are not cleared between calls, so both messages accumulate in order.
    ui.clearLogs();
    model.transmitterNumber.setText(QStringLiteral("8192"));
    model.testPeriodHours.setText(QStringLiteral("64"));
    EXPECT_FALSE(model.runAllLeaveChecks()); // stops at the first rejection
    EXPECT_FALSE(model.runAllLeaveChecks());
    EXPECT_TRUE(model.runAllLeaveChecks());
    EXPECT_EQ(ui.messages,
              (QStringList{"Wpisz wartość z zakresu od 0 do 8191 !", "Wartość maksymalna - 63!"}));
}

// Field texts as typed, the two checkboxes, and two 8-bit masks for the input choices; values and
// wire are the expected hex, and an empty wire skips the wire comparison.
struct DecimalPacketCase {
    const char* name;
    const char* system;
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
    const char* wire;
};

void PrintTo(const DecimalPacketCase& c, std::ostream* os) {
    *os << c.name;
}

class Packets : public LarsDecimal, public ::testing::WithParamInterface<DecimalPacketCase> {
protected:
    // Uses setText so the change checks run. The rows stay within the checked ranges, so no field
    // gets reset. Bit i of each mask goes to input index i, for example 0x80 makes only input 8
    // normally open.
    void fill(const DecimalPacketCase& c) {
        model.systemNumber.setText(c.system);
        model.transmitterNumber.setText(c.transmitter);
        model.codesPerTelegram.setText(c.codes);
        model.testRepeats.setText(c.tests);
        model.alarmRepeats.setText(c.alarms);
        model.testPeriodHours.setText(c.testHours);
        model.testPeriodQuarters.setText(c.testQuarters);
        model.alarmRepeatInterval.setText(c.interval);
        model.mainsFailureDelayHours.setText(c.powerHours);
        model.mainsFailureDelayQuarters.setText(c.powerQuarters);
        model.reportMainsFailure = c.powerAlarm;
        model.alarmRestartsTestPeriod = c.testReset;
        for (int i = 0; i < 8; ++i) {
            model.inputNormallyOpen[size_t(i)] = (c.inputs >> i) & 1;
            model.reportInputRestore[size_t(i)] = (c.restores >> i) & 1;
        }
    }
};

TEST_P(Packets, ComposesPlainValues) {
    const DecimalPacketCase& c = GetParam();
    fill(c);
    // A rejection would have reset a field, and the packet would no longer match the row, so the
    // test stops here.
    ASSERT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(packetHex(model.packetValues()), QByteArray(c.values));
    // The wire form is each value byte with its bit order reversed by reverseBits; a non-empty
    // wire string means the row gives one.
    if (*c.wire) {
        Packet wire{};
        const Packet values = model.packetValues();
        for (size_t i = 0; i < wire.size(); ++i)
            wire[i] = reverseBits(values[i]);
        EXPECT_EQ(packetHex(wire), QByteArray(c.wire));
    }
}

// The loadedOutOfRange row passes because the transmitter number and the test hours have only
// leave checks, and fill never runs them, so the packet sees the raw 9999 and 99.
INSTANTIATE_TEST_SUITE_P(
    Panels, Packets,
    ::testing::Values(
        DecimalPacketCase{"defaults", "1", "0001", "8", "2", "4", "12", "0", "10", "2", "0", true,
                          true, 0x80, 0xFF, "80 FF B8 53 04 30 0A 08 80 28",
                          "01 FF 1D CA 20 0C 50 10 01 14"},
        DecimalPacketCase{"system5", "5", "1234", "3", "1", "9", "63", "3", "99", "9", "3", false,
                          false, 0x05, 0x00, "05 00 D3 12 09 FF 63 27 D9 24",
                          "A0 00 CB 48 90 FF C6 E4 9B 24"},
        DecimalPacketCase{"testRepeats9", "1", "0001", "9", "9", "0", "00", "1", "00", "0", "0",
                          false, true, 0x00, 0x00, "00 00 99 5A 00 01 00 00 80 28", ""},
        DecimalPacketCase{"testRepeats0", "1", "0001", "1", "0", "0", "00", "0", "00", "0", "0",
                          true, false, 0xFF, 0x81, "FF 81 B1 11 00 00 00 00 80 28", ""},
        // Transmitter numbers above 8191 keep their low 13 bits; test hours above 63 wrap.
        DecimalPacketCase{"loadedOutOfRange", "4", "9999", "8", "2", "4", "99", "3", "10", "2", "0",
                          true, true, 0x80, 0xFF, "80 FF F8 53 04 8F 0A 08 87 0F", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// identityWord is static and takes the numbers directly, so system values outside the field's 1-7
// check, such as 0 and 4, can be tested; system 7 with transmitter 8191 gives all sixteen bits
// set.
TEST(IdentityWord, SplitsAndMirrorsTheNumbers) {
    EXPECT_EQ(LarsDecimalParameterSet::identityWord(4, 0), 0x8000);
    EXPECT_EQ(LarsDecimalParameterSet::identityWord(7, 8191), 0xFFFF);
    EXPECT_EQ(LarsDecimalParameterSet::identityWord(1, 16), 0xC020);
    EXPECT_EQ(LarsDecimalParameterSet::identityWord(2, 0x1000), 0x8050);
    EXPECT_EQ(LarsDecimalParameterSet::identityWord(0, 0x0801), 0x8088);
}

// From the defaults 0x80 and 0xFF: input 1 with index 5 counts as set, giving 0x81, while restore
// 8 with -1 counts as clear, giving 0x7F.
TEST_F(LarsDecimal, ChoiceIndexAboveOneCountsAsOne) {
    model.inputNormallyOpen[0] = 5;
    model.reportInputRestore[7] = -1;
    const Packet b = model.packetValues();
    EXPECT_EQ(b[0], 0x81);
    EXPECT_EQ(b[1], 0x7F);
}

// Two spaces are not a number, so encoding throws ConversionError instead of returning a packet.
TEST_F(LarsDecimal, FieldThatIsNotANumberStopsEncoding) {
    model.alarmRepeatInterval.setText(QStringLiteral("  "));
    EXPECT_THROW(model.packetValues(), ConversionError);
}

// The outgoing packet is the defaults row's wire form, and every port write carries exactly one
// byte; joined, the writes equal that packet.
TEST_F(LarsDecimal, TheSenderSendsTheWireFormOneCharacterAtATime) {
    RecordingPort port;
    StillClock clock;
    Link link(port, clock, ui);
    sendFirstPacket(link, model);
    EXPECT_EQ(ui.status[0], QStringLiteral("Programowanie parametrów..."));
    EXPECT_EQ(packetHex(link.outgoingPacket), QByteArray("01 FF 1D CA 20 0C 50 10 01 14"));
    QByteArray line;
    for (const QByteArray& text : port.writes) {
        EXPECT_EQ(text.size(), 1);
        line += text;
    }
    EXPECT_EQ(line.toHex(' ').toUpper(), QByteArray("01 FF 1D CA 20 0C 50 10 01 14"));
}

// An empty field makes sendFirstPacket throw before anything is written, and outgoingPacket stays
// equal to a value-initialized Packet.
TEST_F(LarsDecimal, TheSenderSendsNothingWhenAFieldIsNotANumber) {
    RecordingPort port;
    StillClock clock;
    Link link(port, clock, ui);
    model.alarmRepeats.setText(QString());
    EXPECT_THROW(sendFirstPacket(link, model), ConversionError);
    EXPECT_TRUE(port.writes.isEmpty());
    EXPECT_EQ(link.outgoingPacket, Packet{});
}

} // namespace
