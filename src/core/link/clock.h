#pragma once

#include <QtGlobal>

namespace nz330 {

/// Time as the link waits in it: real time in the programs, virtual time in tests.
class Clock {
public:
    virtual ~Clock() = default;
    /// Sleeps ms milliseconds (events are not processed meanwhile).
    virtual void sleep(int ms) = 0;
    /// Handles all pending events: serial events, repainting, input.
    virtual void processEvents() = 0;
    /// Milliseconds since an arbitrary start.
    virtual qint64 nowMs() const = 0;
};

} // namespace nz330
