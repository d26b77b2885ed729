/*
 * Turns each procedure report of the Programmer into one history record and appends it to the
 * history file. With series numbering on, it then advances the transmitter number of a system
 * after a programmed write. The constructor registers procedureEnded as an observer and the
 * destructor removes it, so the recorder must not outlive the Programmer it was given. recordOf
 * reads the programmer's current state (loaded files, parameter sets, frequency field) when the
 * report arrives, so the record shows that state at the end of the procedure.
 */
#include "history/recorder.h"

#include "app/programmer.h"
#include "history/packetlist.h"
#include "records/record.h"
#include "ui/usersurface.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>

namespace nz330 {

namespace {

// Keys the record stores for the procedure. SetFrequency, and any value no case names, fall
// through to "set_frequency".
QString procedureKey(ProcedureKind kind) {
    switch (kind) {
    case ProcedureKind::FullWrite:
        return QStringLiteral("full_write");
    case ProcedureKind::ProgramParameters:
        return QStringLiteral("program");
    case ProcedureKind::SetFrequency:
        break;
    }
    return QStringLiteral("set_frequency");
}

} // namespace

HistoryRecorder::HistoryRecorder(Programmer& tool, HistoryFile file, PortDescriber describePort)
    : programmer_(tool), file_(std::move(file)), describePort_(std::move(describePort)) {
    observer_ = programmer_.addProcedureObserver(
        [this](const ProcedureReport& report) { procedureEnded(report); });
}

HistoryRecorder::~HistoryRecorder() {
    programmer_.removeProcedureObserver(observer_);
}

HistoryRecord HistoryRecorder::recordOf(const ProcedureReport& report) const {
    HistoryRecord record;
    // A report without a valid start time is dated when the record is made.
    record.time = report.started.isValid() ? report.started : QDateTime::currentDateTime();
    record.procedure = procedureKey(report.kind);
    // Without a describer, the port is named "COM" plus the number, with no device; port 3 gives
    // "COM3".
    const PortDescription where =
        describePort_ ? describePort_(report.portNumber)
                      : PortDescription{QStringLiteral("COM%1").arg(report.portNumber), {}};
    record.port = where.port;
    record.device = where.device;
    record.deviceVersion = report.deviceVersion;
    if (report.system) {
        record.system = report.system->id;
        record.systemName = report.system->name();
        record.settingsFile = QDir::toNativeSeparators(programmer_.loadedFiles.of(*report.system));
        if (ParameterSet* set = programmer_.parameterSets.of(*report.system)) {
            record.parameters = panelLines(*set);
            if (const auto numbering = set->transmitterNumbering(); numbering && numbering->field)
                record.transmitter = numbering->field->displayText();
        }
    }
    // The frequency field may hold what a check put back after refusing the installer's
    // value: it was written only when a channel packet went out.
    const std::vector<PacketFate> packets = packetFates(report);
    const bool channelSent =
        std::any_of(packets.begin(), packets.end(), [](const PacketFate& packet) {
            return packet.kind == PacketFate::Kind::Channel &&
                   packet.result != PacketFate::Result::NotSent;
        });
    if (channelSent)
        record.frequency = programmer_.frequency.displayText();
    record.setFrequencyPacket = report.kind == ProcedureKind::SetFrequency;
    record.outcome = outcomeKey(report);
    // A reply that gave no version is kept as it came: the version says only "**".
    if (record.outcome == QLatin1String("bad_reply"))
        record.reply = readableBytes(report.versionReply);
    record.error = report.error;
    record.packets = recordPackets(report);
    return record;
}

void HistoryRecorder::procedureEnded(const ProcedureReport& report) {
    last_ = recordOf(report);
    lastStep_.reset();
    // The record stays in last_ even when appending fails. The failure is shown to the installer
    // with the file's path and error.
    if (!file_.append(*last_))
        programmer_.ui().showMessageWithDetail(
            QCoreApplication::translate("nz330::history",
                                        "Nie zapisano wpisu w historii programowania !!!"),
            QDir::toNativeSeparators(file_.path()) + QStringLiteral(": ") + file_.errorString());

    // Only a transmitter that took every packet is done; any other is programmed again with
    // the same number.
    const bool writesNumber = report.kind != ProcedureKind::SetFrequency && report.system;
    // Set-frequency procedures and reports without a system write no number, so they never advance
    // it.
    if (!series_ || !writesNumber || last_->outcome != QLatin1String("programmed"))
        return;
    ParameterSet* set = programmer_.parameterSets.of(*report.system);
    if (!set)
        return;
    lastStep_ = advanceTransmitterNumber(*set);
    // AtEnd or NotNumbered turns numbering off for this recorder; the listener is still told so it
    // can show the notice.
    if (lastStep_->kind != SeriesStep::Kind::Advanced)
        series_ = false;
    if (onSeriesStep)
        onSeriesStep(*lastStep_);
}

} // namespace nz330
