#pragma once

#include "link/link.h"
#include "link/session.h"
#include "radio/frequency.h"
#include "systems/common/maskedfield.h"
#include "systems/lars_decimal/larsdecimal.h"

#include <QString>

namespace nz330 {

/// What a parameter write reports when the transmitter echoed the packet.
inline const QString kProgrammedMessage =
    QStringLiteral("Parametry pracy NZ330 zaprogramowane poprawnie !!!");

/// Items of the system selector (ComboBox1).
enum SystemIndex { kLarsDecimal = 0, kLarsOctal = 1, kMilcolD = 2 };

/// Everything the main window owns apart from its widgets: the link and session, the working
/// frequency, the parameter sets, and the write procedures. The GUI binds widgets to it; the
/// command-line tool drives it directly.
class Tool {
public:
    Tool(SerialPort& port, Clock& clock, UserSurface& ui, const AccessCodeSource& codes);
    Tool(const Tool&) = delete;
    Tool& operator=(const Tool&) = delete;

    Link link;
    Session session;
    /// The working frequency of the main window.
    MaskedField Fx;
    LarsDecimalModel dec;
    /// Item index of the system selector.
    int ComboBox1 = kLarsDecimal;

    /// "Programuj" of LARS decimal: Init(224), Przepis_dec, echo check, result message.
    void Button2Click();
    /// Runs the "Programuj" procedure of the selected system.
    void Parametry();
    /// The full write through the port item ("COM" + number): PIN packet, four frequency
    /// packets, parameters. Errors propagate (call it through runGuarded).
    void Button25Click(const QString& portItem);

    /// Before anything is sent: the exit checks of Fx and of the selected system's fields,
    /// and the completeness of every field the write reads. False (a message was shown, the
    /// field reset) when one rejects its value.
    bool checkBeforeWrite();

    UserSurface& ui() { return ui_; }

private:
    /// Session byte and the manufacturer code again, before each frequency packet.
    void reauthenticate();

    UserSurface& ui_;
};

} // namespace nz330
