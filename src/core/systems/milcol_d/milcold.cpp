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
    return StrToVal(field.text().left(1));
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

int R4(int code) {
    return reversed(code, 4);
}

/// A packet of ten event codes (packets 2 and 3): byte 3 carries the packet's marker.
Packet codePacket(const std::array<const MaskedField*, 10>& codes, int marker) {
    Packet wire{};
    for (size_t i = 0; i < codes.size(); ++i) {
        int value = R4(codeValue(*codes[i]));
        if (i == 3)
            value |= marker;
        wire[i] = InvertByte(value);
    }
    return wire;
}

} // namespace

std::uint8_t StrToVal(const QString& text) {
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
    : Nr_sys_vis(QStringLiteral("Nr_sys_vis"), QStringLiteral("000;1;_"), 3, QStringLiteral("001"),
                 QStringLiteral("Numer systemu (000-255)")),
      Nr_nad_vis(QStringLiteral("Nr_nad_vis"), QStringLiteral("999;1;0"), 3, QStringLiteral("001"),
                 QStringLiteral("Numer nadajnika (wartość oktalna 000 do 777)")),
      Licz_kod_vis(QStringLiteral("Licz_kod_vis"), QStringLiteral("00;1;_"), 2,
                   QStringLiteral("15"), QStringLiteral("Liczba paczek w telegramie (1-15)")),
      Licz_test_vis(QStringLiteral("Licz_test_vis"), QStringLiteral("0;1;_"), 1,
                    QStringLiteral("3"), QStringLiteral("Liczba powtórzeń telegramów testowych")),
      Licz_alarm_vis(QStringLiteral("Licz_alarm_vis"), QStringLiteral("0;1;_"), 1,
                     QStringLiteral("4"), QStringLiteral("Liczba powtórzeń telegramów alarmowych")),
      Czash_test_vis(QStringLiteral("Czash_test_vis"), QStringLiteral("00;1;_"), 2,
                     QStringLiteral("12"), QStringLiteral("Czas powtarzania telegramów testowych")),
      Czas_test_vis(QStringLiteral("Czas_test_vis"), QStringLiteral("0"), 1, QStringLiteral("0")),
      Czas_alarm_vis(QStringLiteral("Czas_alarm_vis"), QStringLiteral("00;1;_"), 2,
                     QStringLiteral("10"), QStringLiteral("Czas powtarzania telegramów alrmowych")),
      Czash_zasil_vis(QStringLiteral("Czash_zasil_vis"), QStringLiteral("0;1;_"), 1,
                      QStringLiteral("2"),
                      QStringLiteral("Opóźnienie sygnalizacji awarii zailania")),
      Czas_zasil_vis(QStringLiteral("Czas_zasil_vis"), QStringLiteral("0;1;_"), 1,
                     QStringLiteral("0")),
      Kod(inputCodes("Kod", std::make_index_sequence<8>())),
      Kodp(inputCodes("Kodp", std::make_index_sequence<8>())),
      Kodt(codeField(QStringLiteral("Kodt"), QStringLiteral("F"))),
      Kod_zanik_zas(codeField(QStringLiteral("Kod_zanik_zas"), QStringLiteral("A"))),
      Kod_pow_zas(codeField(QStringLiteral("Kod_pow_zas"), QStringLiteral("B"))),
      Kod_niska_bat(codeField(QStringLiteral("Kod_niska_bat"), QStringLiteral("C"))),
      Kod_pow_niska_bat(codeField(QStringLiteral("Kod_pow_niska_bat"), QStringLiteral("D"))),
      ui_(ui) {
    for (int i = 0; i < 8; ++i) {
        Wej_vis[size_t(i)].set(i == 7 ? 1 : 0);
        WejAB_vis[size_t(i)].set(1);
    }
    Nr_nad_vis.subscribe([this] { Nr_nad_visChange(); });
}

std::vector<MaskedField*> MilcolDModel::fields() {
    std::vector<MaskedField*> all = {
        &Nr_sys_vis,     &Nr_nad_vis,    &Licz_kod_vis,   &Licz_test_vis,   &Licz_alarm_vis,
        &Czash_test_vis, &Czas_test_vis, &Czas_alarm_vis, &Czash_zasil_vis, &Czas_zasil_vis,
    };
    const auto codes = codeFields();
    all.insert(all.end(), codes.begin(), codes.end());
    return all;
}

std::vector<MaskedField*> MilcolDModel::codeFields() {
    std::vector<MaskedField*> codes;
    for (size_t i = 0; i < 8; ++i) {
        codes.push_back(&Kod[i]);
        codes.push_back(&Kodp[i]);
    }
    for (MaskedField* f : {&Kodt, &Kod_zanik_zas, &Kod_pow_zas, &Kod_niska_bat, &Kod_pow_niska_bat})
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
    return &field == &Czas_test_vis || &field == &Czas_zasil_vis || &field == &Kod_pow_zas ||
           &field == &Kod_pow_niska_bat;
}

QString MilcolDModel::fieldLabel(const MaskedField& field) const {
    if (&field == &Czas_test_vis)
        return labelFor(Czash_test_vis.name());
    if (&field == &Czas_zasil_vis)
        return labelFor(Czash_zasil_vis.name());
    if (&field == &Kod_pow_zas)
        return labelFor(Kod_zanik_zas.name());
    if (&field == &Kod_pow_niska_bat)
        return labelFor(Kod_niska_bat.name());
    for (size_t i = 0; i < 8; ++i) {
        if (&field == &Kod[i])
            return inputRowLabel(int(i) + 1) + QLatin1Char(' ') + kAlarmColumnHead;
        if (&field == &Kodp[i])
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
                          Wej_vis[size_t(i)] == 0 ? QStringLiteral("NC") : QStringLiteral("NO"),
                          WejAB_vis[size_t(i)] == 0 ? QStringLiteral("B") : QStringLiteral("P"));
    }
    lines << QStringLiteral("%1 %2 %3")
                 .arg(labelFor(Kod_zanik_zas.name()), kActiveColumnHead, box(Zasil_akt));
    lines << QStringLiteral("%1 %2 %3")
                 .arg(labelFor(Kod_niska_bat.name()), kActiveColumnHead, box(Bat_akt));
    lines << labelFor(QStringLiteral("Zero_alarm")).trimmed() + QLatin1Char(' ') + box(Zero_alarm);
    return lines;
}

