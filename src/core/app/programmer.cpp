#include "app/programmer.h"

#include "app/errorhandler.h"
#include "app/prewritecheck.h"
#include "app/setfrequency.h"
#include "app/settingsfileshown.h"
#include "fields/numbertext.h"
#include "link/packetwrite.h"
#include "link/wirecoding.h"
#include "radio/frequencypackets.h"

#include <QCoreApplication>
#include <algorithm>

namespace nz330 {

namespace {

QString protectedMessage() {
    return QCoreApplication::translate("nz330::app", "Nadajnik zabezpieczony kodem !!!");
}
QString verifying() {
    return QCoreApplication::translate("nz330::app", "Weryfikacja...");
}

/// Lowers DTR and empties the progress bar however the full write ends.
class WriteEnd {
public:
    WriteEnd(SerialPort& port, UserSurface& ui) : port_(port), ui_(ui) {}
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

Programmer::Programmer(SerialPort& port, Clock& clock, UserSurface& ui,
                       const AccessCodeSource& codes)
    : link(port, clock, ui), session(link, codes),
      frequency(frequencyField(QStringLiteral("frequency"))), parameterSets(ui), ui_(ui) {}

Programmer::~Programmer() = default;

Outcome Programmer::programParameters(const SystemEntry& system) {
    // A lost device ends the procedure at once with its message; the report names it.
    return runProcedure(ui_, [&] {
        return reported(ProcedureKind::ProgramParameters, &system, [&] {
            ParameterSet* set = parameterSets.of(system);
            if (!set || !system.isProgrammed())
                return Outcome::Rejected;
            ProcedureContext context{link, session, ui_};
            return nz330::programParameters(context, *set, system);
        });
    });
}

Outcome Programmer::setFrequency() {
    return runProcedure(ui_, [&] {
        return reported(ProcedureKind::SetFrequency, nullptr, [&] {
            ProcedureContext context{link, session, ui_};
            return nz330::setFrequency(context);
        });
    });
}

Outcome Programmer::programSelectedSystem() {
    const SystemEntry* system = selectedSystem();
    return system ? programParameters(*system) : Outcome::Rejected;
}

bool Programmer::checkBeforeWrite() {
    const SystemEntry* system = selectedSystem();
    ParameterSet* set = system ? parameterSets.of(*system) : nullptr;
    // A system the registry lists but that is not built yet would get the PIN and the
    // frequencies and then no parameters at all: refuse before anything is sent.
    if (system && (!set || !system->isProgrammed())) {
        ui_.showRefusalBeforeWrite(systemNotBuiltMessage(*system));
        return false;
    }
    return nz330::checkBeforeWrite(frequency, set, ui_);
}

WriteResult Programmer::writeToTransmitter(const QString& portItem) {
    // "COM" + number; anything else abandons the write before the port is touched.
    ui_.setWindowEnabled(false);
    WriteEnd end(link.port(), ui_);
    link.port().setPortNumber(wholeDecimal(portItem.mid(3)));
    return runWrite();
}

WriteResult Programmer::fullWrite() {
    ui_.setWindowEnabled(false);
    WriteEnd end(link.port(), ui_);
    return runWrite();
}

WriteResult Programmer::runWrite() {
    // Kept in the tool: an error half way still leaves what was skipped for the report.
    WriteResult& result = writeProgress_;
    const Outcome outcome = runProcedure(ui_, [&] {
        return reported(ProcedureKind::FullWrite, selectedSystem(), [&] {
            result.skippedChannels = {0, 1, 2, 3}; // each leaves the list as its packet goes out
            return completeOnlyWithEveryChannel(writeAll(result), result);
        });
    });
    result.outcome = outcome;
    return result;
}

Outcome Programmer::completeOnlyWithEveryChannel(Outcome ended, const WriteResult& result) {
    if (ended == Outcome::Programmed && !result.skippedChannels.empty())
        return Outcome::EchoMismatch;
    return ended;
}

Outcome Programmer::writeAll(WriteResult& result) {
    if (!checkBeforeWrite())
        return Outcome::Rejected;
    openPort();
    const Outcome outcome = writePackets(link, session, fullWritePackets(result));
    if (result.sessionOpened)
        ui_.setStatusText(StatusPanel::DeviceVersion, QString());
    return outcome;
}

void Programmer::openPort() {
    SerialPort& port = link.port();
    port.setDtr(true);
    port.setRts(false);
    if (port.open()) {
        ui_.setStatusText(StatusPanel::PortState, QStringLiteral("COM: Open"));
    } else {
        ui_.setStatusText(StatusPanel::Activity, QString());
        ui_.setStatusText(StatusPanel::PortState, QStringLiteral("COM: Close"));
    }
}

PacketWrite Programmer::fullWritePackets(WriteResult& result) {
    PacketWrite write;
    write.sessionByte = kManufacturerSession;
    write.refusedMessage = protectedMessage();
    write.checkedStatusText = verifying();
    write.packets.push_back([this, &result] {
        result.sessionOpened = true;
        sendPinPacket(link, session.operatorPin);
    });
    for (int channel = 0; channel < 4; ++channel)
        write.packets.push_back([this, &result, channel] { sendChannelPacket(channel, result); });
    // The parameters follow the last channel's echo; a channel skipped before it makes the
    // write incomplete however they end (completeOnlyWithEveryChannel).
    write.finish = [this, &result](bool) {
        result.parameters = programSelectedSystem();
        return *result.parameters;
    };
    return write;
}

void Programmer::sendChannelPacket(int channel, WriteResult& result) {
    sendFrequencyPacket(link, frequency.text(), session.deviceVersion, channel);
    auto& skipped = result.skippedChannels;
    skipped.erase(std::remove(skipped.begin(), skipped.end(), channel), skipped.end());
}

void Programmer::releasePort() {
    SerialPort& port = link.port();
    port.clearTransmitBuffer();
    port.setDtr(false);
    port.setRts(false);
    closePort();
}

void Programmer::closePort() {
    link.port().close();
}

bool Programmer::loadSettings(const SystemEntry& system, const QString& path) {
    ParameterSet* set = parameterSets.of(system);
    if (!set || !loadSettingsShown(*set, path, frequency, ui_))
        return false;
    loadedFiles.remember(system, path);
    return true;
}

int Programmer::addProcedureObserver(ProcedureObserver observer) {
    observers_[nextObserver_] = std::move(observer);
    return nextObserver_++;
}

void Programmer::removeProcedureObserver(int id) {
    observers_.erase(id);
}

void Programmer::beginProcedure(ProcedureKind kind, const SystemEntry* system) {
    if (depth_++ > 0)
        return;
    running_ = ProcedureReport{};
    running_.kind = kind;
    running_.system = kind == ProcedureKind::SetFrequency ? nullptr : system;
    running_.started = QDateTime::currentDateTime();
    link.sentPackets.clear();
    writeProgress_ = WriteResult{};
    versionQueriesAtStart_ = session.versionQueries();
    nestedError_ = nullptr;
}

void Programmer::endProcedure(Outcome outcome, std::exception_ptr error) {
    if (--depth_ > 0) {
        // The inner procedure's own handler may end the error there (a lost device); the
        // outer procedure still ended because of it.
        if (error && !nestedError_)
            nestedError_ = error;
        return;
    }
    if (!error)
        error = nestedError_;
    nestedError_ = nullptr;
    ProcedureReport report = running_;
    report.outcome = outcome;
    if (error) {
        report.abandoned = true;
        try {
            std::rethrow_exception(error);
        } catch (const SerialError& serial) {
            report.linkFailed = true;
            report.error = serial.message();
        } catch (const std::exception& other) {
            report.error = QString::fromLocal8Bit(other.what());
        } catch (...) {
        }
    }
    for (const SentPacket& sent : link.sentPackets)
        report.sentEchoed.push_back(sent.echoed);
    if (report.kind == ProcedureKind::FullWrite)
        report.skippedChannels = writeProgress_.skippedChannels;
    report.parameterPackets = parameterPacketCount(running_.system);
    // Only a version this procedure asked for: the one kept from an earlier session says
    // nothing about the transmitter on the line now.
    if (session.versionQueries() != versionQueriesAtStart_) {
        report.deviceVersion = session.deviceVersion;
        report.versionReply = session.versionReceived;
    }
    report.portNumber = link.port().portNumber();
    const auto observers = observers_;
    for (const auto& [id, observer] : observers) {
        // An observer's own failure must not hide how the procedure ended.
        try {
            observer(report);
        } catch (...) {
        }
    }
}

size_t Programmer::parameterPacketCount(const SystemEntry* system) {
    return system && system->isProgrammed() ? system->programStatusTexts.size() : 1;
}

} // namespace nz330
