#pragma once

#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace nz330 {
class HistoryRecorder;
class PortDirectory;
struct PortItem;
} // namespace nz330

namespace nz330::cli {

/// nz330-cli write --series N: programs count transmitters one after another. writeOnce runs
/// one full write (the recorder keeps its record and advances the number); waitForNext waits
/// until the next transmitter is connected, false when the installer ends the series;
/// mayWrite, when given, is asked before every write and false (it has said why) ends the
/// series. It fails when fewer than count were programmed (the range ended, a write was not
/// allowed, or the installer stopped).
int runSeries(int count, HistoryRecorder& recorder, const std::function<void()>& writeOnce,
              const std::function<bool()>& waitForNext, const std::function<bool()>& mayWrite = {});

/// The first of items whose device is there and was not among present when last looked;
/// present becomes the ports whose devices are there now, so that a device that went away counts
/// as new when it comes back. A listed port whose device is missing is never new.
std::optional<QString> newlyConnected(QSet<QString>& present, const QList<PortItem>& items);

/// Enter presses and the end of an input that is read by a thread of its own, for a platform
/// whose event loop cannot watch standard input (Windows). read fills a buffer and gives the
/// number of bytes, or 0 or less at the end of input; the thread runs until then, also after
/// this object is gone.
class InputLines {
public:
    using Reader = std::function<qint64(char* buffer, qint64 size)>;
    explicit InputLines(Reader read);

    enum class Next { Nothing, Enter, Ended };
    /// One Enter read and not yet taken; Ended once the input has ended and every Enter before
    /// its end was taken; Nothing while neither.
    Next take();

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
};

/// Waits for Enter on the terminal or for a serial device that was not there before (looked
/// for once a second); false at the end of input.
bool waitForEnterOrDevice(PortDirectory& ports);
/// The same with Enter and the end of input taken from input (how Windows reads standard input).
bool waitForEnterOrDevice(PortDirectory& ports, InputLines& input);

} // namespace nz330::cli
