#pragma once

#include <QString>

namespace nz330 {

class ParameterSet;

/// What series numbering did after a programmed write.
struct SeriesStep {
    enum class Kind {
        /// The transmitter number went on to the next value.
        Advanced,
        /// The number is the last of its range: it stays, and numbering stops.
        AtEnd,
        /// The system has no transmitter number, or its field does not read as one.
        NotNumbered,
    };
    Kind kind = Kind::NotNumbered;
    /// The number written, and the one the field holds now, as the field shows them.
    QString from;
    QString to;
    /// What the installer is told ("Numeracja seryjna: następny numer nadajnika 0002").
    QString notice() const;
};

/// Advances the set's transmitter number to the next value of its field's range.
SeriesStep advanceTransmitterNumber(ParameterSet& parameters);

/// Puts a number kept from an earlier run ("0002", as the field showed it) into the set's
/// transmitter number; false, changing nothing, when the set has no number or the text is no
/// number of its field's range (written with all its digits).
bool restoreTransmitterNumber(ParameterSet& parameters, const QString& number);

} // namespace nz330
