#pragma once

#include <QByteArray>
#include <QList>
#include <functional>

namespace nz330::sim {

/// How the simulated transmitter behaves: its identity and the faults it shows.
struct TransmitterConfig {
    /// Version text in value form; sent mirrored as the reply to a session byte.
    QByteArray version = "S1";
    /// Code expected after the session byte 224, in value form.
    QByteArray operatorCode = "QEH3";
    /// Code expected after the session byte 252, in value form.
    QByteArray manufacturerCode = "PIN2";

    /// Answers nothing at all.
    bool silent = false;
    /// Packets are counted from 0 in the order received; from this one on, none is echoed.
    int noEchoFromPacket = -1;
    /// This packet's echo carries one wrong byte (byte 5 xor 0xFF).
    int wrongEchoPacket = -1;
    /// This packet's echo starts lateEchoMs after the packet has arrived.
    int lateEchoPacket = -1;
    int lateEchoMs = 3000;
    /// The version reply is exactly 8 characters long (the version text padded with dots).
    bool eightCharVersion = false;
    /// The port disappears once this packet's echo (if any) has gone out.
    int vanishAfterPacket = -1;
    /// The version reply stops after this many characters (-1: whole).
    int versionCutAfter = -1;
    /// This packet's echo stops after stallEchoAfter characters and goes on stallEchoMs later.
    int stallEchoPacket = -1;
    int stallEchoAfter = 8;
    int stallEchoMs = 3000;
    /// After this packet's echo (or where it would be), these wire bytes go out: line noise,
    /// or a flood when long.
    int noiseAfterPacket = -1;
    QByteArray noise;
    /// Silence between the echo and the noise.
    int noiseDelayMs = 0;
};

/// One message as the transmitter framed it. atMs is the arrival time of its last byte.
struct ReceivedMessage {
    enum Kind { SessionByte, AccessCode, Packet, Other };
    qint64 atMs = 0;
    QByteArray wire;
    Kind kind = Other;
};

/// Wire value of the access-code replies.
constexpr unsigned char kAckValue = 6;
constexpr unsigned char kNakValue = 21;

/// A transmitter in programming mode as a pure state machine driven by the caller's time.
///
/// Messages are framed by count where the state expects one (4 bytes of access code after a
/// session byte, 10 bytes of packet after a granted code) and otherwise by 150 ms of silence.
/// Replies go out at 150 baud (200/3 ms per character), back to back on the one line.
class TransmitterModel {
public:
    explicit TransmitterModel(TransmitterConfig config = {});

    /// Wire bytes arriving on the line at nowMs (all at once).
    void receive(const QByteArray& wireBytes, qint64 nowMs);
    /// Frames messages whose silence has run out by nowMs and produces their replies.
    void advanceTo(qint64 nowMs);
    /// Wire bytes whose line time has ended by nowMs, removed from the output.
    QByteArray takeOutput(qint64 nowMs);
    /// The earliest time at which something is due (framing, an output byte, vanishing), or -1.
    qint64 nextDueMs() const;
    /// Queues raw wire bytes for sending from startMs on (for scripted replies in tests).
    void inject(const QByteArray& wireBytes, qint64 startMs);

    /// The device has disappeared (see TransmitterConfig::vanishAfterPacket).
    bool vanished() const { return vanished_; }
    /// Every framed message, in order.
    const QList<ReceivedMessage>& received() const { return received_; }
    /// Number of packets received so far.
    int packetCount() const { return packetCount_; }
    /// Called as each message is framed.
    std::function<void(const ReceivedMessage&)> onMessage;

    TransmitterConfig& config() { return config_; }
    const TransmitterConfig& config() const { return config_; }

    /// Milliseconds for n characters at 150 baud, 10 bits each, rounded up.
    static qint64 lineTimeMs(int n) { return (qint64(n) * 200 + 2) / 3; }
    static constexpr qint64 kSilenceMs = 150;

private:
    enum class State { Idle, AwaitingCode, Granted };
    struct OutByte {
        qint64 dueMs;
        char byte;
    };

    void frame(qint64 lastByteMs, qint64 framedMs);
    void handle(ReceivedMessage& message, qint64 replyAt);
    void sendValues(const QByteArray& values, qint64 startMs);
    int expectedLength() const;

    TransmitterConfig config_;
    State state_ = State::Idle;
    int sessionByte_ = 0;
    QByteArray pending_;
    qint64 lastByteMs_ = 0;
    QList<OutByte> output_;
    qint64 lineFreeMs_ = 0;
    QList<ReceivedMessage> received_;
    int packetCount_ = 0;
    qint64 vanishAtMs_ = -1;
    bool vanished_ = false;
};

} // namespace nz330::sim
