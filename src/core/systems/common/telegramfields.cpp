/*
 * Completes the ten leading rows of a LARS-style panel with the names, labels and units they
 * share, provides the shared range checks, and builds a model's ten MaskedFields from those rows.
 * Every loop pairs members by index through the members() arrays of TelegramSettings, TelegramRows
 * and TelegramSlots. So sharedRows, the constructor's initializer list and the struct's member
 * order must keep the same panel order. withRows pairs each field with its row for binding, and
 * atSlots places each field at its offset in a file record.
 */
#include "systems/common/telegramfields.h"

namespace nz330 {

namespace {

/// What the ten rows share, in the panel's order; a row without a label continues the row
/// before it.
struct SharedRow {
    const char* name;
    QString label;
    QString unit;
};

// Rebuilt on each call, and entry i must match the i-th member of TelegramSettings::members(). The
// rows with an empty label (transmitterNumber, testPeriodQuarters, mainsFailureDelayQuarters) are
// the second halves of shared lines, such as hours followed by quarter-hours.
std::array<SharedRow, 10> sharedRows() {
    return {
        {{"systemNumber", QT_TRANSLATE_NOOP("nz330::ui", "Numer systemu:"), {}},
         {"transmitterNumber", {}, {}},
         {"codesPerTelegram", QT_TRANSLATE_NOOP("nz330::ui", "Liczba kodów w telegramie:"), {}},
         {"testRepeats", QT_TRANSLATE_NOOP("nz330::ui", "Liczba powtórzeń testu:"), {}},
         {"alarmRepeats", QT_TRANSLATE_NOOP("nz330::ui", "Liczba powtórzeń alarmu:"), {}},
         {"testPeriodHours", QT_TRANSLATE_NOOP("nz330::ui", "Czas powtarzania testów:"),
          QT_TRANSLATE_NOOP("nz330::ui", "[h]")},
         {"testPeriodQuarters", {}, QT_TRANSLATE_NOOP("nz330::ui", "[kwd]")},
         {"alarmRepeatInterval", QT_TRANSLATE_NOOP("nz330::ui", "Czas powtarzania alarmów:"),
          QT_TRANSLATE_NOOP("nz330::ui", "[s]")},
         {"mainsFailureDelayHours", QT_TRANSLATE_NOOP("nz330::ui", "Opóźnienie zaniku zasilania:"),
          QT_TRANSLATE_NOOP("nz330::ui", "[h]")},
         {"mainsFailureDelayQuarters", {}, QT_TRANSLATE_NOOP("nz330::ui", "[kwd]")}}};
}

} // namespace

FieldCheck quarterHoursCheck() {
    return rangeCheck(0, 3, true, QT_TRANSLATE_NOOP("nz330::ui", "Wpisz wartość z zakresu 0-3"),
                      QStringLiteral("0"));
}

FieldCheck testHoursCheck() {
    return rangeCheck(0, 63, true, QT_TRANSLATE_NOOP("nz330::ui", "Wartość maksymalna - 63!"),
                      QStringLiteral("63"));
}

// Unlike the two checks above, this one lets the caller choose the reset text, so each field can
// fall back to a value of its own, for instance "8" for codesPerTelegram.
FieldCheck oneToNineCheck(const QString& resetText) {
    return rangeCheck(1, 9, false,
                      QT_TRANSLATE_NOOP("nz330::ui", "Dopuszczalne wartości z zakresu 1-9"),
                      resetText);
}

TelegramRows telegramRows(TelegramRows own) {
    const auto shared = sharedRows();
    const auto members = TelegramRows::members();
    for (size_t i = 0; i < members.size(); ++i) {
        FieldRow& row = own.*members[i];
        row.name = QString::fromLatin1(shared[i].name);
        // A system's own label wins, as LARS decimal's "Numer nadajnika (0000-8191):" does; the
        // name and the unit always come from the shared row.
        if (row.label.isEmpty())
            row.label = shared[i].label;
        row.unit = shared[i].unit;
    }
    return own;
}

// The braces set the base aggregate's members in their declaration order, so swapping two
// makeField calls would give a field the mask and checks of another row.
TelegramFields::TelegramFields(const TelegramRows& rows)
    : TelegramSettings<MaskedField>{
          makeField(rows.systemNumber),           makeField(rows.transmitterNumber),
          makeField(rows.codesPerTelegram),       makeField(rows.testRepeats),
          makeField(rows.alarmRepeats),           makeField(rows.testPeriodHours),
          makeField(rows.testPeriodQuarters),     makeField(rows.alarmRepeatInterval),
          makeField(rows.mainsFailureDelayHours), makeField(rows.mainsFailureDelayQuarters)} {}

std::vector<std::pair<MaskedField*, const FieldRow*>>
TelegramFields::withRows(const TelegramRows& rows) {
    const auto fieldMembers = TelegramSettings<MaskedField>::members();
    const auto rowMembers = TelegramRows::members();
    std::vector<std::pair<MaskedField*, const FieldRow*>> pairs;
    for (size_t i = 0; i < fieldMembers.size(); ++i)
        pairs.emplace_back(&(this->*fieldMembers[i]), &(rows.*rowMembers[i]));
    return pairs;
}

std::vector<FieldSlot> TelegramFields::atSlots(const TelegramSlots& places) const {
    // The slots serve reading as well as writing.
    auto* self = const_cast<TelegramFields*>(this);
    const auto fieldMembers = TelegramSettings<MaskedField>::members();
    const auto slotMembers = TelegramSlots::members();
    std::vector<FieldSlot> fieldSlots;
    for (size_t i = 0; i < fieldMembers.size(); ++i)
        fieldSlots.push_back({&(self->*fieldMembers[i]), places.*slotMembers[i]});
    return fieldSlots;
}

} // namespace nz330
