#pragma once

#include "fields/maskedfield.h"
#include "systems/common/fieldtable.h"
#include "systems/common/settingsfile.h"

#include <array>
#include <utility>
#include <vector>

namespace nz330 {

/// The ten settings a LARS or MILCOL D panel begins with, top to bottom: the system and the
/// transmitter, the telegram, the repetitions, the test period, the alarm interval and the
/// mains-failure delay. T is FieldRow in a system's table and MaskedField in its model.
template <typename T> struct TelegramSettings {
    T systemNumber;
    T transmitterNumber;
    T codesPerTelegram;
    T testRepeats;
    T alarmRepeats;
    T testPeriodHours;
    T testPeriodQuarters;
    T alarmRepeatInterval;
    T mainsFailureDelayHours;
    T mainsFailureDelayQuarters;

    /// The ten members in the panel's order.
    static constexpr std::array<T TelegramSettings::*, 10> members() {
        return {&TelegramSettings::systemNumber,
                &TelegramSettings::transmitterNumber,
                &TelegramSettings::codesPerTelegram,
                &TelegramSettings::testRepeats,
                &TelegramSettings::alarmRepeats,
                &TelegramSettings::testPeriodHours,
                &TelegramSettings::testPeriodQuarters,
                &TelegramSettings::alarmRepeatInterval,
                &TelegramSettings::mainsFailureDelayHours,
                &TelegramSettings::mainsFailureDelayQuarters};
    }
};

using TelegramRows = TelegramSettings<FieldRow>;
/// Where a settings file keeps the ten texts.
using TelegramSlots = TelegramSettings<RecordSlot>;

/// A system's own part of the ten rows (masks, defaults, hints, checks, and a label where it
/// has one of its own) completed with what they share: the fields' names and units and the
/// labels of the rows.
TelegramRows telegramRows(TelegramRows own);

/// The checks the panels with these rows share: a quarter-hour field 0..3 (reset to 0), a test
/// period of at most 63 hours (reset to 63), and a count 1..9 reset to resetText.
FieldCheck quarterHoursCheck();
FieldCheck testHoursCheck();
FieldCheck oneToNineCheck(const QString& resetText);

/// The ten fields of a model, made from their rows.
struct TelegramFields : TelegramSettings<MaskedField> {
    explicit TelegramFields(const TelegramRows& rows);

    /// Each field with its row, in the panel's order, for ParameterSet::bindFields.
    std::vector<std::pair<MaskedField*, const FieldRow*>> withRows(const TelegramRows& rows);
    /// Each field at its slot of a settings-file record, in the panel's order (the order a
    /// file is read in).
    std::vector<FieldSlot> atSlots(const TelegramSlots& places) const;
};

} // namespace nz330
