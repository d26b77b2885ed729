/*
 * Tests for the MilcolD parameter panel: the defaults, labels and summary lines of its fields, the
 * octal reading of the transmitter number, the range checks run when a field is left, and the
 * bytes of the three packets built from the panel. Each test gets a new fixture in which a
 * ShownChecks-wrapped MilcolDParameterSet is bound to a RecordingSurface, so every message the
 * model raises can be compared through ui.messages. Packet tests compare packet1Values, the packet
 * as handed to reverseBits, and packets(), as sent, with spaced hex strings. Sender tests push a
 * packet through a Link over a RecordingPort and check the status text, the link's outgoing packet
 * and the bytes written.
 */
#include "app/parameterwrite.h"
#include "systems/milcol_d/milcold.h"
#include "systems/registry.h"

#include "link/wirecoding.h"
#include "recordingport.h"
#include "recordingsurface.h"
#include "shownchecks.h"

#include <gtest/gtest.h>

using namespace nz330;

namespace {

// Renders a packet as upper-case hex bytes separated by single spaces, so bytes 0x01 and 0xFF give
// "01 FF", the form every expected packet string below uses.
QByteArray hex(const Packet& p) {
    return QByteArray(reinterpret_cast<const char*>(p.data()), int(p.size())).toHex(' ').toUpper();
}

class MilcolD : public ::testing::Test {
protected:
    // Looks a field up by its model name and records a failing expectation that names it when the
    // model has none.
    MaskedField& field(const char* name) {
        MaskedField* f = model.field(QString::fromLatin1(name));
        EXPECT_NE(f, nullptr) << name;
        return *f;
    }

    // Declared before model because members are built in declaration order and model takes ui in
    // its constructor.
    RecordingSurface ui;
    ShownChecks<MilcolDParameterSet> model{ui};
};

// Checks each listed field's mask source, maximum length, shown text and hint right after
// construction, then the totals of 31 fields and 21 code fields, and that building the model
// raised no message.
TEST_F(MilcolD, PanelDefaults) {
    const struct {
        const char* field;
        const char* mask;
        int maxLength;
        const char* display;
        const char* hint;
    } expected[] = {
        {"systemNumber", "000;1;_", 3, "001", "Numer systemu (000-255)"},
        {"transmitterNumber", "999;1;0", 3, "001", "Numer nadajnika (wartość oktalna 000 do 777)"},
        {"codesPerTelegram", "00;1;_", 2, "15", "Liczba paczek w telegramie (1-15)"},
        {"testRepeats", "0;1;_", 1, "3", "Liczba powtórzeń telegramów testowych"},
        {"alarmRepeats", "0;1;_", 1, "4", "Liczba powtórzeń telegramów alarmowych"},
        {"testPeriodHours", "00;1;_", 2, "12", "Czas powtarzania telegramów testowych"},
        {"testPeriodQuarters", "0", 1, "0", ""},
        {"alarmRepeatInterval", "00;1;_", 2, "10", "Czas powtarzania telegramów alrmowych"},
        {"mainsFailureDelayHours", "0;1;_", 1, "2", "Opóźnienie sygnalizacji awarii zailania"},
        {"mainsFailureDelayQuarters", "0;1;_", 1, "0", ""},
        {"alarmCode1", ">A;1;_", 1, "1", "Kod zdarzenia (0-9 oraz A-F)"},
        {"alarmCode8", ">A;1;_", 1, "8", "Kod zdarzenia (0-9 oraz A-F)"},
        {"restoreCode1", ">A;1;_", 1, "1", "Kod zdarzenia (0-9 oraz A-F)"},
        {"restoreCode8", ">A;1;_", 1, "8", "Kod zdarzenia (0-9 oraz A-F)"},
        {"testCode", ">A;1;_", 1, "F", "Kod zdarzenia (0-9 oraz A-F)"},
        {"mainsFailureCode", ">A;1;_", 1, "A", "Kod zdarzenia (0-9 oraz A-F)"},
        {"mainsRestoreCode", ">A;1;_", 1, "B", "Kod zdarzenia (0-9 oraz A-F)"},
        {"lowBatteryCode", ">A;1;_", 1, "C", "Kod zdarzenia (0-9 oraz A-F)"},
        {"batteryRestoreCode", ">A;1;_", 1, "D", "Kod zdarzenia (0-9 oraz A-F)"},
    };
    // The trace names the row's field, so a failed expectation says which entry of the table
    // broke.
    for (const auto& e : expected) {
        SCOPED_TRACE(e.field);
        const MaskedField& f = field(e.field);
        EXPECT_EQ(f.mask().source(), QString::fromUtf8(e.mask));
        EXPECT_EQ(f.maxLength(), e.maxLength);
        EXPECT_EQ(f.displayText(), QString::fromUtf8(e.display));
        EXPECT_EQ(f.hint(), QString::fromUtf8(e.hint));
    }
    EXPECT_EQ(model.fields().size(), 31u);
    EXPECT_EQ(model.codeFields().size(), 21u);
    // displayText gives "001" for this field while text() keeps its empty positions as spaces.
    EXPECT_EQ(model.transmitterNumber.text(), "  1"); // the zeros read as blanks
    // By default input i+1 has alarm and restore code i+1, only input 8 is normally open, and
    // every input reports its restore.
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(model.alarmCodes[size_t(i)].text(), QString::number(i + 1));
        EXPECT_EQ(model.restoreCodes[size_t(i)].text(), QString::number(i + 1));
        EXPECT_EQ(model.inputNormallyOpen[size_t(i)].get(), i == 7 ? 1 : 0);
        EXPECT_EQ(model.reportInputRestore[size_t(i)].get(), 1);
    }
    EXPECT_TRUE(model.reportMainsFailure);
    EXPECT_TRUE(model.reportLowBattery);
    EXPECT_TRUE(model.alarmRestartsTestPeriod);
    EXPECT_TRUE(ui.messages.isEmpty());
}

