// nz330-cli write --series and nz330-cli history.
#include "command.h"
#include "series.h"

#include "app/errorhandler.h"
#include "app/portdiscovery.h"
#include "app/programmer.h"
#include "cliprocess.h"
#include "history/recorder.h"
#include "systems/lars_decimal/larsdecimal.h"
#include "virtualrig.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

namespace nz330::cli {
namespace {

/// The series loop over the simulated transmitter in virtual time.
struct SeriesRig : VirtualRig {
    // dir is declared before tool and recorder, and members are built in declaration order, so
    // dir.filePath already names a valid folder when the recorder's history file is made.
    SeriesRig()
        : tool(port, clock, ui, codes),
          recorder(tool, HistoryFile(dir.filePath(HistoryFile::kFileName)), {}) {}
    // waitForNext runs between two transmitters and its false ends the series; mayWrite, when
    // given, is asked before each write. Every write targets COM3 through runGuarded, so errors go
    // to ui rather than escaping runSeries.
    int run(int count, const std::function<bool()>& waitForNext,
            const std::function<bool()>& mayWrite = {}) {
        testing::internal::CaptureStderr();
        const int exit = runSeries(
            count, recorder,
            [this] { runGuarded(ui, [this] { tool.writeToTransmitter(QStringLiteral("COM3")); }); },
            waitForNext, mayWrite);
        err = testing::internal::GetCapturedStderr();
        return exit;
    }
    // Loads the recorder's file again, so the list shows every attempt in order, refused ones
    // included.
    QStringList numbers() const {
        QStringList list;
        for (const HistoryRecord& r : recorder.file().load().records)
            list << r.transmitter + QLatin1Char(':') + r.outcome;
        return list;
    }
    // The transmitter number here is where the series starts; the series itself moves it on after
    // each programmed transmitter.
    LarsDecimalParameterSet& dec() { return tool.parameterSets.of<LarsDecimalParameterSet>(); }

    QTemporaryDir dir;
    Programmer tool;
    HistoryRecorder recorder;
    std::string err;
};

TEST(CliSeries, ProgramsEachTransmitterWithTheNextNumber) {
    SeriesRig rig;
    rig.dec().transmitterNumber.setText("0041");
    int waits = 0;
    // The comma expression counts the wait and still answers true.
    EXPECT_EQ(rig.run(3, [&] { return ++waits, true; }), kOk) << rig.err;
    // Three transmitters call the wait twice: after the first and after the second only.
    EXPECT_EQ(waits, 2); // none after the last
    EXPECT_EQ(rig.numbers(),
              (QStringList{"0041:programmed", "0042:programmed", "0043:programmed"}));
    EXPECT_NE(rig.err.find("nadajnik 3 z 3 zaprogramowany (numer 0043)"), std::string::npos);
}

TEST(CliSeries, AFailedTransmitterIsWrittenAgainWithTheSameNumber) {
    SeriesRig rig;
    rig.dec().transmitterNumber.setText("0041");
    // The model refuses the first attempt; the wait restores PIN2, so the retry keeps 0041 and
    // programs it.
    rig.model.config().manufacturerCode = "ZZZZ"; // the first one refuses
    int waits = 0;
    EXPECT_EQ(rig.run(2,
                      [&] {
                          rig.model.config().manufacturerCode = "PIN2";
                          return ++waits, true;
                      }),
              kOk)
        << rig.err;
    // The count of 2 counts programmed transmitters, not attempts, so three records appear.
    EXPECT_EQ(rig.numbers(), (QStringList{"0041:refused", "0041:programmed", "0042:programmed"}));
}

TEST(CliSeries, AWriteNotAllowedStopsTheSeriesBeforeIt) {
    SeriesRig rig;
    rig.dec().transmitterNumber.setText("0041");
    int waits = 0;
    // 0041 is written; after one wait the number is 0042, mayWrite answers false, and the series
    // stops with 1 of 3 done.
    const int exit = rig.run(
        3, [&] { return ++waits, true; },
        [&] { return rig.dec().transmitterNumber.text() != QLatin1String("0042"); });
    EXPECT_EQ(exit, kFailed);
    EXPECT_EQ(waits, 1);
    EXPECT_EQ(rig.numbers(), QStringList{"0041:programmed"});
    EXPECT_NE(rig.err.find("seria zatrzymuje się po 1 z 3"), std::string::npos) << rig.err;
}

TEST(CliSeries, StopsAtTheTopOfTheRangeOrAtTheEndOfInput) {
    SeriesRig top;
    top.dec().transmitterNumber.setText("8190");
    // 8190 and 8191 are programmed and the third never starts, so the series ends as failed with 2
    // of 3.
    EXPECT_EQ(top.run(3, [] { return true; }), kFailed);
    EXPECT_EQ(top.numbers(), (QStringList{"8190:programmed", "8191:programmed"}));
    EXPECT_NE(top.err.find("seria zatrzymuje się po 2 z 3"), std::string::npos) << top.err;

    SeriesRig ended;
    // A wait that answers false stops after the first transmitter, which has the default number
    // 0001.
    EXPECT_EQ(ended.run(3, [] { return false; }), kFailed);
    EXPECT_EQ(ended.numbers(), QStringList{"0001:programmed"});
}

TEST(CliHistory, PrintsTheRecordsAsCsvAndWarnsOfADamagedLine) {
    QTemporaryDir dir;
    const QString path = dir.filePath("history.jsonl");
    HistoryRecord record;
    record.time = QDateTime(QDate(2026, 3, 1), QTime(9, 0));
    record.procedure = "full_write";
    record.outcome = "programmed";
    record.systemName = "LARS Decymalny";
    record.transmitter = "0001";
    ASSERT_TRUE(HistoryFile(path).append(record));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::Append));
        // An unfinished JSON object makes the file's second line damaged; the first record still
        // prints.
        file.write("{\"time\":");
    }
    QProcess cli;
    cli.start(cliProgram(), {"history", "--history", path});
    ASSERT_TRUE(cli.waitForFinished(20000));
    EXPECT_EQ(cli.exitCode(), kOk);
    const QStringList lines =
        QString::fromUtf8(cli.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith("Data,Procedura,Port,"));
    // full_write and programmed print as their Polish names; fields the record leaves unset print
    // as empty columns.
    EXPECT_EQ(lines[1], "2026-03-01 09:00:00,Zapis ustawień,,,,LARS Decymalny,0001,,,"
                        "zaprogramowany,,,");
    EXPECT_TRUE(QString::fromUtf8(cli.readAllStandardError()).contains("Wiersz 2"));
}

