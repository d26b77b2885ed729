#pragma once

#include "history/historyfile.h"

#include <QString>
#include <optional>

namespace nz330 {

class Programmer;
struct SystemEntry;

/// What a write is about to give a transmitter: its system and the transmitter number the
/// system's field holds, as the field shows it.
struct NumberToWrite {
    const SystemEntry* system = nullptr;
    QString transmitter;
};

/// The system and number the next full write programs (the selected system); nothing when the
/// system has no transmitter number, its parameter set is not built or the field is empty.
std::optional<NumberToWrite> numberToWrite(Programmer& tool);

/// The newest programmed write (every packet echoed) of that system's transmitter number in the
/// history, by the order of its lines; nothing when there is none, or when the history cannot be
/// read. Only a line that holds the system's key, the number and the outcome "programmed" as
/// JSON strings is parsed, so that a long history is read about as fast as the disk gives it;
/// a damaged line is passed by as read() passes it by.
std::optional<HistoryRecord> lastProgrammedWrite(const HistoryFile& history,
                                                 const NumberToWrite& number);

/// The window's question before a write of a number the history has programmed: the number,
/// the system, the earlier write's date and, when the earlier write recorded one, the name of
/// its settings file, the site's own file.
QString repeatQuestion(const NumberToWrite& number, const HistoryRecord& earlier);

/// The same facts as one clause for nz330-cli ("numer nadajnika 0001 (LARS Decymalny) został
/// już zaprogramowany ...").
QString repeatClause(const NumberToWrite& number, const HistoryRecord& earlier);

} // namespace nz330
