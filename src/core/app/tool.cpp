/*
 * Runs the write procedures. Programuj writes one system's parameter set. Button25Click and
 * fullWrite run the full write: the PIN packet, four frequency packets, then the selected system's
 * parameters. Parameter sets are made on first use and kept per system id. The full write checks
 * the fields first, raises DTR, opens the port and opens the manufacturer session; each packet
 * then waits on the echo check of the one before it.
 */
#include "app/tool.h"

#include "app/errorhandler.h"
#include "app/prewritecheck.h"
#include "link/wirecoding.h"
#include "radio/frequencypackets.h"

#include <algorithm>

namespace nz330 {

namespace {

const QString kProtected = QStringLiteral("Nadajnik zabezpieczony kodem !!!");
const QString kVerifying = QStringLiteral("Weryfikacja...");

/// Lowers DTR and empties the progress bar however the full write ends.
class WriteEnd {
public:
    WriteEnd(SerialPort& port, UserSurface& ui) : port_(port), ui_(ui) {}
    // Runs during stack unwinding too, so an exception out of runWrite still leaves the window
    // enabled, the progress empty and DTR low.
    ~WriteEnd() {
        ui_.setWindowEnabled(true);
        ui_.setProgress(0);
        port_.setDtr(false);
    }

private:
    SerialPort& port_;
    UserSurface& ui_;
};

} // namespace

Tool::Tool(SerialPort& port, Clock& clock, UserSurface& ui, const AccessCodeSource& codes)
    : link(port, clock, ui), session(link, codes), Fx(frequencyField(QStringLiteral("Fx"))),
      ui_(ui) {}

Tool::~Tool() = default;

// An unbuilt system gets nullptr and no slot. A built one has its model created on the first call,
// and later calls return that same pointer.
ParameterSet* Tool::parameters(const SystemEntry& system) {
    if (!system.isBuilt())
        return nullptr;
    auto& slot = parameters_[system.id];
    if (!slot)
        slot = system.createModel(ui_);
    return slot.get();
}

Outcome Tool::Programuj(const SystemEntry& system) {
    ParameterSet* set = parameters(system);
    if (!set || !system.program)
        return Outcome::Rejected;
    ProcedureContext context{link, session, ui_};
    return runProcedure(ui_, [&] { return system.program(context, *set, system); });
}

Outcome Tool::Parametry() {
    const SystemEntry* system = selectedSystem();
    return system ? Programuj(*system) : Outcome::Rejected;
}

bool Tool::checkBeforeWrite() {
    const SystemEntry* system = selectedSystem();
    ParameterSet* set = system ? parameters(*system) : nullptr;
    // A system the registry lists but that is not built yet would get the PIN and the
    // frequencies and then no parameters at all: refuse before anything is sent.
    if (system && (!set || !system->program)) {
        ui_.showMessage(systemNotBuiltMessage(*system));
        return false;
    }
    return nz330::checkBeforeWrite(Fx, set, ui_);
}

WriteResult Tool::Button25Click(const QString& portItem) {
    // "COM" + number; anything else abandons the write before the port is touched.
    ui_.setWindowEnabled(false);
    WriteEnd end(link.port(), ui_);
    // The number is read from the text after the first three characters; for example, "COM12"
    // gives "12".
    link.port().setPortNumber(StrToInt(portItem.mid(3)));
    return runWrite();
}

WriteResult Tool::fullWrite() {
    ui_.setWindowEnabled(false);
    WriteEnd end(link.port(), ui_);
    return runWrite();
}

WriteResult Tool::runWrite() {
    WriteResult result;
    result.skippedChannels = {0, 1, 2, 3}; // each leaves the list as its packet goes out
    result.outcome = runProcedure(ui_, [&] { return writeAll(result); });
    // A write that ended Programmed but skipped a channel is downgraded. For example, if channel
    // 2's echo failed, the list stays {2}, so the result becomes EchoMismatch.
    if (result.outcome == Outcome::Programmed && !result.skippedChannels.empty())
        result.outcome = Outcome::EchoMismatch;
    return result;
}

Outcome Tool::writeAll(WriteResult& result) {
    SerialPort& port = link.port();
    if (!checkBeforeWrite())
        return Outcome::Rejected;

    port.setDtr(true);
    port.setRts(false);
    if (port.open()) {
        ui_.setStatusText(3, QStringLiteral("COM: Open"));
    } else {
        ui_.setStatusText(0, QString());
        ui_.setStatusText(3, QStringLiteral("COM: Close"));
    }

    // Anything but kAccessGranted ends the write before any packet is sent. Only a refusal shows
    // the protected message; other failures return the session's own outcome.
    const int r = session.Init(kManufacturerSession);
    if (r != kAccessGranted) {
        if (r == kAccessRefused)
            ui_.showMessage(kProtected);
        return session.failure();
    }
    result.sessionOpened = true;
    PrgCzest(link, session.FPIN);
    for (int channel = 0; channel < 4; ++channel) {
        // Each pass checks the echo of the previous packet (the PIN packet for channel 0). A
        // failure shows the error and skips this channel's packet, leaving it in skippedChannels,
        // and the loop goes on.
        const bool ok = link.EchoCheck();
        ui_.setStatusText(0, kVerifying);
        if (!ok) {
            ui_.showMessage(kProgrammingErrorMessage);
            continue;
        }
        session.Reauthenticate(kManufacturerSession);
        sendFrequencyPacket(link, Fx.text(), session.DeviceVersion, channel);
        auto& skipped = result.skippedChannels;
        skipped.erase(std::remove(skipped.begin(), skipped.end(), channel), skipped.end());
    }
    // This check covers the last packet sent. Only when it passes do the parameters run, and their
    // outcome becomes the write's.
    const bool ok = link.EchoCheck();
    ui_.setStatusText(0, QString());
    Outcome outcome = Outcome::EchoMismatch;
    if (ok) {
        result.parameters = Parametry();
        outcome = *result.parameters;
    } else {
        ui_.showMessage(kProgrammingErrorMessage);
    }
    ui_.setStatusText(2, QString());
    return outcome;
}

} // namespace nz330