// The labels and hints come from the static field table, and fieldLabel maps a field object back
// to its label text.
TEST_F(MilcolD, LabelsHintsAndShownLines) {
    const MilcolDTable& table = MilcolDParameterSet::fieldTable();
    EXPECT_EQ(table.alarmRestartsTestPeriod.label, "Zerowanie czasu testu przez alarm:  ");
    EXPECT_EQ(table.inputHint, "NO - normalnie otwarte; NC - normalnie zamknięte");
    EXPECT_EQ(table.restoreHint, "P - z sygnalizacją powrotów; B - bez sygnalizacji powrotów");
    EXPECT_EQ(table.reportLowBattery.hint, "Włączenie sygnalizacji niskiego napięcia akumulatora");
    EXPECT_EQ(model.fieldLabel(model.restoreCodes[2]), "Wejście 3: Powrót");
    EXPECT_EQ(model.fieldLabel(model.mainsRestoreCode), "Kod zaniku zasilania sieciowego:");

    // These two changes must show up in the summary as input 6's "NC B" line and the low-battery
    // "Aktywny [ ]" line.
    model.reportInputRestore[5] = 0;
    model.reportLowBattery = false;
    const QStringList lines = panelLines(model);
    // Each expected line only has to appear somewhere in panelLines; neither the order nor any
    // other lines are checked.
    for (const char* expected : {
             "Numer systemu (000-255): 001",
             "Numer nadajnika (000-777): 001",
             "Czas powtarzania testów: 12 [h] 0 [kwd]",
             "Czas powtarzania alarmów: 10 [s]",
             "Opóźnienie zaniku zasilania: 2 [h] 0 [kwd]",
             "Wejście 1: Alarm 1",
             "Wejście 8: Powrót 8",
             "Kod testu okresowego: F",
             "Kod zaniku zasilania sieciowego: A B",
             "Kod niskiego napięcia akumulatora: C D",
             "Wejście 6: NC B",
             "Wejście 8: NO P",
             "Kod zaniku zasilania sieciowego: Aktywny [x]",
             "Kod niskiego napięcia akumulatora: Aktywny [ ]",
             "Zerowanie czasu testu przez alarm: [x]",
         })
        EXPECT_TRUE(lines.contains(QString::fromUtf8(expected))) << expected;
}

