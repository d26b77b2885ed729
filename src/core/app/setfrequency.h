#pragma once

#include "link/link.h"
#include "link/outcome.h"
#include "app/parameterwrite.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

namespace nz330 {

/// Status text while the set-frequency packet goes out.
inline QString settingFrequencyStatus() {
    return QCoreApplication::translate("nz330::app", "Ustawianie częstotliwości...");
}

/// The set-frequency packet in wire form: bytes 0..5 zero, bytes 6..9 the operator code as the
/// session opening left it. That code is already in wire form, so it is copied, not mirrored
/// again; a code shorter than four bytes leaves the rest zero.
Packet setFrequencyPacket(const QByteArray& operatorCodeWire);

/// The "Ustaw" procedure of the channel choice panel: an operator session on the port as it
/// is (it is never opened here: a closed port is reported by the session opening), the
/// set-frequency packet (sendSetFrequencyPacket: settingFrequencyStatus(), then the packet built
/// from the code just presented), its echo check and one message for every outcome. The window is
/// disabled while it runs and enabled at its end.
Outcome setFrequency(ProcedureContext& context);

} // namespace nz330
