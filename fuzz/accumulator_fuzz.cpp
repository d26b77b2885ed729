// Arbitrary bytes arriving from the port, in arbitrary batches: the received-bytes handler and
// the echo comparison.

#include "link/link.h"
#include "nullsurface.h"

#include <cstdint>
#include <cstdlib>

namespace {

/// A port whose received text is the next batch the fuzzer chose.
class BatchPort : public nz330::SerialPort {
public:
    QByteArray batch;
    void setPortNumber(int) override {}
    int portNumber() const override { return 1; }
    bool open() override { return true; }
    void close() override {}
    bool isOpen() const override { return true; }
    void sendText(const QByteArray&) override {}
    QByteArray receiveText() override { return std::exchange(batch, {}); }
    void clearTransmitBuffer() override {}
    void setDtr(bool) override {}
    void setRts(bool) override {}
    bool dtr() const override { return false; }
    bool rts() const override { return false; }
};

class StillClock : public nz330::Clock {
public:
    void sleep(int) override {}
    void processEvents() override {}
    qint64 nowMs() const override { return 0; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    BatchPort port;
    StillClock clock;
    nz330::fuzz::NullSurface ui;
    nz330::Link link(port, clock, ui);
    // Each batch: a length byte (0..31), then that many received bytes.
    std::size_t i = 0;
    while (i < size) {
        const std::size_t length = std::min<std::size_t>(data[i] & 0x1F, size - i - 1);
        port.batch = QByteArray(reinterpret_cast<const char*>(data + i + 1), qsizetype(length));
        i += 1 + length;
        link.CiaComPort1DataAvailable();
        if (link.RxAccumulator.size() > 8)
            std::abort(); // only a batch of exactly eight is ever held back
        if (link.AwaitingReply != 0)
            std::abort();
        link.EchoCheck();
    }
    return 0;
}