TEST(CliHistory, WriteRejectsABadSeriesCount) {
    // Zero, a negative number and a non-number all end with the usage status.
    for (const char* count : {"0", "-2", "x"}) {
        QProcess cli;
        cli.start(cliProgram(), {"write", "x.dec", "--port", "COM3", "--series", count});
        ASSERT_TRUE(cli.waitForFinished(20000));
        EXPECT_EQ(cli.exitCode(), kUsage) << count;
    }
}

TEST(CliSeries, TheNextTransmitterIsAnnouncedOnlyWhenItsDeviceIsThere) {
    const auto port = [](const char* name, bool present) {
        PortItem item;
        item.name = QString::fromLatin1(name);
        item.present = present;
        return item;
    };
    QSet<QString> present;
    // When the wait begins, COM1 works; COM6 is a [ports] line whose device is not there.
    newlyConnected(present, {port("COM1", true), port("COM6", false)});
    // Steps run in order and share present, so each one's answer depends on those before it.
    const struct {
        const char* step;
        QList<PortItem> items;
        std::optional<QString> announced;
    } steps[] = {
        {"nothing changed", {port("COM1", true), port("COM6", false)}, std::nullopt},
        {"the mapped device is still missing",
         {port("COM6", false), port("COM1", true)},
         std::nullopt},
        {"the mapped device appears",
         {port("COM1", true), port("COM6", true)},
         QStringLiteral("COM6")},
        {"it goes away", {port("COM1", true), port("COM6", false)}, std::nullopt},
        {"an adapter is plugged in",
         {port("COM1", true), port("COM6", false), port("COM10", true)},
         QStringLiteral("COM10")},
        {"the adapter comes back after going", {port("COM1", true)}, std::nullopt},
        {"", {port("COM1", true), port("COM10", true)}, QStringLiteral("COM10")},
    };
    // A device announces only when present now and absent at the step before: a reordered list
    // announces nothing, and a device that went away is announced again on its return, as COM10 is
    // in the last step.
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        EXPECT_EQ(newlyConnected(present, s.items), s.announced);
    }
}

