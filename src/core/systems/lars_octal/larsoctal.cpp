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
    return StrToInt(field.displayText());
}

bool isDigitAbove(QChar c, char highest) {
    return c.isDigit() && c > QLatin1Char(highest) && c <= QLatin1Char('9');
}

} // namespace

LarsOctalModel::LarsOctalModel(UserSurface& ui)
    : Nr_sys_okt(QStringLiteral("Nr_sys_okt"), QStringLiteral("9;1;0"), 1, QStringLiteral(" "),
                 QStringLiteral("Numer systemu - wartość 0-3")),
      Nr_grup_okt(QStringLiteral("Nr_grup_okt"), QStringLiteral(">L;1; "), 1, QStringLiteral("A"),
                  QStringLiteral("Numer grupy - wartość A-P")),
      Nr_nad_okt(QStringLiteral("Nr_nad_okt"), QStringLiteral("999;1;0"), 3, QStringLiteral("  1"),
                 QStringLiteral("Wartość oktalna od 000 do 777")),
      Licz_kod_okt(QStringLiteral("Licz_kod_okt"), QStringLiteral("0;1;0"), 1, QStringLiteral("8"),
                   QStringLiteral("Liczba paczek w telegramie (1-9)")),
      Licz_test_okt(QStringLiteral("Licz_test_okt"), QStringLiteral("0;1;0"), 1,
                    QStringLiteral("2"),
                    QStringLiteral("Liczba powtórzeń telegramów testowych (1-9)")),
      Licz_alarm_okt(QStringLiteral("Licz_alarm_okt"), QStringLiteral("9;1;0"), 1,
                     QStringLiteral("5"),
                     QStringLiteral("Liczba powtórzeń telegramów alarmowych (1-9)")),
      Czas_testh_okt(QStringLiteral("Czas_testh_okt"), QStringLiteral("00;1;_"), 2,
                     QStringLiteral("12"), kTestHint),
      Czas_test_okt(QStringLiteral("Czas_test_okt"), QStringLiteral("9;1;0"), 1,
                    QStringLiteral(" "), kTestHint),
      Czas_alarm_okt(QStringLiteral("Czas_alarm_okt"), QStringLiteral("99;1;0"), 2,
                     QStringLiteral("1 "), QStringLiteral("Czas pomiędzy kolejnymi telegramami")),
      Czash_zas_okt(QStringLiteral("Czash_zas_okt"), QStringLiteral("9;1;0"), 1,
                    QStringLiteral("2"), kPowerHint),
      Czas_zas_okt(QStringLiteral("Czas_zas_okt"), QStringLiteral("9;1;0"), 1, QStringLiteral(" "),
                   kPowerHint),
      ui_(ui) {
    for (size_t i = 0; i < 8; ++i) {
        Wej_okt[i].set(i == 7 ? 1 : 0);
        WejAB_okt[i].set(1);
    }
    Nr_sys_okt.subscribe([this] { Nr_sys_oktChange(); });
    Nr_grup_okt.subscribe([this] { Nr_grup_oktChange(); });
    Nr_nad_okt.subscribe([this] { Nr_nad_oktChange(); });
    Licz_kod_okt.subscribe([this] { Licz_kod_oktChange(); });
    Licz_test_okt.subscribe([this] { Licz_test_oktChange(); });
    Licz_alarm_okt.subscribe([this] { Licz_alarm_oktChange(); });
    Czas_test_okt.subscribe([this] { Czas_test_oktChange(); });
    Czas_zas_okt.subscribe([this] { Czas_zas_oktChange(); });
}

std::vector<MaskedField*> LarsOctalModel::fields() {
    return {&Nr_sys_okt,     &Nr_grup_okt,    &Nr_nad_okt,     &Licz_kod_okt,
            &Licz_test_okt,  &Licz_alarm_okt, &Czas_testh_okt, &Czas_test_okt,
            &Czas_alarm_okt, &Czash_zas_okt,  &Czas_zas_okt};
}

bool LarsOctalModel::continuesRow(const MaskedField& field) const {
    // The quarter hours stand behind the hours, under their label.
    return &field == &Czas_test_okt || &field == &Czas_zas_okt;
}

QString LarsOctalModel::fieldLabel(const MaskedField& field) const {
    if (&field == &Czas_test_okt)
        return labelFor(Czas_testh_okt.name());
    if (&field == &Czas_zas_okt)
        return labelFor(Czash_zas_okt.name());
    return labelFor(field.name());
}

