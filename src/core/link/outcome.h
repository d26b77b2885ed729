#pragma once

#include <QCoreApplication>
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
    /// The reply to the session byte was too short to be a version (cut, or held back): the
    /// transmitter's series is not known.
    BadReply,
    /// A packet's echo differed from the packet, or did not come.
    EchoMismatch,
    /// The installer cancelled (the manufacturer-code dialog).
    Cancelled,
    /// The port could not be opened, or failed while in use.
    PortError,
    /// A check refused a value before anything was sent.
    Rejected,
};

/// A short name of the outcome ("zaprogramowany", "błąd echa", ...), in the language of the run.
inline QString outcomeName(Outcome outcome) {
    switch (outcome) {
    case Outcome::Programmed:
        return QCoreApplication::translate("nz330::link", "zaprogramowany");
    case Outcome::Refused:
        return QCoreApplication::translate("nz330::link", "kod odrzucony");
    case Outcome::Silent:
        return QCoreApplication::translate("nz330::link", "nadajnik nie odpowiada");
    case Outcome::WrongDevice:
        return QCoreApplication::translate("nz330::link", "to nie nadajnik serii S lub K");
    case Outcome::BadReply:
        return QCoreApplication::translate("nz330::link", "błędna odpowiedź nadajnika");
    case Outcome::EchoMismatch:
        return QCoreApplication::translate("nz330::link", "błąd echa");
    case Outcome::Cancelled:
        return QCoreApplication::translate("nz330::link", "anulowano");
    case Outcome::PortError:
        return QCoreApplication::translate("nz330::link", "błąd portu");
    case Outcome::Rejected:
        return QCoreApplication::translate("nz330::link", "odrzucono przed wysłaniem");
    }
    return {};
}

} // namespace nz330
