/*
 * Builds the Centurion parameter set shared by NR4-K3 and MULTI. sharedRows() declares once, for
 * each field, its member, mask, default, label, leave check and file slot, and the VariantTexts
 * tables hold the texts that differ by kind. centurionVariant() merges the two into a
 * CenturionVariant. The CenturionParameterSet constructor creates and binds one MaskedField per
 * row from that variant, and it owns a SettingsFile codec that writes through the variant's record
 * builder and reads only the 64 panel bytes. packetValues() packs the fields, both checkboxes and
 * the eight input groups into 10 value bytes, and packet() applies reverseBits to each of them for
 * the wire.
 */
#include "systems/centurion_nr4k3/centurion.h"

#include "fields/numbertext.h"
#include "link/wirecoding.h"
#include "systems/centurion_nr4k3/nokfile.h"
#include "systems/common/inputtable.h"

#include <optional>

namespace nz330 {

namespace {

// This order indexes sharedRows(), kFieldHints and variant.fields alike. Reordering it would pair
// fields with the wrong hints, specs and file slots.
enum FieldIndex {
    kSystem,
    kTransmitter,
    kCodes,
    kTestRepeats,
    kAlarmRepeats,
    kTestPeriod,
    kAlarmInterval,
    kPowerHours,
    kPowerQuarters,
    kFieldCount
};

/// What both variants' fields share, each field declared once: the parameter set's field, its
/// name, mask and default, the label and unit of its row (the quarter-hours continue the hours'
/// row), the check made when the focus leaves it, and its place in the first 64 bytes of a file.
struct SharedRow {
    // A member pointer lets a single static table serve every instance, both for binding in the
    // constructor and in textFileSlots().
    MaskedField CenturionParameterSet::*field;
    const char* name;
    const char* mask;
    int maxLength;
    const char* defaultText;
    QString label;
    QString unit;
    std::optional<FieldCheck> onLeave;
    RecordSlot fileSlot;
};

// Always passes 0 as the lower bound and the maximum's decimal text to rangeCheck.
FieldCheck upperLimit(int maximum, const QString& message) {
    return rangeCheck(0, maximum, true, message, QString::number(maximum));
}

/// The quarter-hours: judged by their first character, as typed.
FieldCheck quartersCheck() {
    // Only the first character counts. Empty text or a first character up to '3' passes, so "2"
    // passes, while "5" gets back the text "0".
    return {QT_TRANSLATE_NOOP("nz330::ui", "Wpisz wartość z zakresu 0-3"),
            [](const MaskedField& field) -> std::optional<QString> {
                const QString text = field.text();
                if (text.isEmpty() || text[0] <= QLatin1Char('3'))
                    return std::nullopt;
                return QStringLiteral("0");
            }};
}

// The table is built once, in FieldIndex order.
const std::array<SharedRow, kFieldCount>& sharedRows() {
    // clang-format off
    static const std::array<SharedRow, kFieldCount> rows = {
        SharedRow{&CenturionParameterSet::systemNumber, "systemNumber", "000;1;_", 3, "001", QT_TRANSLATE_NOOP("nz330::ui", "Numer systemu (000-511):"), {},
                  upperLimit(511, QT_TRANSLATE_NOOP("nz330::ui", "Wartość maksymalna numeru sieci - 511!")), {NokFileRecord::kSystem, 3}},
        SharedRow{&CenturionParameterSet::transmitterNumber, "transmitterNumber", "000;1;_", 3, "001", QT_TRANSLATE_NOOP("nz330::ui", "Numer abonenta (000-255):"), {},
                  upperLimit(255, QT_TRANSLATE_NOOP("nz330::ui", "Wartość maksymalna numeru nadajnika - 255!")), {NokFileRecord::kTransmitter, 3}},
        SharedRow{&CenturionParameterSet::codesPerTelegram, "codesPerTelegram", "00;1;_", 2, "18", QT_TRANSLATE_NOOP("nz330::ui", "Liczba kodów w telegramie:"), {},
                  upperLimit(30, QT_TRANSLATE_NOOP("nz330::ui", "Maksymalna ilość paczek - 30!")), {NokFileRecord::kCodes, 2}},
        SharedRow{&CenturionParameterSet::testRepeats, "testRepeats", "0;1;_", 1, "4", QT_TRANSLATE_NOOP("nz330::ui", "Liczba powtórzeń testu:"), {}, std::nullopt, {NokFileRecord::kTestRepeats, 2}},
        SharedRow{&CenturionParameterSet::alarmRepeats, "alarmRepeats", "00;1;_", 2, "10", QT_TRANSLATE_NOOP("nz330::ui", "Liczba powtórzeń alarmu:"), {},
                  upperLimit(15, QT_TRANSLATE_NOOP("nz330::ui", "Wartość maksymalna - 15 !")), {NokFileRecord::kAlarmRepeats, 2}},
        SharedRow{&CenturionParameterSet::testPeriodMinutes, "testPeriodMinutes", "000;1;_", 3, "030", QT_TRANSLATE_NOOP("nz330::ui", "Czas powtarzania testów:"),
                  QT_TRANSLATE_NOOP("nz330::ui", "[min.]"), upperLimit(255, QT_TRANSLATE_NOOP("nz330::ui", "Wartość maksymalna - 255!")), {NokFileRecord::kTestPeriod, 3}},
        SharedRow{&CenturionParameterSet::alarmRepeatInterval, "alarmRepeatInterval", "00;1;_", 2, "10", QT_TRANSLATE_NOOP("nz330::ui", "Czas powtarzania alarmów:"),
                  QT_TRANSLATE_NOOP("nz330::ui", "[s]"), std::nullopt, {NokFileRecord::kAlarmInterval, 2}},
        SharedRow{&CenturionParameterSet::mainsFailureDelayHours, "mainsFailureDelayHours", "0;1;_", 1, "2", QT_TRANSLATE_NOOP("nz330::ui", "Opóźnienie zaniku zasilania:"),
                  QT_TRANSLATE_NOOP("nz330::ui", "[h]"), std::nullopt, {NokFileRecord::kPowerHours, 2}},
        SharedRow{&CenturionParameterSet::mainsFailureDelayQuarters, "mainsFailureDelayQuarters", "0;1;_", 1, "0", {}, QT_TRANSLATE_NOOP("nz330::ui", "[kwd]"), quartersCheck(), {NokFileRecord::kPowerQuarters, 1}},
    };
    // clang-format on
    return rows;
}

/// What tells the variants apart, side by side: NR4-K3's, then MULTI's.
struct VariantTexts {
    const char* nr4k3;
    const char* multi;

