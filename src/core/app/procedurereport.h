#pragma once

#include "link/outcome.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <vector>

namespace nz330 {

struct SystemEntry;

/// The procedures whose end the tool reports.
enum class ProcedureKind {
    /// "Zapis ustawień do nadajnika": PIN, four frequency packets, parameters.
    FullWrite,
    /// A system's "Programuj": its parameter packet(s) alone.
    ProgramParameters,
    /// "Ustaw": the set-frequency packet.
    SetFrequency,
};

/// How one write ended, told once to the tool's observers. Carries no access code and no
/// packet bytes (the PIN and set-frequency packets hold the operator code).
struct ProcedureReport {
    ProcedureKind kind = ProcedureKind::FullWrite;
    /// The system whose parameters the procedure writes (nullptr for "Ustaw").
    const SystemEntry* system = nullptr;
    Outcome outcome = Outcome::Programmed;
    /// An error abandoned the procedure; error is its text.
    bool abandoned = false;
    /// The error was the serial link's: the device went away or failed while in use.
    bool linkFailed = false;
    QString error;
    /// Whether each packet the procedure put on the line was echoed, in the order sent
    /// (history/packetlist names every packet of the procedure from these).
    std::vector<bool> sentEchoed;
    /// Channel indexes 0..3 whose frequency packet the full write skipped.
    std::vector<int> skippedChannels;
    /// The number of parameter packets the system's encoder makes (1 when unknown).
    size_t parameterPackets = 1;
    /// The transmitter's version text as this procedure's last session opening received it
    /// ("XX": no reply); empty when no session opening asked for it (the port was not open,
    /// or a check refused the write before anything was sent).
    QString deviceVersion;
    /// What came in answer to that session opening's version query, in value form, as
    /// received (beside deviceVersion, which is "**" for a reply too short to be a version).
    QByteArray versionReply;
    /// The COM number the port was set to.
    int portNumber = 0;
    QDateTime started;
};

/// Called at the end of every procedure started from outside the tool.
using ProcedureObserver = std::function<void(const ProcedureReport&)>;

} // namespace nz330
