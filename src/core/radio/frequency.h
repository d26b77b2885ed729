#pragma once

#include "fields/maskedfield.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace nz330 {

class UserSurface;

/// Edit mask of the working frequency and of channels A and B.
inline const QString kFrequencyMask = QStringLiteral("000.0000;1;_");
inline const QString kDefaultFrequency = QStringLiteral("155.3000");

/// A frequency field (the working frequency, channels A and B): its mask, eight characters,
/// "155.3000" at start.
MaskedField frequencyField(const QString& name);

/// Lowest and highest whole MHz a frequency field accepts.
constexpr int kMinFrequencyMHz = 148;
constexpr int kMaxFrequencyMHz = 175;

/// Channel steps F = f / 0.0125 of any complete text "DDD.DDDD" (not range-checked), as the
/// transmitter's divider expects them; throws ConversionError for any other text.
double dividerSteps(const QString& frequencyText);

/// Divider word bytes (high, middle, low) of a frequency text "DDD.DDDD"; throws
/// ConversionError unless isProgrammableFrequency(frequencyText).
std::array<std::uint8_t, 3> dividerWord(const QString& frequencyText);

/// Whether the version selects pot table S ("S1" or "S2" exactly) rather than table G.
bool usesPotTableS(const QString& deviceVersion);

/// Pot value of a frequency text for the given transmitter version ("S1"/"S2": table S,
/// anything else: table G); throws ConversionError unless isProgrammableFrequency(text).
std::uint8_t potValue(const QString& frequencyText, const QString& deviceVersion);

/// Whether the text is a complete frequency text "DDD.DDDD" within 148.0000..175.9999, the
/// only texts the two computations above are defined for.
bool isProgrammableFrequency(const QString& frequencyText);

/// What the on-leave check of a frequency field decides: the message to show and the reset text.
struct FrequencyCorrection {
    QString message;
    QString resetText;
};
/// The range check of the frequency fields (whole MHz 148..175); nothing when the text passes.
/// A text it cannot fully read (blank positions, no number) counts as too low, so only
/// programmable texts pass.
std::optional<FrequencyCorrection> checkFrequency(const QString& frequencyText);

/// Runs the on-leave check on a field: shows the message and resets the field. True when it passed.
bool checkFrequencyOnLeave(MaskedField& field, UserSurface& ui);

} // namespace nz330
