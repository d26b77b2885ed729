#include "larsoctal.h"

#include "link/wirecoding.h"
#include "oktfile.h"
#include "systems/common/fieldvalue.h"
#include "systems/common/larspacket.h"
#include "systems/common/parameterwrite.h"
#include "ui/usersurface.h"

#include <QHash>
#include <optional>

namespace nz330 {

namespace {

const QString kRange0to3 = QStringLiteral("Wpisz wartość z zakresu 0-3");
const QString kRange1to9 = QStringLiteral("Dopuszczalne wartości z zakresu 1-9");
const QString kGroupRange = QStringLiteral("Wartość od A do P");
const QString kOctalRange = QStringLiteral("Wartość oktalna 000-777");
const QString kMax63 = QStringLiteral("Wartość maksymalna - 63!");
const QString kTestHint = QStringLiteral("Czas testów nadajnika");
const QString kPowerHint = QStringLiteral("Czas opóźnienia sygnalizacji awarii zasilania");

/// What the field shows, as a number: an unfilled 0-position counts as the digit 0.
int shownValue(const MaskedField& field) {
    return toInteger(field.displayText());
}

bool isDigitAbove(QChar c, char highest) {
    return c.isDigit() && c > QLatin1Char(highest) && c <= QLatin1Char('9');
}

} // namespace

LarsOctalModel::LarsOctalModel(UserSurface& ui)
    : systemNumber(QStringLiteral("systemNumber"), QStringLiteral("9;1;0"), 1, QStringLiteral(" "),
                   QStringLiteral("Numer systemu - wartość 0-3")),
      groupLetter(QStringLiteral("groupLetter"), QStringLiteral(">L;1; "), 1, QStringLiteral("A"),
                  QStringLiteral("Numer grupy - wartość A-P")),
      transmitterNumber(QStringLiteral("transmitterNumber"), QStringLiteral("999;1;0"), 3,
                        QStringLiteral("  1"), QStringLiteral("Wartość oktalna od 000 do 777")),
      codesPerTelegram(QStringLiteral("codesPerTelegram"), QStringLiteral("0;1;0"), 1,
                       QStringLiteral("8"), QStringLiteral("Liczba paczek w telegramie (1-9)")),
      testRepeats(QStringLiteral("testRepeats"), QStringLiteral("0;1;0"), 1, QStringLiteral("2"),
                  QStringLiteral("Liczba powtórzeń telegramów testowych (1-9)")),
      alarmRepeats(QStringLiteral("alarmRepeats"), QStringLiteral("9;1;0"), 1, QStringLiteral("5"),
                   QStringLiteral("Liczba powtórzeń telegramów alarmowych (1-9)")),
      testPeriodHours(QStringLiteral("testPeriodHours"), QStringLiteral("00;1;_"), 2,
                      QStringLiteral("12"), kTestHint),
      testPeriodQuarters(QStringLiteral("testPeriodQuarters"), QStringLiteral("9;1;0"), 1,
                         QStringLiteral(" "), kTestHint),
      alarmRepeatInterval(QStringLiteral("alarmRepeatInterval"), QStringLiteral("99;1;0"), 2,
                          QStringLiteral("1 "),
                          QStringLiteral("Czas pomiędzy kolejnymi telegramami")),
      mainsFailureDelayHours(QStringLiteral("mainsFailureDelayHours"), QStringLiteral("9;1;0"), 1,
                             QStringLiteral("2"), kPowerHint),
      mainsFailureDelayQuarters(QStringLiteral("mainsFailureDelayQuarters"),
                                QStringLiteral("9;1;0"), 1, QStringLiteral(" "), kPowerHint),
      ui_(ui) {
    for (size_t i = 0; i < 8; ++i) {
        inputNormallyOpen[i].set(i == 7 ? 1 : 0);
        reportInputRestore[i].set(1);
    }
    systemNumber.subscribe([this] { checkSystemNumber(); });
    groupLetter.subscribe([this] { checkGroup(); });
    transmitterNumber.subscribe([this] { checkTransmitterNumber(); });
    codesPerTelegram.subscribe([this] { checkCodesPerTelegram(); });
    testRepeats.subscribe([this] { checkTestRepeats(); });
    alarmRepeats.subscribe([this] { checkAlarmRepeats(); });
    testPeriodQuarters.subscribe([this] { checkTestPeriodQuarters(); });
    mainsFailureDelayQuarters.subscribe([this] { checkMainsFailureDelayQuarters(); });
}

std::vector<MaskedField*> LarsOctalModel::fields() {
    return {&systemNumber,
            &groupLetter,
            &transmitterNumber,
            &codesPerTelegram,
            &testRepeats,
            &alarmRepeats,
            &testPeriodHours,
            &testPeriodQuarters,
            &alarmRepeatInterval,
            &mainsFailureDelayHours,
            &mainsFailureDelayQuarters};
}

bool LarsOctalModel::continuesRow(const MaskedField& field) const {
    // The quarter hours stand behind the hours, under their label.
    return &field == &testPeriodQuarters || &field == &mainsFailureDelayQuarters;
}

QString LarsOctalModel::fieldLabel(const MaskedField& field) const {
    if (&field == &testPeriodQuarters)
        return labelFor(testPeriodHours.name());
    if (&field == &mainsFailureDelayQuarters)
        return labelFor(mainsFailureDelayHours.name());
    return labelFor(field.name());
}

QString LarsOctalModel::fieldUnit(const MaskedField& field) const {
    return unitLabelFor(field.name());
}

QStringList LarsOctalModel::otherLines() const {
    return QStringList{
               checkBoxLine(labelFor(QStringLiteral("reportMainsFailure")), reportMainsFailure),
               checkBoxLine(labelFor(QStringLiteral("alarmRestartsTestPeriod")),
                            alarmRestartsTestPeriod)} +
           inputLines(inputNormallyOpen, reportInputRestore);
}

QString LarsOctalModel::encoderStatusText() const {
    return QStringLiteral("Programowanie parametrów...");
}

std::vector<Packet> LarsOctalModel::packets() const {
    return {packet()};
}

QByteArray LarsOctalModel::record(const QString& frequencyText) const {
    return OktFileRecord::build(*this, frequencyText);
}

bool LarsOctalModel::load(const QString& path, MaskedField& frequency, UserSurface& ui) {
    return readOktFile(path, *this, frequency, ui);
}

bool LarsOctalModel::save(const QString& path, const MaskedField& frequency,
                          UserSurface& ui) const {
    return writeOktFile(path, *this, frequency, ui);
}

void LarsOctalModel::resetToDefaults() {
    for (MaskedField* f : fields())
        f->setText(f->defaultText());
    reportMainsFailure = true;
    alarmRestartsTestPeriod = true;
    for (size_t i = 0; i < 8; ++i) {
        inputNormallyOpen[i] = i == 7 ? 1 : 0;
        reportInputRestore[i] = 1;
    }
}

QString LarsOctalModel::labelFor(const QString& name) {
    static const QHash<QString, QString> labels = {
        {QStringLiteral("systemNumber"), QStringLiteral("Numer systemu:")},
        {QStringLiteral("groupLetter"), QStringLiteral("Grupa:")},
        {QStringLiteral("transmitterNumber"), QStringLiteral("Numer nadajnika (000-777):")},
        {QStringLiteral("codesPerTelegram"), QStringLiteral("Liczba kodów w telegramie:")},
        {QStringLiteral("testRepeats"), QStringLiteral("Liczba powtórzeń testu:")},
        {QStringLiteral("alarmRepeats"), QStringLiteral("Liczba powtórzeń alarmu:")},
        {QStringLiteral("testPeriodHours"), QStringLiteral("Okres testów")},
        {QStringLiteral("alarmRepeatInterval"), QStringLiteral("Czas powtarzania alarmów:")},
        {QStringLiteral("mainsFailureDelayHours"), QStringLiteral("Opóźnienie zaniku zasilania:")},
        {QStringLiteral("reportMainsFailure"), QStringLiteral("Alarm zaniku zasilania aktywny:")},
        {QStringLiteral("alarmRestartsTestPeriod"),
         QStringLiteral("Zerowanie czasu testu przez alarm:")},
    };
    return labels.value(name);
}

QString LarsOctalModel::unitLabelFor(const QString& fieldName) {
    static const QHash<QString, QString> units = {
        {QStringLiteral("testPeriodHours"), QStringLiteral("[h]")},
        {QStringLiteral("testPeriodQuarters"), QStringLiteral("[kwd]")},
        {QStringLiteral("alarmRepeatInterval"), QStringLiteral("[s]")},
        {QStringLiteral("mainsFailureDelayHours"), QStringLiteral("[h]")},
        {QStringLiteral("mainsFailureDelayQuarters"), QStringLiteral("[kwd]")},
    };
    return units.value(fieldName);
}

QString LarsOctalModel::hintFor(const QString& name) {
    if (name == QLatin1String("reportMainsFailure"))
        return QStringLiteral("Włączenie sygnalizacji awarii zasilania");
    if (name == QLatin1String("alarmRestartsTestPeriod"))
        return QStringLiteral("Włączenie kasowania licznika czasu testu przez alarmy");
    for (int i = 1; i <= 8; ++i) {
        if (name == QStringLiteral("input%1").arg(i))
            return QStringLiteral("NC - normalnie zwarte;  NO - normalnie otwarte");
        if (name == QStringLiteral("input%1Restore").arg(i))
            return QStringLiteral("P - z sygnalizacją powrotu;  B - bez sygnalizacji powrotu");
    }
    return {};
}

void LarsOctalModel::checkSystemNumber() {
    const QString text = systemNumber.text();
    if (text.isEmpty() || !isDigitAbove(text[0], '3'))
        return;
    ui_.showMessage(kRange0to3);
    systemNumber.setText(QString());
}

void LarsOctalModel::checkGroup() {
    const QString text = groupLetter.text();
    if (text.trimmed().isEmpty()) {
        ui_.showMessage(kGroupRange);
        groupLetter.setText(QStringLiteral("A"));
    } else if (text[0] > QLatin1Char('P')) {
        ui_.showMessage(kGroupRange);
        groupLetter.setText(QStringLiteral("P"));
    }
}

void LarsOctalModel::checkTransmitterNumber() {
    // First, middle, last position; the field is emptied at the first 8 or 9.
    for (const QChar c : transmitterNumber.text()) {
        if (isDigitAbove(c, '7')) {
            ui_.showMessage(kOctalRange);
            transmitterNumber.setText(QString());
            return;
        }
    }
}

void LarsOctalModel::checkCodesPerTelegram() {
    const auto value = digitsValue(codesPerTelegram);
    if (value && *value != 0)
        return;
    ui_.showMessage(kRange1to9);
    codesPerTelegram.setText(QStringLiteral("8"));
}

void LarsOctalModel::checkTestRepeats() {
    const auto value = digitsValue(testRepeats);
    if (value && *value != 0)
        return;
    ui_.showMessage(kRange1to9);
    testRepeats.setText(QStringLiteral("2"));
}

void LarsOctalModel::checkAlarmRepeats() {
    const auto value = digitsValue(alarmRepeats);
    if (value && *value != 0)
        return;
    ui_.showMessage(kRange1to9);
    alarmRepeats.setText(QStringLiteral("4"));
}

void LarsOctalModel::checkTestPeriodQuarters() {
    const auto value = digitsValue(testPeriodQuarters);
    if (!value || *value <= 3)
        return;
    ui_.showMessage(kRange0to3);
    testPeriodQuarters.setText(QStringLiteral("0"));
}

void LarsOctalModel::checkMainsFailureDelayQuarters() {
    const auto value = digitsValue(mainsFailureDelayQuarters);
    if (!value || *value <= 3)
        return;
    ui_.showMessage(kRange0to3);
    mainsFailureDelayQuarters.setText(QStringLiteral("0"));
}

bool LarsOctalModel::checkTestPeriodHoursOnLeave() {
    const auto value = digitsValue(testPeriodHours);
    if (!value || *value <= 63)
        return true;
    ui_.showMessage(kMax63);
    testPeriodHours.setText(QStringLiteral("63"));
    return false;
}

bool LarsOctalModel::runLeaveCheck(const QString& fieldName) {
    if (fieldName == testPeriodHours.name())
        return checkTestPeriodHoursOnLeave();
    return true;
}

bool LarsOctalModel::runAllLeaveChecks() {
    return checkTestPeriodHoursOnLeave();
}

Packet LarsOctalModel::packetValues() const {
    LarsPacketContent c;
    c.system = shownValue(systemNumber);
    const QString group = groupLetter.text();
    if (group.size() != 1 || group[0] < QLatin1Char('A') || group[0] > QLatin1Char('P'))
        throw ConversionError("'" + group.toStdString() + "' is not a group A to P");
    int octal = 0;
    for (const QChar c : transmitterNumber.displayText()) {
        const int digit = toInteger(QString(c));
        if (digit > 7)
            throw ConversionError("'" + transmitterNumber.displayText().toStdString() +
                                  "' is not an octal number");
        octal = 8 * octal + digit;
    }
    // The octal number with its group spells the same 13 bits as a decimal transmitter number.
    c.transmitter = 16 * octal + (group[0].unicode() - 'A');
    c.codesPerTelegram = toInteger(codesPerTelegram.text());
    c.testRepeats = shownValue(testRepeats);
    c.alarmRepeats = shownValue(alarmRepeats);
    c.testQuarters = 4 * shownValue(testPeriodHours) + shownValue(testPeriodQuarters);
    c.alarmRepeatInterval = shownValue(alarmRepeatInterval);
    c.mainsFailureDelayQuarters =
        4 * shownValue(mainsFailureDelayHours) + shownValue(mainsFailureDelayQuarters);
    c.reportMainsFailure = reportMainsFailure;
    c.alarmRestartsTestPeriod = alarmRestartsTestPeriod;
    for (size_t i = 0; i < 8; ++i) {
        c.inputNormallyOpen[i] = inputNormallyOpen[i];
        c.reportInputRestore[i] = reportInputRestore[i];
    }
    c.b2HighBits = 0;
    return larsPacketValues(c);
}

Packet LarsOctalModel::packet() const {
    return wireForm(packetValues());
}

std::unique_ptr<ParameterSet> createLarsOctal(UserSurface& ui) {
    return std::make_unique<LarsOctalModel>(ui);
}

} // namespace nz330
