#pragma once

#include "link/link.h"
#include "link/session.h"
#include "link/settings.h"
#include "link/wirecoding.h"
#include "recordingsurface.h"
#include "sim/transmittermodel.h"
#include "sim/virtualport.h"

#include <QByteArray>

namespace nz330 {

/// Access codes fixed by the test.
class FixedCodes : public AccessCodeSource {
public:
    AccessCodes codes;
    FixedCodes() { codes.manufacturerS = QByteArray("PIN2"); }
    AccessCodes accessCodes() const override { return codes; }
};

/// A transmitter model behind a virtual serial port, in virtual time, with a recording surface.
struct VirtualRig {
    explicit VirtualRig(sim::TransmitterConfig config = {})
        : model(std::move(config)), port(clock, model) {}

    /// Opens the virtual port as the full write does.
    void openPort() { port.open(); }

    sim::VirtualClock clock;
    sim::TransmitterModel model;
    sim::VirtualSerialPort port;
    RecordingSurface ui;
    FixedCodes codes;
};

/// The wire form of value bytes (each mirrored).
inline QByteArray wireOf(const QByteArray& values) {
    QByteArray wire;
    for (char v : values)
        wire += char(reverseBits(std::uint8_t(v)));
    return wire;
}

/// Bytes from hexadecimal text such as "01 FF 1D".
inline QByteArray hexBytes(const char* text) {
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

} // namespace nz330