std::vector<Packet> MilcolDModel::packets() const {
    return {packet1(), packet2(), packet3()};
}

QByteArray MilcolDModel::record(const QString& frequencyText) const {
    return VisFileRecord::build(*this, frequencyText);
}

bool MilcolDModel::load(const QString& path, MaskedField& Fx, UserSurface& ui) {
    return Odczyt_vis(path, *this, Fx, ui);
}

bool MilcolDModel::save(const QString& path, const MaskedField& Fx, UserSurface& ui) const {
    return Zapis_vis(path, *this, Fx, ui);
}

void MilcolDModel::resetToDefaults() {
    for (MaskedField* f : fields())
        f->setText(f->defaultText());
    Zasil_akt = true;
    Bat_akt = true;
    Zero_alarm = true;
    for (int i = 0; i < 8; ++i) {
        Wej_vis[size_t(i)] = i == 7 ? 1 : 0;
        WejAB_vis[size_t(i)] = 1;
    }
}

QString MilcolDModel::labelFor(const QString& name) {
    static const QHash<QString, QString> labels = {
        {QStringLiteral("Nr_sys_vis"), QStringLiteral("Numer systemu (000-255):")},
        {QStringLiteral("Nr_nad_vis"), QStringLiteral("Numer nadajnika (000-777):")},
        {QStringLiteral("Licz_kod_vis"), QStringLiteral("Liczba kodów w telegramie:")},
        {QStringLiteral("Licz_test_vis"), QStringLiteral("Liczba powtórzeń testu:")},
        {QStringLiteral("Licz_alarm_vis"), QStringLiteral("Liczba powtórzeń alarmu:")},
        {QStringLiteral("Czash_test_vis"), QStringLiteral("Czas powtarzania testów:")},
        {QStringLiteral("Czas_alarm_vis"), QStringLiteral("Czas powtarzania alarmów:")},
        {QStringLiteral("Czash_zasil_vis"), QStringLiteral("Opóźnienie zaniku zasilania:")},
        {QStringLiteral("Kodt"), QStringLiteral("Kod testu okresowego:")},
        {QStringLiteral("Kod_zanik_zas"), QStringLiteral("Kod zaniku zasilania sieciowego:")},
        {QStringLiteral("Kod_niska_bat"), QStringLiteral("Kod niskiego napięcia akumulatora:")},
        {QStringLiteral("Zero_alarm"), QStringLiteral("Zerowanie czasu testu przez alarm:  ")},
    };
    return labels.value(name);
}

