#pragma once

#include "app/loadedsettingsfiles.h"
#include "app/parametersets.h"
#include "app/parameterwrite.h"
#include "app/procedurereport.h"
#include "fields/maskedfield.h"
#include "link/link.h"
#include "link/outcome.h"
#include "link/packetwrite.h"
#include "link/session.h"
#include "radio/channelfrequencies.h"
#include "radio/frequency.h"
#include "systems/registry.h"

#include <QString>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace nz330 {

/// How a full write ended: its outcome and what it did not program.
struct WriteResult {
    /// Programmed only when every packet was echoed as sent; otherwise how the write ended, or
    /// EchoMismatch when it ended well after a stage had failed. An error message was shown
    /// whenever it is not Programmed.
    Outcome outcome = Outcome::Programmed;
    /// Whether the manufacturer code was accepted (the PIN packet was sent).
    bool sessionOpened = false;
    /// Channel indexes 0..3 whose frequency packet was not sent: its stage's check failed, or
    /// the write ended before it.
    std::vector<int> skippedChannels;
    /// How the parameter procedure ended; nothing when it did not run.
    std::optional<Outcome> parameters;
};

/// The write procedures and what they write with: the link and session, the working frequency
/// and the channels, and the parameter sets of the registered systems (kept by ParameterSets);
/// the procedures' ends are told to observers. The GUI binds widgets to it; the command-line
/// tool drives it directly.
class Programmer {
public:
    Programmer(SerialPort& port, Clock& clock, UserSurface& ui, const AccessCodeSource& codes);
    ~Programmer();
    Programmer(const Programmer&) = delete;
    Programmer& operator=(const Programmer&) = delete;

    Link link;
    Session session;
    /// The working frequency of the main window.
    MaskedField frequency;
    /// The channel frequencies A..D of the frequency panel.
    ChannelFrequencies channels;
    /// Item index of the system selector.
    int selectorIndex = selectorIndexOf(QStringLiteral("lars_decimal"));

    /// The parameter sets of the registered systems.
    ParameterSets parameterSets;
    /// The settings file last loaded into each system's parameter set.
    LoadedSettingsFiles loadedFiles;
    /// The system of the selector item selectorIndex; nullptr for an index no system has.
    const SystemEntry* selectedSystem() const { return systemAtSelectorIndex(selectorIndex); }

    /// "Programuj" of a system: its procedure over its parameter set.
    Outcome programParameters(const SystemEntry& system);
    /// Runs the "Programuj" procedure of the selected system; Rejected when it has none.
    Outcome programSelectedSystem();
    /// "Ustaw" of the channel choice panel: the set-frequency procedure.
    Outcome setFrequency();
    /// The full write through the port item ("COM" + number): PIN packet, four frequency
    /// packets, parameters. A lost device ends it with its message and Outcome::PortError;
    /// other errors propagate (call it through runGuarded).
    WriteResult writeToTransmitter(const QString& portItem);
    /// The full write through a port already chosen (setPortNumber, or a port of its own).
    WriteResult fullWrite();

    /// Releases the port: the transmit buffer emptied, DTR and RTS lowered, the port closed
    /// (the next write may come through another adapter, or the program ends).
    void releasePort();
    /// Closes the port (another port is chosen, or another program is to use it).
    void closePort();

    /// Before anything is sent: the selected system is built, every field the write reads is
    /// complete, the on-leave checks of the frequency and of the system's fields pass. Returns
    /// false (one message was shown, a field out of range reset) when one of them fails.
    bool checkBeforeWrite();

    UserSurface& ui() { return ui_; }

    /// Loads a settings file into the system's parameter set and the frequency field as its reader
    /// does; the file is remembered for the records of later writes when it loaded.
    bool loadSettings(const SystemEntry& system, const QString& path);

    /// The observer is told at the end of every procedure started from outside, also of one
    /// an error abandons (before the error goes on). Returns an id for removal.
    int addProcedureObserver(ProcedureObserver observer);
    void removeProcedureObserver(int id);
    /// Whether a procedure is running (the window is disabled then, but not only then).
    bool procedureRunning() const { return depth_ > 0; }

    /// Runs a procedure so that its end is reported once to the observers; a procedure run
    /// inside another belongs to the outer one's report.
    template <typename Body>
    auto reported(ProcedureKind kind, const SystemEntry* system, Body body) {
        beginProcedure(kind, system);
        try {
            auto result = body();
            endProcedure(outcomeOf(result), nullptr);
            return result;
        } catch (...) {
            endProcedure(Outcome::PortError, std::current_exception());
            throw;
        }
    }

private:
    /// The full write once the window is disabled and the port chosen; a lost device ends it.
    WriteResult runWrite();
    /// The steps of the full write; returns how it ended and fills in what it did.
    Outcome writeAll(WriteResult& result);
    /// A write that ended programmed is complete only when no channel packet was skipped.
    static Outcome completeOnlyWithEveryChannel(Outcome ended, const WriteResult& result);
    /// Raises DTR, lowers RTS and opens the port; StatusPanel::PortState tells whether it opened.
    void openPort();
    /// The packets of the full write behind the manufacturer code: the PIN packet, the four
    /// channel packets, then the selected system's "Programuj" procedure.
    PacketWrite fullWritePackets(WriteResult& result);
    /// A channel's frequency packet; the channel leaves result.skippedChannels.
    void sendChannelPacket(int channel, WriteResult& result);
    static Outcome outcomeOf(Outcome outcome) { return outcome; }
    static Outcome outcomeOf(const WriteResult& result) { return result.outcome; }
    void beginProcedure(ProcedureKind kind, const SystemEntry* system);
    void endProcedure(Outcome outcome, std::exception_ptr error);
    /// The number of parameter packets the system's write sends (1 when it has none).
    static size_t parameterPacketCount(const SystemEntry* system);

    UserSurface& ui_;

    std::map<int, ProcedureObserver> observers_;
    int nextObserver_ = 0;
    int depth_ = 0;
    ProcedureReport running_;
    /// The full write's result as far as it got (an error may end it half way).
    WriteResult writeProgress_;
    /// Session openings before the procedure began: did it ask for the version itself?
    int versionQueriesAtStart_ = 0;
    /// The first error that ended a procedure run inside the one being reported.
    std::exception_ptr nestedError_;
};

} // namespace nz330
