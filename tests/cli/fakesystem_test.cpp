// A system that only the tests register reaches every command through the registry.
#include "command.h"
#include "fakesystem.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace nz330::cli {
namespace {

// The outcome of one command run inside the test process: its exit code and what it printed to
// stdout and stderr.
struct InProcessRun {
    int exitCode;
    std::string out;
    std::string err;
};

// Passes the file as the only positional argument and captures both streams around the run, so the
// test compares printed text rather than reading a child process.
InProcessRun runInProcess(const CliCommand& command, const QString& file) {
    CliArguments args;
    args.positional << file;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int exitCode = command.run(args);
    const std::string out = testing::internal::GetCapturedStdout();
    return {exitCode, out, testing::internal::GetCapturedStderr()};
}

TEST(CliRegistry, ARegisteredSystemIsEncodedAndShown) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("unit.fak"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A fixed record with three zero bytes after it, written to a file carrying the fake system's
    // extension.
    file.write(QByteArray::fromHex("02303700083136302E31323530") + QByteArray(3, 0));
    file.close();

    {
        // The registration lasts only until this block ends, and both commands run while it holds.
        const ScopedSystemRegistration fake(fakeSystemEntry());
        const InProcessRun encoded = runInProcess(kEncodeCommand, path);
        EXPECT_EQ(encoded.exitCode, kOk) << encoded.err;
        // Number 7 in byte 9, mirrored.
        EXPECT_EQ(encoded.out, "00 00 00 00 00 00 00 00 00 E0\n");
        const InProcessRun shown = runInProcess(kShowCommand, path);
        EXPECT_EQ(shown.out, "Numer: 07\nCzęstotliwość: 160.1250 MHz\n");
    }
    // The registration has ended, so the same file's kind is expected to be unknown and encode
    // must fail.
    const InProcessRun unknown = runInProcess(kEncodeCommand, path);
    EXPECT_EQ(unknown.exitCode, kFailed);
    EXPECT_NE(unknown.err.find("nieznany rodzaj pliku ustawień"), std::string::npos);
}

} // namespace
} // namespace nz330::cli