    // Every kind other than Nr4k3 gets MULTI's text.
    QString of(CenturionKind kind) const {
        return QString::fromUtf8(kind == CenturionKind::Nr4k3 ? nr4k3 : multi);
    }
};

// clang-format off
/// The fields' hints, top to bottom.
constexpr std::array<VariantTexts, kFieldCount> kFieldHints{{
    {QT_TRANSLATE_NOOP("nz330::ui", "Numer systemu"),                                       QT_TRANSLATE_NOOP("nz330::ui", "Numer systemu")},
    {QT_TRANSLATE_NOOP("nz330::ui", "Numer nadajnika"),                                     QT_TRANSLATE_NOOP("nz330::ui", "Numer ndajnika")},
    {QT_TRANSLATE_NOOP("nz330::ui", "Liczba paczek w telegramie (1-30)"),                   QT_TRANSLATE_NOOP("nz330::ui", "Liczba paczek w telegramie (1-30)")},
    {QT_TRANSLATE_NOOP("nz330::ui", "Liczba powtórzeń telegramów testowych (1-99)"),        QT_TRANSLATE_NOOP("nz330::ui", "Liczba powtórzeń telegramów testowych (1-9)")},
    {QT_TRANSLATE_NOOP("nz330::ui", "Liczba powtórzeń telegramów alarmowych (1-99)"),       QT_TRANSLATE_NOOP("nz330::ui", "Liczba powtórzeń telegramów alarmowych (1-15)")},
    {QT_TRANSLATE_NOOP("nz330::ui", "Czas powtarzania telegramów testowych (1-255 minut)"), QT_TRANSLATE_NOOP("nz330::ui", "Czas powtarzania testów (1-255 minut)")},
    {QT_TRANSLATE_NOOP("nz330::ui", "Czas powtarzania telegramów alarmowych"),              QT_TRANSLATE_NOOP("nz330::ui", "Czas powtarzania alarmów (1-99)")},
    {QT_TRANSLATE_NOOP("nz330::ui", "Opóźnienie sygnalizacji awarii zasilania (0-9)"),      QT_TRANSLATE_NOOP("nz330::ui", "Czas opóźnienia sygnalizacji awarii zasilania (0-9)")},
    {QT_TRANSLATE_NOOP("nz330::ui", "(0-3)"),                                               QT_TRANSLATE_NOOP("nz330::ui", "(0-3)")},
}};
/// The quarter-hours' mask: MULTI's takes any digit, its check does the rest.
constexpr VariantTexts kQuarterHoursMask{"0;1;_", "0"};
constexpr VariantTexts kReportMainsFailureHint{QT_TRANSLATE_NOOP("nz330::ui", "Włączenie sygnalizacji awarii zasilania sieciwego"),
                                               QT_TRANSLATE_NOOP("nz330::ui", "Włączenie sygnalizacji awarii zasilania")};
constexpr VariantTexts kRetransmittersHint{QT_TRANSLATE_NOOP("nz330::ui", "Włączenie trybu pracy przez retransmitery"),
                                           QT_TRANSLATE_NOOP("nz330::ui", "Włączenie trybu pracy przez retransmitery")};
/// The function labels beside inputs 1..8, quotes included.
constexpr std::array<VariantTexts, 8> kInputFunctions{{
    {QT_TRANSLATE_NOOP("nz330::ui", "\"Tryb\""),  QT_TRANSLATE_NOOP("nz330::ui", "\"Partycja 1\"")},
    {QT_TRANSLATE_NOOP("nz330::ui", "\"Alarm\""), QT_TRANSLATE_NOOP("nz330::ui", "\"Alarm 2\"")},
    {QT_TRANSLATE_NOOP("nz330::ui", "\"Napad\""), QT_TRANSLATE_NOOP("nz330::ui", "\"Alarm 3\"")},
    {QT_TRANSLATE_NOOP("nz330::ui", "\"Pożar\""), QT_TRANSLATE_NOOP("nz330::ui", "\"Alarm 4\"")},
    {QT_TRANSLATE_NOOP("nz330::ui", "\"Alarm\""), QT_TRANSLATE_NOOP("nz330::ui", "\"Partycja 2\"")},
    {QT_TRANSLATE_NOOP("nz330::ui", "\"Alarm\""), QT_TRANSLATE_NOOP("nz330::ui", "\"Alarm 6\"")},
    {QT_TRANSLATE_NOOP("nz330::ui", "\"Alarm\""), QT_TRANSLATE_NOOP("nz330::ui", "\"Alarm 7\"")},
    {QT_TRANSLATE_NOOP("nz330::ui", "\"Alarm\""), QT_TRANSLATE_NOOP("nz330::ui", "\"Alarm 8\"")},
}};
// clang-format on

} // namespace

// Each field spec takes its shared row and adds the kind's hint. Only the quarter-hours mask is
// swapped for the kind's own mask. The result is returned by value, so a caller that wants one
// shared variant must keep it, as variantMulti() does.
CenturionVariant centurionVariant(CenturionKind kind, bool b2Bit7,
                                  QByteArray (*buildRecord)(const CenturionParameterSet& model,
                                                            const QString& frequencyText)) {
    CenturionVariant variant{.fields = {},
                             .reportMainsFailureHint = kReportMainsFailureHint.of(kind),
                             .retransmittersHint = kRetransmittersHint.of(kind),
                             .inputFunctions = {},
                             .b2Bit7 = b2Bit7,
                             .buildRecord = buildRecord};
    for (size_t i = 0; i < variant.fields.size(); ++i) {
        const SharedRow& shared = sharedRows()[i];
        variant.fields[i] = {.name = QString::fromUtf8(shared.name),
                             .label = shared.label,
                             .unit = shared.unit,
                             .mask = i == kPowerQuarters ? kQuarterHoursMask.of(kind)
                                                         : QString::fromUtf8(shared.mask),
                             .maxLength = shared.maxLength,
                             .defaultText = QString::fromUtf8(shared.defaultText),
                             .hint = kFieldHints[i].of(kind),
                             .onLeave = shared.onLeave};
    }
    for (size_t i = 0; i < variant.inputFunctions.size(); ++i)
        variant.inputFunctions[i] = kInputFunctions[i].of(kind);
    return variant;
}

/// The variant's file (.nok or .mul): 64 bytes of the panel, then the variant's tail.
class CenturionParameterSet::SettingsFile : public SettingsFileCodec {
public:
    // The codec lives in the set's settingsFile_, so its reference to the set lasts as long as the
    // codec.
    explicit SettingsFile(CenturionParameterSet& model) : model_(model) {}

