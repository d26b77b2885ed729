#pragma once

#include <QString>
#include <QtGlobal>
#include <atomic>
#include <thread>

namespace nz330 {

/// A FIFO in the file system, for code that must refuse one. Should the code block on it
/// anyway, the other end is opened after a few seconds so that the test fails instead of
/// hanging. Windows has no FIFOs in its file system: there none is made, and
/// NZ330_ASSERT_FIFO skips the test.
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

/// Fails the test when the FIFO could not be made; skips it on Windows, which has none.
#ifdef Q_OS_WIN
#define NZ330_ASSERT_FIFO(made) GTEST_SKIP() << "Windows has no FIFOs in its file system"
#else
#define NZ330_ASSERT_FIFO(made) ASSERT_TRUE(made)
#endif
