#pragma once

#include <QString>

namespace nz330 {

/// How a procedure with the transmitter ended, beside the messages it showed. Front ends
/// decide from this (an exit status, a record), never from the text of a message.
enum class Outcome {
    /// Every packet was echoed as sent.
    Programmed,
    /// The transmitter refused the access code.
    Refused,
    /// The transmitter did not answer the session byte.
    Silent,
    /// The reply to the session byte was not that of a series S or K transmitter.
    WrongDevice,
    /// A packet's echo differed from the packet, or did not come.
    EchoMismatch,
    /// The installer cancelled (the manufacturer-code dialog).
    Cancelled,
    /// The port could not be opened, or failed while in use.
    PortError,
    /// A check refused a value before anything was sent.
    Rejected,
};

/// A short English name of the outcome ("programmed", "echo mismatch", ...).
inline QString outcomeName(Outcome outcome) {
    switch (outcome) {
    case Outcome::Programmed:
        return QStringLiteral("programmed");
    case Outcome::Refused:
        return QStringLiteral("refused");
    case Outcome::Silent:
        return QStringLiteral("transmitter silent");
    case Outcome::WrongDevice:
        return QStringLiteral("not a series S or K transmitter");
    case Outcome::EchoMismatch:
        return QStringLiteral("echo mismatch");
    case Outcome::Cancelled:
        return QStringLiteral("cancelled");
    case Outcome::PortError:
        return QStringLiteral("port error");
    case Outcome::Rejected:
        return QStringLiteral("rejected before sending");
    }
    return {};
}

} // namespace nz330