QString MilcolDModel::unitLabelFor(const QString& fieldName) {
    static const QHash<QString, QString> units = {
        {QStringLiteral("Czash_test_vis"), QStringLiteral("[h]")},
        {QStringLiteral("Czas_test_vis"), QStringLiteral("[kwd]")},
        {QStringLiteral("Czas_alarm_vis"), QStringLiteral("[s]")},
        {QStringLiteral("Czash_zasil_vis"), QStringLiteral("[h]")},
        {QStringLiteral("Czas_zasil_vis"), QStringLiteral("[kwd]")},
    };
    return units.value(fieldName);
}

QString MilcolDModel::hintFor(const QString& name) {
    if (name == QLatin1String("Zasil_akt"))
        return QStringLiteral("Włączenie sygnalizacji awarii zasilania sieciowego");
    if (name == QLatin1String("Bat_akt"))
        return QStringLiteral("Włączenie sygnalizacji niskiego napięcia akumulatora");
    if (name == QLatin1String("Zero_alarm"))
        return QStringLiteral("Włączenie funkcji zerowania licznika czasu testów przez alarmy");
    for (int i = 1; i <= 8; ++i) {
        if (name == QStringLiteral("Wej%1_vis").arg(i))
            return QStringLiteral("NO - normalnie otwarte; NC - normalnie zamknięte");
        if (name == QStringLiteral("Wej%1AB_vis").arg(i))
            return QStringLiteral("P - z sygnalizacją powrotów; B - bez sygnalizacji powrotów");
    }
    return {};
}

QString MilcolDModel::inputRowLabel(int input) {
    return QStringLiteral("Wejście %1:").arg(input);
}