// The three positions are read as octal digits with a blank counting as 0: "123" gives 1*64 + 2*8
// + 3 = 83, " 1 " gives 0*64 + 1*8 + 0 = 8, and an empty text gives 0.
TEST_F(MilcolD, TransmitterNumberIsOctalWithEmptyPositionsAsZero) {
    const struct {
        const char* text;
        int value;
    } cases[] = {{"010", 8},  {"100", 64}, {"700", 448}, {"000", 0}, {"777", 511},
                 {"123", 83}, {"", 0},     {" 1 ", 8},   {"  7", 7}};
    for (const auto& c : cases) {
        model.transmitterNumber.setText(QString::fromLatin1(c.text));
        EXPECT_EQ(model.transmitterNumberValue(), c.value) << c.text;
    }
    EXPECT_TRUE(ui.messages.isEmpty());
}

// For each position and for both 8 and 9, typing the digit into "123" must raise exactly one
// message, empty the whole text to three spaces shown as "000", and notify subscribers twice.
TEST_F(MilcolD, AnOctalDigitAboveSevenEmptiesTheTransmitterNumberOnEveryChange) {
    for (int pos = 0; pos < 3; ++pos) {
        for (const QChar digit : {QLatin1Char('8'), QLatin1Char('9')}) {
            SCOPED_TRACE(pos);
            model.transmitterNumber.setText(QStringLiteral("123"));
            ui.clearLogs();
            int changes = 0;
            // The lambda holds this iteration's counter by reference, so it is unsubscribed before
            // the counter goes out of scope.
            const int id = model.transmitterNumber.subscribe([&] { ++changes; });
            ASSERT_TRUE(model.transmitterNumber.typeAt(pos, digit));
            model.transmitterNumber.unsubscribe(id);
            EXPECT_EQ(ui.messages, QStringList{"Wartość oktalna 000-777"}); // one message only
            EXPECT_EQ(model.transmitterNumber.displayText(), "000");
            EXPECT_EQ(model.transmitterNumber.text(), "   ");
            EXPECT_EQ(changes, 2); // the digit, then the emptying
        }
    }
    ui.clearLogs();
    // Setting "777" first makes the next setText a real change from a valid number, so the check
    // on change runs for a loaded text as it does for typing.
    model.transmitterNumber.setText(QStringLiteral("777"));
    model.transmitterNumber.setText(QStringLiteral("989")); // a file: the change check runs too
    EXPECT_EQ(ui.messages, QStringList{"Wartość oktalna 000-777"});
    EXPECT_EQ(model.transmitterNumber.displayText(), "000");
}

// One row of the on-leave table: the field, the text put into it, the message expected when it is
// left and the text it shows afterwards.
struct LeaveCase {
    const char* field;
    const char* value;
    const char* message; // "" for none
    const char* after;   // displayed text afterwards
};

// Googletest calls this to name a failing parameter as field = "value" instead of dumping the
// struct's bytes.
void PrintTo(const LeaveCase& c, std::ostream* os) {
    *os << c.field << " = \"" << c.value << '"';
}

class MilcolDLeaveChecks : public MilcolD, public ::testing::WithParamInterface<LeaveCase> {};

// A program setText raises nothing; runLeaveCheck returns true only when it raises no message, and
// may change the text, as "256" in the system number becomes "255".
TEST_P(MilcolDLeaveChecks, RunOnlyWhenTheFieldIsLeft) {
    const LeaveCase& c = GetParam();
    MaskedField& f = field(c.field);
    f.setText(QString::fromLatin1(c.value));
    EXPECT_TRUE(ui.messages.isEmpty()); // a program change runs no on-leave check
    const QString message = QString::fromUtf8(c.message);
    EXPECT_EQ(model.runLeaveCheck(f), message.isEmpty());
    EXPECT_EQ(ui.messages, message.isEmpty() ? QStringList() : QStringList{message});
    EXPECT_EQ(f.displayText(), QString::fromLatin1(c.after));
}

// Messages shared by several rows; each check compares the whole message list, so the text must
// match exactly.
const char* const kSystemMax = "Wartość maksymalna numeru systemu - 255!";
const char* const kRange03 = "Wpisz wartość z zakresu 0-3";
const char* const kCodeRange = "Wartość 0-9 lub od A do F";

