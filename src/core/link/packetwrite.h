#pragma once

#include "link/link.h"
#include "link/outcome.h"
#include "link/session.h"

#include <QCoreApplication>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace nz330 {

/// What a write reports when an echo differs or does not come. Kept as the Polish text and
/// marked in context "nz330::ui": the window and nz330-cli show it in the language of the run
/// (shownText, ui/usersurface.h).
inline const char* const kProgrammingErrorText =
    QT_TRANSLATE_NOOP("nz330::ui", "Wystapił błąd w trakcie programowania !!!");
inline const QString kProgrammingErrorMessage = QString::fromUtf8(kProgrammingErrorText);

/// A write of packets in order inside one session, and what its users do differently.
struct PacketWrite {
    /// The session byte of the opening; it and its access code are presented again before every
    /// packet after the first.
    int sessionByte = kOperatorSession;
    /// What the write shows when the transmitter refuses the access code.
    QString refusedMessage;
    /// The status text shown after every echo check between packets, whatever its result;
    /// unset: the status text is left as the packet's sender set it.
    std::optional<QString> checkedStatusText;
    /// The packets in order; each puts its packet on the line when its turn comes (it is read
    /// from the fields then, and may carry the code just presented).
    std::vector<std::function<void()>> packets;
    /// How the write ends once the last packet was echoed: told whether every packet before it
    /// was echoed too; it shows the closing message (or runs what comes next) and gives the
    /// outcome.
    std::function<Outcome(bool everyEarlierEchoed)> finish;
};

/// The packet writer: opens the session (a refusal shows refusedMessage; the session's own
/// failure is the outcome), sends the first packet, and for each following one checks the echo
/// of the one before. A failed check shows the error message and sends nothing new: the next
/// check waits for a late echo of the same packet. A passed one presents the session again and
/// sends the next packet. The last packet's echo check ends the write: the status text is
/// emptied, then a failure shows the error message (EchoMismatch) and a success calls finish.
Outcome writePackets(Link& link, Session& session, const PacketWrite& write);

} // namespace nz330
