// Arbitrary bytes arriving from the port, in arbitrary batches: the received-bytes handler and
// the echo comparison.

#include "link/link.h"
#include "nullsurface.h"
#include "recordingport.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    nz330::RecordingPort port;
    nz330::StillClock clock;
    nz330::fuzz::NullSurface ui;
    nz330::Link link(port, clock, ui);
    // Each batch: a length byte (0..31), then that many received bytes.
    std::size_t i = 0;
    while (i < size) {
        const std::size_t length = std::min<std::size_t>(data[i] & 0x1F, size - i - 1);
        port.replies = {QByteArray(reinterpret_cast<const char*>(data + i + 1), qsizetype(length))};
        i += 1 + length;
        link.onDataAvailable();
        if (link.receivedText.size() > 8)
            std::abort(); // only a batch of exactly eight is ever held back
        if (link.awaitingReply != 0)
            std::abort();
        link.echoMatches();
    }
    return 0;
}
