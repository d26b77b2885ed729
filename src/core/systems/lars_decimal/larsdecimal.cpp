#include "larsdecimal.h"

#include "decfile.h"
#include "link/wirecoding.h"
#include "systems/common/fieldvalue.h"
#include "systems/common/inputtable.h"
#include "systems/common/larspacket.h"
#include "systems/common/parameterwrite.h"
#include "ui/usersurface.h"

#include <QHash>

namespace nz330 {

namespace {

const QString kRange1to7 = QStringLiteral("Wpisz wartość z zakresu 1-7");
const QString kRange1to9 = QStringLiteral("Dopuszczalne wartości z zakresu 1-9");
const QString kRange0to3 = QStringLiteral("Wpisz wartość z zakresu 0-3");
const QString kRange0to8191 = QStringLiteral("Wpisz wartość z zakresu od 0 do 8191 !");
const QString kMax63 = QStringLiteral("Wartość maksymalna - 63!");
const QString kTestHint = QStringLiteral("Czas testu nadajnika");
const QString kPowerHint = QStringLiteral("Opóźnienie sygnalizacji awarii zasilania sieciowego");

} // namespace

LarsDecimalModel::LarsDecimalModel(UserSurface& ui)
    : systemNumber(QStringLiteral("systemNumber"), QStringLiteral("9;1;0"), 1, QStringLiteral("1"),
                   QStringLiteral("Numer systemu (1-7)")),
      transmitterNumber(QStringLiteral("transmitterNumber"), QStringLiteral("0000;1;_"), 4,
                        QStringLiteral("0001"), QStringLiteral("Numer nadajnika")),
      codesPerTelegram(QStringLiteral("codesPerTelegram"), QStringLiteral("0;1;_"), 1,
                       QStringLiteral("8"), QStringLiteral("Liczba paczek w telegramie (1-9)")),
      testRepeats(QStringLiteral("testRepeats"), QStringLiteral("0;1;_"), 1, QStringLiteral("2"),
                  QStringLiteral("Liczba powtórzeń telegramów testowych (1-9)")),
      alarmRepeats(QStringLiteral("alarmRepeats"), QStringLiteral("0;1;_"), 1, QStringLiteral("4"),
                   QStringLiteral("Liczba powtórzeń alarmów (1-9)")),
      testPeriodHours(QStringLiteral("testPeriodHours"), QStringLiteral("00;1;_"), 2,
                      QStringLiteral("12"), kTestHint),
      testPeriodQuarters(QStringLiteral("testPeriodQuarters"), QStringLiteral("0;1;_"), 1,
                         QStringLiteral("0"), kTestHint),
      alarmRepeatInterval(QStringLiteral("alarmRepeatInterval"), QStringLiteral("00;1;_"), 2,
                          QStringLiteral("10"),
                          QStringLiteral("Czas powtarzania telegramów alarmowych")),
      mainsFailureDelayHours(QStringLiteral("mainsFailureDelayHours"), QStringLiteral("0"), 1,
                             QStringLiteral("2"), kPowerHint),
      mainsFailureDelayQuarters(QStringLiteral("mainsFailureDelayQuarters"),
                                QStringLiteral("0;1;_"), 1, QStringLiteral("0"), kPowerHint),
      ui_(ui) {
    for (int i = 0; i < 8; ++i) {
        inputNormallyOpen[size_t(i)].set(i == 7 ? 1 : 0);
        reportInputRestore[size_t(i)].set(1);
    }
    systemNumber.subscribe([this] { checkSystemNumber(); });
    codesPerTelegram.subscribe([this] { checkCodesPerTelegram(); });
    testPeriodQuarters.subscribe([this] { checkTestPeriodQuarters(); });
    mainsFailureDelayQuarters.subscribe([this] { checkMainsFailureDelayQuarters(); });
}

std::vector<MaskedField*> LarsDecimalModel::fields() {
    return {&systemNumber,           &transmitterNumber,
            &codesPerTelegram,       &testRepeats,
            &alarmRepeats,           &testPeriodHours,
            &testPeriodQuarters,     &alarmRepeatInterval,
            &mainsFailureDelayHours, &mainsFailureDelayQuarters};
}

bool LarsDecimalModel::continuesRow(const MaskedField& field) const {
    // The quarter hours stand behind the hours, under their label.
    return &field == &testPeriodQuarters || &field == &mainsFailureDelayQuarters;
}

QString LarsDecimalModel::fieldLabel(const MaskedField& field) const {
    if (&field == &testPeriodQuarters)
        return labelFor(testPeriodHours.name());
    if (&field == &mainsFailureDelayQuarters)
        return labelFor(mainsFailureDelayHours.name());
    return labelFor(field.name());
}

QString LarsDecimalModel::fieldUnit(const MaskedField& field) const {
    return unitLabelFor(field.name());
}

QStringList LarsDecimalModel::otherLines() const {
    return QStringList{
               checkBoxLine(labelFor(QStringLiteral("reportMainsFailure")), reportMainsFailure),
               checkBoxLine(labelFor(QStringLiteral("alarmRestartsTestPeriod")),
                            alarmRestartsTestPeriod)} +
           inputLines(inputNormallyOpen, reportInputRestore);
}

QString LarsDecimalModel::encoderStatusText() const {
    return QStringLiteral("Programowanie parametrów...");
}

std::vector<Packet> LarsDecimalModel::packets() const {
    return {packet()};
}

QByteArray LarsDecimalModel::record(const QString& frequencyText) const {
    return DecFileRecord::build(*this, frequencyText);
}

bool LarsDecimalModel::load(const QString& path, MaskedField& frequency, UserSurface& ui) {
    return readDecFile(path, *this, frequency, ui);
}

bool LarsDecimalModel::save(const QString& path, const MaskedField& frequency,
                            UserSurface& ui) const {
    return writeDecFile(path, *this, frequency, ui);
}

QString LarsDecimalModel::labelFor(const QString& fieldName) {
    static const QHash<QString, QString> labels = {
        {QStringLiteral("systemNumber"), QStringLiteral("Numer systemu:")},
        {QStringLiteral("transmitterNumber"), QStringLiteral("Numer nadajnika (0000-8191):")},
        {QStringLiteral("codesPerTelegram"), QStringLiteral("Liczba kodów w telegramie:")},
        {QStringLiteral("testRepeats"), QStringLiteral("Liczba powtórzeń testu:")},
        {QStringLiteral("alarmRepeats"), QStringLiteral("Liczba powtórzeń alarmu:")},
        {QStringLiteral("testPeriodHours"), QStringLiteral("Czas powtarzania testów:")},
        {QStringLiteral("alarmRepeatInterval"), QStringLiteral("Czas powtarzania alarmów:")},
        {QStringLiteral("mainsFailureDelayHours"), QStringLiteral("Opóźnienie zaniku zasilania:")},
        {QStringLiteral("reportMainsFailure"),
         QStringLiteral("Alarm zaniku zasilania aktywny:     ")},
        {QStringLiteral("alarmRestartsTestPeriod"),
         QStringLiteral("Zerowanie czasu testu przez alarm:  ")},
    };
    return labels.value(fieldName);
}

QString LarsDecimalModel::unitLabelFor(const QString& fieldName) {
    static const QHash<QString, QString> units = {
        {QStringLiteral("testPeriodHours"), QStringLiteral("[h]")},
        {QStringLiteral("testPeriodQuarters"), QStringLiteral("[kwd]")},
        {QStringLiteral("alarmRepeatInterval"), QStringLiteral("[s]")},
        {QStringLiteral("mainsFailureDelayHours"), QStringLiteral("[h]")},
        {QStringLiteral("mainsFailureDelayQuarters"), QStringLiteral("[kwd]")},
    };
    return units.value(fieldName);
}

QString LarsDecimalModel::hintFor(const QString& name) {
    if (name == QLatin1String("reportMainsFailure"))
        return QStringLiteral("Włączenie sygnalizacji awarii zasilania sieciowego");
    if (name == QLatin1String("alarmRestartsTestPeriod"))
        return QStringLiteral("Włączenie funkcji kasowania czasu testów przez alarmy");
    if (name == QLatin1String("input1"))
        return QStringLiteral("NC - normalnie zwarte;  NO - normalnie otwarte");
    for (int i = 1; i <= 8; ++i)
        if (name == QStringLiteral("input%1Restore").arg(i))
            return QStringLiteral("P - z sygnalizacją powrotów; B - bez sygnalizacji powrotów");
    // The edit fields carry these too; here for callers without a model at hand.
    static const QHash<QString, QString> fieldHints = {
        {QStringLiteral("systemNumber"), QStringLiteral("Numer systemu (1-7)")},
        {QStringLiteral("transmitterNumber"), QStringLiteral("Numer nadajnika")},
        {QStringLiteral("codesPerTelegram"), QStringLiteral("Liczba paczek w telegramie (1-9)")},
        {QStringLiteral("testRepeats"),
         QStringLiteral("Liczba powtórzeń telegramów testowych (1-9)")},
        {QStringLiteral("alarmRepeats"), QStringLiteral("Liczba powtórzeń alarmów (1-9)")},
        {QStringLiteral("testPeriodHours"), kTestHint},
        {QStringLiteral("testPeriodQuarters"), kTestHint},
        {QStringLiteral("alarmRepeatInterval"),
         QStringLiteral("Czas powtarzania telegramów alarmowych")},
        {QStringLiteral("mainsFailureDelayHours"), kPowerHint},
        {QStringLiteral("mainsFailureDelayQuarters"), kPowerHint},
    };
    return fieldHints.value(name);
}

QString LarsDecimalModel::inputRowLabel(int input) {
    return nz330::inputRowLabel(input);
}

void LarsDecimalModel::checkSystemNumber() {
    const auto value = digitsValue(systemNumber);
    if (value && *value >= 1 && *value <= 7)
        return;
    ui_.showMessage(kRange1to7);
    systemNumber.setText(QStringLiteral("1"));
}

void LarsDecimalModel::checkCodesPerTelegram() {
    const auto value = digitsValue(codesPerTelegram);
    if (value && *value != 0)
        return;
    ui_.showMessage(kRange1to9);
    codesPerTelegram.setText(QStringLiteral("8"));
}

void LarsDecimalModel::checkTestPeriodQuarters() {
    const auto value = digitsValue(testPeriodQuarters);
    if (!value || *value <= 3)
        return;
    ui_.showMessage(kRange0to3);
    testPeriodQuarters.setText(QStringLiteral("0"));
}

void LarsDecimalModel::checkMainsFailureDelayQuarters() {
    const auto value = digitsValue(mainsFailureDelayQuarters);
    if (!value || *value <= 3)
        return;
    ui_.showMessage(kRange0to3);
    mainsFailureDelayQuarters.setText(QStringLiteral("0"));
}

bool LarsDecimalModel::checkTransmitterNumberOnLeave() {
    const auto value = digitsValue(transmitterNumber);
    if (!value || (*value >= 0 && *value <= 8191))
        return true;
    ui_.showMessage(kRange0to8191);
    transmitterNumber.setText(QStringLiteral("0000"));
    return false;
}

bool LarsDecimalModel::checkTestPeriodHoursOnLeave() {
    const auto value = digitsValue(testPeriodHours);
    if (!value || *value <= 63)
        return true;
    ui_.showMessage(kMax63);
    testPeriodHours.setText(QStringLiteral("63"));
    return false;
}

bool LarsDecimalModel::runLeaveCheck(const QString& fieldName) {
    if (fieldName == transmitterNumber.name())
        return checkTransmitterNumberOnLeave();
    if (fieldName == testPeriodHours.name())
        return checkTestPeriodHoursOnLeave();
    return true;
}

bool LarsDecimalModel::runAllLeaveChecks() {
    return checkTransmitterNumberOnLeave() && checkTestPeriodHoursOnLeave();
}

std::uint16_t LarsDecimalModel::identityWord(int system, int transmitter) {
    return larsIdentityWord(system, transmitter);
}

Packet LarsDecimalModel::packetValues() const {
    LarsPacketContent c;
    c.system = fieldValue(systemNumber);
    c.transmitter = fieldValue(transmitterNumber);
    c.codesPerTelegram = fieldValue(codesPerTelegram);
    c.testRepeats = fieldValue(testRepeats);
    c.alarmRepeats = fieldValue(alarmRepeats);
    c.testQuarters = 4 * fieldValue(testPeriodHours) + fieldValue(testPeriodQuarters);
    c.alarmRepeatInterval = fieldValue(alarmRepeatInterval);
    c.mainsFailureDelayQuarters =
        4 * fieldValue(mainsFailureDelayHours) + fieldValue(mainsFailureDelayQuarters);
    c.reportMainsFailure = reportMainsFailure;
    c.alarmRestartsTestPeriod = alarmRestartsTestPeriod;
    for (size_t i = 0; i < 8; ++i) {
        c.inputNormallyOpen[i] = inputNormallyOpen[i];
        c.reportInputRestore[i] = reportInputRestore[i];
    }
    // A constant 1 and the system number's bit 2; its low bits go into the identity word.
    c.b2HighBits = std::uint8_t(0x80 | (((c.system >> 2) & 1) << 6));
    return larsPacketValues(c);
}

Packet LarsDecimalModel::packet() const {
    return wireForm(packetValues());
}

void LarsDecimalModel::resetToDefaults() {
    for (MaskedField* f : fields())
        f->setText(f->defaultText());
    reportMainsFailure = true;
    alarmRestartsTestPeriod = true;
    for (int i = 0; i < 8; ++i) {
        inputNormallyOpen[size_t(i)] = i == 7 ? 1 : 0;
        reportInputRestore[size_t(i)] = 1;
    }
}

std::unique_ptr<ParameterSet> createLarsDecimal(UserSurface& ui) {
    return std::make_unique<LarsDecimalModel>(ui);
}

} // namespace nz330
