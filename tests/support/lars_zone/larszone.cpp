/*
 * Derives a zoned variant of LARS decimal from the shipped system's layout and field table. It
 * copies both, adds a one-digit zone field in a slot at offset 92 and moves the frequency past it.
 * The entry reuses the decimal panel and gives English forms and manual sections for the new
 * texts. Both the layout and the table are built once, in function statics, on first use.
 */
#include "larszone.h"

#include "systems/lars_decimal/larsdecimal.h"
#include "systems/registry.h"

namespace nz330 {

namespace {

using namespace Qt::StringLiterals;

// QT_TRANSLATE_NOOP only marks these in the "nz330::ui" context; the same Polish texts are used as
// the keys of englishForms below.
const char* const kZoneLabel = QT_TRANSLATE_NOOP("nz330::ui", "Numer strefy:");
const char* const kZoneHint = QT_TRANSLATE_NOOP("nz330::ui", "Numer strefy (1-9)");
const char* const kZoneMessage = QT_TRANSLATE_NOOP("nz330::ui", "Strefa musi mieć numer 1-9");

/// The zone's two bytes stand before the frequency, which moves up by them.
constexpr RecordSlot kZoneSlot{92, 1};

const LarsFileLayout& zoneFile() {
    static const LarsFileLayout layout = [] {
        LarsFileLayout zoned = kDecFile;
        // Worked numbers: 92 + 1 + 1 = 94, so the frequency starts at byte 94, right after the
        // zone slot's two bytes.
        zoned.frequency = kZoneSlot.offset + 1 + kZoneSlot.capacity;
        zoned.earlierSize = zoned.frequency;
        // The size follows the moved frequency, so it grows by as much as the frequency moved.
        zoned.size = zoned.frequency + 1 + kFrequencyCapacity + 2;
        return zoned;
    }();
    return layout;
}

const LarsTable& zoneTable() {
    static const LarsTable table = [] {
        LarsTable zoned = LarsDecimalParameterSet::fieldTable();
        // Appends the zone field at position 2, with a check that keeps it within 1-9 and uses "1"
        // as the fallback text.
        zoned.ownFields.push_back(
            {.row = {.name = u"zoneNumber"_s,
                     .label = QString::fromUtf8(kZoneLabel),
                     .mask = u"0;1;_"_s,
                     .maxLength = 1,
                     .defaultText = u"1"_s,
                     .hint = QString::fromUtf8(kZoneHint),
                     .onChange = rangeCheck(1, 9, false, QString::fromUtf8(kZoneMessage), u"1"_s)},
             .position = 2,
             .slot = kZoneSlot});
        return zoned;
    }();
    return table;
}

std::unique_ptr<ParameterSet> createLarsZone() {
    // Both shared statics go to the decimal parameter set, so the zoned system runs on the decimal
    // code with its own table and layout.
    return std::make_unique<LarsDecimalParameterSet>(zoneTable(), zoneFile());
}

} // namespace

// recordSize is read from the same layout the parameter set uses, so the two cannot disagree;
// panel names the decimal panel that shows it.
SystemEntry larsZoneEntry() {
    return {.id = u"lars_zone"_s,
            .selectorText = u"LARS Strefowy"_s,
            .menuCaption = u"NZ330 - LARS Strefowy"_s,
            .panelCaption = u"STREFOWY"_s,
            .panel = u"lars_decimal"_s,
            .extension = u"lsz"_s,
            .fileFilter = u"strefowy (*.lsz)"_s,
            .recordSize = zoneFile().size,
            .createParameterSet = &createLarsZone,
            .englishForms = {{u"LARS Strefowy"_s, u"LARS Zoned"_s},
                             {u"NZ330 - LARS Strefowy"_s, u"NZ330 - LARS Zoned"_s},
                             {u"STREFOWY"_s, u"ZONED"_s},
                             {u"strefowy (*.lsz)"_s, u"zoned (*.lsz)"_s},
                             {QString::fromUtf8(kZoneLabel), u"Zone number:"_s},
                             {QString::fromUtf8(kZoneHint), u"Zone number (1-9)"_s},
                             {QString::fromUtf8(kZoneMessage), u"A zone is numbered 1-9"_s}},
            .manualSections = {{u"pl"_s, u"<h2>LARS Strefowy</h2>\n<!--fields:lars_zone-->\n"_s},
                               {u"en"_s, u"<h2>LARS Zoned</h2>\n<!--fields:lars_zone-->\n"_s}},
            .programStatusTexts = {kProgrammingParametersStatus},
            .progressOnSuccess = 32};
}

} // namespace nz330