void MilcolDModel::Nr_nad_visChange() {
    for (int pos = 0; pos < 3; ++pos) {
        const QChar digit = Nr_nad_vis.displayText().at(pos);
        if (digit > QLatin1Char('7') && digit <= QLatin1Char('9')) {
            ui_.showMessage(kOctal);
            // Emptying changes the field again; that run finds nothing to report.
            Nr_nad_vis.setText(QString());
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

bool MilcolDModel::Nr_sys_visExit() {
    return checkMaximum(Nr_sys_vis, 255, kMaxSystem, QStringLiteral("255"), ui_);
}

bool MilcolDModel::Licz_kod_visExit() {
    return checkMaximum(Licz_kod_vis, 15, kMax15, QStringLiteral("15"), ui_);
}

bool MilcolDModel::Czash_test_visExit() {
    return checkMaximum(Czash_test_vis, 63, kMax63, QStringLiteral("63"), ui_);
}

bool MilcolDModel::Czas_test_visExit() {
    return checkMaximum(Czas_test_vis, 3, kRange0to3, QStringLiteral("0"), ui_);
}

bool MilcolDModel::Czas_zasil_visExit() {
    return checkMaximum(Czas_zasil_vis, 3, kRange0to3, QStringLiteral("0"), ui_);
}

bool MilcolDModel::KodExit(MaskedField& code) {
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

bool MilcolDModel::runExitCheck(const QString& fieldName) {
    if (fieldName == Nr_sys_vis.name())
        return Nr_sys_visExit();
    if (fieldName == Licz_kod_vis.name())
        return Licz_kod_visExit();
    if (fieldName == Czash_test_vis.name())
        return Czash_test_visExit();
    if (fieldName == Czas_test_vis.name())
        return Czas_test_visExit();
    if (fieldName == Czas_zasil_vis.name())
        return Czas_zasil_visExit();
    MaskedField* f = field(fieldName);
    if (f && isCodeField(*f))
        return KodExit(*f);
    return true;
}

bool MilcolDModel::runAllExitChecks() {
    for (MaskedField* f : fields())
        if (!runExitCheck(f->name()))
            return false;
    return true;
}

int MilcolDModel::transmitterNumber() const {
    // An empty position shows 0 and counts as the digit 0.
    const QString digits = Nr_nad_vis.displayText();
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
        b[0] |= std::uint8_t(choiceBit(Wej_vis[size_t(i)]) << i);
        b[1] |= std::uint8_t(choiceBit(WejAB_vis[size_t(i)]) << i);
    }
    b[8] = std::uint8_t(fieldValue(Nr_sys_vis));
    const int mirroredNumber = reversed(transmitterNumber(), 9);
    b[9] = std::uint8_t(mirroredNumber);
    b[2] = std::uint8_t(fieldValue(Licz_kod_vis) | (Bat_akt ? 0x10 : 0) | (Zasil_akt ? 0x20 : 0) |
                        (mirroredNumber >= 256 ? 0x40 : 0));
    b[3] = std::uint8_t((fieldValue(Licz_test_vis) + 1) | 0x80 | (Zero_alarm ? 0x40 : 0) | 0x10);
    const int testCode = R4(codeValue(Kodt));
    b[4] = std::uint8_t(16 * testCode + fieldValue(Licz_alarm_vis));
    const int testHours = fieldValue(Czash_test_vis);
    b[5] = std::uint8_t(4 * testHours + fieldValue(Czas_test_vis));
    b[6] = std::uint8_t(fieldValue(Czas_alarm_vis));
    const int powerHours = fieldValue(Czash_zasil_vis);
    b[7] = std::uint8_t(4 * powerHours + fieldValue(Czas_zasil_vis));
    return b;
}

Packet MilcolDModel::packet1() const {
    Packet wire = packet1Values();
    for (size_t i = 0; i < wire.size(); ++i)
        if (i != 8) // the system number goes on the line as it is
            wire[i] = InvertByte(wire[i]);
    return wire;
}

Packet MilcolDModel::packet2() const {
    return codePacket({&Kod_zanik_zas, &Kod[7], &Kod[6], &Kod[5], &Kod[4], &Kod[3], &Kod[2],
                       &Kod[1], &Kod[0], &Kod_niska_bat},
                      0x20);
}

Packet MilcolDModel::packet3() const {
    return codePacket({&Kod_pow_zas, &Kodp[7], &Kodp[6], &Kodp[5], &Kodp[4], &Kodp[3], &Kodp[2],
                       &Kodp[1], &Kodp[0], &Kod_pow_niska_bat},
                      0x30);
}

void MilcolDModel::sendPacket(Link& link, int packet) const {
    sendEncoded(link, packetStatusText(packet), [this, packet] {
        return packet == 0 ? packet1() : packet == 1 ? packet2() : packet3();
    });
}

void MilcolDModel::Przepis_vis(Link& link) const {
    sendPacket(link, 0);
}

void MilcolDModel::Przepis_vis2(Link& link) const {
    sendPacket(link, 1);
}

void MilcolDModel::Przepis_vis3(Link& link) const {
    sendPacket(link, 2);
}

std::unique_ptr<ParameterSet> createMilcolD(UserSurface& ui) {
    return std::make_unique<MilcolDModel>(ui);
}

} // namespace nz330
