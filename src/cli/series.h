#pragma once

#include <functional>

namespace nz330 {
class HistoryRecorder;
class PortDirectory;
} // namespace nz330

namespace nz330::cli {

/// nz330-cli write --series N: programs count transmitters one after another. writeOnce runs
/// one full write (the recorder keeps its record and advances the number); waitForNext waits
/// until the next transmitter is connected, false when the installer ends the series. Fails
/// when fewer than count were programmed (the range ended, or the installer stopped).
int runSeries(int count, HistoryRecorder& recorder, const std::function<void()>& writeOnce,
              const std::function<bool()>& waitForNext);

/// Waits for Enter on the terminal or for a serial device that was not there before (looked
/// for once a second); false at the end of input.
bool waitForEnterOrDevice(PortDirectory& ports);

} // namespace nz330::cli
