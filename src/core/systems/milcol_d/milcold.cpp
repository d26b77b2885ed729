/*
 * Defines the MILCOL D parameter set. One static table declares every field row, the constructor
 * makes and binds the fields from it, and the packet functions turn the fields into three wire
 * packets. Each of the five other event codes is declared once in that table, with its file
 * offset, packet and position. That entry drives how the code is built (makeOtherCode), where it
 * sits in a .vis file (otherCodeSlots) and where it goes in packets 2 and 3 (packetCodes). The
 * nested SettingsFile forwards .vis building, reading and putting to VisFileRecord.
 */
#include "milcold.h"

#include "fields/numbertext.h"
#include "link/wirecoding.h"
#include "systems/common/inputtable.h"
#include "systems/common/settingsfile.h"
#include "visfile.h"

#include <algorithm>
#include <utility>

namespace nz330 {

namespace {

using namespace Qt::StringLiterals;

/// An event code: one character 0..9 or A..F; on leaving, below "0" becomes "0" and above
/// "F" becomes "F" (an empty field reads as a blank, which is below "0").
FieldCheck codeCheck() {
    // The lambda returns the text to put in the field, or nothing to keep it. Characters compare
    // by code, so a blank or any other character below "0" becomes "0", and a letter after "F",
    // such as "G" or "Z", becomes "F".
    return {QT_TRANSLATE_NOOP("nz330::ui", "Wartość 0-9 lub od A do F"),
            [](const MaskedField& code) -> std::optional<QString> {
                const QChar first = code.text().isEmpty() ? QLatin1Char(' ') : code.text().at(0);
                if (first < QLatin1Char('0'))
                    return QStringLiteral("0");
                if (first > QLatin1Char('F'))
                    return QStringLiteral("F");
                return std::nullopt;
            }};
}

// Every event-code field, whether it belongs to an input or not, uses this row shape: one
// character, the event-code hint and codeCheck on leaving. Only the name, label and default
// differ.
FieldRow codeRow(const QString& name, const QString& label, const QString& defaultText) {
    return {.name = name,
            .label = label,
            .mask = u">A;1;_"_s,
            .maxLength = 1,
            .defaultText = defaultText,
            .hint = QT_TRANSLATE_NOOP("nz330::ui", "Kod zdarzenia (0-9 oraz A-F)"),
            .onLeave = codeCheck()};
}

/// The code fields of inputs 1..8 in one column of the input table ("alarmCode1", "Wejście 1:
/// Alarm", default "1" ...); each label is a text of its own, so that the window can show it in
/// the run's language.
std::array<FieldRow, 8> inputCodeRows(const QString& prefix,
                                      const std::array<const char*, 8>& labels) {
    // Row i holds input i+1. With the prefix "alarmCode", row 2 is named "alarmCode3" and defaults
    // to "3", so each input's code starts as its own number.
    std::array<FieldRow, 8> tableRows;
    for (int i = 0; i < 8; ++i)
        tableRows[size_t(i)] =
            codeRow(prefix + QString::number(i + 1), QString::fromUtf8(labels[size_t(i)]),
                    QString::number(i + 1));
    return tableRows;
}

// clang-format off
constexpr std::array<const char*, 8> kAlarmCodeLabels{
    QT_TRANSLATE_NOOP("nz330::ui", "Wejście 1: Alarm"), QT_TRANSLATE_NOOP("nz330::ui", "Wejście 2: Alarm"),
    QT_TRANSLATE_NOOP("nz330::ui", "Wejście 3: Alarm"), QT_TRANSLATE_NOOP("nz330::ui", "Wejście 4: Alarm"),
    QT_TRANSLATE_NOOP("nz330::ui", "Wejście 5: Alarm"), QT_TRANSLATE_NOOP("nz330::ui", "Wejście 6: Alarm"),
    QT_TRANSLATE_NOOP("nz330::ui", "Wejście 7: Alarm"), QT_TRANSLATE_NOOP("nz330::ui", "Wejście 8: Alarm")};
// The restore column's labels, used with the "restoreCode" prefix. QT_TRANSLATE_NOOP only marks
// each text for translation and leaves the text as it is here.
constexpr std::array<const char*, 8> kRestoreCodeLabels{
    QT_TRANSLATE_NOOP("nz330::ui", "Wejście 1: Powrót"), QT_TRANSLATE_NOOP("nz330::ui", "Wejście 2: Powrót"),
    QT_TRANSLATE_NOOP("nz330::ui", "Wejście 3: Powrót"), QT_TRANSLATE_NOOP("nz330::ui", "Wejście 4: Powrót"),
    QT_TRANSLATE_NOOP("nz330::ui", "Wejście 5: Powrót"), QT_TRANSLATE_NOOP("nz330::ui", "Wejście 6: Powrót"),
    QT_TRANSLATE_NOOP("nz330::ui", "Wejście 7: Powrót"), QT_TRANSLATE_NOOP("nz330::ui", "Wejście 8: Powrót")};
// clang-format on

template <std::size_t... I>
std::array<MaskedField, 8> makeFields(const std::array<FieldRow, 8>& tableRows,
                                      std::index_sequence<I...>) {
    return {{makeField(tableRows[I])...}};
}

/// The transmitter number: a digit above 7 in any of its three positions empties the field
/// (shown as 000).
FieldCheck octalNumberCheck() {
    // Runs on every change of the transmitter number and reads the first three positions of the
    // display text, so the field must show three positions. A returned empty text clears the
    // field: "185" contains an 8 and is cleared, while "177" passes.
    return {QT_TRANSLATE_NOOP("nz330::ui", "Wartość oktalna 000-777"),
            [](const MaskedField& field) -> std::optional<QString> {
                for (int pos = 0; pos < 3; ++pos) {
                    const QChar digit = field.displayText().at(pos);
                    if (digit > QLatin1Char('7') && digit <= QLatin1Char('9'))
                        return QString();
                }
                return std::nullopt;
            }};
}

// Only the first character counts, so a longer text reads as its first character alone.
int codeValue(const MaskedField& field) {
    return hexLetterOrLeadingDigits(field.text().left(1));
}

// Turns a radio-group index into one bit: an index of 1 or more gives 1, and 0 or any negative
// index gives 0.
int choiceBit(int index) {
    return index >= 1 ? 1 : 0;
}

/// The low `bits` bits of value in reverse order.
int reversed(int value, int bits) {
    // Bit i of value moves to bit bits-1-i, and bits at or above `bits` are dropped. For example,
    // reversed(0b0011, 4) is 0b1100, and reversed(1, 9) is 256.
    int out = 0;
    for (int i = 0; i < bits; ++i)
        out |= ((value >> i) & 1) << (bits - 1 - i);
    return out;
}

// Applied to every event code from 0 to 15: 1 becomes 8, 10 (binary 1010) becomes 5 (0101), and 15
// stays 15.
int reverseNibble(int code) {
    return reversed(code, 4);
}

/// A packet of ten event codes (packets 2 and 3): byte 3 carries the packet's marker.
Packet codePacket(const std::array<const MaskedField*, 10>& codes, int marker) {
    // Each of the ten codes becomes one byte: its value with the low four bits reversed, with the
    // marker ORed in only at index 3, then passed through reverseBits. For a code value of 1 at
    // index 3 in packet 2, 8 | 0x20 gives 0x28 before reverseBits. Every entry of codes must be
    // non-null; packetCodes fills all ten for packets 2 and 3.
    Packet wire{};
    for (size_t i = 0; i < codes.size(); ++i) {
        int value = reverseNibble(codeValue(*codes[i]));
        if (i == 3)
            value |= marker;
        wire[i] = reverseBits(value);
    }
    return wire;
}

} // namespace

/// The .vis file.
class MilcolDParameterSet::SettingsFile : public SettingsFileCodec {
public:
    // The reference stays valid for as long as the codec exists, because the parameter set creates
    // the codec with *this and owns it through settingsFile_.
    explicit SettingsFile(MilcolDParameterSet& model) : model_(model) {}

