/*
 * Simulates the transmitter end of the link as a state machine driven by the caller's clock. Bytes
 * from receive() collect in pending_ and are framed into a message either as soon as the current
 * state's expected count is reached or, through advanceTo(), after kSilenceMs of quiet. handle()
 * classifies each framed message, moves the Idle, AwaitingCode, Granted states on and queues
 * replies through inject(), which times every byte back to back after lineFreeMs_. The caller
 * collects due bytes with takeOutput() and uses nextDueMs() to know when to call advanceTo()
 * again. Faults from the config are applied by packet index.
 */
#include "sim/transmittermodel.h"

#include "link/wirecoding.h"

#include <algorithm>

namespace nz330::sim {

namespace {

// Both session bytes are compared as they arrive on the wire, without mirroring.
constexpr int kSessionOperator = 224;
constexpr int kSessionManufacturer = 252;
constexpr int kCodeLength = 4;
constexpr int kPacketLength = 10;

// Only a one-byte message can be a session byte, so a longer message that starts with one of these
// values is not treated as a session byte.
bool isSessionByte(const QByteArray& wire) {
    if (wire.size() != 1)
        return false;
    const int b = static_cast<unsigned char>(wire[0]);
    return b == kSessionOperator || b == kSessionManufacturer;
}

// Applies reverseBits to each byte. It turns values into wire form for replies and wire bytes into
// values for the code comparison.
QByteArray mirrored(const QByteArray& bytes) {
    QByteArray out(bytes.size(), '\0');
    for (int i = 0; i < bytes.size(); ++i)
        out[i] = static_cast<char>(reverseBits(static_cast<unsigned char>(bytes[i])));
    return out;
}

} // namespace

TransmitterModel::TransmitterModel(TransmitterConfig config) : config_(std::move(config)) {}

// advanceTo runs first so that earlier bytes whose silence has already run out are framed on their
// own and are not joined to the new bytes. A vanished model drops all input.
void TransmitterModel::receive(const QByteArray& wireBytes, qint64 nowMs) {
    if (vanished_)
        return;
    advanceTo(nowMs);
    for (char b : wireBytes) {
        pending_.append(b);
        lastByteMs_ = nowMs;
        // In Idle the expected length is 0, so only silence frames there. A message framed by
        // count gets its reply time at nowMs, with no 150 ms wait.
        const int expected = expectedLength();
        if (expected > 0 && pending_.size() >= expected)
            frame(nowMs, nowMs);
    }
}

int TransmitterModel::expectedLength() const {
    switch (state_) {
    case State::AwaitingCode:
        return kCodeLength;
    case State::Granted:
        // A lone session byte (re-authentication) is told from a packet by the silence after it.
        return kPacketLength;
    case State::Idle:
        break;
    }
    return 0;
}

// A message framed by silence is stamped with its last byte, and its reply starts when the silence
// ended. For example, with the last byte at 1000, advanceTo(1200) frames it with atMs 1000 and a
// reply from 1150. Framing comes before the vanish check, so a complete message is still handled,
// but a partial one is dropped.
void TransmitterModel::advanceTo(qint64 nowMs) {
    if (!pending_.isEmpty() && nowMs - lastByteMs_ >= kSilenceMs)
        frame(lastByteMs_, lastByteMs_ + kSilenceMs);
    if (vanishAtMs_ >= 0 && nowMs >= vanishAtMs_) {
        vanished_ = true;
        pending_.clear();
    }
}

// handle() runs before the message is stored and reported, so received_ and onMessage both see its
// kind.
void TransmitterModel::frame(qint64 lastByteMs, qint64 framedMs) {
    ReceivedMessage message;
    message.atMs = lastByteMs;
    message.wire = pending_;
    pending_.clear();
    handle(message, framedMs);
    received_.append(message);
    if (onMessage)
        onMessage(message);
}

// A session byte restarts the handshake from any state. leftJustified with truncation pads or cuts
// the version to exactly 8 characters, and versionCutAfter then shortens it. For example, "S1"
// becomes "S1......", and with a cut of 3 it becomes "S1.".
void TransmitterModel::handle(ReceivedMessage& message, qint64 replyAt) {
    // A reply starts once the message is framed, or later when the line is still busy.
    if (isSessionByte(message.wire)) {
        message.kind = ReceivedMessage::SessionByte;
        sessionByte_ = static_cast<unsigned char>(message.wire[0]);
        state_ = State::AwaitingCode;
        QByteArray version = config_.version;
        if (config_.eightCharVersion)
            version = version.leftJustified(8, '.', true);
        if (config_.versionCutAfter >= 0)
            version = version.left(config_.versionCutAfter);
        sendValues(version, replyAt);
        return;
    }
    // The code is checked only right after a session byte. The expected code is chosen by that
    // byte: 224 selects the operator code and any other value the manufacturer code. A wrong code
    // drops to Idle, so a new session byte is needed. The one-byte ACK or NAK value is mirrored
    // like every other reply.
    if (state_ == State::AwaitingCode && message.wire.size() == kCodeLength) {
        message.kind = ReceivedMessage::AccessCode;
        const QByteArray& expected =
            sessionByte_ == kSessionOperator ? config_.operatorCode : config_.manufacturerCode;
        const bool granted = mirrored(message.wire) == expected;
        state_ = granted ? State::Granted : State::Idle;
        sendValues(QByteArray(1, static_cast<char>(granted ? kAckValue : kNakValue)), replyAt);
        return;
    }
    // The index counts every packet from 0, whether or not it is echoed. A negative
    // noEchoFromPacket echoes all packets.
    if (state_ == State::Granted && message.wire.size() == kPacketLength) {
        message.kind = ReceivedMessage::Packet;
        const int index = packetCount_++;
        const bool echoed = config_.noEchoFromPacket < 0 || index < config_.noEchoFromPacket;
        if (echoed) {
            QByteArray echo = message.wire;
            if (index == config_.wrongEchoPacket)
                echo[5] = static_cast<char>(echo[5] ^ 0xFF);
            const qint64 start =
                index == config_.lateEchoPacket ? replyAt + config_.lateEchoMs : replyAt;
            if (index == config_.stallEchoPacket) {
                // The head is clamped to 0..10. For example, with stallEchoAfter 8 from 1150 on a
                // free line, the first 8 bytes end at 1684 (lineTimeMs(8) is 534) and the last 2
                // start at 4684.
                const int head = std::clamp(config_.stallEchoAfter, 0, int(echo.size()));
                inject(echo.left(head), start);
                inject(echo.mid(head), std::max(start, lineFreeMs_) + config_.stallEchoMs);
            } else {
                inject(echo, start);
            }
        }
        // Noise follows the end of whatever echo is queued. If nothing is queued, it follows
        // replyAt.
        if (index == config_.noiseAfterPacket)
            inject(config_.noise, std::max(replyAt, lineFreeMs_) + config_.noiseDelayMs);
        // If an echo was queued, vanishing waits until it has gone out. A silent model queues
        // nothing, so it vanishes at replyAt.
        if (index == config_.vanishAfterPacket)
            vanishAtMs_ = std::max(replyAt, echoed && !config_.silent ? lineFreeMs_ : replyAt);
        return;
    }
    // Any other message leaves the state unchanged.
    message.kind = ReceivedMessage::Other;
}

void TransmitterModel::sendValues(const QByteArray& values, qint64 startMs) {
    inject(mirrored(values), startMs);
}

// Each byte is due when its own line time ends. For example, two bytes from 1000 on a free line
// are due at 1067 and 1134, and the line is then free from 1134. Because each start is at least
// lineFreeMs_, output_ stays sorted by due time.
void TransmitterModel::inject(const QByteArray& wireBytes, qint64 startMs) {
    if (config_.silent || wireBytes.isEmpty())
        return;
    const qint64 start = std::max(startMs, lineFreeMs_);
    for (int i = 0; i < wireBytes.size(); ++i)
        output_.append({start + lineTimeMs(i + 1), wireBytes[i]});
    lineFreeMs_ = start + lineTimeMs(wireBytes.size());
}

// Stops at the first byte that is not yet due, which relies on output_ being sorted.
QByteArray TransmitterModel::takeOutput(qint64 nowMs) {
    QByteArray out;
    while (!output_.isEmpty() && output_.first().dueMs <= nowMs)
        out.append(output_.takeFirst().byte);
    return out;
}

// A vanishAtMs_ of -1 is skipped by consider(), and a model that has already vanished no longer
// reports its vanish time.
qint64 TransmitterModel::nextDueMs() const {
    qint64 next = -1;
    auto consider = [&next](qint64 t) {
        if (t >= 0 && (next < 0 || t < next))
            next = t;
    };
    if (!pending_.isEmpty())
        consider(lastByteMs_ + kSilenceMs);
    if (!output_.isEmpty())
        consider(output_.first().dueMs);
    if (!vanished_)
        consider(vanishAtMs_);
    return next;
}

} // namespace nz330::sim