    // The variant's builder decides between a 64-byte .nok record and a longer .mul record.
    QByteArray record(const QString& frequencyText) const override {
        return model_.variant_.buildRecord(model_, frequencyText);
    }
    SettingsRead readFile(const QString& path) const override { return readCenturionFile(path); }
    // Only the panel is read, and valuesRead_ is cleared first so it reports this record alone.
    // The frequency field is never touched, which matches loadsFrequency() returning false.
    void putRecord(const RecordBuffer& record, MaskedField& frequency) override {
        Q_UNUSED(frequency);
        valuesRead_.clear();
        NokFileRecord::get(record, model_, &valuesRead_);
    }
    SettingsSave save(const QString& path, const MaskedField& frequency) const override {
        return saveCenturionFile(path, record(frequency.text()));
    }
    bool loadsFrequency() const override { return false; }

private:
    CenturionParameterSet& model_;
};

// Each member is built from the variant's spec at the same FieldIndex. Every input group starts at
// 1, which otherLines() shows as NO. bindFields pairs each member, reached through its row's
// member pointer, with its spec.
CenturionParameterSet::CenturionParameterSet(const CenturionVariant& variant)
    : systemNumber(makeField(variant.fields[kSystem])),
      transmitterNumber(makeField(variant.fields[kTransmitter])),
      codesPerTelegram(makeField(variant.fields[kCodes])),
      testRepeats(makeField(variant.fields[kTestRepeats])),
      alarmRepeats(makeField(variant.fields[kAlarmRepeats])),
      testPeriodMinutes(makeField(variant.fields[kTestPeriod])),
      alarmRepeatInterval(makeField(variant.fields[kAlarmInterval])),
      mainsFailureDelayHours(makeField(variant.fields[kPowerHours])),
      mainsFailureDelayQuarters(makeField(variant.fields[kPowerQuarters])), variant_(variant),
      settingsFile_(std::make_unique<SettingsFile>(*this)) {
    for (RadioGroup& input : inputNormallyOpen)
        input.set(1);
    for (size_t i = 0; i < kFieldCount; ++i)
        bindFields({{&(this->*sharedRows()[i].field), &variant.fields[i]}});
}

// const_cast is needed because FieldSlot holds writable pointers and the same slots are used to
// read files into the fields.
std::vector<FieldSlot> CenturionParameterSet::textFileSlots() const {
    // The slots serve reading as well as writing.
    auto& model = const_cast<CenturionParameterSet&>(*this);
    std::vector<FieldSlot> fileSlots;
    for (const SharedRow& row : sharedRows())
        fileSlots.push_back({&(model.*row.field), row.fileSlot});
    return fileSlots;
}

CenturionParameterSet::~CenturionParameterSet() = default;

SettingsFileCodec& CenturionParameterSet::settingsFile() {
    return *settingsFile_;
}

// Names run from "input1" to "input8".
QString CenturionParameterSet::inputName(int input) const {
    return QStringLiteral("input%1").arg(input);
}

// input is 1-based, so valid inputs are 1 to 8.
QString CenturionParameterSet::inputFunction(int input) const {
    return variant_.inputFunctions[size_t(input - 1)];
}

CheckBoxRow CenturionParameterSet::reportMainsFailureRow() const {
    return {QStringLiteral("reportMainsFailure"),
            QT_TRANSLATE_NOOP("nz330::ui", "Alarm zaniku zasilania aktywny:"),
            variant_.reportMainsFailureHint};
}

CheckBoxRow CenturionParameterSet::retransmittersRow() const {
    return {QStringLiteral("retransmitters"),
            QT_TRANSLATE_NOOP("nz330::ui", "Włączona praca przez retransmitery:"),
            variant_.retransmittersHint};
}

// Each input line reads "label choice function", where 0 shows NC, 1 shows NO and any other value
// shows the no-choice text. shown() is applied to every caption.
QStringList CenturionParameterSet::otherLines(TextShown shown) const {
    const auto box = [](const QString& caption, bool checked) {
        return caption + (checked ? QStringLiteral(" [x]") : QStringLiteral(" [ ]"));
    };
    QStringList lines{box(shown(reportMainsFailureRow().label), reportMainsFailure),
                      box(shown(retransmittersRow().label), retransmitters)};
    // Given even when every group has a choice: keptTexts() finds it so.
    const QString noChoice = shown(QT_TRANSLATE_NOOP("nz330::ui", "(brak wyboru)"));
    for (int i = 1; i <= 8; ++i) {
        const int choice = inputNormallyOpen[size_t(i - 1)];
        const QString choiceText = choice == 0   ? QStringLiteral("NC")
                                   : choice == 1 ? QStringLiteral("NO")
                                                 : noChoice;
        lines << QStringLiteral("%1 %2 %3")
                     .arg(shown(inputRowLabel(i)), choiceText, shown(inputFunction(i)));
    }
    return lines;
}

// Returns the label of the first group whose value is neither 0 nor 1, or empty text when every
// group has a choice.
QString CenturionParameterSet::groupWithoutChoice() const {
    for (int i = 1; i <= 8; ++i)
        if (inputNormallyOpen[size_t(i - 1)] != 0 && inputNormallyOpen[size_t(i - 1)] != 1)
            return inputRowLabel(i);
    return {};
}

std::vector<Packet> CenturionParameterSet::packets() const {
    return {packet()};
}

// The system takes the upper bits and the transmitter's high nibble the lowest 4 bits. For
// example, system 511 with transmitter 255 gives 16 × 511 + 15 = 8191 (0x1FFF).
int CenturionParameterSet::identityWord(int system, int transmitter) {
    return 16 * system + transmitter / 16;
}

Packet CenturionParameterSet::packetValues() const {
    const int system = typedDecimal(systemNumber);
    const int transmitter = typedDecimal(transmitterNumber);
    const int codeCount = typedDecimal(codesPerTelegram);
    const int testCount = typedDecimal(testRepeats);
    const int alarmCount = typedDecimal(alarmRepeats);
    const int period = typedDecimal(testPeriodMinutes);
    const int interval = typedDecimal(alarmRepeatInterval);
    // Counted in quarter-hours: 2 hours and 3 quarters give 4 × 2 + 3 = 11.
    const int powerDelay =
        4 * typedDecimal(mainsFailureDelayHours) + typedDecimal(mainsFailureDelayQuarters);

    // A sum of choice x 2^(i-1): a group without a choice counts -1 and borrows from the
    // inputs above it (the pre-write check keeps such a panel from being sent).
    int inputSum = 0;
    // Input i + 1 sets bit i. All NO gives 255, and input 1 NC with the rest NO gives 254.
    for (int i = 0; i < 8; ++i)
        inputSum += inputNormallyOpen[size_t(i)].get() * (1 << i);

    const auto low8 = [](int value) { return std::uint8_t(value & 0xFF); };
    const int word = identityWord(system, transmitter);
    Packet b{};
    b[0] = low8(inputSum);
    b[1] = 0xFF;
    // From bit 7 down, the bits are the variant bit, retransmitters, mains failure and an
    // always-set 0x10, followed by half the code count, with an odd count losing its low bit. For
    // example, MULTI with both boxes on and 18 codes gives 0x80 | 0x40 | 0x20 | 0x10 | 9 = 0xF9.
    b[2] = low8((variant_.b2Bit7 ? 0x80 : 0) | (retransmitters ? 0x40 : 0) |
                (reportMainsFailure ? 0x20 : 0) | 0x10 | (codeCount / 2));
    // Stores one more than the count, with 0x10 set. For example, 4 repeats give 0x15.
    b[3] = low8(0x10 | (testCount + 1));
    // The transmitter's low nibble goes in the high half, and its high nibble is in the identity
    // word. For example, transmitter 37 with 10 alarms gives 0x5A.
    b[4] = low8(16 * (transmitter % 16) + alarmCount);
    b[5] = low8(period);
    // Bit 7 is always set. For example, an interval of 10 gives 0x8A.
    b[6] = low8(0x80 | interval);
    b[7] = low8(powerDelay);
    // Bytes 8 and 9 hold the identity word high byte first, so 8191 gives 0x1F and 0xFF.
    b[8] = low8(word >> 8);
    b[9] = low8(word);
    return b;
}

Packet CenturionParameterSet::packet() const {
    Packet wire = packetValues();
    for (std::uint8_t& byte : wire)
        byte = reverseBits(byte);
    return wire;
}

// Every field returns to its default text, both checkboxes are switched on and every input is set
// back to 1.
void CenturionParameterSet::resetToDefaults() {
    for (MaskedField* f : fields())
        f->setText(f->defaultText());
    reportMainsFailure = true;
    retransmitters = true;
    for (RadioGroup& input : inputNormallyOpen)
        input = 1;
}

} // namespace nz330