/// An input read by InputLines: gives its chunks one by one, then (when held) waits until
/// released, then ends. It outlives the test if its thread still reads.
class ScriptedInput {
public:
    // The state sits behind a shared_ptr that the reader copies, so a thread still inside the
    // reader keeps it alive after this object is gone.
    ScriptedInput(QList<QByteArray> chunks, bool held) : state_(std::make_shared<State>()) {
        state_->chunks = std::move(chunks);
        state_->held = held;
    }
    // Releasing here unblocks a reader waiting on held, so its thread can finish.
    ~ScriptedInput() { release(); }
    ScriptedInput(const ScriptedInput&) = delete;
    ScriptedInput& operator=(const ScriptedInput&) = delete;

    InputLines::Reader reader() const {
        // Each call hands out one whole chunk, at most size bytes of it; once the chunks run out
        // it returns 0, the end of input, and while held it first blocks until release.
        return [state = state_](char* buffer, qint64 size) -> qint64 {
            std::unique_lock lock(state->mutex);
            if (state->chunks.isEmpty()) {
                // The predicate keeps a spurious wakeup from ending the input while held is still
                // true.
                state->released.wait(lock, [&] { return !state->held; });
                return 0;
            }
            const QByteArray chunk = state->chunks.takeFirst();
            const qint64 n = std::min(size, qint64(chunk.size()));
            std::copy_n(chunk.constData(), n, buffer);
            return n;
        };
    }
    void release() {
        // held changes under the mutex, so a reader between its check and its wait cannot miss the
        // notify.
        const std::lock_guard lock(state_->mutex);
        state_->held = false;
        state_->released.notify_all();
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable released;
        QList<QByteArray> chunks;
        bool held = false;
    };
    std::shared_ptr<State> state_;
};

// How Windows waits between two transmitters of a series: standard input read by a thread.
TEST(CliSeries, TheWaitGoesOnAtEachEnterAndStopsAtTheEndOfInput) {
    const struct {
        const char* input;
        QList<QByteArray> chunks;
        // true for each Enter read, false once input has ended; "\n\n" gives two trues from one
        // read.
        QList<bool> waits; // what each wait in turn answers
    } cases[] = {
        {"Enter", {"\n"}, {true, false}},
        {"Enter pressed on Windows' console", {"\r\n"}, {true, false}},
        {"two Enters in one read", {"\n\n"}, {true, true, false}},
        {"a line typed before Enter", {"tak", "\n"}, {true, false}},
        {"text and no Enter", {"tak"}, {false, false}},
        {"nothing", {}, {false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        ScriptedInput script(c.chunks, false);
        InputLines input(script.reader());
        // No mapped ports and no devices, so only the input decides each answer.
        PortDirectory ports([] { return QMap<int, QString>{}; }, QString(),
                            [] { return QList<SerialDevice>{}; });
        testing::internal::CaptureStderr();
        QList<bool> answers;
        for (qsizetype i = 0; i < c.waits.size(); ++i)
            answers << waitForEnterOrDevice(ports, input);
        // The wait's prompts go to stderr; they are captured and dropped.
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(answers, c.waits);
    }
}

TEST(CliSeries, TheWaitGoesOnWhenAnAdapterIsPluggedInWhileNothingIsTyped) {
    // Held with no chunks: the input neither gives a line nor ends, so only a new device can
    // finish the wait.
    ScriptedInput script({}, true);
    InputLines input(script.reader());
    int scans = 0;
    PortDirectory ports(
        [] { return QMap<int, QString>{}; }, QString(),
        [&scans] {
            QList<SerialDevice> devices{{QStringLiteral("/dev/ttyS0"), {}, {}}};
            // The first scan, taken as the wait begins, sees ttyS0 alone; every later scan also
            // lists the USB adapter, which the wait announces as COM10.
            if (++scans > 1)
                devices.append({QStringLiteral("/dev/ttyUSB0"), QStringLiteral("usb-adapter"), {}});
            return devices;
        });
    testing::internal::CaptureStderr();
    EXPECT_TRUE(waitForEnterOrDevice(ports, input));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "nz330-cli: podłączono COM10\n");
}

} // namespace
} // namespace nz330::cli
