#pragma once

#include "systems/common/settingsfile.h"

#include <QByteArray>
#include <QString>

namespace nz330::cli {

/// What a value read from a settings file becomes in the panel, when that is not the value as
/// the file holds it: the field's mask turned its text into another one, or the reader's rule
/// put another choice into its group. Empty when the panel took the value as it stands.
/// A text is taken as it stands when every character fills its position (an unfilled one, or
/// one showing the field's blank character, may hold a blank, that character, or nothing at
/// the text's end) and its length byte claims no more than its slot holds; a Boolean's nonzero
/// byte is true by the file format's own rule and is not a change.
struct ValueChange {
    QString held;   ///< the file's value, escaped
    QString used;   ///< what the panel holds instead, as it shows it
    QString reason; ///< why, where the values alone do not say it
    bool changed() const { return !used.isNull(); }
};
ValueChange changeByRead(const ValueRead& value);

/// The file's value, escaped: a text's characters (as many as its slot holds), a group's index.
QString heldInFile(const ValueRead& value);

/// "Wejście 3: NC / NO": the input's row and the column of a group of the input table.
QString groupName(const ValueRead& value);

/// A group's choice as the panel shows it: "1 (NO)", "-1 (brak wyboru)".
QString shownChoice(const ValueRead& value, int choice);

} // namespace nz330::cli
