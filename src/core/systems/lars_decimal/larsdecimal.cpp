/*
 * Defines LARS decimal's panel table and turns its fields into the values of the parameter packet.
 * The table is built once, on first use, and shared by every instance. A variant may hand its own
 * table and layout to the constructor while keeping packetValues. packetValues reads each field as
 * the encoder reads it, folds hours and quarter-hours into counts of quarters, and leaves the
 * encoding to larsPacketValues.
 */
#include "larsdecimal.h"

#include "fields/numbertext.h"
#include "systems/common/larspacket.h"

namespace nz330 {

using namespace Qt::StringLiterals;

const LarsTable& LarsDecimalParameterSet::fieldTable() {
    // A function-local static set by an immediately called lambda: C++ builds it once, on the
    // first call, even with several threads, and every later call returns the same reference.
    static const LarsTable table = [] {
        const QString testHint = QT_TRANSLATE_NOOP("nz330::ui", "Czas testu nadajnika");
        const QString powerHint =
            QT_TRANSLATE_NOOP("nz330::ui", "Opóźnienie sygnalizacji awarii zasilania sieciowego");
        // clang-format off
        return LarsTable{
            .fields = telegramRows({
                .systemNumber =              {.mask = u"9;1;0"_s, .maxLength = 1, .defaultText = u"1"_s, .hint = QT_TRANSLATE_NOOP("nz330::ui", "Numer systemu (1-7)"),
                                              .onChange = rangeCheck(1, 7, false, QT_TRANSLATE_NOOP("nz330::ui", "Wpisz wartość z zakresu 1-7"), u"1"_s)},
                .transmitterNumber =         {.label = QT_TRANSLATE_NOOP("nz330::ui", "Numer nadajnika (0000-8191):"), .mask = u"0000;1;_"_s, .maxLength = 4, .defaultText = u"0001"_s, .hint = QT_TRANSLATE_NOOP("nz330::ui", "Numer nadajnika"),
                                              .onLeave = rangeCheck(0, 8191, true, QT_TRANSLATE_NOOP("nz330::ui", "Wpisz wartość z zakresu od 0 do 8191 !"), u"0000"_s)},
                .codesPerTelegram =          {.mask = u"0;1;_"_s, .maxLength = 1, .defaultText = u"8"_s, .hint = QT_TRANSLATE_NOOP("nz330::ui", "Liczba paczek w telegramie (1-9)"), .onChange = oneToNineCheck(u"8"_s)},
                .testRepeats =               {.mask = u"0;1;_"_s, .maxLength = 1, .defaultText = u"2"_s, .hint = QT_TRANSLATE_NOOP("nz330::ui", "Liczba powtórzeń telegramów testowych (1-9)")},
                .alarmRepeats =              {.mask = u"0;1;_"_s, .maxLength = 1, .defaultText = u"4"_s, .hint = QT_TRANSLATE_NOOP("nz330::ui", "Liczba powtórzeń alarmów (1-9)")},
                .testPeriodHours =           {.mask = u"00;1;_"_s, .maxLength = 2, .defaultText = u"12"_s, .hint = testHint, .onLeave = testHoursCheck()},
                .testPeriodQuarters =        {.mask = u"0;1;_"_s, .maxLength = 1, .defaultText = u"0"_s, .hint = testHint, .onChange = quarterHoursCheck()},
                .alarmRepeatInterval =       {.mask = u"00;1;_"_s, .maxLength = 2, .defaultText = u"10"_s, .hint = QT_TRANSLATE_NOOP("nz330::ui", "Czas powtarzania telegramów alarmowych")},
                .mainsFailureDelayHours =    {.mask = u"0"_s, .maxLength = 1, .defaultText = u"2"_s, .hint = powerHint},
                .mainsFailureDelayQuarters = {.mask = u"0;1;_"_s, .maxLength = 1, .defaultText = u"0"_s, .hint = powerHint, .onChange = quarterHoursCheck()},
            }),
            .reportMainsFailure =      {u"reportMainsFailure"_s, QT_TRANSLATE_NOOP("nz330::ui", "Alarm zaniku zasilania aktywny:     "), QT_TRANSLATE_NOOP("nz330::ui", "Włączenie sygnalizacji awarii zasilania sieciowego")},
            .alarmRestartsTestPeriod = {u"alarmRestartsTestPeriod"_s, QT_TRANSLATE_NOOP("nz330::ui", "Zerowanie czasu testu przez alarm:  "), QT_TRANSLATE_NOOP("nz330::ui", "Włączenie funkcji kasowania czasu testów przez alarmy")},
            .inputHintOnFirstOnly = true,
            .restoreHint = QT_TRANSLATE_NOOP("nz330::ui", "P - z sygnalizacją powrotów; B - bez sygnalizacji powrotów"),
            .highestTransmitter = 8191,
            .transmitterRadix = 10,
        };
        // clang-format on
    }();
    return table;
}

LarsDecimalParameterSet::LarsDecimalParameterSet(const LarsTable& table, const LarsFileLayout& file)
    : LarsParameterSet(table, file) {}

// Being static, it lets callers compute the word of a system and a transmitter without a parameter
// set.
std::uint16_t LarsDecimalParameterSet::identityWord(int system, int transmitter) {
    return larsIdentityWord(system, transmitter);
}

Packet LarsDecimalParameterSet::packetValues() const {
    LarsPacketContent c;
    c.system = typedDecimal(systemNumber);
    c.transmitter = typedDecimal(transmitterNumber);
    c.codesPerTelegram = typedDecimal(codesPerTelegram);
    c.testRepeats = typedDecimal(testRepeats);
    c.alarmRepeats = typedDecimal(alarmRepeats);
    // Hours and quarter-hours become one count of quarters: 12 hours and 1 quarter give 4*12+1 =
    // 49. Within the checks' ranges (63 and 3), the largest is 4*63+3 = 255.
    c.testQuarters = 4 * typedDecimal(testPeriodHours) + typedDecimal(testPeriodQuarters);
    c.alarmRepeatInterval = typedDecimal(alarmRepeatInterval);
    // Folded the same way, so the default 2 hours and 0 quarters give 8.
    c.mainsFailureDelayQuarters =
        4 * typedDecimal(mainsFailureDelayHours) + typedDecimal(mainsFailureDelayQuarters);
    // fillChoices fills in the rest of c before the decimal-only flags are set and the content is
    // encoded.
    fillChoices(c);
    c.decimalPacket = true;
    // Bit 2 of the system number: system 5 (binary 101) sets it, system 3 (binary 011) does not.
    // With systems 1 to 7, it is set for 4 to 7.
    c.systemNumberBit2 = ((c.system >> 2) & 1) != 0;
    return larsPacketValues(c);
}

// The default constructor arguments select the static table and kDecFile.
std::unique_ptr<ParameterSet> createLarsDecimal() {
    return std::make_unique<LarsDecimalParameterSet>();
}

} // namespace nz330
