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
    : MaskEdit1(QStringLiteral("MaskEdit1"), QStringLiteral("9;1;0"), 1, QStringLiteral("1"),
                QStringLiteral("Numer systemu (1-7)")),
      Nr_nad_dec(QStringLiteral("Nr_nad_dec"), QStringLiteral("0000;1;_"), 4,
                 QStringLiteral("0001"), QStringLiteral("Numer nadajnika")),
      Licz_kod_dec(QStringLiteral("Licz_kod_dec"), QStringLiteral("0;1;_"), 1, QStringLiteral("8"),
                   QStringLiteral("Liczba paczek w telegramie (1-9)")),
      Licz_test_dec(QStringLiteral("Licz_test_dec"), QStringLiteral("0;1;_"), 1,
                    QStringLiteral("2"),
                    QStringLiteral("Liczba powtórzeń telegramów testowych (1-9)")),
      Licz_alarm_dec(QStringLiteral("Licz_alarm_dec"), QStringLiteral("0;1;_"), 1,
                     QStringLiteral("4"), QStringLiteral("Liczba powtórzeń alarmów (1-9)")),
      Czash_test_dec(QStringLiteral("Czash_test_dec"), QStringLiteral("00;1;_"), 2,
                     QStringLiteral("12"), kTestHint),
      Czas_test_dec(QStringLiteral("Czas_test_dec"), QStringLiteral("0;1;_"), 1,
                    QStringLiteral("0"), kTestHint),
      Czas_alarm_dec(QStringLiteral("Czas_alarm_dec"), QStringLiteral("00;1;_"), 2,
                     QStringLiteral("10"),
                     QStringLiteral("Czas powtarzania telegramów alarmowych")),
      Czash_zas_dec(QStringLiteral("Czash_zas_dec"), QStringLiteral("0"), 1, QStringLiteral("2"),
                    kPowerHint),
      Czas_zas_dec(QStringLiteral("Czas_zas_dec"), QStringLiteral("0;1;_"), 1, QStringLiteral("0"),
                   kPowerHint),
      ui_(ui) {
    for (int i = 0; i < 8; ++i) {
        Wej_dec[size_t(i)].set(i == 7 ? 1 : 0);
        WejAB_dec[size_t(i)].set(1);
    }
    MaskEdit1.subscribe([this] { MaskEdit1Change(); });
    Licz_kod_dec.subscribe([this] { Licz_kod_decChange(); });
    Czas_test_dec.subscribe([this] { Czas_test_decChange(); });
    Czas_zas_dec.subscribe([this] { Czas_zas_decChange(); });
}

std::vector<MaskedField*> LarsDecimalModel::fields() {
    return {&MaskEdit1,      &Nr_nad_dec,    &Licz_kod_dec,   &Licz_test_dec, &Licz_alarm_dec,
            &Czash_test_dec, &Czas_test_dec, &Czas_alarm_dec, &Czash_zas_dec, &Czas_zas_dec};
}

bool LarsDecimalModel::continuesRow(const MaskedField& field) const {
    // The quarter hours stand behind the hours, under their label.
    return &field == &Czas_test_dec || &field == &Czas_zas_dec;
}

QString LarsDecimalModel::fieldLabel(const MaskedField& field) const {
    if (&field == &Czas_test_dec)
        return labelFor(Czash_test_dec.name());
    if (&field == &Czas_zas_dec)
        return labelFor(Czash_zas_dec.name());
    return labelFor(field.name());
}

QString LarsDecimalModel::fieldUnit(const MaskedField& field) const {
    return unitLabelFor(field.name());
}

