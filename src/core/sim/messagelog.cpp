#include "sim/messagelog.h"

#include "link/wirecoding.h"

namespace nz330::sim {

namespace {

const char* kindName(ReceivedMessage::Kind kind) {
    switch (kind) {
    case ReceivedMessage::SessionByte:
        return "session-byte";
    case ReceivedMessage::AccessCode:
        return "access-code";
    case ReceivedMessage::Packet:
        return "packet";
    case ReceivedMessage::Other:
        break;
    }
    return "other";
}

/// The PIN packet (command 170 in byte 4) and the set-frequency packet (bytes 0..5 zero) carry
/// the operator code in bytes 6..9.
bool carriesOperatorCode(const ReceivedMessage& message, const QByteArray& value) {
    if (message.kind != ReceivedMessage::Packet || value.size() != 10)
        return false;
    for (int i : {0, 1, 2, 3, 5})
        if (value[i] != 0)
            return false;
    return value[4] == 0 || static_cast<unsigned char>(value[4]) == 170;
}

QByteArray hex(const QByteArray& bytes, bool hideCode) {
    QByteArray text = bytes.toHex(' ').toUpper();
    if (hideCode)
        text.replace(18, 11, "** ** ** **");
    return text;
}

} // namespace

QByteArray describeMessage(const ReceivedMessage& message, const QByteArray& expectedCode) {
    // The session byte travels as it is; everything else is mirrored on the line.
    QByteArray value = message.wire;
    if (message.kind != ReceivedMessage::SessionByte) {
        for (char& c : value)
            c = static_cast<char>(reverseBits(static_cast<unsigned char>(c)));
    }
    const QByteArray head = QByteArray::number(message.atMs / 1000.0, 'f', 3) + "  " +
                            QByteArray(kindName(message.kind)).leftJustified(13);
    // Access codes are secrets: the log says only whether the code matched.
    if (message.kind == ReceivedMessage::AccessCode)
        return head + (value == expectedCode ? "matches" : "does not match");
    const bool hideCode = carriesOperatorCode(message, value);
    return head + "value " + hex(value, hideCode) + "  wire " + hex(message.wire, hideCode);
}

} // namespace nz330::sim
