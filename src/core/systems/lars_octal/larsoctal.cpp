/*
 * Defines LARS octal's panel: the ten shared rows, an extra group letter A..P placed after the
 * system number, and checks that reset or empty fields as they are typed. packetValues turns the
 * octal transmitter number and the group into the 13-bit transmitter value of the LARS packet.
 * Otherwise it fills the same content as LARS decimal, reading the fields as shown. The checks
 * return nullopt to keep the field's text and a string to replace it, where an empty string clears
 * the field.
 */
#include "larsoctal.h"

#include "fields/numbertext.h"
#include "link/wirecoding.h"
#include "systems/common/larspacket.h"

namespace nz330 {

namespace {

using namespace Qt::StringLiterals;

// QChar::isDigit also accepts digits of other scripts, so the upper bound keeps the test to ASCII
// digits: isDigitAbove('8', '7') is true, while '5' and 'A' give false.
bool isDigitAbove(QChar c, char highest) {
    return c.isDigit() && c > QLatin1Char(highest) && c <= QLatin1Char('9');
}

/// The system number: a first digit above 3 empties the field.
FieldCheck systemNumberCheck() {
    return {QT_TRANSLATE_NOOP("nz330::ui", "Wpisz wartość z zakresu 0-3"),
            [](const MaskedField& field) -> std::optional<QString> {
                const QString text = field.text();
                // Only the first character is tested, so an empty text, a first digit from 0 to 3
                // or a first non-digit passes unchanged.
                if (text.isEmpty() || !isDigitAbove(text[0], '3'))
                    return std::nullopt;
                return QString();
            }};
}

/// The group: a blank becomes "A", a letter after "P" becomes "P".
FieldCheck groupCheck() {
    return {QT_TRANSLATE_NOOP("nz330::ui", "Wartość od A do P"),
            [](const MaskedField& field) -> std::optional<QString> {
                const QString text = field.text();
                // A field of spaces counts as blank too, because the text is trimmed first.
                if (text.trimmed().isEmpty())
                    return QStringLiteral("A");
                // The comparison is by code point, so Q to Z, and any lowercase letter, become P;
                // characters below A are left as they are.
                if (text[0] > QLatin1Char('P'))
                    return QStringLiteral("P");
                return std::nullopt;
            }};
}

/// The transmitter number: the field is emptied at the first 8 or 9 (first, middle, last
/// position).
FieldCheck octalNumberCheck() {
    return {QT_TRANSLATE_NOOP("nz330::ui", "Wartość oktalna 000-777"),
            [](const MaskedField& field) -> std::optional<QString> {
                // Every position is tested, so "178" is cleared at its 8 just as "817" is.
                for (const QChar c : field.text())
                    if (isDigitAbove(c, '7'))
                        return QString();
                return std::nullopt;
            }};
}

} // namespace

const LarsTable& LarsOctalParameterSet::fieldTable() {
    // Built once, on the first call, and shared by every LarsOctalParameterSet.
    static const LarsTable table = [] {
        const QString testHint = QT_TRANSLATE_NOOP("nz330::ui", "Czas testów nadajnika");
        const QString powerHint =
            QT_TRANSLATE_NOOP("nz330::ui", "Czas opóźnienia sygnalizacji awarii zasilania");
        // clang-format off
        return LarsTable{
            .fields = telegramRows({
                .systemNumber =              {.mask = u"9;1;0"_s, .maxLength = 1, .defaultText = u" "_s, .hint = QT_TRANSLATE_NOOP("nz330::ui", "Numer systemu - wartość 0-3"), .onChange = systemNumberCheck()},
                .transmitterNumber =         {.label = QT_TRANSLATE_NOOP("nz330::ui", "Numer nadajnika (000-777):"), .mask = u"999;1;0"_s, .maxLength = 3, .defaultText = u"  1"_s, .hint = QT_TRANSLATE_NOOP("nz330::ui", "Wartość oktalna od 000 do 777"),
                                              .onChange = octalNumberCheck()},
                .codesPerTelegram =          {.mask = u"0;1;0"_s, .maxLength = 1, .defaultText = u"8"_s, .hint = QT_TRANSLATE_NOOP("nz330::ui", "Liczba paczek w telegramie (1-9)"), .onChange = oneToNineCheck(u"8"_s)},
                .testRepeats =               {.mask = u"0;1;0"_s, .maxLength = 1, .defaultText = u"2"_s, .hint = QT_TRANSLATE_NOOP("nz330::ui", "Liczba powtórzeń telegramów testowych (1-9)"), .onChange = oneToNineCheck(u"2"_s)},
                .alarmRepeats =              {.mask = u"9;1;0"_s, .maxLength = 1, .defaultText = u"5"_s, .hint = QT_TRANSLATE_NOOP("nz330::ui", "Liczba powtórzeń telegramów alarmowych (1-9)"), .onChange = oneToNineCheck(u"4"_s)},
                .testPeriodHours =           {.label = QT_TRANSLATE_NOOP("nz330::ui", "Okres testów"), .mask = u"00;1;_"_s, .maxLength = 2, .defaultText = u"12"_s, .hint = testHint, .onLeave = testHoursCheck()},
                .testPeriodQuarters =        {.mask = u"9;1;0"_s, .maxLength = 1, .defaultText = u" "_s, .hint = testHint, .onChange = quarterHoursCheck()},
                .alarmRepeatInterval =       {.mask = u"99;1;0"_s, .maxLength = 2, .defaultText = u"1 "_s, .hint = QT_TRANSLATE_NOOP("nz330::ui", "Czas pomiędzy kolejnymi telegramami")},
                .mainsFailureDelayHours =    {.mask = u"9;1;0"_s, .maxLength = 1, .defaultText = u"2"_s, .hint = powerHint},
                .mainsFailureDelayQuarters = {.mask = u"9;1;0"_s, .maxLength = 1, .defaultText = u" "_s, .hint = powerHint, .onChange = quarterHoursCheck()},
            }),
            // The group stands between the system and the transmitter number.
            .ownFields = {{.row = {.name = u"groupLetter"_s, .label = QT_TRANSLATE_NOOP("nz330::ui", "Grupa:"), .mask = u">L;1; "_s, .maxLength = 1, .defaultText = u"A"_s,
                                   .hint = QT_TRANSLATE_NOOP("nz330::ui", "Numer grupy - wartość A-P"), .onChange = groupCheck()},
                           .position = 1, .slot = kOktGroupSlot}},
            .reportMainsFailure =      {u"reportMainsFailure"_s, QT_TRANSLATE_NOOP("nz330::ui", "Alarm zaniku zasilania aktywny:"), QT_TRANSLATE_NOOP("nz330::ui", "Włączenie sygnalizacji awarii zasilania")},
            .alarmRestartsTestPeriod = {u"alarmRestartsTestPeriod"_s, QT_TRANSLATE_NOOP("nz330::ui", "Zerowanie czasu testu przez alarm:"), QT_TRANSLATE_NOOP("nz330::ui", "Włączenie kasowania licznika czasu testu przez alarmy")},
            .restoreHint = QT_TRANSLATE_NOOP("nz330::ui", "P - z sygnalizacją powrotu;  B - bez sygnalizacji powrotu"),
            .highestTransmitter = 0777,
            .transmitterRadix = 8,
        };
        // clang-format on
    }();
    return table;
}

// The base class is constructed first from fieldTable(), so the own field "groupLetter" already
// exists when groupLetter binds to it. The dereference relies on this name matching the table's
// .name.
LarsOctalParameterSet::LarsOctalParameterSet()
    : LarsParameterSet(fieldTable(), kOktFile), groupLetter(*field(u"groupLetter"_s)) {}

Packet LarsOctalParameterSet::packetValues() const {
    LarsPacketContent c;
    c.system = shownDecimal(systemNumber);
    const QString group = groupLetter.text();
    // The group must be exactly one letter from A to P; anything else throws ConversionError
    // instead of yielding a transmitter value.
    if (group.size() != 1 || group[0] < QLatin1Char('A') || group[0] > QLatin1Char('P'))
        throw ConversionError("'" + group.toStdString() + "' is not a group A to P");
    int octal = 0;
    // displayText is read digit by digit, most significant first: "123" gives 1, then 8*1+2 = 10,
    // then 8*10+3 = 83.
    for (const QChar c : transmitterNumber.displayText()) {
        const int digit = wholeDecimal(QString(c));
        if (digit > 7)
            throw ConversionError("'" + transmitterNumber.displayText().toStdString() +
                                  "' is not an octal number");
        octal = 8 * octal + digit;
    }
    // The octal number with its group spells the same 13 bits as a decimal transmitter number.
    c.transmitter = 16 * octal + (group[0].unicode() - 'A');
    // Unlike the other counts, this one is read from text() through wholeDecimal rather than
    // through shownDecimal.
    c.codesPerTelegram = wholeDecimal(codesPerTelegram.text());
    c.testRepeats = shownDecimal(testRepeats);
    c.alarmRepeats = shownDecimal(alarmRepeats);
    c.testQuarters = 4 * shownDecimal(testPeriodHours) + shownDecimal(testPeriodQuarters);
    c.alarmRepeatInterval = shownDecimal(alarmRepeatInterval);
    c.mainsFailureDelayQuarters =
        4 * shownDecimal(mainsFailureDelayHours) + shownDecimal(mainsFailureDelayQuarters);
    // decimalPacket and systemNumberBit2 are not set here, so they keep the values
    // LarsPacketContent starts with.
    fillChoices(c);
    return larsPacketValues(c);
}

// The constructor takes no table or layout; it always uses fieldTable() and kOktFile.
std::unique_ptr<ParameterSet> createLarsOctal() {
    return std::make_unique<LarsOctalParameterSet>();
}

} // namespace nz330
