#pragma once

#include "link/clock.h"

#include <QElapsedTimer>

namespace nz330 {

/// Wall-clock time for the programs.
///
/// A run of back-to-back sleeps (the slices of a wait) sleeps to deadlines that follow each
/// other, so the time spent between slices does not add up over a long wait.
class RealClock : public Clock {
public:
    RealClock();
    void sleep(int ms) override;
    void processEvents() override;
    qint64 nowMs() const override { return timer_.elapsed(); }

private:
    QElapsedTimer timer_;
    qint64 deadlineNs_ = -1;
};

} // namespace nz330