    QByteArray record(const QString& frequencyText) const override {
        return VisFileRecord::build(model_, frequencyText);
    }
    SettingsRead readFile(const QString& path) const override { return VisFileRecord::read(path); }
    void putRecord(const RecordBuffer& record, MaskedField& frequency) override {
        // Cleared first so that valuesRead_ notes only what this record holds, with nothing left
        // over from an earlier load.
        valuesRead_.clear();
        VisFileRecord::put(record, model_, frequency, valuesRead_);
    }

private:
    MilcolDParameterSet& model_;
};

const MilcolDTable& MilcolDParameterSet::fieldTable() {
    // The table is a function-local static, built once on the first call and shared by every
    // parameter set. In otherCodes the last two numbers are the packet and the position. The mains
    // codes sit at position 0 and the battery codes at position 9 of packets 2 and 3, around the
    // input codes at 1..8. The test code names packet 1, position 4; packetCodes is only asked for
    // packets 2 and 3, and packet1Values puts the test code into byte 4 itself.
    static const MilcolDTable table = [] {
        // clang-format off
        return MilcolDTable{
            .fields = telegramRows({
                .systemNumber =              {.label = QT_TRANSLATE_NOOP("nz330::ui", "Numer systemu (000-255):"), .mask = u"000;1;_"_s, .maxLength = 3, .defaultText = u"001"_s, .hint = QT_TRANSLATE_NOOP("nz330::ui", "Numer systemu (000-255)"),
                                              .onLeave = rangeCheck(0, 255, true, QT_TRANSLATE_NOOP("nz330::ui", "Wartość maksymalna numeru systemu - 255!"), u"255"_s)},
                .transmitterNumber =         {.label = QT_TRANSLATE_NOOP("nz330::ui", "Numer nadajnika (000-777):"), .mask = u"999;1;0"_s, .maxLength = 3, .defaultText = u"001"_s,
                                              .hint = QT_TRANSLATE_NOOP("nz330::ui", "Numer nadajnika (wartość oktalna 000 do 777)"), .onChange = octalNumberCheck()},
                .codesPerTelegram =          {.mask = u"00;1;_"_s, .maxLength = 2, .defaultText = u"15"_s, .hint = QT_TRANSLATE_NOOP("nz330::ui", "Liczba paczek w telegramie (1-15)"),
                                              .onLeave = rangeCheck(0, 15, true, QT_TRANSLATE_NOOP("nz330::ui", "Wartość maksymalna - 15 !"), u"15"_s)},
                .testRepeats =               {.mask = u"0;1;_"_s, .maxLength = 1, .defaultText = u"3"_s, .hint = QT_TRANSLATE_NOOP("nz330::ui", "Liczba powtórzeń telegramów testowych")},
                .alarmRepeats =              {.mask = u"0;1;_"_s, .maxLength = 1, .defaultText = u"4"_s, .hint = QT_TRANSLATE_NOOP("nz330::ui", "Liczba powtórzeń telegramów alarmowych")},
                .testPeriodHours =           {.mask = u"00;1;_"_s, .maxLength = 2, .defaultText = u"12"_s, .hint = QT_TRANSLATE_NOOP("nz330::ui", "Czas powtarzania telegramów testowych"), .onLeave = testHoursCheck()},
                // The quarter hours have no hint here; their check runs on leaving.
                .testPeriodQuarters =        {.mask = u"0"_s, .maxLength = 1, .defaultText = u"0"_s, .onLeave = quarterHoursCheck()},
                .alarmRepeatInterval =       {.mask = u"00;1;_"_s, .maxLength = 2, .defaultText = u"10"_s, .hint = QT_TRANSLATE_NOOP("nz330::ui", "Czas powtarzania telegramów alrmowych")},
                .mainsFailureDelayHours =    {.mask = u"0;1;_"_s, .maxLength = 1, .defaultText = u"2"_s, .hint = QT_TRANSLATE_NOOP("nz330::ui", "Opóźnienie sygnalizacji awarii zailania")},
                .mainsFailureDelayQuarters = {.mask = u"0;1;_"_s, .maxLength = 1, .defaultText = u"0"_s, .onLeave = quarterHoursCheck()},
            }),
            .alarmCodes = inputCodeRows(u"alarmCode"_s, kAlarmCodeLabels),
            .restoreCodes = inputCodeRows(u"restoreCode"_s, kRestoreCodeLabels),
            .otherCodes = {
                {&MilcolDParameterSet::testCode,           codeRow(u"testCode"_s, QT_TRANSLATE_NOOP("nz330::ui", "Kod testu okresowego:"), u"F"_s),                         VisFileRecord::kTestCode,           1, 4},
                {&MilcolDParameterSet::mainsFailureCode,   codeRow(u"mainsFailureCode"_s, QT_TRANSLATE_NOOP("nz330::ui", "Kod zaniku zasilania sieciowego:"), u"A"_s),      VisFileRecord::kPowerCode,          2, 0},
                {&MilcolDParameterSet::mainsRestoreCode,   codeRow(u"mainsRestoreCode"_s, {}, u"B"_s),                                                                     VisFileRecord::kPowerRestoreCode,   3, 0},
                {&MilcolDParameterSet::lowBatteryCode,     codeRow(u"lowBatteryCode"_s, QT_TRANSLATE_NOOP("nz330::ui", "Kod niskiego napięcia akumulatora:"), u"C"_s),     VisFileRecord::kBatteryCode,        2, 9},
                {&MilcolDParameterSet::batteryRestoreCode, codeRow(u"batteryRestoreCode"_s, {}, u"D"_s),                                                                   VisFileRecord::kBatteryRestoreCode, 3, 9},
            },
            .reportMainsFailure =      {u"reportMainsFailure"_s, {}, QT_TRANSLATE_NOOP("nz330::ui", "Włączenie sygnalizacji awarii zasilania sieciowego")},
            .reportLowBattery =        {u"reportLowBattery"_s, {}, QT_TRANSLATE_NOOP("nz330::ui", "Włączenie sygnalizacji niskiego napięcia akumulatora")},
            .alarmRestartsTestPeriod = {u"alarmRestartsTestPeriod"_s, QT_TRANSLATE_NOOP("nz330::ui", "Zerowanie czasu testu przez alarm:  "),
                                        QT_TRANSLATE_NOOP("nz330::ui", "Włączenie funkcji zerowania licznika czasu testów przez alarmy")},
            .inputHint = QT_TRANSLATE_NOOP("nz330::ui", "NO - normalnie otwarte; NC - normalnie zamknięte"),
            .restoreHint = QT_TRANSLATE_NOOP("nz330::ui", "P - z sygnalizacją powrotów; B - bez sygnalizacji powrotów"),
            .alarmColumnHead = QT_TRANSLATE_NOOP("nz330::ui", "Alarm"),
            .restoreCodeColumnHead = QT_TRANSLATE_NOOP("nz330::ui", "Powrót"),
            .codeColumnSubhead = QT_TRANSLATE_NOOP("nz330::ui", "Kod"),
            .activeColumnHead = QT_TRANSLATE_NOOP("nz330::ui", "Aktywny"),
        };
        // clang-format on
    }();
    return table;
}

// All fields are made from the static table before the body runs. makeOtherCode is static and
// works from a member pointer, so it can give a member its row before that member exists.
MilcolDParameterSet::MilcolDParameterSet()
    : TelegramFields(fieldTable().fields),
      alarmCodes(makeFields(fieldTable().alarmCodes, std::make_index_sequence<8>())),
      restoreCodes(makeFields(fieldTable().restoreCodes, std::make_index_sequence<8>())),
      testCode(makeOtherCode(&MilcolDParameterSet::testCode)),
      mainsFailureCode(makeOtherCode(&MilcolDParameterSet::mainsFailureCode)),
      mainsRestoreCode(makeOtherCode(&MilcolDParameterSet::mainsRestoreCode)),
      lowBatteryCode(makeOtherCode(&MilcolDParameterSet::lowBatteryCode)),
      batteryRestoreCode(makeOtherCode(&MilcolDParameterSet::batteryRestoreCode)),
      settingsFile_(std::make_unique<SettingsFile>(*this)) {
    for (int i = 0; i < 8; ++i) {
        // Input 8 starts normally open and inputs 1..7 normally closed; every input starts with
        // its restores reported. resetToDefaults sets the same values, so the two places must stay
        // in step.
        inputNormallyOpen[size_t(i)].set(i == 7 ? 1 : 0);
        reportInputRestore[size_t(i)].set(1);
    }
    const MilcolDTable& t = fieldTable();
    // Binding goes in this order: the telegram fields, then the alarm and restore code of input 1,
    // then of input 2 and so on, then the other codes in panel order. codeFields lists the codes
    // in the same order.
    bindFields(withRows(t.fields));
    // The alarm and restore code of each input, then the other codes.
    for (size_t i = 0; i < 8; ++i)
        bindFields({{&alarmCodes[i], &t.alarmCodes[i]}, {&restoreCodes[i], &t.restoreCodes[i]}});
    for (const MilcolDCode& code : t.otherCodes)
        bindFields({{&(this->*code.field), &code.row}});
}

// A linear search of otherCodes by member pointer. A member with no entry there reaches
// Q_UNREACHABLE, so each code member passed here needs its own entry in the table.
MaskedField MilcolDParameterSet::makeOtherCode(MaskedField MilcolDParameterSet::*field) {
    for (const MilcolDCode& code : fieldTable().otherCodes)
        if (code.field == field)
            return makeField(code.row);
    Q_UNREACHABLE();
}

std::vector<FieldSlot> MilcolDParameterSet::otherCodeSlots() const {
    // In the order a file is read: by their places in the record.
    std::vector<MilcolDCode> byPlace = fieldTable().otherCodes;
    // Sorting a copy by file offset gives the order battery (112), mains failure (114), test
    // (116), battery restore (134), mains restore (136). The offsets are all different, so this
    // order is fixed.
    std::sort(byPlace.begin(), byPlace.end(), [](const MilcolDCode& a, const MilcolDCode& b) {
        return a.fileOffset < b.fileOffset;
    });
    // Each slot is one character wide at the code's offset. The const_cast gives a writable field
    // pointer, so VisFileRecord::put can fill the field through the same slot.
    std::vector<FieldSlot> fileSlots;
    for (const MilcolDCode& code : byPlace)
        fileSlots.push_back(
            {&(const_cast<MilcolDParameterSet*>(this)->*code.field), {code.fileOffset, 1}});
    return fileSlots;
}

std::vector<MaskedField*> MilcolDParameterSet::codeFields() {
    // Sixteen input codes come first, the alarm and restore code of each input in turn, followed
    // by the five other codes: 21 pointers in all.
    std::vector<MaskedField*> codes;
    for (size_t i = 0; i < 8; ++i) {
        codes.push_back(&alarmCodes[i]);
        codes.push_back(&restoreCodes[i]);
    }
    for (const MilcolDCode& code : fieldTable().otherCodes)
        codes.push_back(&(this->*code.field));
    return codes;
}

bool MilcolDParameterSet::isCodeField(const MaskedField& field) const {
    // Matching is by address, so only this set's own code fields count; a field of another set
    // with the same text does not match.
    for (const MaskedField* code : const_cast<MilcolDParameterSet*>(this)->codeFields())
        if (code == &field)
            return true;
    return false;
}

QStringList MilcolDParameterSet::otherLines(TextShown shown) const {
    // Each check box shows as "[x]" when set and "[ ]" when not.
    const auto box = [](bool checked) {
        return checked ? QStringLiteral("[x]") : QStringLiteral("[ ]");
    };
    QStringList lines;
    lines << inputLines(inputNormallyOpen, reportInputRestore, shown);
    // The mains and battery lines each take the label of their failure-code field, the active
    // column head and the box, with each text passed through shown.
    lines << QStringLiteral("%1 %2 %3")
                 .arg(shown(fieldLabel(mainsFailureCode)), shown(fieldTable().activeColumnHead),
                      box(reportMainsFailure));
    lines << QStringLiteral("%1 %2 %3")
                 .arg(shown(fieldLabel(lowBatteryCode)), shown(fieldTable().activeColumnHead),
                      box(reportLowBattery));
    // This box's label ends in spaces, which trimmed removes before the single separating space
    // and the box are added.
    lines << shown(fieldTable().alarmRestartsTestPeriod.label).trimmed() + QLatin1Char(' ') +
                 box(alarmRestartsTestPeriod);
    return lines;
}

std::vector<Packet> MilcolDParameterSet::packets() const {
    // All three packets are worked out on every call, in the order 1, 2, 3. When packet 1 throws,
    // the call returns no packets at all.
    return {packet1(), packet2(), packet3()};
}

MilcolDParameterSet::~MilcolDParameterSet() = default;

SettingsFileCodec& MilcolDParameterSet::settingsFile() {
    // The codec lives as long as the parameter set, which owns it.
    return *settingsFile_;
}

void MilcolDParameterSet::resetToDefaults() {
    // Every field goes back to its row's default text, then the boxes and input choices take the
    // same starting values the constructor gives them.
    for (MaskedField* f : fields())
        f->setText(f->defaultText());
    reportMainsFailure = true;
    reportLowBattery = true;
    alarmRestartsTestPeriod = true;
    for (int i = 0; i < 8; ++i) {
        inputNormallyOpen[size_t(i)] = i == 7 ? 1 : 0;
        reportInputRestore[size_t(i)] = 1;
    }
}

int MilcolDParameterSet::transmitterNumberValue() const {
    // An empty position shows 0 and counts as the digit 0.
    const QString digits = transmitterNumber.displayText();
    // The positions read as octal digits from the left: "123" gives 1*64 + 2*8 + 3 = 83 and "777"
    // gives 511, so the value fits in nine bits. A position that is not a digit counts as 0.
    int n = 0;
    for (const QChar c : digits)
        n = 8 * n + (c.isDigit() ? c.digitValue() : 0);
    return n;
}

Packet MilcolDParameterSet::packet1Values() const {
    Packet b{};
    // Bit i of b[0] is the convention of input i+1 (1 = NO), and bit i of b[1] says whether its
    // restores are reported. With the defaults, b[0] is 0x80 and b[1] is 0xFF.
    for (int i = 0; i < 8; ++i) {
        b[0] |= std::uint8_t(choiceBit(inputNormallyOpen[size_t(i)]) << i);
        b[1] |= std::uint8_t(choiceBit(reportInputRestore[size_t(i)]) << i);
    }
    b[8] = std::uint8_t(typedDecimal(systemNumber));
    // The nine-bit number is mirrored; its low eight bits go to b[9] and its ninth bit to 0x40 of
    // b[2]. For number 1, reversed(1, 9) is 256, so b[9] is 0 and b[2] gets 0x40. For 0777 the
    // result is 511, giving b[9] = 0xFF plus 0x40.
    const int mirroredNumber = reversed(transmitterNumberValue(), 9);
    b[9] = std::uint8_t(mirroredNumber);
    // b[2] keeps the codes per telegram (0..15) in its low four bits, with 0x10 for low-battery
    // reporting and 0x20 for mains-failure reporting. A value of 15 with both boxes set and
    // transmitter number 1 gives 0x7F.
    b[2] = std::uint8_t(typedDecimal(codesPerTelegram) | (reportLowBattery ? 0x10 : 0) |
                        (reportMainsFailure ? 0x20 : 0) | (mirroredNumber >= 256 ? 0x40 : 0));
    // b[3] holds the test repeats plus one in its low bits, always with 0x80 and 0x10 set, and
    // 0x40 when an alarm restarts the test period. The default of 3 with the box set gives 4 |
    // 0xD0 = 0xD4.
    b[3] = std::uint8_t((typedDecimal(testRepeats) + 1) | 0x80 |
                        (alarmRestartsTestPeriod ? 0x40 : 0) | 0x10);
    // The test code's reversed nibble goes into the high half of b[4] and the alarm repeats into
    // the low half: a code value of 15 with 4 repeats gives 0xF4.
    const int reversedTestCode = reverseNibble(codeValue(testCode));
    b[4] = std::uint8_t(16 * reversedTestCode + typedDecimal(alarmRepeats));
    // Both periods are counted in quarter hours. The default of 12 hours and 0 quarters gives b[5]
    // = 48, and the mains-failure delay of 2 hours gives b[7] = 8.
    const int testHours = typedDecimal(testPeriodHours);
    b[5] = std::uint8_t(4 * testHours + typedDecimal(testPeriodQuarters));
    b[6] = std::uint8_t(typedDecimal(alarmRepeatInterval));
    const int powerHours = typedDecimal(mainsFailureDelayHours);
    b[7] = std::uint8_t(4 * powerHours + typedDecimal(mainsFailureDelayQuarters));
    return b;
}

Packet MilcolDParameterSet::packet1() const {
    Packet wire = packet1Values();
    for (size_t i = 0; i < wire.size(); ++i)
        if (i != 8) // the system number goes on the line as it is
            wire[i] = reverseBits(wire[i]);
    return wire;
}

Packet MilcolDParameterSet::packet2() const {
    // Packet 2 carries the alarm codes with marker 0x20. The marker lands in the byte at index 3,
    // which holds input 6's code.
    return codePacket(packetCodes(2, alarmCodes), 0x20);
}

Packet MilcolDParameterSet::packet3() const {
    // Packet 3 carries the restore codes and marks the byte at index 3, input 6's restore code,
    // with 0x30.
    return codePacket(packetCodes(3, restoreCodes), 0x30);
}

std::array<const MaskedField*, 10>
MilcolDParameterSet::packetCodes(int packet, const std::array<MaskedField, 8>& inputCodes) const {
    // Input 8's code first, input 1's last, between the packet's two other codes.
    std::array<const MaskedField*, 10> codes{};
    // The code of input i+1 goes to index 8-i: input 1 at 8, input 6 at 3 and input 8 at 1,
    // leaving indexes 0 and 9 for the other codes.
    for (size_t i = 0; i < 8; ++i)
        codes[8 - i] = &inputCodes[i];
    // For packet 2 this places the mains-failure code at 0 and the low-battery code at 9. For
    // packet 3 it places the mains-restore code at 0 and the battery-restore code at 9.
    for (const MilcolDCode& code : fieldTable().otherCodes)
        if (code.packet == packet)
            codes[size_t(code.position)] = &(this->*code.field);
    return codes;
}

std::unique_ptr<ParameterSet> createMilcolD() {
    // Each call gives a new set with the constructor's starting values.
    return std::make_unique<MilcolDParameterSet>();
}

} // namespace nz330
