/*
 * Decides whether a value read from a settings file reaches the panel as the file holds it, and
 * otherwise describes the file's value beside what the panel holds instead. changeByRead handles
 * both kinds of value. A group's stored choice is compared with the index the file held. A text is
 * decoded from CP1250, run through a throwaway copy of its field's mask, and compared position by
 * position with what that mask displays. heldInFile, groupName and shownChoice build the texts a
 * note prints.
 */
#include "filevalues.h"

#include "records/record.h"
#include "systems/common/inputtable.h"
#include "ui/usersurface.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace nz330::cli {
namespace {

/// The field's text as the mask makes it of text, before any check runs.
QString maskedDisplay(const MaskedField& field, const QString& text) {
    // A fresh field with the same name, mask and length takes the text, so the real field keeps
    // its own text and the result is the mask's work alone.
    MaskedField probe(field.name(), field.mask().source(), field.maxLength(), QString());
    probe.setText(text);
    return probe.displayText();
}

// True when the mask displayed the text unchanged; an unmasked field must display exactly the
// text. Past the text's end a position counts as a blank. Example with '_' as the blank: text "12"
// displayed as "12___" is kept, since positions 2 to 4 hold blanks and show the blank.
bool keptByMask(const MaskedField& field, const QString& text, const QString& display) {
    const EditMask& mask = field.mask();
    if (field.isUnmasked())
        return text == display;
    // The mask's text holds one character per position (every mask here keeps its literals).
    if (text.size() > mask.length())
        return false;
    for (int pos = 0; pos < mask.length(); ++pos) {
        const QChar held = pos < text.size() ? text[pos] : QLatin1Char(' ');
        const QChar shown = display[pos];
        if (mask.isLiteral(pos)) {
            if (held != shown)
                return false;
        } else if (shown == mask.blank()) {
            // A position the mask shows as its blank accepts either a blank or the blank character
            // itself in the file.
            if (held != QLatin1Char(' ') && held != mask.blank())
                return false;
        } else if (held != shown) {
            return false;
        }
    }
    return true;
}

} // namespace

QString heldInFile(const ValueRead& value) {
    if (value.group)
        return QString::number(value.index);
    // A group is reported by its index; a text by its raw bytes, escaped with letters kept.
    return readableBytes(value.bytes, true);
}

QString groupName(const ValueRead& value) {
    return shownText(inputRowLabel(value.input)) + QLatin1Char(' ') +
           shownText(value.column).simplified();
}

QString shownChoice(const ValueRead& value, int choice) {
    static const QRegularExpression separators(QStringLiteral("[\\s/]+"));
    // The column is split at blanks and slashes, so "NC / NO" gives choice 0 "NC" and choice 1
    // "NO"; an index outside the list, such as -1, gets the translated no-choice text.
    const QStringList choices = value.column.split(separators, Qt::SkipEmptyParts);
    if (choice >= 0 && choice < choices.size())
        return QStringLiteral("%1 (%2)").arg(choice).arg(choices[choice]);
    return QStringLiteral("%1 %2").arg(choice).arg(
        shownText(QString::fromUtf8(QT_TRANSLATE_NOOP("nz330::ui", "(brak wyboru)"))));
}

ValueChange changeByRead(const ValueRead& value) {
    if (value.group) {
        if (value.group->get() == value.index)
            return {};
        return {heldInFile(value), shownChoice(value, value.group->get()), {}};
    }
    const QString text = fromCp1250(value.bytes);
    const QString display = maskedDisplay(*value.field, text);
    // A length byte larger than the slot is reported with its own reason, even when the text
    // itself would pass the mask.
    if (value.lengthByte > value.capacity)
        return {heldInFile(value), display,
                QCoreApplication::translate("nz330::cli",
                                            "bajt długości w pliku podaje %1 znaków, pole "
                                            "ma miejsce na %2")
                    .arg(value.lengthByte)
                    .arg(value.capacity)};
    if (keptByMask(*value.field, text, display))
        return {};
    return {heldInFile(value), display, {}};
}

} // namespace nz330::cli
