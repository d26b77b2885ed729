#pragma once

#include "link/clock.h"
#include "link/serialport.h"
#include "sim/transmittermodel.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace nz330::sim {

class VirtualSerialPort;

/// Virtual time for tests: sleep() moves time on at once while the attached ports carry their
/// characters over the line; their events wait until processEvents(), as window messages do.
class VirtualClock : public nz330::Clock {
public:
    void sleep(int ms) override;
    void processEvents() override;
    qint64 nowMs() const override { return nowMs_; }

    /// Number of sleep() calls so far.
    int sleepCount() const { return sleepCount_; }
    /// Total milliseconds slept.
    qint64 sleptMs() const { return sleptMs_; }
    /// Sleeps in 20 ms slices and processes events after each, as a wait of the link does.
    void runFor(int ms);

    void attach(VirtualSerialPort* port);
    void detach(VirtualSerialPort* port);

private:
    void advanceTo(qint64 targetMs);

    qint64 nowMs_ = 0;
    int sleepCount_ = 0;
    qint64 sleptMs_ = 0;
    QList<VirtualSerialPort*> ports_;
};

/// A serial port whose other end is a TransmitterModel, in virtual time.
///
/// Characters take 200/3 ms each way; the received ones are held and reported in one batch
/// 200 ms after the last one; send progress is reported when the output runs empty, once per
/// back-to-back run of writes. Events are posted and delivered only by processEvents().
class VirtualSerialPort : public nz330::SerialPort {
public:
    VirtualSerialPort(VirtualClock& clock, TransmitterModel& model);
    ~VirtualSerialPort() override;

    void setPortNumber(int number) override { portNumber_ = number; }
    int portNumber() const override { return portNumber_; }
    bool open() override;
    QString openErrorText() const override { return openErrorText_; }
    bool openDeniedPermission() const override { return openDeniedPermission_; }
    void close() override;
    bool isOpen() const override { return open_; }
    bool deviceLost() const override { return lost_; }
    QString deviceLostText() const override;
    void sendText(const QByteArray& text) override;
    QByteArray receiveText() override;
    void clearTransmitBuffer() override;
    void setDtr(bool high) override;
    void setRts(bool high) override;
    bool dtr() const override { return dtr_; }
    bool rts() const override { return rts_; }

    /// Every byte ever passed to sendText, in order.
    QByteArray written() const { return written_; }
    /// The bytes of each sendText call.
    QList<QByteArray> writes() const { return writes_; }
    /// Makes the following open() calls fail with the given system reason.
    void setOpenFails(bool fails, QString reason = QStringLiteral("Permission denied"),
                      bool permission = true);
    bool openFails() const { return openFails_; }
    int openCount() const { return openCount_; }
    /// Pulls the adapter out now: an open port reports the device lost, and the port cannot
    /// be opened again.
    void unplug();
    /// Pulls the adapter out once virtual time reaches atMs.
    void unplugAt(qint64 atMs);
    /// Plugs the adapter back in: the port can be opened again.
    void replug();
    bool vanished() const { return vanished_; }
    /// When the adapter was pulled out (-1: not yet).
    qint64 vanishedAtMs() const { return vanishedAtMs_; }
    /// The virtual time of each sendText call, in order (beside writes()).
    QList<qint64> writeTimes() const { return writeTimes_; }
    /// Line changes in order: "open", "close", "dtr 1", "rts 0", "vanish".
    QStringList lineLog() const { return lineLog_; }

    TransmitterModel& model() { return model_; }

private:
    friend class VirtualClock;
    enum class EventKind { DataAvailable, SendProgress };
    struct Event {
        EventKind kind;
        int count;
    };

    qint64 nextEventMs() const;
    void runUntil(qint64 nowMs);
    bool deliverEvents();
    qint64 txCompletionMs(int index) const;

    VirtualClock& clock_;
    TransmitterModel& model_;
    int portNumber_ = 1;
    bool open_ = false;
    bool vanished_ = false;
    bool lost_ = false;
    qint64 unplugAtMs_ = -1;
    qint64 vanishedAtMs_ = -1;
    bool dtr_ = false;
    bool rts_ = false;
    bool openFails_ = false;
    bool openFailsPermission_ = true;
    QString openFailReason_;
    QString openErrorText_;
    bool openDeniedPermission_ = false;
    int openCount_ = 0;

    QByteArray written_;
    QList<QByteArray> writes_;
    QList<qint64> writeTimes_;
    QStringList lineLog_;

    // Transmit side: a run of back-to-back characters starting at txRunStartMs_.
    QByteArray txQueue_;
    qint64 txRunStartMs_ = 0;
    int txRunSent_ = 0;

    // Receive side.
    QByteArray held_;
    qint64 dataTimerMs_ = -1;
    QList<Event> posted_;
};

} // namespace nz330::sim