// The rows sit on both sides of each limit (255/256 for the system number, 15/16 codes, 63/64
// hours), and an out-of-range quarter is reset to 0 rather than clamped to 3.
INSTANTIATE_TEST_SUITE_P(
    Fields, MilcolDLeaveChecks,
    ::testing::Values(
        LeaveCase{"systemNumber", "256", kSystemMax, "255"},
        LeaveCase{"systemNumber", "999", kSystemMax, "255"},
        LeaveCase{"systemNumber", "255", "", "255"}, LeaveCase{"systemNumber", "000", "", "000"},
        LeaveCase{"codesPerTelegram", "16", "Wartość maksymalna - 15 !", "15"},
        LeaveCase{"codesPerTelegram", "00", "", "00"},
        LeaveCase{"testPeriodHours", "64", "Wartość maksymalna - 63!", "63"},
        LeaveCase{"testPeriodHours", "63", "", "63"},
        LeaveCase{"testPeriodQuarters", "4", kRange03, "0"},
        LeaveCase{"testPeriodQuarters", "3", "", "3"},
        LeaveCase{"mainsFailureDelayQuarters", "4", kRange03, "0"},
        LeaveCase{"mainsFailureDelayQuarters", "9", kRange03, "0"},
        // Fields without a check take what the mask allows.
        LeaveCase{"testRepeats", "9", "", "9"}, LeaveCase{"mainsFailureDelayHours", "9", "", "9"},
        LeaveCase{"alarmRepeatInterval", "99", "", "99"},
        // A text that is not a number is not judged.
        LeaveCase{"systemNumber", "", "", "___"},
        // Event codes: 0-9 and A-F pass, letters above F become F, an empty
        // code (a damaged file) reads as a blank and becomes 0.
        LeaveCase{"alarmCode1", "G", kCodeRange, "F"},
        LeaveCase{"restoreCode4", "z", kCodeRange, "F"}, LeaveCase{"testCode", "", kCodeRange, "0"},
        LeaveCase{"batteryRestoreCode", "", kCodeRange, "0"},
        LeaveCase{"mainsFailureCode", "a", "", "A"}, LeaveCase{"alarmCode8", "0", "", "0"},
        LeaveCase{"restoreCode8", "9", "", "9"}, LeaveCase{"lowBatteryCode", "F", "", "F"}));

// Each call stops at the first field that refuses and corrects it, so two bad fields need two
// failing calls before the third passes; the messages come in field order, system number first.
TEST_F(MilcolD, AllExitChecksStopAtTheFirstRejection) {
    model.systemNumber.setText(QStringLiteral("300"));
    model.alarmCodes[2].setText(QString());
    EXPECT_FALSE(model.runAllLeaveChecks());
    EXPECT_FALSE(model.runAllLeaveChecks());
    EXPECT_TRUE(model.runAllLeaveChecks());
    EXPECT_EQ(ui.messages, (QStringList{kSystemMax, kCodeRange}));
    EXPECT_EQ(model.systemNumber.text(), "255");
    EXPECT_EQ(model.alarmCodes[2].text(), "0");
}

// One packet case: set changes the fresh model, values1 is packet 1 before sending, and wire1 to
// wire3 are the three packets as they go out.
struct MilcolDPacketCase {
    const char* name;
    std::function<void(MilcolDParameterSet&)> set;
    const char* values1; // packet 1 as handed to reverseBits, byte 8 as stored
    const char* wire1;
    const char* wire2; // "" where the defaults' packet is expected
    const char* wire3;
};

void PrintTo(const MilcolDPacketCase& c, std::ostream* os) {
    *os << c.name;
}

class MilcolDPackets : public MilcolD, public ::testing::WithParamInterface<MilcolDPacketCase> {};

// The packets 2 and 3 that a case expects when it leaves their fields at the defaults.
const char* const kDefaultWire2 = "A0 80 70 64 50 40 30 20 10 C0";
const char* const kDefaultWire3 = "B0 80 70 6C 50 40 30 20 10 D0";

// Each case applies its setter, requires that it raised no message, then compares packet 1's
// values and all three sent packets.
TEST_P(MilcolDPackets, AreTheWorkedBytes) {
    const MilcolDPacketCase& c = GetParam();
    c.set(model);
    ASSERT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(hex(model.packet1Values()), QByteArray(c.values1));
    const std::vector<Packet> packets = model.packets();
    ASSERT_EQ(packets.size(), 3u);
    EXPECT_EQ(hex(packets[0]), QByteArray(c.wire1));
    EXPECT_EQ(hex(packets[1]), QByteArray(*c.wire2 ? c.wire2 : kDefaultWire2));
    EXPECT_EQ(hex(packets[2]), QByteArray(*c.wire3 ? c.wire3 : kDefaultWire3));
}

