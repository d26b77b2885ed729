/*
 * Finds whether the transmitter number a write is about to program was already programmed for the
 * same system, and words the question or clause that reports the earlier write. numberToWrite
 * reads the selected system's parameter set. lastProgrammedWrite scans the history with a cheap
 * byte test on each raw line before a line is parsed and checked field by field. repeatQuestion
 * and repeatClause then format the record it found.
 */
#include "history/repeatcheck.h"

#include "app/tool.h"
#include "systems/registry.h"
#include "ui/usersurface.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace nz330 {

namespace {

/// A text as a JSON string value: what the history's line holds for it. The keys and numbers
/// compared are plain ASCII, which JSON writes without escapes.
QByteArray jsonString(const QString& text) {
    return '"' + text.toUtf8() + '"';
}

// A set-frequency record is never counted as an earlier write of the number.
bool writesTransmitterNumber(const HistoryRecord& record) {
    return record.procedure == QLatin1String("full_write") ||
           record.procedure == QLatin1String("program");
}

QString when(const HistoryRecord& earlier) {
    return earlier.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString settingsFileName(const HistoryRecord& earlier) {
    return QFileInfo(QDir::fromNativeSeparators(earlier.settingsFile)).fileName();
}

} // namespace

std::optional<NumberToWrite> numberToWrite(Tool& tool) {
    const SystemEntry* system = tool.selectedSystem();
    ParameterSet* set = system ? tool.parameterSets.of(*system) : nullptr;
    if (!set)
        return std::nullopt;
    const std::optional<TransmitterNumbering> numbering = set->transmitterNumbering();
    if (!numbering || !numbering->field)
        return std::nullopt;
    const QString shown = numbering->field->displayText();
    // A field of blanks counts as no number, so nothing is checked.
    if (shown.trimmed().isEmpty())
        return std::nullopt;
    return NumberToWrite{system, shown};
}

std::optional<HistoryRecord> lastProgrammedWrite(const HistoryFile& history,
                                                 const NumberToWrite& number) {
    if (!number.system)
        return std::nullopt;
    const QByteArray system = jsonString(number.system->id);
    const QByteArray transmitter = jsonString(number.transmitter);
    static const QByteArray programmed = jsonString(QStringLiteral("programmed"));
    std::optional<HistoryRecord> found;
    history.read(
        [&](HistoryRecord&& record, qint64) {
            if (record.system == number.system->id && record.transmitter == number.transmitter &&
                record.outcome == QLatin1String("programmed") && writesTransmitterNumber(record))
                found = std::move(record);
        },
        [&](QByteArrayView line) {
            // The filter only narrows which lines are parsed: a line passes when all three strings
            // appear anywhere in it. The parsed fields are then compared exactly, so a number seen
            // in another field gives no false match.
            return line.contains(transmitter) && line.contains(programmed) && line.contains(system);
        });
    return found;
}

QString repeatQuestion(const NumberToWrite& number, const HistoryRecord& earlier) {
    // The clause nz330-cli prints, as a sentence of its own.
    QString written = repeatClause(number, earlier);
    // Upper-cases the clause's first letter so it opens a sentence.
    written[0] = written[0].toUpper();
    return written + QStringLiteral(".\n") +
           QCoreApplication::translate("nz330::history",
                                       "Każdy nadajnik obiektu musi mieć inny numer.\n\n"
                                       "Zapisać ten numer ponownie?");
}

QString repeatClause(const NumberToWrite& number, const HistoryRecord& earlier) {
    const QString system = shownText(number.system->name());
    const QString file = settingsFileName(earlier);
    // The settings file is named only when the earlier record kept one. Only its base name is
    // shown, whichever separators it was stored with.
    return file.isEmpty()
               ? QCoreApplication::translate("nz330::history",
                                             "numer nadajnika %1 (%2) został już zaprogramowany %3")
                     .arg(number.transmitter, system, when(earlier))
               : QCoreApplication::translate("nz330::history",
                                             "numer nadajnika %1 (%2) został już zaprogramowany %3 "
                                             "(plik ustawień %4)")
                     .arg(number.transmitter, system, when(earlier), file);
}

} // namespace nz330
