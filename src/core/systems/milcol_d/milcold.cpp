#include "milcold.h"

#include "link/wirecoding.h"
#include "systems/common/fieldvalue.h"
#include "systems/common/parameterwrite.h"
#include "ui/usersurface.h"
#include "visfile.h"

#include <QHash>
#include <utility>

namespace nz330 {

namespace {

const QString kCodeMask = QStringLiteral(">A;1;_");
const QString kCodeHint = QStringLiteral("Kod zdarzenia (0-9 oraz A-F)");
const QString kCodeRange = QStringLiteral("Wartość 0-9 lub od A do F");
const QString kOctal = QStringLiteral("Wartość oktalna 000-777");
const QString kMaxSystem = QStringLiteral("Wartość maksymalna numeru systemu - 255!");
const QString kMax15 = QStringLiteral("Wartość maksymalna - 15 !");
const QString kMax63 = QStringLiteral("Wartość maksymalna - 63!");
const QString kRange0to3 = QStringLiteral("Wpisz wartość z zakresu 0-3");

MaskedField codeField(const QString& name, const QString& defaultText) {
    return MaskedField(name, kCodeMask, 1, defaultText, kCodeHint);
}

template <std::size_t... I>
std::array<MaskedField, 8> inputCodes(const char* prefix, std::index_sequence<I...>) {
    return {{codeField(QString::fromLatin1(prefix) + QString::number(I + 1),
                       QString::number(I + 1))...}};
}

int codeValue(const MaskedField& field) {
    return eventCodeValue(field.text().left(1));
}

int choiceBit(int index) {
    return index >= 1 ? 1 : 0;
}

/// The low `bits` bits of value in reverse order.
int reversed(int value, int bits) {
    int out = 0;
    for (int i = 0; i < bits; ++i)
        out |= ((value >> i) & 1) << (bits - 1 - i);
    return out;
}

int reverseNibble(int code) {
    return reversed(code, 4);
}

/// A packet of ten event codes (packets 2 and 3): byte 3 carries the packet's marker.
Packet codePacket(const std::array<const MaskedField*, 10>& codes, int marker) {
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

std::uint8_t eventCodeValue(const QString& text) {
    static const QString kHex = QStringLiteral("ABCDEF");
    if (text.size() == 1) {
        const int hex = kHex.indexOf(text[0].toUpper());
        if (hex >= 0 && text[0].unicode() < 0x80)
            return std::uint8_t(10 + hex);
    }
    // The integer conversion keeps the digits read before the first character it cannot take.
    int i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        negative = text[i++] == QLatin1Char('-');
    std::uint32_t value = 0;
    for (; i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i)
        value = value * 10 + std::uint32_t(text[i].unicode() - '0');
    return std::uint8_t(negative ? 0u - value : value);
}

MilcolDModel::MilcolDModel(UserSurface& ui)
    : systemNumber(QStringLiteral("systemNumber"), QStringLiteral("000;1;_"), 3,
                   QStringLiteral("001"), QStringLiteral("Numer systemu (000-255)")),
      transmitterNumber(QStringLiteral("transmitterNumber"), QStringLiteral("999;1;0"), 3,
                        QStringLiteral("001"),
                        QStringLiteral("Numer nadajnika (wartość oktalna 000 do 777)")),
      codesPerTelegram(QStringLiteral("codesPerTelegram"), QStringLiteral("00;1;_"), 2,
                       QStringLiteral("15"), QStringLiteral("Liczba paczek w telegramie (1-15)")),
      testRepeats(QStringLiteral("testRepeats"), QStringLiteral("0;1;_"), 1, QStringLiteral("3"),
                  QStringLiteral("Liczba powtórzeń telegramów testowych")),
      alarmRepeats(QStringLiteral("alarmRepeats"), QStringLiteral("0;1;_"), 1, QStringLiteral("4"),
                   QStringLiteral("Liczba powtórzeń telegramów alarmowych")),
      testPeriodHours(QStringLiteral("testPeriodHours"), QStringLiteral("00;1;_"), 2,
                      QStringLiteral("12"),
                      QStringLiteral("Czas powtarzania telegramów testowych")),
      testPeriodQuarters(QStringLiteral("testPeriodQuarters"), QStringLiteral("0"), 1,
                         QStringLiteral("0")),
      alarmRepeatInterval(QStringLiteral("alarmRepeatInterval"), QStringLiteral("00;1;_"), 2,
                          QStringLiteral("10"),
                          QStringLiteral("Czas powtarzania telegramów alrmowych")),
      mainsFailureDelayHours(QStringLiteral("mainsFailureDelayHours"), QStringLiteral("0;1;_"), 1,
                             QStringLiteral("2"),
                             QStringLiteral("Opóźnienie sygnalizacji awarii zailania")),
      mainsFailureDelayQuarters(QStringLiteral("mainsFailureDelayQuarters"),
                                QStringLiteral("0;1;_"), 1, QStringLiteral("0")),
      alarmCodes(inputCodes("alarmCode", std::make_index_sequence<8>())),
      restoreCodes(inputCodes("restoreCode", std::make_index_sequence<8>())),
      testCode(codeField(QStringLiteral("testCode"), QStringLiteral("F"))),
      mainsFailureCode(codeField(QStringLiteral("mainsFailureCode"), QStringLiteral("A"))),
      mainsRestoreCode(codeField(QStringLiteral("mainsRestoreCode"), QStringLiteral("B"))),
      lowBatteryCode(codeField(QStringLiteral("lowBatteryCode"), QStringLiteral("C"))),
      batteryRestoreCode(codeField(QStringLiteral("batteryRestoreCode"), QStringLiteral("D"))),
      ui_(ui) {
    for (int i = 0; i < 8; ++i) {
        inputNormallyOpen[size_t(i)].set(i == 7 ? 1 : 0);
        reportInputRestore[size_t(i)].set(1);
    }
    transmitterNumber.subscribe([this] { checkTransmitterNumber(); });
}

std::vector<MaskedField*> MilcolDModel::fields() {
    std::vector<MaskedField*> all = {
        &systemNumber,           &transmitterNumber,
        &codesPerTelegram,       &testRepeats,
        &alarmRepeats,           &testPeriodHours,
        &testPeriodQuarters,     &alarmRepeatInterval,
        &mainsFailureDelayHours, &mainsFailureDelayQuarters,
    };
    const auto codes = codeFields();
    all.insert(all.end(), codes.begin(), codes.end());
    return all;
}

std::vector<MaskedField*> MilcolDModel::codeFields() {
    std::vector<MaskedField*> codes;
    for (size_t i = 0; i < 8; ++i) {
        codes.push_back(&alarmCodes[i]);
        codes.push_back(&restoreCodes[i]);
    }
    for (MaskedField* f :
         {&testCode, &mainsFailureCode, &mainsRestoreCode, &lowBatteryCode, &batteryRestoreCode})
        codes.push_back(f);
    return codes;
}

bool MilcolDModel::isCodeField(const MaskedField& field) const {
    for (const MaskedField* code : const_cast<MilcolDModel*>(this)->codeFields())
        if (code == &field)
            return true;
    return false;
}

bool MilcolDModel::continuesRow(const MaskedField& field) const {
    // Quarter hours behind the hours, restore codes behind the failure codes.
    return &field == &testPeriodQuarters || &field == &mainsFailureDelayQuarters ||
           &field == &mainsRestoreCode || &field == &batteryRestoreCode;
}

QString MilcolDModel::fieldLabel(const MaskedField& field) const {
    if (&field == &testPeriodQuarters)
        return labelFor(testPeriodHours.name());
    if (&field == &mainsFailureDelayQuarters)
        return labelFor(mainsFailureDelayHours.name());
    if (&field == &mainsRestoreCode)
        return labelFor(mainsFailureCode.name());
    if (&field == &batteryRestoreCode)
        return labelFor(lowBatteryCode.name());
    for (size_t i = 0; i < 8; ++i) {
        if (&field == &alarmCodes[i])
            return inputRowLabel(int(i) + 1) + QLatin1Char(' ') + kAlarmColumnHead;
        if (&field == &restoreCodes[i])
            return inputRowLabel(int(i) + 1) + QLatin1Char(' ') + kRestoreCodeColumnHead;
    }
    return labelFor(field.name());
}

QString MilcolDModel::fieldUnit(const MaskedField& field) const {
    return unitLabelFor(field.name());
}

QStringList MilcolDModel::otherLines() const {
    const auto box = [](bool checked) {
        return checked ? QStringLiteral("[x]") : QStringLiteral("[ ]");
    };
    QStringList lines;
    for (int i = 0; i < 8; ++i) {
        lines << QStringLiteral("%1 %2 %3")
                     .arg(inputRowLabel(i + 1),
                          inputNormallyOpen[size_t(i)] == 0 ? QStringLiteral("NC")
                                                            : QStringLiteral("NO"),
                          reportInputRestore[size_t(i)] == 0 ? QStringLiteral("B")
                                                             : QStringLiteral("P"));
    }
    lines << QStringLiteral("%1 %2 %3")
                 .arg(labelFor(mainsFailureCode.name()), kActiveColumnHead,
                      box(reportMainsFailure));
    lines << QStringLiteral("%1 %2 %3")
                 .arg(labelFor(lowBatteryCode.name()), kActiveColumnHead, box(reportLowBattery));
    lines << labelFor(QStringLiteral("alarmRestartsTestPeriod")).trimmed() + QLatin1Char(' ') +
                 box(alarmRestartsTestPeriod);
    return lines;
}

std::vector<Packet> MilcolDModel::packets() const {
    return {packet1(), packet2(), packet3()};
}

QByteArray MilcolDModel::record(const QString& frequencyText) const {
    return VisFileRecord::build(*this, frequencyText);
}

bool MilcolDModel::load(const QString& path, MaskedField& frequency, UserSurface& ui) {
    return readVisFile(path, *this, frequency, ui);
}

bool MilcolDModel::save(const QString& path, const MaskedField& frequency, UserSurface& ui) const {
    return writeVisFile(path, *this, frequency, ui);
}

void MilcolDModel::resetToDefaults() {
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

QString MilcolDModel::labelFor(const QString& name) {
    static const QHash<QString, QString> labels = {
        {QStringLiteral("systemNumber"), QStringLiteral("Numer systemu (000-255):")},
        {QStringLiteral("transmitterNumber"), QStringLiteral("Numer nadajnika (000-777):")},
        {QStringLiteral("codesPerTelegram"), QStringLiteral("Liczba kodów w telegramie:")},
        {QStringLiteral("testRepeats"), QStringLiteral("Liczba powtórzeń testu:")},
        {QStringLiteral("alarmRepeats"), QStringLiteral("Liczba powtórzeń alarmu:")},
        {QStringLiteral("testPeriodHours"), QStringLiteral("Czas powtarzania testów:")},
        {QStringLiteral("alarmRepeatInterval"), QStringLiteral("Czas powtarzania alarmów:")},
        {QStringLiteral("mainsFailureDelayHours"), QStringLiteral("Opóźnienie zaniku zasilania:")},
        {QStringLiteral("testCode"), QStringLiteral("Kod testu okresowego:")},
        {QStringLiteral("mainsFailureCode"), QStringLiteral("Kod zaniku zasilania sieciowego:")},
        {QStringLiteral("lowBatteryCode"), QStringLiteral("Kod niskiego napięcia akumulatora:")},
        {QStringLiteral("alarmRestartsTestPeriod"),
         QStringLiteral("Zerowanie czasu testu przez alarm:  ")},
    };
    return labels.value(name);
}

QString MilcolDModel::unitLabelFor(const QString& fieldName) {
    static const QHash<QString, QString> units = {
        {QStringLiteral("testPeriodHours"), QStringLiteral("[h]")},
        {QStringLiteral("testPeriodQuarters"), QStringLiteral("[kwd]")},
        {QStringLiteral("alarmRepeatInterval"), QStringLiteral("[s]")},
        {QStringLiteral("mainsFailureDelayHours"), QStringLiteral("[h]")},
        {QStringLiteral("mainsFailureDelayQuarters"), QStringLiteral("[kwd]")},
    };
    return units.value(fieldName);
}

QString MilcolDModel::hintFor(const QString& name) {
    if (name == QLatin1String("reportMainsFailure"))
        return QStringLiteral("Włączenie sygnalizacji awarii zasilania sieciowego");
    if (name == QLatin1String("reportLowBattery"))
        return QStringLiteral("Włączenie sygnalizacji niskiego napięcia akumulatora");
    if (name == QLatin1String("alarmRestartsTestPeriod"))
        return QStringLiteral("Włączenie funkcji zerowania licznika czasu testów przez alarmy");
    for (int i = 1; i <= 8; ++i) {
        if (name == QStringLiteral("input%1").arg(i))
            return QStringLiteral("NO - normalnie otwarte; NC - normalnie zamknięte");
        if (name == QStringLiteral("input%1Restore").arg(i))
            return QStringLiteral("P - z sygnalizacją powrotów; B - bez sygnalizacji powrotów");
    }
    return {};
}

QString MilcolDModel::inputRowLabel(int input) {
    return QStringLiteral("Wejście %1:").arg(input);
}

void MilcolDModel::checkTransmitterNumber() {
    for (int pos = 0; pos < 3; ++pos) {
        const QChar digit = transmitterNumber.displayText().at(pos);
        if (digit > QLatin1Char('7') && digit <= QLatin1Char('9')) {
            ui_.showMessage(kOctal);
            // Emptying changes the field again; that run finds nothing to report.
            transmitterNumber.setText(QString());
            return;
        }
    }
}

namespace {

/// A check on leaving a field: a value above max shows the message and resets the field.
bool checkMaximum(MaskedField& field, int max, const QString& message, const QString& reset,
                  UserSurface& ui) {
    const auto value = digitsValue(field);
    if (!value || *value <= max)
        return true;
    ui.showMessage(message);
    field.setText(reset);
    return false;
}

} // namespace

bool MilcolDModel::checkSystemNumberOnLeave() {
    return checkMaximum(systemNumber, 255, kMaxSystem, QStringLiteral("255"), ui_);
}

bool MilcolDModel::checkCodesPerTelegramOnLeave() {
    return checkMaximum(codesPerTelegram, 15, kMax15, QStringLiteral("15"), ui_);
}

bool MilcolDModel::checkTestPeriodHoursOnLeave() {
    return checkMaximum(testPeriodHours, 63, kMax63, QStringLiteral("63"), ui_);
}

bool MilcolDModel::checkTestPeriodQuartersOnLeave() {
    return checkMaximum(testPeriodQuarters, 3, kRange0to3, QStringLiteral("0"), ui_);
}

bool MilcolDModel::checkMainsFailureDelayQuartersOnLeave() {
    return checkMaximum(mainsFailureDelayQuarters, 3, kRange0to3, QStringLiteral("0"), ui_);
}

bool MilcolDModel::checkCodeOnLeave(MaskedField& code) {
    // An empty field reads as a blank, which is below "0".
    const QChar first = code.text().isEmpty() ? QLatin1Char(' ') : code.text().at(0);
    if (first < QLatin1Char('0')) {
        ui_.showMessage(kCodeRange);
        code.setText(QStringLiteral("0"));
        return false;
    }
    if (first > QLatin1Char('F')) {
        ui_.showMessage(kCodeRange);
        code.setText(QStringLiteral("F"));
        return false;
    }
    return true;
}

bool MilcolDModel::runLeaveCheck(MaskedField& field) {
    if (&field == &systemNumber)
        return checkSystemNumberOnLeave();
    if (&field == &codesPerTelegram)
        return checkCodesPerTelegramOnLeave();
    if (&field == &testPeriodHours)
        return checkTestPeriodHoursOnLeave();
    if (&field == &testPeriodQuarters)
        return checkTestPeriodQuartersOnLeave();
    if (&field == &mainsFailureDelayQuarters)
        return checkMainsFailureDelayQuartersOnLeave();
    if (isCodeField(field))
        return checkCodeOnLeave(field);
    return true;
}

bool MilcolDModel::runAllLeaveChecks() {
    for (MaskedField* f : fields())
        if (!runLeaveCheck(*f))
            return false;
    return true;
}

int MilcolDModel::transmitterNumberValue() const {
    // An empty position shows 0 and counts as the digit 0.
    const QString digits = transmitterNumber.displayText();
    int n = 0;
    for (const QChar c : digits)
        n = 8 * n + (c.isDigit() ? c.digitValue() : 0);
    return n;
}

QString MilcolDModel::packetStatusText(int packet) {
    return QStringLiteral("Programowanie parametrów") + QString(3 * (packet + 1), QLatin1Char('.'));
}

Packet MilcolDModel::packet1Values() const {
    Packet b{};
    for (int i = 0; i < 8; ++i) {
        b[0] |= std::uint8_t(choiceBit(inputNormallyOpen[size_t(i)]) << i);
        b[1] |= std::uint8_t(choiceBit(reportInputRestore[size_t(i)]) << i);
    }
    b[8] = std::uint8_t(fieldValue(systemNumber));
    const int mirroredNumber = reversed(transmitterNumberValue(), 9);
    b[9] = std::uint8_t(mirroredNumber);
    b[2] = std::uint8_t(fieldValue(codesPerTelegram) | (reportLowBattery ? 0x10 : 0) |
                        (reportMainsFailure ? 0x20 : 0) | (mirroredNumber >= 256 ? 0x40 : 0));
    b[3] = std::uint8_t((fieldValue(testRepeats) + 1) | 0x80 |
                        (alarmRestartsTestPeriod ? 0x40 : 0) | 0x10);
    const int reversedTestCode = reverseNibble(codeValue(testCode));
    b[4] = std::uint8_t(16 * reversedTestCode + fieldValue(alarmRepeats));
    const int testHours = fieldValue(testPeriodHours);
    b[5] = std::uint8_t(4 * testHours + fieldValue(testPeriodQuarters));
    b[6] = std::uint8_t(fieldValue(alarmRepeatInterval));
    const int powerHours = fieldValue(mainsFailureDelayHours);
    b[7] = std::uint8_t(4 * powerHours + fieldValue(mainsFailureDelayQuarters));
    return b;
}

Packet MilcolDModel::packet1() const {
    Packet wire = packet1Values();
    for (size_t i = 0; i < wire.size(); ++i)
        if (i != 8) // the system number goes on the line as it is
            wire[i] = reverseBits(wire[i]);
    return wire;
}

Packet MilcolDModel::packet2() const {
    return codePacket({&mainsFailureCode, &alarmCodes[7], &alarmCodes[6], &alarmCodes[5],
                       &alarmCodes[4], &alarmCodes[3], &alarmCodes[2], &alarmCodes[1],
                       &alarmCodes[0], &lowBatteryCode},
                      0x20);
}

Packet MilcolDModel::packet3() const {
    return codePacket({&mainsRestoreCode, &restoreCodes[7], &restoreCodes[6], &restoreCodes[5],
                       &restoreCodes[4], &restoreCodes[3], &restoreCodes[2], &restoreCodes[1],
                       &restoreCodes[0], &batteryRestoreCode},
                      0x30);
}

std::unique_ptr<ParameterSet> createMilcolD(UserSurface& ui) {
    return std::make_unique<MilcolDModel>(ui);
}

} // namespace nz330