INSTANTIATE_TEST_SUITE_P(
    Panels, MilcolDPackets,
    ::testing::Values(
        MilcolDPacketCase{"defaults", [](MilcolDParameterSet&) {}, "80 FF 7F D4 F4 30 0A 08 01 00",
                          "01 FF FE 2B 2F 0C 50 10 01 00", "", ""},
        // N = 83: R9(N) = 404, byte 9 handed 0x94 goes out as 41 (N / 2).
        MilcolDPacketCase{"transmitter123",
                          [](MilcolDParameterSet& m) { m.transmitterNumber.setText("123"); },
                          "80 FF 7F D4 F4 30 0A 08 01 94", "01 FF FE 2B 2F 0C 50 10 01 29", "", ""},
        MilcolDPacketCase{"transmitter000",
                          [](MilcolDParameterSet& m) { m.transmitterNumber.setText("000"); },
                          "80 FF 3F D4 F4 30 0A 08 01 00", "01 FF FC 2B 2F 0C 50 10 01 00", "", ""},
        MilcolDPacketCase{"transmitter777",
                          [](MilcolDParameterSet& m) { m.transmitterNumber.setText("777"); },
                          "80 FF 7F D4 F4 30 0A 08 01 FF", "01 FF FE 2B 2F 0C 50 10 01 FF", "", ""},
        // The system number goes out in byte 8 as it is.
        MilcolDPacketCase{"system200",
                          [](MilcolDParameterSet& m) { m.systemNumber.setText("200"); },
                          "80 FF 7F D4 F4 30 0A 08 C8 00", "01 FF FE 2B 2F 0C 50 10 C8 00", "", ""},
        // Test code F with 9 alarm repeats: byte 4 is F9, sent as 9F.
        MilcolDPacketCase{"testCodeFAlarms9",
                          [](MilcolDParameterSet& m) { m.alarmRepeats.setText("9"); },
                          "80 FF 7F D4 F9 30 0A 08 01 00", "01 FF FE 2B 9F 0C 50 10 01 00", "", ""},
        MilcolDPacketCase{"everythingElse",
                          [](MilcolDParameterSet& m) {
                              // This case moves every setting listed here away from its default,
                              // so each of the three packets changes.
                              m.systemNumber.setText("017");
                              m.transmitterNumber.setText("402"); // N = 258, R9 = 0x081
                              m.codesPerTelegram.setText("03");
                              m.testRepeats.setText("0");
                              m.alarmRepeats.setText("2");
                              m.testPeriodHours.setText("63");
                              m.testPeriodQuarters.setText("3");
                              m.alarmRepeatInterval.setText("99");
                              m.mainsFailureDelayHours.setText("9");
                              m.mainsFailureDelayQuarters.setText("3");
                              m.reportMainsFailure = false;
                              m.reportLowBattery = false;
                              m.alarmRestartsTestPeriod = false;
                              for (int i = 0; i < 8; ++i) {
                                  // Inputs 1 and 3 become normally open, and inputs 1 to 4 stop
                                  // reporting restores.
                                  m.inputNormallyOpen[size_t(i)] = i == 0 || i == 2 ? 1 : 0;
                                  m.reportInputRestore[size_t(i)] = i < 4 ? 0 : 1;
                              }
                              // Alarm codes take 8 to F and restore codes take 0 to 7, the pairing
                              // that the expected packets 2 and 3 spell out in their comments.
                              const char* codes = "0123456789ABCDEF";
                              for (int i = 0; i < 8; ++i) {
                                  m.alarmCodes[size_t(i)].setText(
                                      QString(QLatin1Char(codes[i + 8])));
                                  m.restoreCodes[size_t(i)].setText(QString(QLatin1Char(codes[i])));
                              }
                              m.testCode.setText("3");
                              m.mainsFailureCode.setText("1");
                              // Lower case is accepted here and goes out as E, as the comment over
                              // the third packet shows.
                              m.mainsRestoreCode.setText("e");
                              m.lowBatteryCode.setText("0");
                              m.batteryRestoreCode.setText("7");
                          },
                          "05 F0 03 91 C2 FF 63 27 11 81", "A0 0F C0 89 43 FF C6 E4 11 81",
                          // 1, F, E, D|4, C, B, A, 9, 8, 0
                          "10 F0 E0 D4 C0 B0 A0 90 80 00",
                          // E, 7, 6, 5|C, 4, 3, 2, 1, 0, 7
                          "E0 70 60 5C 40 30 20 10 00 70"}),
    [](const auto& info) { return std::string(info.param.name); });

