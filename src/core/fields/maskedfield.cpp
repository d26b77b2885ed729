/*
 * Parses edit masks into per-position rules and builds a masked field on them. EditMask records
 * each shown position's kind, whether it is required, its letter case and its literal. MaskedField
 * keeps one display string exactly as long as the mask, or a plain text when there is no mask.
 * Whole-text changes pass through normalized() and single-position edits through typeAt/clearAt,
 * and all of them end in replaceDisplay(), which notifies listeners only on a real change. text()
 * derives the program's view from the display on each call.
 */
#include "maskedfield.h"

namespace nz330 {

namespace {

bool isAsciiDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

EditMask::EditMask(const QString& mask) : source_(mask) {
    // The mask part ends at the first ';' that is not escaped.
    int end = 0;
    for (; end < mask.size(); ++end) {
        // Skipping the escaped character keeps "\;" from ending the mask part.
        if (mask[end] == QLatin1Char('\\'))
            ++end;
        else if (mask[end] == QLatin1Char(';'))
            break;
    }
    if (end < mask.size()) {
        const QStringList tail = mask.mid(end + 1).split(QLatin1Char(';'));
        // For "000.0000;0;_" the tail is ["0", "_"], so literals are dropped and '_' is the blank;
        // an empty option keeps its default.
        if (!tail[0].isEmpty())
            saveLiterals_ = tail[0][0] != QLatin1Char('0');
        if (tail.size() > 1 && !tail[1].isEmpty())
            blank_ = tail[1][0];
    }

    Case letterCase = Case::None;
    // Each position takes the case in force when it is read, so ">A" gives one upper-cased
    // letter-or-digit. "000.0000" gives eight positions: three digits, the literal '.', four
    // digits.
    for (int i = 0; i < end && i < mask.size(); ++i) {
        const QChar c = mask[i];
        auto add = [&](Kind kind, bool required) {
            positions_.push_back({kind, required, letterCase, QChar()});
        };
        switch (c.unicode()) {
        case '>':
            letterCase = Case::Upper;
            break;
        case '<':
            // "<>" is taken as one token that switches case conversion off.
            if (i + 1 < end && mask[i + 1] == QLatin1Char('>')) {
                letterCase = Case::None;
                ++i;
            } else {
                letterCase = Case::Lower;
            }
            break;
        case '!': // only where blanks are trimmed; no position of its own
            break;
        case '\\':
            // A backslash at the very end adds no position.
            if (i + 1 < mask.size())
                positions_.push_back({Kind::Literal, false, Case::None, mask[++i]});
            break;
        case '0':
            add(Kind::Digit, true);
            break;
        case '9':
            add(Kind::Digit, false);
            break;
        case '#':
            add(Kind::DigitOrSign, false);
            break;
        case 'L':
            add(Kind::Letter, true);
            break;
        case 'l':
            add(Kind::Letter, false);
            break;
        case 'A':
            add(Kind::Alnum, true);
            break;
        case 'a':
            add(Kind::Alnum, false);
            break;
        case 'C':
            add(Kind::AnyChar, true);
            break;
        case 'c':
            add(Kind::AnyChar, false);
            break;
        case '_': // the toolkit's way to put a blank into the mask
            positions_.push_back({Kind::Literal, false, Case::None, QLatin1Char(' ')});
            break;
        default:
            positions_.push_back({Kind::Literal, false, Case::None, c});
        }
    }
}

bool EditMask::isLiteral(int pos) const {
    return pos >= 0 && pos < length() && positions_[pos].kind == Kind::Literal;
}

QChar EditMask::literalAt(int pos) const {
    return isLiteral(pos) ? positions_[pos].literal : QChar();
}

bool EditMask::isRequired(int pos) const {
    return pos >= 0 && pos < length() && positions_[pos].required;
}

QChar EditMask::convert(int pos, QChar c) const {
    if (pos < 0 || pos >= length())
        return c;
    switch (positions_[pos].letterCase) {
    case Case::Upper:
        return c.toUpper();
    case Case::Lower:
        return c.toLower();
    case Case::None:
        break;
    }
    return c;
}

bool EditMask::accepts(int pos, QChar c) const {
    if (pos < 0 || pos >= length())
        return false;
    // Conversion runs first, so the check sees the character as it would be stored.
    c = convert(pos, c);
    switch (positions_[pos].kind) {
    case Kind::Literal:
        return c == positions_[pos].literal;
    case Kind::Digit:
        return isAsciiDigit(c);
    case Kind::DigitOrSign:
        return isAsciiDigit(c) || c == QLatin1Char('+') || c == QLatin1Char('-');
    case Kind::Letter:
        return c.isLetter();
    case Kind::Alnum:
        return c.isLetter() || isAsciiDigit(c);
    case Kind::AnyChar:
        return c.isPrint();
    }
    return false;
}

MaskedField::MaskedField(QString name, const QString& mask, int maxLength,
                         const QString& defaultText, QString hint)
    : name_(std::move(name)), mask_(mask), maxLength_(maxLength), defaultText_(defaultText),
      hint_(std::move(hint)) {
    display_ = normalized(defaultText, false);
}

QString MaskedField::normalized(const QString& input, bool positional) const {
    if (isUnmasked())
        return maxLength_ > 0 ? input.left(maxLength_) : input;
    QString out(mask_.length(), mask_.blank());
    int next = 0; // next input character
    for (int pos = 0; pos < mask_.length(); ++pos) {
        // With mask "000.0000;0;_", setText("1234567") fills 1, 2, 3, puts '.' without consuming
        // input, then 4 to 7, giving "123.4567"; setDisplayText("123.4567") consumes the '.'
        // instead.
        if (mask_.isLiteral(pos)) {
            out[pos] = mask_.literalAt(pos);
            // Literals belong to the text only when the mask saves them.
            if (positional || mask_.saveLiterals())
                ++next;
            continue;
        }
        if (next >= input.size())
            continue;
        const QChar c = input[next++];
        // A rejected or blank character still uses up its input position and leaves the position
        // blank, so later characters never shift left.
        if (c != QLatin1Char(' ') && c != mask_.blank() && mask_.accepts(pos, c))
            out[pos] = mask_.convert(pos, c);
    }
    return out;
}

QString MaskedField::text() const {
    if (isUnmasked())
        return display_;
    QString out;
    out.reserve(display_.size());
    for (int pos = 0; pos < mask_.length(); ++pos) {
        if (mask_.isLiteral(pos)) {
            if (mask_.saveLiterals())
                out += display_[pos];
        } else {
            // Display "12_.4567" reads as "12 .4567" when literals are saved and as "12 4567" when
            // they are not.
            out += display_[pos] == mask_.blank() ? QLatin1Char(' ') : display_[pos];
        }
    }
    return out;
}

void MaskedField::setText(const QString& text) {
    replaceDisplay(normalized(text, false));
}

void MaskedField::setDisplayText(const QString& display) {
    replaceDisplay(normalized(display, true));
}

bool MaskedField::typeAt(int pos, QChar c) {
    if (isUnmasked()) {
        // Typing may append at the end but not past it, so an unmasked text never has gaps.
        if (pos < 0 || pos > display_.size() || (maxLength_ > 0 && pos >= maxLength_))
            return false;
        QString next = display_;
        if (pos == next.size())
            next += c;
        else
            next[pos] = c;
        replaceDisplay(next);
        return true;
    }
    // An out-of-range pos is refused by accepts, and a literal position cannot be overtyped, even
    // with its own character.
    if (mask_.isLiteral(pos) || !mask_.accepts(pos, c))
        return false;
    QString next = display_;
    next[pos] = mask_.convert(pos, c);
    replaceDisplay(next);
    return true;
}

void MaskedField::clearAt(int pos) {
    if (isUnmasked()) {
        // Unmasked text closes the gap; a masked position is blanked in place so the others keep
        // their places.
        if (pos >= 0 && pos < display_.size())
            replaceDisplay(QString(display_).remove(pos, 1));
        return;
    }
    if (pos < 0 || pos >= mask_.length() || mask_.isLiteral(pos))
        return;
    QString next = display_;
    next[pos] = mask_.blank();
    replaceDisplay(next);
}

bool MaskedField::isUnfilled(int pos) const {
    if (isUnmasked())
        return pos >= display_.size();
    return pos >= 0 && pos < mask_.length() && !mask_.isLiteral(pos) &&
           display_[pos] == mask_.blank();
}

bool MaskedField::isComplete() const {
    // With no mask the loop does not run, so an unmasked field is always complete, even when
    // empty.
    for (int pos = 0; pos < mask_.length(); ++pos)
        if (mask_.isRequired(pos) && isUnfilled(pos))
            return false;
    return true;
}

int MaskedField::subscribe(std::function<void()> listener) {
    return listeners_.subscribe(std::move(listener));
}

void MaskedField::unsubscribe(int id) {
    listeners_.unsubscribe(id);
}

void MaskedField::replaceDisplay(const QString& display) {
    // The equality check stops a listener that sets the same text again from starting another
    // round of notifications.
    if (display == display_)
        return;
    display_ = display;
    listeners_.notify();
}

} // namespace nz330
