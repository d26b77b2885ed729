#pragma once

#include "app/procedurereport.h"
#include "history/historyfile.h"
#include "history/series.h"

#include <functional>
#include <optional>

namespace nz330 {

class Programmer;

/// Where a procedure ran: the port as the installer chose it and the device it opened.
struct PortDescription {
    QString port;
    QString device;
};

/// Keeps the installer's records: appends one history record at the end of every procedure
/// of the tool and, with series numbering on, advances the transmitter number after a write
/// that programmed every packet.
class HistoryRecorder {
public:
    using PortDescriber = std::function<PortDescription(int portNumber)>;

    HistoryRecorder(Programmer& tool, HistoryFile file, PortDescriber describePort);
    ~HistoryRecorder();
    HistoryRecorder(const HistoryRecorder&) = delete;
    HistoryRecorder& operator=(const HistoryRecorder&) = delete;

    const HistoryFile& file() const { return file_; }

    bool seriesNumbering() const { return series_; }
    void setSeriesNumbering(bool on) { series_ = on; }

    /// The record of the last procedure, whether or not it could be appended.
    const std::optional<HistoryRecord>& lastRecord() const { return last_; }
    /// What series numbering did after the last procedure; nothing when it did not run.
    const std::optional<SeriesStep>& lastSeriesStep() const { return lastStep_; }

    /// Told after series numbering ran (the front end shows the notice; at the end of the
    /// range numbering has been turned off).
    std::function<void(const SeriesStep&)> onSeriesStep;

    /// The record the tool's state gives for a report (also for tests and the protocol).
    HistoryRecord recordOf(const ProcedureReport& report) const;

private:
    void procedureEnded(const ProcedureReport& report);

    Programmer& programmer_;
    HistoryFile file_;
    PortDescriber describePort_;
    int observer_ = -1;
    bool series_ = false;
    std::optional<HistoryRecord> last_;
    std::optional<SeriesStep> lastStep_;
};

} // namespace nz330