// Compared with the defaults' first bytes 80 FF, index 5 for input 1 turns byte 0 into 81, the
// same as index 1 would, and -1 for input 8's restore turns byte 1 into 7F.
TEST_F(MilcolD, ChoiceIndexAboveOneCountsAsOne) {
    model.inputNormallyOpen[0] = 5;
    model.reportInputRestore[7] = -1;
    const Packet b = model.packet1Values();
    EXPECT_EQ(b[0], 0x81);
    EXPECT_EQ(b[1], 0x7F);
}

TEST_F(MilcolD, Packet1ReadsTheSystemNumberBeforeTheOtherNumbers) {
    // Filled in the order 0, 1, 8, 9, 2..7: the system number is the first field that fails.
    model.systemNumber.setText(QStringLiteral("1"));
    // With the codes per telegram emptied as well, two fields cannot be converted, and the quoted
    // '1  ' in the error shows that the system number is read first.
    model.codesPerTelegram.setText(QString());
    try {
        model.packet1Values();
        FAIL() << "no conversion error";
    } catch (const ConversionError& error) {
        EXPECT_NE(std::string(error.what()).find("'1  '"), std::string::npos) << error.what();
    }
    // Once the system number reads, the next field read, the codes per telegram, throws in turn.
    model.systemNumber.setText(QStringLiteral("001"));
    EXPECT_THROW(model.packet1Values(), ConversionError); // now the codes per telegram
}

// Adds a Link over a recording port and a still clock; port and clock are declared first so they
// exist when link is built from them.
class MilcolDSenders : public MilcolD {
protected:
    RecordingPort port;
    StillClock clock;
    Link link{port, clock, ui};

    /// Sends packet 0..2 as the write does: its status text, then the packet read from the fields.
    void send(int packet) {
        // The packet is built inside the lambda, so a ConversionError from the fields is thrown
        // from within sendEncoded after it has set the status text.
        sendEncoded(link,
                    systemById(QStringLiteral("milcol_d"))->programStatusTexts[size_t(packet)],
                    [this, packet] { return model.packets()[size_t(packet)]; });
    }

    // Joins every recorded write into one hex string and expects each write to be a single byte.
    QByteArray line() const {
        QByteArray all;
        for (const QByteArray& text : port.writes) {
            EXPECT_EQ(text.size(), 1); // ten one-character sends
            all += text;
        }
        return all.toHex(' ').toUpper();
    }
};

// For each packet, the status text, link.outgoingPacket and the bytes on the port must all match;
// the writes are cleared first so line() sees only this packet.
TEST_F(MilcolDSenders, EachShowsItsTextAndSendsItsPacket) {
    const struct {
        int packet;
        const char* status;
        const char* wire;
    } cases[] = {
        {0, "Programowanie parametrów...", "01 FF FE 2B 2F 0C 50 10 01 00"},
        {1, "Programowanie parametrów......", kDefaultWire2},
        {2, "Programowanie parametrów.........", kDefaultWire3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        port.writes.clear();
        send(c.packet);
        EXPECT_EQ(ui.status[0], QString::fromUtf8(c.status));
        EXPECT_EQ(hex(link.outgoingPacket), QByteArray(c.wire));
        EXPECT_EQ(line(), QByteArray(c.wire));
    }
}

// A single digit in the two-position repeat interval cannot be converted, so the send shows its
// status text, then throws before writing anything.
TEST_F(MilcolDSenders, AFieldThatIsNotANumberSendsNothingAndLeavesTheText) {
    // The 0x55 fill shows whether a failed send touches the outgoing packet at all.
    link.outgoingPacket.fill(0x55);
    model.alarmRepeatInterval.setText(QStringLiteral("7"));
    ui.setStatusText(StatusPanel::Activity, QStringLiteral("Weryfikacja uprawnień..."));
    EXPECT_THROW(send(0), ConversionError);
    EXPECT_EQ(ui.statusLog.last(), "0:Programowanie parametrów...");
    EXPECT_TRUE(port.writes.isEmpty());
    Packet unchanged;
    unchanged.fill(0x55);
    EXPECT_EQ(link.outgoingPacket, unchanged);
}

} // namespace
