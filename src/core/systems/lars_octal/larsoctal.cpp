#include "larsoctal.h"

#include "link/wirecoding.h"
#include "oktfile.h"
#include "systems/common/fieldvalue.h"
#include "systems/common/larspacket.h"

namespace nz330 {

namespace {

const QString kRange0to3 = QStringLiteral("Wpisz wartość z zakresu 0-3");
const QString kRange1to9 = QStringLiteral("Dopuszczalne wartości z zakresu 1-9");
const QString kTestHint = QStringLiteral("Czas testów nadajnika");
const QString kPowerHint = QStringLiteral("Czas opóźnienia sygnalizacji awarii zasilania");

/// What the field shows, as a number: an unfilled 0-position counts as the digit 0.
int shownValue(const MaskedField& field) {
    return toInteger(field.displayText());
}

bool isDigitAbove(QChar c, char highest) {
    return c.isDigit() && c > QLatin1Char(highest) && c <= QLatin1Char('9');
}

/// The system number: a first digit above 3 empties the field.
FieldCheck systemNumberCheck() {
    return {kRange0to3, [](const MaskedField& field) -> std::optional<QString> {
                const QString text = field.text();
                if (text.isEmpty() || !isDigitAbove(text[0], '3'))
                    return std::nullopt;
                return QString();
            }};
}

/// The group: a blank becomes "A", a letter after "P" becomes "P".
FieldCheck groupCheck() {
    return {QStringLiteral("Wartość od A do P"),
            [](const MaskedField& field) -> std::optional<QString> {
                const QString text = field.text();
                if (text.trimmed().isEmpty())
                    return QStringLiteral("A");
                if (text[0] > QLatin1Char('P'))
                    return QStringLiteral("P");
                return std::nullopt;
            }};
}

/// The transmitter number: the field is emptied at the first 8 or 9 (first, middle, last
/// position).
FieldCheck octalNumberCheck() {
    return {QStringLiteral("Wartość oktalna 000-777"),
            [](const MaskedField& field) -> std::optional<QString> {
                for (const QChar c : field.text())
                    if (isDigitAbove(c, '7'))
                        return QString();
                return std::nullopt;
            }};
}

} // namespace

const LarsTable& LarsOctalModel::fieldTable() {
    static const LarsTable table{
        .systemNumber = {.name = QStringLiteral("systemNumber"),
                         .label = QStringLiteral("Numer systemu:"),
                         .mask = QStringLiteral("9;1;0"),
                         .maxLength = 1,
                         .defaultText = QStringLiteral(" "),
                         .hint = QStringLiteral("Numer systemu - wartość 0-3"),
                         .onChange = systemNumberCheck()},
        .transmitterNumber = {.name = QStringLiteral("transmitterNumber"),
                              .label = QStringLiteral("Numer nadajnika (000-777):"),
                              .mask = QStringLiteral("999;1;0"),
                              .maxLength = 3,
                              .defaultText = QStringLiteral("  1"),
                              .hint = QStringLiteral("Wartość oktalna od 000 do 777"),
                              .onChange = octalNumberCheck()},
        .codesPerTelegram = {.name = QStringLiteral("codesPerTelegram"),
                             .label = QStringLiteral("Liczba kodów w telegramie:"),
                             .mask = QStringLiteral("0;1;0"),
                             .maxLength = 1,
                             .defaultText = QStringLiteral("8"),
                             .hint = QStringLiteral("Liczba paczek w telegramie (1-9)"),
                             .onChange = rangeCheck(1, 9, false, kRange1to9, QStringLiteral("8"))},
        .testRepeats = {.name = QStringLiteral("testRepeats"),
                        .label = QStringLiteral("Liczba powtórzeń testu:"),
                        .mask = QStringLiteral("0;1;0"),
                        .maxLength = 1,
                        .defaultText = QStringLiteral("2"),
                        .hint = QStringLiteral("Liczba powtórzeń telegramów testowych (1-9)"),
                        .onChange = rangeCheck(1, 9, false, kRange1to9, QStringLiteral("2"))},
        .alarmRepeats = {.name = QStringLiteral("alarmRepeats"),
                         .label = QStringLiteral("Liczba powtórzeń alarmu:"),
                         .mask = QStringLiteral("9;1;0"),
                         .maxLength = 1,
                         .defaultText = QStringLiteral("5"),
                         .hint = QStringLiteral("Liczba powtórzeń telegramów alarmowych (1-9)"),
                         .onChange = rangeCheck(1, 9, false, kRange1to9, QStringLiteral("4"))},
        .testPeriodHours = {.name = QStringLiteral("testPeriodHours"),
                            .label = QStringLiteral("Okres testów"),
                            .unit = QStringLiteral("[h]"),
                            .mask = QStringLiteral("00;1;_"),
                            .maxLength = 2,
                            .defaultText = QStringLiteral("12"),
                            .hint = kTestHint,
                            .onLeave =
                                rangeCheck(0, 63, true, QStringLiteral("Wartość maksymalna - 63!"),
                                           QStringLiteral("63"))},
        .testPeriodQuarters = {.name = QStringLiteral("testPeriodQuarters"),
                               .label = {},
                               .unit = QStringLiteral("[kwd]"),
                               .mask = QStringLiteral("9;1;0"),
                               .maxLength = 1,
                               .defaultText = QStringLiteral(" "),
                               .hint = kTestHint,
                               .onChange = rangeCheck(0, 3, true, kRange0to3, QStringLiteral("0"))},
        .alarmRepeatInterval = {.name = QStringLiteral("alarmRepeatInterval"),
                                .label = QStringLiteral("Czas powtarzania alarmów:"),
                                .unit = QStringLiteral("[s]"),
                                .mask = QStringLiteral("99;1;0"),
                                .maxLength = 2,
                                .defaultText = QStringLiteral("1 "),
                                .hint = QStringLiteral("Czas pomiędzy kolejnymi telegramami")},
        .mainsFailureDelayHours = {.name = QStringLiteral("mainsFailureDelayHours"),
                                   .label = QStringLiteral("Opóźnienie zaniku zasilania:"),
                                   .unit = QStringLiteral("[h]"),
                                   .mask = QStringLiteral("9;1;0"),
                                   .maxLength = 1,
                                   .defaultText = QStringLiteral("2"),
                                   .hint = kPowerHint},
        .mainsFailureDelayQuarters = {.name = QStringLiteral("mainsFailureDelayQuarters"),
                                      .label = {},
                                      .unit = QStringLiteral("[kwd]"),
                                      .mask = QStringLiteral("9;1;0"),
                                      .maxLength = 1,
                                      .defaultText = QStringLiteral(" "),
                                      .hint = kPowerHint,
                                      .onChange =
                                          rangeCheck(0, 3, true, kRange0to3, QStringLiteral("0"))},
        .reportMainsFailure = {QStringLiteral("reportMainsFailure"),
                               QStringLiteral("Alarm zaniku zasilania aktywny:"),
                               QStringLiteral("Włączenie sygnalizacji awarii zasilania")},
        .alarmRestartsTestPeriod = {QStringLiteral("alarmRestartsTestPeriod"),
                                    QStringLiteral("Zerowanie czasu testu przez alarm:"),
                                    QStringLiteral(
                                        "Włączenie kasowania licznika czasu testu przez alarmy")},
        .inputHint = QStringLiteral("NC - normalnie zwarte;  NO - normalnie otwarte"),
        .inputHintOnFirstOnly = false,
        .restoreHint = QStringLiteral("P - z sygnalizacją powrotu;  B - bez sygnalizacji powrotu"),
        .highestTransmitter = 0777,
        .transmitterRadix = 8,
    };
    return table;
}

const FieldRow& LarsOctalModel::groupRow() {
    static const FieldRow tableRow{.name = QStringLiteral("groupLetter"),
                                   .label = QStringLiteral("Grupa:"),
                                   .mask = QStringLiteral(">L;1; "),
                                   .maxLength = 1,
                                   .defaultText = QStringLiteral("A"),
                                   .hint = QStringLiteral("Numer grupy - wartość A-P"),
                                   .onChange = groupCheck()};
    return tableRow;
}

LarsOctalModel::LarsOctalModel(UserSurface& ui)
    : LarsModel(fieldTable()), groupLetter(makeField(groupRow())) {
    const LarsTable& t = fieldTable();
    bindFields({{&systemNumber, &t.systemNumber},
                {&groupLetter, &groupRow()},
                {&transmitterNumber, &t.transmitterNumber},
                {&codesPerTelegram, &t.codesPerTelegram},
                {&testRepeats, &t.testRepeats},
                {&alarmRepeats, &t.alarmRepeats},
                {&testPeriodHours, &t.testPeriodHours},
                {&testPeriodQuarters, &t.testPeriodQuarters},
                {&alarmRepeatInterval, &t.alarmRepeatInterval},
                {&mainsFailureDelayHours, &t.mainsFailureDelayHours},
                {&mainsFailureDelayQuarters, &t.mainsFailureDelayQuarters}},
               ui);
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
    fillChoices(c);
    c.b2HighBits = 0;
    return larsPacketValues(c);
}

std::unique_ptr<ParameterSet> createLarsOctal(UserSurface& ui) {
    return std::make_unique<LarsOctalModel>(ui);
}

} // namespace nz330
