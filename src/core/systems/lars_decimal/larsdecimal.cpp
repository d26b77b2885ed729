#include "larsdecimal.h"

#include "decfile.h"
#include "systems/common/fieldvalue.h"
#include "systems/common/larspacket.h"

namespace nz330 {

namespace {

const QString kRange0to3 = QStringLiteral("Wpisz wartość z zakresu 0-3");
const QString kTestHint = QStringLiteral("Czas testu nadajnika");
const QString kPowerHint = QStringLiteral("Opóźnienie sygnalizacji awarii zasilania sieciowego");

} // namespace

const LarsTable& LarsDecimalModel::fieldTable() {
    static const LarsTable table{
        .systemNumber = {.name = QStringLiteral("systemNumber"),
                         .label = QStringLiteral("Numer systemu:"),
                         .mask = QStringLiteral("9;1;0"),
                         .maxLength = 1,
                         .defaultText = QStringLiteral("1"),
                         .hint = QStringLiteral("Numer systemu (1-7)"),
                         .onChange =
                             rangeCheck(1, 7, false, QStringLiteral("Wpisz wartość z zakresu 1-7"),
                                        QStringLiteral("1"))},
        .transmitterNumber = {.name = QStringLiteral("transmitterNumber"),
                              .label = QStringLiteral("Numer nadajnika (0000-8191):"),
                              .mask = QStringLiteral("0000;1;_"),
                              .maxLength = 4,
                              .defaultText = QStringLiteral("0001"),
                              .hint = QStringLiteral("Numer nadajnika"),
                              .onLeave = rangeCheck(
                                  0, 8191, true,
                                  QStringLiteral("Wpisz wartość z zakresu od 0 do 8191 !"),
                                  QStringLiteral("0000"))},
        .codesPerTelegram = {.name = QStringLiteral("codesPerTelegram"),
                             .label = QStringLiteral("Liczba kodów w telegramie:"),
                             .mask = QStringLiteral("0;1;_"),
                             .maxLength = 1,
                             .defaultText = QStringLiteral("8"),
                             .hint = QStringLiteral("Liczba paczek w telegramie (1-9)"),
                             .onChange = rangeCheck(
                                 1, 9, false, QStringLiteral("Dopuszczalne wartości z zakresu 1-9"),
                                 QStringLiteral("8"))},
        .testRepeats = {.name = QStringLiteral("testRepeats"),
                        .label = QStringLiteral("Liczba powtórzeń testu:"),
                        .mask = QStringLiteral("0;1;_"),
                        .maxLength = 1,
                        .defaultText = QStringLiteral("2"),
                        .hint = QStringLiteral("Liczba powtórzeń telegramów testowych (1-9)")},
        .alarmRepeats = {.name = QStringLiteral("alarmRepeats"),
                         .label = QStringLiteral("Liczba powtórzeń alarmu:"),
                         .mask = QStringLiteral("0;1;_"),
                         .maxLength = 1,
                         .defaultText = QStringLiteral("4"),
                         .hint = QStringLiteral("Liczba powtórzeń alarmów (1-9)")},
        .testPeriodHours = {.name = QStringLiteral("testPeriodHours"),
                            .label = QStringLiteral("Czas powtarzania testów:"),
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
                               .mask = QStringLiteral("0;1;_"),
                               .maxLength = 1,
                               .defaultText = QStringLiteral("0"),
                               .hint = kTestHint,
                               .onChange = rangeCheck(0, 3, true, kRange0to3, QStringLiteral("0"))},
        .alarmRepeatInterval = {.name = QStringLiteral("alarmRepeatInterval"),
                                .label = QStringLiteral("Czas powtarzania alarmów:"),
                                .unit = QStringLiteral("[s]"),
                                .mask = QStringLiteral("00;1;_"),
                                .maxLength = 2,
                                .defaultText = QStringLiteral("10"),
                                .hint = QStringLiteral("Czas powtarzania telegramów alarmowych")},
        .mainsFailureDelayHours = {.name = QStringLiteral("mainsFailureDelayHours"),
                                   .label = QStringLiteral("Opóźnienie zaniku zasilania:"),
                                   .unit = QStringLiteral("[h]"),
                                   .mask = QStringLiteral("0"),
                                   .maxLength = 1,
                                   .defaultText = QStringLiteral("2"),
                                   .hint = kPowerHint},
        .mainsFailureDelayQuarters = {.name = QStringLiteral("mainsFailureDelayQuarters"),
                                      .label = {},
                                      .unit = QStringLiteral("[kwd]"),
                                      .mask = QStringLiteral("0;1;_"),
                                      .maxLength = 1,
                                      .defaultText = QStringLiteral("0"),
                                      .hint = kPowerHint,
                                      .onChange =
                                          rangeCheck(0, 3, true, kRange0to3, QStringLiteral("0"))},
        .reportMainsFailure = {QStringLiteral("reportMainsFailure"),
                               QStringLiteral("Alarm zaniku zasilania aktywny:     "),
                               QStringLiteral(
                                   "Włączenie sygnalizacji awarii zasilania sieciowego")},
        .alarmRestartsTestPeriod = {QStringLiteral("alarmRestartsTestPeriod"),
                                    QStringLiteral("Zerowanie czasu testu przez alarm:  "),
                                    QStringLiteral(
                                        "Włączenie funkcji kasowania czasu testów przez alarmy")},
        .inputHint = QStringLiteral("NC - normalnie zwarte;  NO - normalnie otwarte"),
        .inputHintOnFirstOnly = true,
        .restoreHint = QStringLiteral("P - z sygnalizacją powrotów; B - bez sygnalizacji powrotów"),
        .highestTransmitter = 8191,
        .transmitterRadix = 10,
    };
    return table;
}

LarsDecimalModel::LarsDecimalModel(UserSurface& ui) : LarsModel(fieldTable()) {
    const LarsTable& t = fieldTable();
    bindFields({{&systemNumber, &t.systemNumber},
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
    fillChoices(c);
    // A constant 1 and the system number's bit 2; its low bits go into the identity word.
    c.b2HighBits = std::uint8_t(0x80 | (((c.system >> 2) & 1) << 6));
    return larsPacketValues(c);
}

std::unique_ptr<ParameterSet> createLarsDecimal(UserSurface& ui) {
    return std::make_unique<LarsDecimalModel>(ui);
}

} // namespace nz330
