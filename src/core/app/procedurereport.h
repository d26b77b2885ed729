#pragma once

#include "link/outcome.h"

#include <QCoreApplication>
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

/// What became of one packet of a procedure.
struct PacketFate {
    enum class Result { Echoed, NoEcho, NotSent };
    /// What the packet carries: a channel packet is the only one with a frequency.
    enum class Kind { Pin, Channel, Parameters, SetFrequency };
    /// "PIN", "Kanał A" .. "Kanał D", "Parametry", "Parametry 2", "Ustaw częstotliwość".
    QString name;
    Result result = Result::NotSent;
    Kind kind = Kind::Parameters;
};

/// A packet's name as the report and the history keep it ("Kanał A", "Parametry 2"), in the
/// language of the run.
inline QString shownPacketName(const QString& name) {
    static const char* const names[] = {QT_TRANSLATE_NOOP("nz330::app", "PIN"),
                                        QT_TRANSLATE_NOOP("nz330::app", "Kanał A"),
                                        QT_TRANSLATE_NOOP("nz330::app", "Kanał B"),
                                        QT_TRANSLATE_NOOP("nz330::app", "Kanał C"),
                                        QT_TRANSLATE_NOOP("nz330::app", "Kanał D"),
                                        QT_TRANSLATE_NOOP("nz330::app", "Parametry"),
                                        QT_TRANSLATE_NOOP("nz330::app", "Ustaw częstotliwość")};
    for (const char* known : names)
        if (name == QString::fromUtf8(known))
            return QCoreApplication::translate("nz330::app", known);
    const QString numbered = QStringLiteral("Parametry ");
    if (name.startsWith(numbered))
        return QCoreApplication::translate("nz330::app", "Parametry %1")
            .arg(name.mid(numbered.size()));
    return name;
}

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
    /// Every packet in the order of the procedure, sent or not.
    std::vector<PacketFate> packets;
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
