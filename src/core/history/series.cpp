/*
 * Works a system's transmitter number as a masked field. advanceTransmitterNumber reads the digits
 * in the numbering's radix and writes the next value, zero-padded to the field's width.
 * restoreTransmitterNumber puts back a number kept from an earlier run after checking its width,
 * digits and range. An advance returns a SeriesStep, whose notice() words for the installer what
 * happened.
 */
#include "history/series.h"

#include "systems/common/parameterset.h"

#include <QCoreApplication>

#include <algorithm>

namespace nz330 {

namespace {

/// The number of positions a value fills (the mask's non-literal positions).
int digitPositions(const MaskedField& field) {
    const EditMask& mask = field.mask();
    int count = 0;
    for (int pos = 0; pos < mask.length(); ++pos)
        if (!mask.isLiteral(pos))
            ++count;
    return count;
}

/// The value the digits spell; unfilled positions count as 0. Nothing for other characters.
std::optional<int> numberValue(const MaskedField& field, int radix) {
    QString digits = field.text();
    // Unfilled positions, held as blanks, become zeros before parsing; in radix 10, "  12" reads
    // as 12.
    digits.replace(QLatin1Char(' '), QLatin1Char('0'));
    bool ok = false;
    const int value = digits.toInt(&ok, radix);
    // An empty text is refused outright, so an empty field never reads as a number.
    return ok && !digits.isEmpty() ? std::optional<int>(value) : std::nullopt;
}

} // namespace

QString SeriesStep::notice() const {
    switch (kind) {
    case Kind::Advanced:
        return QCoreApplication::translate("nz330::history",
                                           "Numeracja seryjna: następny numer nadajnika %1")
            .arg(to);
    case Kind::AtEnd:
        return QCoreApplication::translate("nz330::history",
                                           "Numeracja seryjna zatrzymana: %1 to ostatni numer "
                                           "nadajnika w zakresie")
            .arg(from);
    case Kind::NotNumbered:
        break;
    }
    return QCoreApplication::translate("nz330::history",
                                       "Numeracja seryjna: ten system nie ma numeru nadajnika");
}

SeriesStep advanceTransmitterNumber(ParameterSet& parameters) {
    SeriesStep step;
    const std::optional<TransmitterNumbering> numbering = parameters.transmitterNumbering();
    if (!numbering || !numbering->field)
        return step;
    MaskedField& field = *numbering->field;
    step.from = field.displayText();
    step.to = step.from;
    const std::optional<int> value = numberValue(field, numbering->radix);
    if (!value)
        return step;
    // At or past the maximum the number is left alone. With a maximum of 9999 and the field at
    // 9999, the step is AtEnd, with from and to both showing 9999.
    if (*value >= numbering->maximum) {
        step.kind = SeriesStep::Kind::AtEnd;
        return step;
    }
    // Written in the numbering's radix and padded with zeros to the field's digit positions: 0009
    // in radix 10 becomes 10, padded to 0010. to is read back from the field so it shows the value
    // as the mask displays it.
    field.setText(QString::number(*value + 1, numbering->radix)
                      .rightJustified(digitPositions(field), QLatin1Char('0')));
    step.kind = SeriesStep::Kind::Advanced;
    step.to = field.displayText();
    return step;
}

bool restoreTransmitterNumber(ParameterSet& parameters, const QString& number) {
    const std::optional<TransmitterNumbering> numbering = parameters.transmitterNumbering();
    if (!numbering || !numbering->field)
        return false;
    MaskedField& field = *numbering->field;
    // The text must fill every digit position with a digit below the radix. In radix 10 with four
    // positions, "0002" passes, while "2" and "00a2" are refused and the field is unchanged.
    if (number.size() != digitPositions(field) ||
        !std::all_of(number.begin(), number.end(), [&](QChar c) {
            return c >= QLatin1Char('0') && c.unicode() < u'0' + numbering->radix;
        }))
        return false;
    // A well-formed number above the maximum is refused as well, leaving the field as it was.
    if (number.toInt(nullptr, numbering->radix) > numbering->maximum)
        return false;
    field.setText(number);
    return true;
}

} // namespace nz330