QString LarsOctalModel::fieldUnit(const MaskedField& field) const {
    return unitLabelFor(field.name());
}

QStringList LarsOctalModel::otherLines() const {
    return QStringList{
               checkBoxLine(labelFor(QStringLiteral("Alarm_zas_akt")), Alarm_zas_akt),
               checkBoxLine(labelFor(QStringLiteral("Zerow_czas_test_okt")), Zerow_czas_test_okt)} +
           inputLines(Wej_okt, WejAB_okt);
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

bool LarsOctalModel::load(const QString& path, MaskedField& Fx, UserSurface& ui) {
    return Odczyt_okt(path, *this, Fx, ui);
}

bool LarsOctalModel::save(const QString& path, const MaskedField& Fx, UserSurface& ui) const {
    return Zapis_okt(path, *this, Fx, ui);
}

void LarsOctalModel::resetToDefaults() {
    for (MaskedField* f : fields())
        f->setText(f->defaultText());
    Alarm_zas_akt = true;
    Zerow_czas_test_okt = true;
    for (size_t i = 0; i < 8; ++i) {
        Wej_okt[i] = i == 7 ? 1 : 0;
        WejAB_okt[i] = 1;
    }
}

QString LarsOctalModel::labelFor(const QString& name) {
    static const QHash<QString, QString> labels = {
        {QStringLiteral("Nr_sys_okt"), QStringLiteral("Numer systemu:")},
        {QStringLiteral("Nr_grup_okt"), QStringLiteral("Grupa:")},
        {QStringLiteral("Nr_nad_okt"), QStringLiteral("Numer nadajnika (000-777):")},
        {QStringLiteral("Licz_kod_okt"), QStringLiteral("Liczba kodów w telegramie:")},
        {QStringLiteral("Licz_test_okt"), QStringLiteral("Liczba powtórzeń testu:")},
        {QStringLiteral("Licz_alarm_okt"), QStringLiteral("Liczba powtórzeń alarmu:")},
        {QStringLiteral("Czas_testh_okt"), QStringLiteral("Okres testów")},
        {QStringLiteral("Czas_alarm_okt"), QStringLiteral("Czas powtarzania alarmów:")},
        {QStringLiteral("Czash_zas_okt"), QStringLiteral("Opóźnienie zaniku zasilania:")},
        {QStringLiteral("Alarm_zas_akt"), QStringLiteral("Alarm zaniku zasilania aktywny:")},
        {QStringLiteral("Zerow_czas_test_okt"),
         QStringLiteral("Zerowanie czasu testu przez alarm:")},
    };
    return labels.value(name);
}

QString LarsOctalModel::unitLabelFor(const QString& fieldName) {
    static const QHash<QString, QString> units = {
        {QStringLiteral("Czas_testh_okt"), QStringLiteral("[h]")},
        {QStringLiteral("Czas_test_okt"), QStringLiteral("[kwd]")},
        {QStringLiteral("Czas_alarm_okt"), QStringLiteral("[s]")},
        {QStringLiteral("Czash_zas_okt"), QStringLiteral("[h]")},
        {QStringLiteral("Czas_zas_okt"), QStringLiteral("[kwd]")},
    };
    return units.value(fieldName);
}

QString LarsOctalModel::hintFor(const QString& name) {
    if (name == QLatin1String("Alarm_zas_akt"))
        return QStringLiteral("Włączenie sygnalizacji awarii zasilania");
    if (name == QLatin1String("Zerow_czas_test_okt"))
        return QStringLiteral("Włączenie kasowania licznika czasu testu przez alarmy");
    for (int i = 1; i <= 8; ++i) {
        if (name == QStringLiteral("Wej%1_okt").arg(i))
            return QStringLiteral("NC - normalnie zwarte;  NO - normalnie otwarte");
        if (name == QStringLiteral("Wej%1AB_okt").arg(i))
            return QStringLiteral("P - z sygnalizacją powrotu;  B - bez sygnalizacji powrotu");
    }
    return {};
}

void LarsOctalModel::Nr_sys_oktChange() {
    const QString text = Nr_sys_okt.text();
    if (text.isEmpty() || !isDigitAbove(text[0], '3'))
        return;
    ui_.showMessage(kRange0to3);
    Nr_sys_okt.setText(QString());
}

void LarsOctalModel::Nr_grup_oktChange() {
    const QString text = Nr_grup_okt.text();
    if (text.trimmed().isEmpty()) {
        ui_.showMessage(kGroupRange);
        Nr_grup_okt.setText(QStringLiteral("A"));
    } else if (text[0] > QLatin1Char('P')) {
        ui_.showMessage(kGroupRange);
        Nr_grup_okt.setText(QStringLiteral("P"));
    }
}

void LarsOctalModel::Nr_nad_oktChange() {
    // First, middle, last position; the field is emptied at the first 8 or 9.
    for (const QChar c : Nr_nad_okt.text()) {
        if (isDigitAbove(c, '7')) {
            ui_.showMessage(kOctalRange);
            Nr_nad_okt.setText(QString());
            return;
        }
    }
}

void LarsOctalModel::Licz_kod_oktChange() {
    const auto value = digitsValue(Licz_kod_okt);
    if (value && *value != 0)
        return;
    ui_.showMessage(kRange1to9);
    Licz_kod_okt.setText(QStringLiteral("8"));
}

void LarsOctalModel::Licz_test_oktChange() {
    const auto value = digitsValue(Licz_test_okt);
    if (value && *value != 0)
        return;
    ui_.showMessage(kRange1to9);
    Licz_test_okt.setText(QStringLiteral("2"));
}

void LarsOctalModel::Licz_alarm_oktChange() {
    const auto value = digitsValue(Licz_alarm_okt);
    if (value && *value != 0)
        return;
    ui_.showMessage(kRange1to9);
    Licz_alarm_okt.setText(QStringLiteral("4"));
}

void LarsOctalModel::Czas_test_oktChange() {
    const auto value = digitsValue(Czas_test_okt);
    if (!value || *value <= 3)
        return;
    ui_.showMessage(kRange0to3);
    Czas_test_okt.setText(QStringLiteral("0"));
}

void LarsOctalModel::Czas_zas_oktChange() {
    const auto value = digitsValue(Czas_zas_okt);
    if (!value || *value <= 3)
        return;
    ui_.showMessage(kRange0to3);
    Czas_zas_okt.setText(QStringLiteral("0"));
}

bool LarsOctalModel::Czas_testh_oktExit() {
    const auto value = digitsValue(Czas_testh_okt);
    if (!value || *value <= 63)
        return true;
    ui_.showMessage(kMax63);
    Czas_testh_okt.setText(QStringLiteral("63"));
    return false;
}

bool LarsOctalModel::runExitCheck(const QString& fieldName) {
    if (fieldName == Czas_testh_okt.name())
        return Czas_testh_oktExit();
    return true;
}

bool LarsOctalModel::runAllExitChecks() {
    return Czas_testh_oktExit();
}

Packet LarsOctalModel::packetValues() const {
    LarsPacketContent c;
    c.system = shownValue(Nr_sys_okt);
    const QString group = Nr_grup_okt.text();
    if (group.size() != 1 || group[0] < QLatin1Char('A') || group[0] > QLatin1Char('P'))
        throw ConversionError("'" + group.toStdString() + "' is not a group A to P");
    int octal = 0;
    for (const QChar c : Nr_nad_okt.displayText()) {
        const int digit = StrToInt(QString(c));
        if (digit > 7)
            throw ConversionError("'" + Nr_nad_okt.displayText().toStdString() +
                                  "' is not an octal number");
        octal = 8 * octal + digit;
    }
    // The octal number with its group spells the same 13 bits as a decimal transmitter number.
    c.transmitter = 16 * octal + (group[0].unicode() - 'A');
    c.codes = StrToInt(Licz_kod_okt.text());
    c.testRepeats = shownValue(Licz_test_okt);
    c.alarmRepeats = shownValue(Licz_alarm_okt);
    c.testQuarters = 4 * shownValue(Czas_testh_okt) + shownValue(Czas_test_okt);
    c.alarmInterval = shownValue(Czas_alarm_okt);
    c.powerQuarters = 4 * shownValue(Czash_zas_okt) + shownValue(Czas_zas_okt);
    c.powerAlarm = Alarm_zas_akt;
    c.testReset = Zerow_czas_test_okt;
    for (size_t i = 0; i < 8; ++i) {
        c.inputs[i] = Wej_okt[i];
        c.restores[i] = WejAB_okt[i];
    }
    c.b2HighBits = 0;
    return larsPacketValues(c);
}

Packet LarsOctalModel::packet() const {
    return wireForm(packetValues());
}

void LarsOctalModel::Przepis_okt(Link& link) const {
    sendEncoded(link, encoderStatusText(), [this] { return packet(); });
}

std::unique_ptr<ParameterSet> createLarsOctal(UserSurface& ui) {
    return std::make_unique<LarsOctalModel>(ui);
}

} // namespace nz330