QStringList LarsDecimalModel::otherLines() const {
    return QStringList{
               checkBoxLine(labelFor(QStringLiteral("Alarm_zas_akt_dec")), Alarm_zas_akt_dec),
               checkBoxLine(labelFor(QStringLiteral("Zerow_czas_test_dec")), Zerow_czas_test_dec)} +
           inputLines(Wej_dec, WejAB_dec);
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

bool LarsDecimalModel::load(const QString& path, MaskedField& Fx, UserSurface& ui) {
    return Odczyt_dec(path, *this, Fx, ui);
}

bool LarsDecimalModel::save(const QString& path, const MaskedField& Fx, UserSurface& ui) const {
    return Zapis_dec(path, *this, Fx, ui);
}

QString LarsDecimalModel::labelFor(const QString& fieldName) {
    static const QHash<QString, QString> labels = {
        {QStringLiteral("MaskEdit1"), QStringLiteral("Numer systemu:")},
        {QStringLiteral("Nr_nad_dec"), QStringLiteral("Numer nadajnika (0000-8191):")},
        {QStringLiteral("Licz_kod_dec"), QStringLiteral("Liczba kodów w telegramie:")},
        {QStringLiteral("Licz_test_dec"), QStringLiteral("Liczba powtórzeń testu:")},
        {QStringLiteral("Licz_alarm_dec"), QStringLiteral("Liczba powtórzeń alarmu:")},
        {QStringLiteral("Czash_test_dec"), QStringLiteral("Czas powtarzania testów:")},
        {QStringLiteral("Czas_alarm_dec"), QStringLiteral("Czas powtarzania alarmów:")},
        {QStringLiteral("Czash_zas_dec"), QStringLiteral("Opóźnienie zaniku zasilania:")},
        {QStringLiteral("Alarm_zas_akt_dec"),
         QStringLiteral("Alarm zaniku zasilania aktywny:     ")},
        {QStringLiteral("Zerow_czas_test_dec"),
         QStringLiteral("Zerowanie czasu testu przez alarm:  ")},
    };
    return labels.value(fieldName);
}

QString LarsDecimalModel::unitLabelFor(const QString& fieldName) {
    static const QHash<QString, QString> units = {
        {QStringLiteral("Czash_test_dec"), QStringLiteral("[h]")},
        {QStringLiteral("Czas_test_dec"), QStringLiteral("[kwd]")},
        {QStringLiteral("Czas_alarm_dec"), QStringLiteral("[s]")},
        {QStringLiteral("Czash_zas_dec"), QStringLiteral("[h]")},
        {QStringLiteral("Czas_zas_dec"), QStringLiteral("[kwd]")},
    };
    return units.value(fieldName);
}

QString LarsDecimalModel::hintFor(const QString& name) {
    if (name == QLatin1String("Alarm_zas_akt_dec"))
        return QStringLiteral("Włączenie sygnalizacji awarii zasilania sieciowego");
    if (name == QLatin1String("Zerow_czas_test_dec"))
        return QStringLiteral("Włączenie funkcji kasowania czasu testów przez alarmy");
    if (name == QLatin1String("Wej1_dec"))
        return QStringLiteral("NC - normalnie zwarte;  NO - normalnie otwarte");
    for (int i = 1; i <= 8; ++i)
        if (name == QStringLiteral("Wej%1AB_dec").arg(i))
            return QStringLiteral("P - z sygnalizacją powrotów; B - bez sygnalizacji powrotów");
    // The edit fields carry these too; here for callers without a model at hand.
    static const QHash<QString, QString> fieldHints = {
        {QStringLiteral("MaskEdit1"), QStringLiteral("Numer systemu (1-7)")},
        {QStringLiteral("Nr_nad_dec"), QStringLiteral("Numer nadajnika")},
        {QStringLiteral("Licz_kod_dec"), QStringLiteral("Liczba paczek w telegramie (1-9)")},
        {QStringLiteral("Licz_test_dec"),
         QStringLiteral("Liczba powtórzeń telegramów testowych (1-9)")},
        {QStringLiteral("Licz_alarm_dec"), QStringLiteral("Liczba powtórzeń alarmów (1-9)")},
        {QStringLiteral("Czash_test_dec"), kTestHint},
        {QStringLiteral("Czas_test_dec"), kTestHint},
        {QStringLiteral("Czas_alarm_dec"),
         QStringLiteral("Czas powtarzania telegramów alarmowych")},
        {QStringLiteral("Czash_zas_dec"), kPowerHint},
        {QStringLiteral("Czas_zas_dec"), kPowerHint},
    };
    return fieldHints.value(name);
}

QString LarsDecimalModel::inputRowLabel(int input) {
    return nz330::inputRowLabel(input);
}

void LarsDecimalModel::MaskEdit1Change() {
    const auto value = digitsValue(MaskEdit1);
    if (value && *value >= 1 && *value <= 7)
        return;
    ui_.showMessage(kRange1to7);
    MaskEdit1.setText(QStringLiteral("1"));
}

void LarsDecimalModel::Licz_kod_decChange() {
    const auto value = digitsValue(Licz_kod_dec);
    if (value && *value != 0)
        return;
    ui_.showMessage(kRange1to9);
    Licz_kod_dec.setText(QStringLiteral("8"));
}

void LarsDecimalModel::Czas_test_decChange() {
    const auto value = digitsValue(Czas_test_dec);
    if (!value || *value <= 3)
        return;
    ui_.showMessage(kRange0to3);
    Czas_test_dec.setText(QStringLiteral("0"));
}

void LarsDecimalModel::Czas_zas_decChange() {
    const auto value = digitsValue(Czas_zas_dec);
    if (!value || *value <= 3)
        return;
    ui_.showMessage(kRange0to3);
    Czas_zas_dec.setText(QStringLiteral("0"));
}

bool LarsDecimalModel::Nr_nad_decExit() {
    const auto value = digitsValue(Nr_nad_dec);
    if (!value || (*value >= 0 && *value <= 8191))
        return true;
    ui_.showMessage(kRange0to8191);
    Nr_nad_dec.setText(QStringLiteral("0000"));
    return false;
}

bool LarsDecimalModel::Czash_test_decExit() {
    const auto value = digitsValue(Czash_test_dec);
    if (!value || *value <= 63)
        return true;
    ui_.showMessage(kMax63);
    Czash_test_dec.setText(QStringLiteral("63"));
    return false;
}

bool LarsDecimalModel::runExitCheck(const QString& fieldName) {
    if (fieldName == Nr_nad_dec.name())
        return Nr_nad_decExit();
    if (fieldName == Czash_test_dec.name())
        return Czash_test_decExit();
    return true;
}

bool LarsDecimalModel::runAllExitChecks() {
    return Nr_nad_decExit() && Czash_test_decExit();
}

std::uint16_t LarsDecimalModel::identityWord(int system, int transmitter) {
    return larsIdentityWord(system, transmitter);
}

Packet LarsDecimalModel::packetValues() const {
    LarsPacketContent c;
    c.system = fieldValue(MaskEdit1);
    c.transmitter = fieldValue(Nr_nad_dec);
    c.codes = fieldValue(Licz_kod_dec);
    c.testRepeats = fieldValue(Licz_test_dec);
    c.alarmRepeats = fieldValue(Licz_alarm_dec);
    c.testQuarters = 4 * fieldValue(Czash_test_dec) + fieldValue(Czas_test_dec);
    c.alarmInterval = fieldValue(Czas_alarm_dec);
    c.powerQuarters = 4 * fieldValue(Czash_zas_dec) + fieldValue(Czas_zas_dec);
    c.powerAlarm = Alarm_zas_akt_dec;
    c.testReset = Zerow_czas_test_dec;
    for (size_t i = 0; i < 8; ++i) {
        c.inputs[i] = Wej_dec[i];
        c.restores[i] = WejAB_dec[i];
    }
    // A constant 1 and the system number's bit 2; its low bits go into the identity word.
    c.b2HighBits = std::uint8_t(0x80 | (((c.system >> 2) & 1) << 6));
    return larsPacketValues(c);
}

Packet LarsDecimalModel::packet() const {
    return wireForm(packetValues());
}

void LarsDecimalModel::Przepis_dec(Link& link) const {
    sendEncoded(link, encoderStatusText(), [this] { return packet(); });
}

void LarsDecimalModel::resetToDefaults() {
    for (MaskedField* f : fields())
        f->setText(f->defaultText());
    Alarm_zas_akt_dec = true;
    Zerow_czas_test_dec = true;
    for (int i = 0; i < 8; ++i) {
        Wej_dec[size_t(i)] = i == 7 ? 1 : 0;
        WejAB_dec[size_t(i)] = 1;
    }
}

std::unique_ptr<ParameterSet> createLarsDecimal(UserSurface& ui) {
    return std::make_unique<LarsDecimalModel>(ui);
}

} // namespace nz330
