#pragma once

#include <QString>
#include <atomic>
#include <thread>

namespace nz330 {

/// A FIFO in the file system, for code that must refuse one. Should the code block on it
/// anyway, the other end is opened after a few seconds so that the test fails instead of
/// hanging.
class TestFifo {
public:
    explicit TestFifo(QString path);
    ~TestFifo();
    TestFifo(const TestFifo&) = delete;
    TestFifo& operator=(const TestFifo&) = delete;

    QString path() const { return path_; }
    /// Whether the FIFO could be made.
    bool made() const { return made_; }
    /// Whether the guard had to open the other end (something blocked on the FIFO).
    bool unblocked() const { return unblocked_; }

private:
    QString path_;
    bool made_ = false;
    std::atomic<bool> done_{false};
    std::atomic<bool> unblocked_{false};
    std::thread guard_;
};

} // namespace nz330
