#pragma once

#include "app/procedurereport.h"

#include <QStringList>

namespace nz330::cli {

/// How nz330-cli write ends: its exit status and its closing lines on stderr.
struct WriteSummary {
    int exitStatus = 0;
    /// Empty when every packet was echoed; otherwise the last line names each packet that was
    /// not echoed or not sent, by the names the history record gives them, and how it ended.
    QStringList lines;
};

/// The summary of one full write from the report the history record is made of, so that the
/// terminal and the history always tell the same. finished is false when an error abandoned
/// the write (its message was shown).
WriteSummary summarizeWrite(const ProcedureReport& report, bool finished);

} // namespace nz330::cli
