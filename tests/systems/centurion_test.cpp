/*
 * Tests the two Centurion parameter sets, NR4-K3 and MULTI, which share one panel under different
 * field hints and differ in the packet only by bit 7 of byte 2. Models builds both on one
 * RecordingSurface with their verdicts shown on it. The tests check the panel's defaults, the ten
 * packet bytes before and after bit mirroring, the sender's writes one byte at a time, the
 * pre-write checks and the panel's text lines. The parameterised cases trace how each field lands
 * in the packet, including values past the on-leave checks that keep only their low eight bits.
 */
#include "packetsender.h"
#include "recordingport.h"
#include "recordingsurface.h"
#include "shownchecks.h"
#include "systems/centurion_multi/centurionmulti.h"
#include "systems/centurion_nr4k3/centurionnr4k3.h"

#include "link/wirecoding.h"

#include <functional>
#include <gtest/gtest.h>

using namespace nz330;

namespace {

// Packet bytes as upper-case hex separated by spaces, the form the expected strings use, so a
// mismatch prints readably.
QByteArray hexOf(const Packet& p) {
    return QByteArray(reinterpret_cast<const char*>(p.data()), int(p.size())).toHex(' ').toUpper();
}

// Reads exactly p.size() bytes from the hex text, so the text must hold at least that many; every
// case gives ten.
Packet packetOf(const char* hex) {
    const QByteArray bytes = QByteArray::fromHex(QByteArray(hex).replace(' ', ""));
    Packet p{};
    for (size_t i = 0; i < p.size(); ++i)
        p[i] = std::uint8_t(bytes[int(i)]);
    return p;
}

// Both variants: the same panel under two sets of names.
struct Models {
    RecordingSurface ui;
    ShownChecks<CenturionNr4k3ParameterSet> nok{ui};
    ShownChecks<CenturionMultiParameterSet> mul{ui};
};

TEST(Centurion, PanelDefaults) {
    Models m;
    struct Expected {
        MaskedField* nok;
        MaskedField* mul;
        const char* mask;
        int maxLength;
        const char* text;
        const char* nokHint;
        const char* mulHint;
    };
    const Expected expected[] = {
        {&m.nok.systemNumber, &m.mul.systemNumber, "000;1;_", 3, "001", "Numer systemu",
         "Numer systemu"},
        {&m.nok.transmitterNumber, &m.mul.transmitterNumber, "000;1;_", 3, "001", "Numer nadajnika",
         "Numer ndajnika"},
        {&m.nok.codesPerTelegram, &m.mul.codesPerTelegram, "00;1;_", 2, "18",
         "Liczba paczek w telegramie (1-30)", "Liczba paczek w telegramie (1-30)"},
        {&m.nok.testRepeats, &m.mul.testRepeats, "0;1;_", 1, "4",
         "Liczba powtórzeń telegramów testowych (1-99)",
         "Liczba powtórzeń telegramów testowych (1-9)"},
        {&m.nok.alarmRepeats, &m.mul.alarmRepeats, "00;1;_", 2, "10",
         "Liczba powtórzeń telegramów alarmowych (1-99)",
         "Liczba powtórzeń telegramów alarmowych (1-15)"},
        {&m.nok.testPeriodMinutes, &m.mul.testPeriodMinutes, "000;1;_", 3, "030",
         "Czas powtarzania telegramów testowych (1-255 minut)",
         "Czas powtarzania testów (1-255 minut)"},
        {&m.nok.alarmRepeatInterval, &m.mul.alarmRepeatInterval, "00;1;_", 2, "10",
         "Czas powtarzania telegramów alarmowych", "Czas powtarzania alarmów (1-99)"},
        {&m.nok.mainsFailureDelayHours, &m.mul.mainsFailureDelayHours, "0;1;_", 1, "2",
         "Opóźnienie sygnalizacji awarii zasilania (0-9)",
         "Czas opóźnienia sygnalizacji awarii zasilania (0-9)"},
        {&m.nok.mainsFailureDelayQuarters, &m.mul.mainsFailureDelayQuarters, "0;1;_", 1, "0",
         "(0-3)", "(0-3)"},
    };
    // The table's order must match fields() exactly, since entries are compared by index against
    // both sets.
    ASSERT_EQ(m.nok.fields().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const Expected& e = expected[i];
        SCOPED_TRACE(e.nok->name().toStdString());
        EXPECT_EQ(m.nok.fields()[i], e.nok);
        EXPECT_EQ(m.mul.fields()[i], e.mul);
        EXPECT_EQ(e.nok->mask().source(), QString::fromUtf8(e.mask));
        for (MaskedField* f : {e.nok, e.mul}) {
            EXPECT_EQ(f->maxLength(), e.maxLength);
            EXPECT_EQ(f->text(), QString::fromUtf8(e.text));
        }
        EXPECT_EQ(e.nok->hint(), QString::fromUtf8(e.nokHint));
        EXPECT_EQ(e.mul->hint(), QString::fromUtf8(e.mulHint));
    }
    // The one mask the variants write differently behaves the same.
    EXPECT_EQ(m.mul.mainsFailureDelayQuarters.mask().source(), "0");
    EXPECT_EQ(m.mul.mainsFailureDelayQuarters.displayText(),
              m.nok.mainsFailureDelayQuarters.displayText());

    EXPECT_EQ(m.nok.reportMainsFailureRow().name, "reportMainsFailure");
    EXPECT_EQ(m.nok.retransmittersRow().name, "retransmitters");
    EXPECT_EQ(m.mul.reportMainsFailureRow().name, "reportMainsFailure");
    EXPECT_EQ(m.mul.retransmittersRow().name, "retransmitters");
    EXPECT_EQ(m.nok.reportMainsFailureRow().hint,
              "Włączenie sygnalizacji awarii zasilania sieciwego");
    EXPECT_EQ(m.mul.reportMainsFailureRow().hint, "Włączenie sygnalizacji awarii zasilania");
    EXPECT_EQ(m.nok.inputName(8), "input8");
    EXPECT_EQ(m.mul.inputName(1), "input1");
    EXPECT_EQ(m.nok.inputFunction(4), "\"Pożar\"");
    EXPECT_EQ(m.mul.inputFunction(5), "\"Partycja 2\"");
    for (CenturionParameterSet* model : {static_cast<CenturionParameterSet*>(&m.nok),
                                         static_cast<CenturionParameterSet*>(&m.mul)}) {
        // The defaults are both boxes checked and every input at 1, which panelLines shows as NO.
        EXPECT_TRUE(model->reportMainsFailure);
        EXPECT_TRUE(model->retransmitters);
        for (const RadioGroup& input : model->inputNormallyOpen)
            EXPECT_EQ(input.get(), 1);
    }
    // Building the defaults showed no verdict.
    EXPECT_TRUE(m.ui.messages.isEmpty());
}

TEST(Centurion, WorkedDefaultPacketsOnTheWire) {
    Models m;
    // packet() is packetValues() with each byte's bits mirrored: 0x79 = 01111001 becomes 10011110
    // = 0x9E, and 0x15 becomes 0xA8.
    EXPECT_EQ(hexOf(m.nok.packetValues()), "FF FF 79 15 1A 1E 8A 08 00 10");
    EXPECT_EQ(hexOf(m.nok.packet()), "FF FF 9E A8 58 78 51 10 00 08");
    // MULTI differs only in byte 2, where bit 7 is set: 0x79 | 0x80 = 0xF9, which mirrors to 0x9F.
    EXPECT_EQ(hexOf(m.mul.packetValues()), "FF FF F9 15 1A 1E 8A 08 00 10");
    EXPECT_EQ(hexOf(m.mul.packet()), "FF FF 9F A8 58 78 51 10 00 08");
}

struct CenturionPacketCase {
    const char* name;
    std::function<void(CenturionParameterSet&)> change;
    /// b0..b9 of NR4-K3; MULTI sends the same with b2 bit 7 set.
    const char* values;
};

// GoogleTest uses this to print a case by its name in failure output instead of its raw bytes.
void PrintTo(const CenturionPacketCase& c, std::ostream* os) {
    *os << c.name;
}

class CenturionPacket : public ::testing::TestWithParam<CenturionPacketCase> {};

TEST_P(CenturionPacket, ComposesEveryByte) {
    const CenturionPacketCase& c = GetParam();
    Models m;
    for (CenturionParameterSet* model : {static_cast<CenturionParameterSet*>(&m.nok),
                                         static_cast<CenturionParameterSet*>(&m.mul)}) {
        // The same change is applied to each set separately; the expected bytes are shared, and
        // only MULTI's bit 7 of byte 2 is added to them.
        c.change(*model);
        Packet expected = packetOf(c.values);
        if (model == &m.mul)
            expected[2] |= 0x80;
        SCOPED_TRACE(model == &m.mul ? "MULTI" : "NR4-K3");
        EXPECT_EQ(hexOf(model->packetValues()), hexOf(expected));
        // The wire form is computed here by mirroring every expected byte, apart from the code
        // under test.
        Packet wire = expected;
        for (std::uint8_t& byte : wire)
            byte = reverseBits(byte);
        EXPECT_EQ(hexOf(model->packet()), hexOf(wire));
    }
}

void set(MaskedField& field, const char* text) {
    field.setText(QString::fromLatin1(text));
}

// Worked values: byte 2 ORs together 0x10, 0x20 for mains-failure reporting, 0x40 for
// retransmitters and half the code count, so 18 codes give 0x79, 16 or 17 give 0x78, and 99 (half
// is 0x31) gives 0x71. Byte 3 is 0x11 plus the test repetitions. Byte 4 adds the alarm repetitions
// to transmitter bits, so 16 turns 0x1A into 0x20. Byte 5 keeps the test period's low eight bits
// (300 gives 0x2C). Byte 6 is 0x80 plus the alarm interval. Byte 7 is four times the hours plus
// the quarters (9 h 3 q gives 0x27).
INSTANTIATE_TEST_SUITE_P(
    Cases, CenturionPacket,
    ::testing::Values(
        CenturionPacketCase{"defaults", [](CenturionParameterSet&) {},
                            "FF FF 79 15 1A 1E 8A 08 00 10"},
        CenturionPacketCase{"system 511, transmitter 255",
                            [](CenturionParameterSet& m) {
                                set(m.systemNumber, "511");
                                set(m.transmitterNumber, "255");
                            },
                            "FF FF 79 15 FA 1E 8A 08 1F FF"},
        CenturionPacketCase{"system 0, transmitter 16",
                            [](CenturionParameterSet& m) {
                                set(m.systemNumber, "000");
                                set(m.transmitterNumber, "016");
                            },
                            "FF FF 79 15 0A 1E 8A 08 00 01"},
        CenturionPacketCase{"17 codes lose their lowest bit",
                            [](CenturionParameterSet& m) { set(m.codesPerTelegram, "17"); },
                            "FF FF 78 15 1A 1E 8A 08 00 10"},
        CenturionPacketCase{"16 codes",
                            [](CenturionParameterSet& m) { set(m.codesPerTelegram, "16"); },
                            "FF FF 78 15 1A 1E 8A 08 00 10"},
        CenturionPacketCase{"9 test repetitions",
                            [](CenturionParameterSet& m) { set(m.testRepeats, "9"); },
                            "FF FF 79 1A 1A 1E 8A 08 00 10"},
        CenturionPacketCase{"0 test repetitions",
                            [](CenturionParameterSet& m) { set(m.testRepeats, "0"); },
                            "FF FF 79 11 1A 1E 8A 08 00 10"},
        CenturionPacketCase{"both boxes unchecked",
                            [](CenturionParameterSet& m) {
                                // Clearing both boxes drops 0x60 from byte 2: 0x79 becomes 0x19.
                                m.reportMainsFailure = false;
                                m.retransmitters = false;
                            },
                            "FF FF 19 15 1A 1E 8A 08 00 10"},
        CenturionPacketCase{"both boxes unchecked, 2 codes",
                            [](CenturionParameterSet& m) {
                                // Two codes halve to 1, so byte 2 is 0x10 | 0x01 = 0x11.
                                m.reportMainsFailure = false;
                                m.retransmitters = false;
                                set(m.codesPerTelegram, "02");
                            },
                            "FF FF 11 15 1A 1E 8A 08 00 10"},
        CenturionPacketCase{"only retransmitters",
                            [](CenturionParameterSet& m) { m.reportMainsFailure = false; },
                            "FF FF 59 15 1A 1E 8A 08 00 10"},
        CenturionPacketCase{"test period 255, 0 s, 9 h 3 q",
                            [](CenturionParameterSet& m) {
                                set(m.testPeriodMinutes, "255");
                                set(m.alarmRepeatInterval, "00");
                                set(m.mainsFailureDelayHours, "9");
                                set(m.mainsFailureDelayQuarters, "3");
                            },
                            "FF FF 79 15 1A FF 80 27 00 10"},
        CenturionPacketCase{"alarm interval 99",
                            [](CenturionParameterSet& m) { set(m.alarmRepeatInterval, "99"); },
                            "FF FF 79 15 1A 1E E3 08 00 10"},
        CenturionPacketCase{"inputs 1 and 3 NC",
                            [](CenturionParameterSet& m) {
                                // Byte 0 sums each input's value times its bit weight, with input
                                // 1 as bit 0: setting inputs 1 and 3 to 0 takes 1 + 4 from 0xFF,
                                // giving 0xFA.
                                m.inputNormallyOpen[0] = 0;
                                m.inputNormallyOpen[2] = 0;
                            },
                            "FA FF 79 15 1A 1E 8A 08 00 10"},
        // Loaded past the on-leave checks: each byte keeps its low 8 bits.
        CenturionPacketCase{"16 alarm repetitions spill into the transmitter bits",
                            [](CenturionParameterSet& m) { set(m.alarmRepeats, "16"); },
                            "FF FF 79 15 20 1E 8A 08 00 10"},
        CenturionPacketCase{"transmitter 999",
                            [](CenturionParameterSet& m) { set(m.transmitterNumber, "999"); },
                            "FF FF 79 15 7A 1E 8A 08 00 4E"},
        CenturionPacketCase{"system 999",
                            [](CenturionParameterSet& m) { set(m.systemNumber, "999"); },
                            "FF FF 79 15 1A 1E 8A 08 3E 70"},
        CenturionPacketCase{"test period 300",
                            [](CenturionParameterSet& m) { set(m.testPeriodMinutes, "300"); },
                            "FF FF 79 15 1A 2C 8A 08 00 10"},
        CenturionPacketCase{"99 codes",
                            [](CenturionParameterSet& m) { set(m.codesPerTelegram, "99"); },
                            "FF FF 71 15 1A 1E 8A 08 00 10"},
        // A group without a choice counts -1 in the sum.
        CenturionPacketCase{"input 1 without a choice",
                            [](CenturionParameterSet& m) { m.inputNormallyOpen[0] = -1; },
                            "FD FF 79 15 1A 1E 8A 08 00 10"},
        CenturionPacketCase{"input 8 without a choice",
                            [](CenturionParameterSet& m) { m.inputNormallyOpen[7] = -1; },
                            "FF FF 79 15 1A 1E 8A 08 00 10"},
        CenturionPacketCase{"no input with a choice",
                            [](CenturionParameterSet& m) {
                                // Each -1 counts as minus its weight, -255 in all, whose low eight
                                // bits are 0x01. Likewise input 1 at -1 gives 0xFF - 2 = 0xFD, and
                                // input 8 at -1 shifts the sum by 256, leaving 0xFF.
                                for (RadioGroup& input : m.inputNormallyOpen)
                                    input = -1;
                            },
                            "01 FF 79 15 1A 1E 8A 08 00 10"}));

// Each write on the RecordingPort must be one byte, and joined together the writes must equal the
// mirrored packet stored in link.outgoingPacket.
TEST(Centurion, TheSenderShowsTheStatusAndSendsThePacketOneCharacterAtATime) {
    Models m;
    const struct {
        std::function<void(Link&)> send;
        const char* wire;
    } senders[] = {
        {[&](Link& link) { sendFirstPacket(link, m.nok); }, "FF FF 9E A8 58 78 51 10 00 08"},
        {[&](Link& link) { sendFirstPacket(link, m.mul); }, "FF FF 9F A8 58 78 51 10 00 08"},
    };
    for (const auto& sender : senders) {
        RecordingPort port;
        StillClock clock;
        RecordingSurface ui;
        // A separate surface for each sender, so status[0] reflects only this send.
        Link link(port, clock, ui);
        sender.send(link);
        EXPECT_EQ(ui.status[0], QStringLiteral("Programowanie parametrów..."));
        // outgoingPacket holds the mirrored bytes, the same as packet() gives.
        EXPECT_EQ(hexOf(link.outgoingPacket), QByteArray(sender.wire));
        QByteArray line;
        for (const QByteArray& text : port.writes) {
            EXPECT_EQ(text.size(), 1);
            line += text;
        }
        EXPECT_EQ(line.toHex(' ').toUpper(), QByteArray(sender.wire));
    }
}

TEST(Centurion, TheSenderSendsNothingWhenAFieldIsNotANumber) {
    Models m;
    RecordingPort port;
    StillClock clock;
    Link link(port, clock, m.ui);
    // A single digit in the three-digit test-period field is what makes it not a number here;
    // sendFirstPacket must throw ConversionError before writing any byte.
    m.nok.testPeriodMinutes.setText(QStringLiteral("3"));
    EXPECT_THROW(sendFirstPacket(link, m.nok), ConversionError);
    EXPECT_TRUE(port.writes.isEmpty());
}

TEST(Centurion, ThePreWriteChecksStopAtTheFirstRejectedValue) {
    Models m;
    // All defaults pass, with no message shown.
    EXPECT_TRUE(m.mul.runAllLeaveChecks());
    // 16 exceeds MULTI's alarm-repetition limit of 15, and 7 lies outside the quarters range. Only
    // the first rejection is shown and set back, to 15; the quarters stay at 7 because checking
    // stops there.
    m.mul.alarmRepeats.setText(QStringLiteral("16")); // as from a file
    m.mul.mainsFailureDelayQuarters.setText(QStringLiteral("7"));
    EXPECT_FALSE(m.mul.runAllLeaveChecks());
    EXPECT_EQ(m.ui.messages, QStringList{"Wartość maksymalna - 15 !"});
    EXPECT_EQ(m.mul.alarmRepeats.text(), "15");
    EXPECT_EQ(m.mul.mainsFailureDelayQuarters.text(), "7");

    // groupWithoutChoice gives an empty string while every input has a choice, and otherwise names
    // the input by its 1-based number: index 5 is "Wejście 6:".
    EXPECT_EQ(m.nok.groupWithoutChoice(), QString());
    m.nok.inputNormallyOpen[5] = -1;
    EXPECT_EQ(m.nok.groupWithoutChoice(), "Wejście 6:");
}

TEST(Centurion, PanelLinesForShowing) {
    Models m;
    m.nok.inputNormallyOpen[0] = 0;
    m.nok.inputNormallyOpen[1] = -1;
    m.nok.retransmitters = false;
    // An input at 0 shows as NC, at 1 as NO and at -1 as "(brak wyboru)"; a checkbox shows [x] or
    // [ ].
    EXPECT_EQ(
        panelLines(m.nok),
        (QStringList{
            "Numer systemu (000-511): 001", "Numer abonenta (000-255): 001",
            "Liczba kodów w telegramie: 18", "Liczba powtórzeń testu: 4",
            "Liczba powtórzeń alarmu: 10", "Czas powtarzania testów: 030 [min.]",
            "Czas powtarzania alarmów: 10 [s]", "Opóźnienie zaniku zasilania: 2 [h] 0 [kwd]",
            "Alarm zaniku zasilania aktywny: [x]", "Włączona praca przez retransmitery: [ ]",
            "Wejście 1: NC \"Tryb\"", "Wejście 2: (brak wyboru) \"Alarm\"",
            "Wejście 3: NO \"Napad\"", "Wejście 4: NO \"Pożar\"", "Wejście 5: NO \"Alarm\"",
            "Wejście 6: NO \"Alarm\"", "Wejście 7: NO \"Alarm\"", "Wejście 8: NO \"Alarm\""}));
}

TEST(Centurion, ResetToDefaults) {
    Models m;
    m.mul.transmitterNumber.setText(QStringLiteral("200"));
    m.mul.retransmitters = false;
    m.mul.inputNormallyOpen[3] = -1;
    // After resetToDefaults the packet equals MULTI's default in WorkedDefaultPacketsOnTheWire, so
    // the field, box and input changes above are all undone.
    m.mul.resetToDefaults();
    EXPECT_EQ(hexOf(m.mul.packetValues()), "FF FF F9 15 1A 1E 8A 08 00 10");
}

} // namespace
