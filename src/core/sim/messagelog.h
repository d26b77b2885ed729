#pragma once

#include "sim/transmittermodel.h"

#include <QByteArray>

namespace nz330::sim {

/// One line of the simulator's log for a received message: time, kind, value (bit order
/// restored) and wire bytes in hexadecimal. Secrets never appear: an access code is logged only
/// as matching the expected code or not, and the four operator-code bytes (6..9) of the PIN
/// and set-frequency packets show as "**".
QByteArray describeMessage(const ReceivedMessage& message, const QByteArray& expectedCode);

} // namespace nz330::sim
