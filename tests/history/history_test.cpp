/*
 * Tests what the history keeps for each procedure the Programmer runs against the simulated
 * transmitter, through a HistoryRecorder attached to the tool that appends one record per write to
 * a file in a temporary directory. Each test reads the records back from disk and checks the
 * outcome, the per-packet results, and the version and frequency the write actually learnt or
 * sent. The same records are then rendered through protocolHtml and the CSV functions. Other tests
 * cover damaged or unwritable history files, check that no access code reaches the file in any
 * form, and check how series numbering advances and stops.
 */
#include "app/errorhandler.h"
#include "app/programmer.h"
#include "app/settingsfileshown.h"
#include "history/csv.h"
#include "history/historyfile.h"
#include "history/protocol.h"
#include "history/recorder.h"
#include "systems/lars_decimal/larsdecimal.h"
#include "testfifo.h"
#include "virtualrig.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

using namespace nz330;

namespace {

/// A tool over the simulated transmitter whose writes are recorded in a temporary history.
struct RecordedRig : VirtualRig {
    // The recorder's port lookup turns a port number into "COM<n>" with a fixed device path, which
    // is why every record expects port "COM3" and device "/dev/ttyUSB0". Members are built in
    // declaration order, after the VirtualRig base: dir first, then tool, then recorder. The
    // recorder's file path calls dir.filePath, so dir must stay declared above recorder.
    explicit RecordedRig(sim::TransmitterConfig config = {})
        : VirtualRig(std::move(config)), tool(port, clock, ui, codes),
          recorder(tool, HistoryFile(dir.filePath(HistoryFile::kFileName)), [](int number) {
              return PortDescription{QStringLiteral("COM%1").arg(number),
                                     QStringLiteral("/dev/ttyUSB0")};
          }) {}
    // Runs the whole write as the window starts it, through runGuarded with the rig's ui. The
    // tests judge the result from the records and from ui.messages, not from the flag this
    // returns.
    bool write() {
        return runGuarded(ui, [this] { tool.writeToTransmitter(QStringLiteral("COM3")); });
    }
    // Loads the file from disk on every call, so the test sees only what was actually appended.
    QList<HistoryRecord> records() const { return recorder.file().load().records; }
    // The raw file bytes, used to search for codes in every form; the result is empty when the
    // file cannot be opened.
    QByteArray fileBytes() const {
        QFile file(recorder.file().path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The LARS decimal parameter set the tool writes; tests edit its transmitter number before
    // calling write().
    LarsDecimalParameterSet& dec() { return tool.parameterSets.of<LarsDecimalParameterSet>(); }

    QTemporaryDir dir;
    Programmer tool;
    HistoryRecorder recorder;
};

// Flattens the packets into "name=result" strings in the order they were recorded, so a whole
// write can be compared as one list.
QStringList results(const HistoryRecord& record) {
    QStringList list;
    for (const HistoryRecord::Packet& packet : record.packets)
        list << packet.name + QLatin1Char('=') + packet.result;
    return list;
}

} // namespace

TEST(History, EachWriteAppendsExactlyOneRecordWithItsOutcome) {
    struct Case {
        const char* name;
        std::function<void(sim::TransmitterConfig&)> setUp;
        QString outcome;
        QStringList packets;
        // Only what the write learnt and sent: the version its session opening received, the
        // frequency when a channel packet went out.
        QString version;
        QString frequency;
    };
    // A full LARS decimal write sends six packets in this order: PIN, channels A to D, then the
    // parameter packet.
    const QStringList allEchoed{"PIN=echoed",     "Kanał A=echoed", "Kanał B=echoed",
                                "Kanał C=echoed", "Kanał D=echoed", "Parametry=echoed"};
    const QStringList noneSent{"PIN=not_sent",     "Kanał A=not_sent", "Kanał B=not_sent",
                               "Kanał C=not_sent", "Kanał D=not_sent", "Parametry=not_sent"};
    const Case cases[] = {
        {"success", [](sim::TransmitterConfig&) {}, "programmed", allEchoed, "S1", "155.3000"},
        {"refused code", [](sim::TransmitterConfig& c) { c.manufacturerCode = "ZZZZ"; }, "refused",
         noneSent, "S1", ""},
        {"silent transmitter", [](sim::TransmitterConfig& c) { c.silent = true; }, "silent",
         noneSent, "XX", ""},
        {"device lost after the first frequency packet",
         [](sim::TransmitterConfig& c) { c.vanishAfterPacket = 1; },
         "device_lost",
         // The transmitter goes right after echoing channel A: the loss ends the write during
         // that echo's check, but the echo had arrived.
         {"PIN=echoed", "Kanał A=echoed", "Kanał B=not_sent", "Kanał C=not_sent",
          "Kanał D=not_sent", "Parametry=not_sent"},
         "S1",
         "155.3000"},
        {"device lost during the parameter packet's echo check",
         [](sim::TransmitterConfig& c) { c.vanishAfterPacket = 5; },
         // Lost inside the parameter procedure, which ends it there: still a lost device.
         "device_lost",
         {"PIN=echoed", "Kanał A=echoed", "Kanał B=echoed", "Kanał C=echoed", "Kanał D=echoed",
          "Parametry=echoed"},
         "S1",
         "155.3000"},
        {"late echo skips a channel",
         [](sim::TransmitterConfig& c) { c.lateEchoPacket = 1; },
         "incomplete",
         {"PIN=echoed", "Kanał A=echoed", "Kanał B=not_sent", "Kanał C=echoed", "Kanał D=echoed",
          "Parametry=echoed"},
         "S1",
         "155.3000"},
        {"parameters not echoed",
         [](sim::TransmitterConfig& c) { c.wrongEchoPacket = 5; },
         "echo_mismatch",
         {"PIN=echoed", "Kanał A=echoed", "Kanał B=echoed", "Kanał C=echoed", "Kanał D=echoed",
          "Parametry=no_echo"},
         "S1",
         "155.3000"},
    };
    // Each case gets its own rig and temporary directory, so its file should hold exactly one
    // record.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::TransmitterConfig config;
        c.setUp(config);
        RecordedRig rig(config);
        rig.write();
        const QList<HistoryRecord> records = rig.records();
        ASSERT_EQ(records.size(), 1);
        const HistoryRecord& record = records.first();
        EXPECT_EQ(record.outcome, c.outcome);
        // The lists are compared joined into strings, so a failure prints both complete lists.
        EXPECT_EQ(results(record).join(' ').toStdString(), c.packets.join(' ').toStdString());
        EXPECT_EQ(record.procedure, "full_write");
        EXPECT_EQ(record.port, "COM3");
        EXPECT_EQ(record.device, "/dev/ttyUSB0");
        // The record keeps the system id "lars_decimal"; the display name goes into systemName.
        EXPECT_EQ(record.system, "lars_decimal");
        EXPECT_EQ(record.transmitter, "0001");
        EXPECT_EQ(record.deviceVersion, c.version);
        EXPECT_EQ(record.frequency, c.frequency);
        EXPECT_TRUE(record.parameters.contains("Numer nadajnika (0000-8191): 0001"));
    }
}

TEST(History, AWriteRefusedBeforeAnythingWasSentRecordsNothingItDidNotDo) {
    struct Case {
        const char* name;
        std::function<void(RecordedRig&)> refuse;
        QString outcome;
        QString outcomeText;
    };
    const Case cases[] = {
        {"a frequency the pre-write check rejects",
         [](RecordedRig& rig) { rig.tool.frequency.setText("999.9999"); }, "rejected",
         "odrzucono przed wysłaniem"},
        {"a port that cannot be opened",
         [](RecordedRig& rig) {
             // openPort below leaves the port open, so it is closed first; setOpenFails then makes
             // the write's own open attempt fail.
             rig.port.close();
             rig.port.setOpenFails(true);
         },
         "port_error", "port nie otwarty, nic nie wysłano"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordedRig rig;
        // An earlier procedure of the same run talked to a series S transmitter.
        rig.openPort();
        ASSERT_EQ(rig.tool.programParameters(*systemById("lars_decimal")), Outcome::Programmed);
        ASSERT_EQ(rig.ui.status[2], "S1");
        // The simulated model's packet count; if it is unchanged after the write, nothing went on
        // the line.
        const int packetsBefore = rig.model.packetCount();

        c.refuse(rig);
        rig.write();
        EXPECT_EQ(rig.model.packetCount(), packetsBefore);
        const QList<HistoryRecord> records = rig.records();
        // records[0] belongs to the earlier program procedure; records[1] is the refused write.
        ASSERT_EQ(records.size(), 2); // the refused write is recorded too
        const HistoryRecord& refused = records[1];
        EXPECT_EQ(refused.procedure, "full_write");
        EXPECT_EQ(refused.outcome, c.outcome);
        EXPECT_EQ(outcomeText(refused.outcome), c.outcomeText);
        // The version and frequency stay empty even though the session knows S1, because a record
        // holds only what its own write learnt or sent.
        EXPECT_EQ(refused.deviceVersion, "");
        EXPECT_EQ(refused.frequency, "");
        // Every packet is marked not_sent, so every packet counts as a failed one.
        EXPECT_EQ(refused.failedPackets().size(), refused.packets.size());
        for (const HistoryRecord::Packet& packet : refused.packets)
            EXPECT_EQ(packet.result, "not_sent") << packet.name.toStdString();

        // The protocol shows an empty version cell, no frequency (no "MHz" anywhere) and no
        // section of written parameters.
        const QString protocol = protocolHtml(refused, {});
        EXPECT_TRUE(protocol.contains("<b>Wersja nadajnika:</b></td><td></td>"))
            << protocol.toStdString();
        EXPECT_FALSE(protocol.contains("MHz")) << protocol.toStdString();
        EXPECT_FALSE(protocol.contains("Zapisane parametry"));

        // The session keeps what it learnt, and the status bar still shows it.
        EXPECT_EQ(rig.tool.session.deviceVersion, "S1");
        EXPECT_EQ(rig.ui.status[2], "S1");
    }
}

TEST(History, TheProtocolGivesAFrequencyOnlyForTheChannelPacketsSent) {
    sim::TransmitterConfig config;
    config.lateEchoPacket = 1; // channel B's stage fails: its packet is never sent
    RecordedRig rig(config);
    rig.write();
    const QString protocol = protocolHtml(rig.records().first(), {});
    // Each channel packet that was sent shows its frequency with "MHz"; channel B shows an empty
    // frequency and "nie wysłano".
    for (const char* sent : {"Kanał A", "Kanał C", "Kanał D"})
        EXPECT_TRUE(protocol.contains(
            QStringLiteral("<td>%1</td><td>155.3000 MHz</td>").arg(QString::fromUtf8(sent))))
            << sent;
    EXPECT_TRUE(protocol.contains(QStringLiteral("<td>Kanał B</td><td></td><td>nie wysłano</td>")))
        << protocol.toStdString();
    EXPECT_TRUE(protocol.contains("Zapisane parametry"));
}

TEST(History, MilcolDRecordsEachOfItsThreeParameterPackets) {
    struct Case {
        const char* name;
        std::function<void(sim::TransmitterConfig&)> setUp;
        QStringList parameters;
    };
    const Case cases[] = {
        {"all echoed",
         [](sim::TransmitterConfig&) {},
         {"Parametry 1=echoed", "Parametry 2=echoed", "Parametry 3=echoed"}},
        {"code refused: none sent",
         [](sim::TransmitterConfig& c) { c.manufacturerCode = "ZZZZ"; },
         {"Parametry 1=not_sent", "Parametry 2=not_sent", "Parametry 3=not_sent"}},
        {"the first parameter packet not echoed",
         [](sim::TransmitterConfig& c) { c.wrongEchoPacket = 5; },
         {"Parametry 1=no_echo", "Parametry 2=not_sent", "Parametry 3=not_sent"}},
        {"the second parameter packet not echoed",
         [](sim::TransmitterConfig& c) { c.wrongEchoPacket = 6; },
         {"Parametry 1=echoed", "Parametry 2=no_echo", "Parametry 3=not_sent"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::TransmitterConfig config;
        c.setUp(config);
        RecordedRig rig(config);
        // Switches the tool to MILCOL D, so the write sends three parameter packets after PIN and
        // the four channels.
        rig.tool.selectorIndex = selectorIndexOf(QStringLiteral("milcol_d"));
        rig.write();
        const QList<HistoryRecord> records = rig.records();
        ASSERT_EQ(records.size(), 1);
        // mid(5) drops PIN and the four channel results, leaving the three parameter packets.
        // Packets count from 0 here, so wrongEchoPacket 5 is the first parameter packet and 6 the
        // second, and once one packet fails every later one stays not_sent.
        EXPECT_EQ(results(records[0]).mid(5).join(' ').toStdString(),
                  c.parameters.join(' ').toStdString());
    }
}

TEST(History, AReplyThatGaveNoVersionIsRecordedAsItCame) {
    // A series S transmitter whose version reply is cut short, or held back whole: the session
    // takes "**" for its version and tells of a faulty reply; the record keeps what came,
    // quoted readably, not "no series S or K transmitter".
    const struct {
        const char* name;
        std::function<void(sim::TransmitterConfig&)> setUp;
        QString reply;
    } cases[] = {
        {"cut after one character", [](sim::TransmitterConfig& c) { c.versionCutAfter = 1; }, "S"},
        {"eight characters, held back as a packet's start",
         [](sim::TransmitterConfig& c) { c.eightCharVersion = true; }, "S1......"},
        {"a zero byte and the series letter",
         [](sim::TransmitterConfig& c) { c.version = QByteArray("\0S", 2); }, "\\x00S"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sim::TransmitterConfig config;
        c.setUp(config);
        RecordedRig rig(config);
        rig.write();
        EXPECT_EQ(rig.ui.messages, QStringList{"              Błąd odpowiedzi z NZ330 !!!"});
        const QList<HistoryRecord> records = rig.records();
        ASSERT_EQ(records.size(), 1);
        const HistoryRecord& record = records.first();
        EXPECT_EQ(record.outcome, "bad_reply");
        EXPECT_EQ(record.deviceVersion, "**");
        EXPECT_EQ(record.reply.toStdString(), c.reply.toStdString());
        // The protocol shows the reply HTML-escaped.
        EXPECT_TRUE(protocolHtml(record, {}).contains(c.reply.toHtmlEscaped()));
    }
    // A reply of another series keeps its version and no reply of its own.
    sim::TransmitterConfig config;
    // A well-formed reply from another series ends the write as wrong_device; that version is kept
    // and no reply text is stored.
    config.version = "X1";
    RecordedRig rig(config);
    rig.write();
    ASSERT_EQ(rig.records().size(), 1);
    EXPECT_EQ(rig.records().first().outcome, "wrong_device");
    EXPECT_EQ(rig.records().first().deviceVersion, "X1");
    EXPECT_TRUE(rig.records().first().reply.isEmpty());
}

TEST(History, ADeviceLostRecordsTheLinkError) {
    sim::TransmitterConfig config;
    config.vanishAfterPacket = 1;
    RecordedRig rig(config);
    rig.write(); // the write ends at once with the lost device's message
    ASSERT_EQ(rig.records().size(), 1);
    // The link's own error text is recorded, together with the version learnt before the device
    // was lost.
    EXPECT_EQ(rig.records().first().error, "Port not open");
    EXPECT_EQ(rig.records().first().deviceVersion, "S1");
}

TEST(History, ProgramujOnItsOwnIsOneRecordOfItsOwnKind) {
    RecordedRig rig;
    rig.openPort();
    rig.tool.programParameters(*systemById("lars_decimal"));
    const QList<HistoryRecord> records = rig.records();
    ASSERT_EQ(records.size(), 1);
    // Programming parameters on its own is recorded as procedure "program", with the parameter
    // packet as its only packet.
    EXPECT_EQ(records[0].procedure, "program");
    EXPECT_EQ(records[0].outcome, "programmed");
    EXPECT_EQ(results(records[0]), QStringList{"Parametry=echoed"});
    EXPECT_TRUE(records[0].frequency.isEmpty()); // the parameter packet carries none
}

TEST(History, TheSettingsFileLoadedIsRecorded) {
    RecordedRig rig;
    const QString path = rig.dir.filePath("site.dec");
    // The settings are saved through the same function the window uses, then loaded back, so the
    // tool knows which file it loaded.
    ASSERT_TRUE(saveSettingsShown(rig.dec(), path, rig.tool.frequency, rig.ui));
    ASSERT_TRUE(rig.tool.loadSettings(*systemById("lars_decimal"), path));
    rig.write();
    // The path is recorded with the platform's native separators.
    EXPECT_EQ(rig.records().first().settingsFile, QDir::toNativeSeparators(path));
}

TEST(History, NoAccessCodeReachesTheHistoryFile) {
    // Series S and K, granted and refused: every code of the settings, in every form that
    // goes on the line, is searched for.
    RecordedRig s;
    s.write();
    sim::TransmitterConfig refused;
    refused.manufacturerCode = "ZZZZ";
    RecordedRig r(refused);
    r.write();
    sim::TransmitterConfig seriesK;
    seriesK.version = "K3";
    seriesK.operatorCode = "ZUP8";
    seriesK.manufacturerCode = "K123";
    RecordedRig k(seriesK);
    // The series K rig answers the manufacturer-code prompt with K123, so its write is granted.
    k.ui.manufacturerCodeAnswer = QByteArray("K123");
    k.write();
    ASSERT_EQ(k.records().first().outcome, "programmed");

    const QByteArray history = s.fileBytes() + r.fileBytes() + k.fileBytes();
    ASSERT_FALSE(history.isEmpty());
    // The series S operator and manufacturer codes, the series K operator code, and the
    // manufacturer code the K rig was given.
    QList<QByteArray> codes{s.codes.codes.operatorS, s.codes.codes.operatorK,
                            *s.codes.codes.manufacturerS, "K123"};
    for (const QByteArray& code : codes) {
        SCOPED_TRACE(code.toStdString());
        // Each code is searched for raw, in its wireOf form, and as hex with and without spaces;
        // both sides are lowercased so the case of the hex digits cannot hide a match.
        for (const QByteArray& form : {code, wireOf(code), code.toHex(), wireOf(code).toHex(),
                                       code.toHex(' '), wireOf(code).toHex(' ')})
            EXPECT_FALSE(history.toLower().contains(form.toLower())) << form.toHex().data();
    }
}

TEST(History, ATornLastLineIsSkippedAndTheRestStaysReadable) {
    QTemporaryDir dir;
    HistoryFile file(dir.filePath(HistoryFile::kFileName));
    HistoryRecord record;
    record.time = QDateTime(QDate(2026, 3, 1), QTime(10, 0));
    record.outcome = "programmed";
    record.transmitter = "0001";
    ASSERT_TRUE(file.append(record));
    record.transmitter = "0002";
    ASSERT_TRUE(file.append(record));
    {
        // A crash in the middle of the third line.
        QFile raw(file.path());
        ASSERT_TRUE(raw.open(QIODevice::Append));
        // Part of a JSON line with no closing newline, as a write cut off by a crash would leave
        // it.
        raw.write(R"({"time":"2026-03-01T10:05:00","outcome":"progr)");
    }
    HistoryFile::Contents contents = file.load();
    ASSERT_EQ(contents.records.size(), 2);
    EXPECT_EQ(contents.records[1].transmitter, "0002");
    ASSERT_EQ(contents.warnings.size(), 1);
    EXPECT_TRUE(contents.warnings[0].contains("Wiersz 3")) << contents.warnings[0].toStdString();

    // The next record does not join the torn line.
    record.transmitter = "0003";
    // The next append has to start on a new line; if it continued the torn text, the new record
    // would be lost into the broken line.
    ASSERT_TRUE(file.append(record));
    contents = file.load();
    // After the append there are three records and still only the one warning, so the torn line
    // stays the only broken one.
    ASSERT_EQ(contents.records.size(), 3);
    EXPECT_EQ(contents.records[2].transmitter, "0003");
    EXPECT_EQ(contents.warnings.size(), 1);
}

TEST(History, AnUnwritableHistoryIsReportedAndTheWriteStillEnds) {
    // The history path is a directory, or a FIFO that would swallow the record: the window's
    // write goes on as the installer started it, and then says that it kept no record.
    for (const bool fifo : {false, true}) {
        SCOPED_TRACE(fifo ? "a FIFO" : "a directory");
        RecordedRig rig;
        std::optional<TestFifo> made;
        if (fifo)
            NZ330_ASSERT_FIFO(made.emplace(rig.recorder.file().path()).made());
        else
            ASSERT_TRUE(QDir().mkpath(rig.recorder.file().path()));
        rig.write();
        // The programming message comes first and the history warning second: the write finishes
        // before the missing record is reported.
        ASSERT_EQ(rig.ui.messages.size(), 2);
        EXPECT_EQ(rig.ui.messages[0], "Parametry pracy NZ330 zaprogramowane poprawnie !!!");
        EXPECT_EQ(rig.ui.messages[1], "Nie zapisano wpisu w historii programowania !!!");
        // The warning's detail starts with the history path and names what sits at that path.
        EXPECT_TRUE(rig.ui.messageLog[1].detail.startsWith(rig.recorder.file().path()));
        EXPECT_TRUE(rig.ui.messageLog[1].detail.contains(fifo ? "a FIFO" : "a directory"))
            << rig.ui.messageLog[1].detail.toStdString();
        EXPECT_TRUE(rig.ui.enabled);
        if (made)
            EXPECT_FALSE(made->unblocked());
    }
}

TEST(History, SeriesNumberingAdvancesUpToTheTopOfTheRange) {
    RecordedRig rig;
    // The rig starts at 8189 with three writes, so numbering reaches the top of the range of 8191
    // on the last write.
    rig.recorder.setSeriesNumbering(true);
    QStringList notices;
    rig.recorder.onSeriesStep = [&](const SeriesStep& step) { notices << step.notice(); };
    rig.dec().transmitterNumber.setText("8189");
    for (int i = 0; i < 3; ++i)
        rig.write();

    const QList<HistoryRecord> records = rig.records();
    ASSERT_EQ(records.size(), 3);
    EXPECT_EQ(records[0].transmitter, "8189");
    EXPECT_EQ(records[1].transmitter, "8190");
    EXPECT_EQ(records[2].transmitter, "8191");
    EXPECT_EQ(rig.dec().transmitterNumber.text(), "8191");
    // The first two writes announce the next number; the third announces that numbering stopped,
    // and the field stays at 8191.
    EXPECT_EQ(notices, (QStringList{"Numeracja seryjna: następny numer nadajnika 8190",
                                    "Numeracja seryjna: następny numer nadajnika 8191",
                                    "Numeracja seryjna zatrzymana: 8191 to ostatni numer "
                                    "nadajnika w zakresie"}));
    EXPECT_FALSE(rig.recorder.seriesNumbering());
    // The packets carried the numbers the records name.
    const Packet third = rig.dec().packet();
    EXPECT_TRUE(rig.port.written().contains(
        QByteArray(reinterpret_cast<const char*>(third.data()), int(third.size()))));
}

TEST(History, SeriesNumberingKeepsTheNumberOfAWriteThatFailed) {
    sim::TransmitterConfig config;
    config.lateEchoPacket = 1;
    RecordedRig rig(config);
    rig.recorder.setSeriesNumbering(true);
    rig.dec().transmitterNumber.setText("0007");
    rig.write();
    // A failed write leaves the number at 0007 and numbering on, so the next write uses the same
    // number again.
    EXPECT_EQ(rig.records().first().outcome, "incomplete");
    EXPECT_EQ(rig.dec().transmitterNumber.text(), "0007");
    EXPECT_TRUE(rig.recorder.seriesNumbering());
}

TEST(History, CsvQuotesWhatWouldSplitAField) {
    HistoryRecord record;
    record.time = QDateTime(QDate(2026, 3, 1), QTime(10, 0, 5));
    record.procedure = "full_write";
    record.outcome = "echo_mismatch";
    record.systemName = "LARS Decymalny";
    record.settingsFile = "C:\\obiekty\\sklep, \"Pod Lipą\".dec";
    record.parameters = QStringList{"Numer systemu: 1", "Numer nadajnika (0000-8191): 0001"};
    record.packets = {{"PIN", "echoed"}, {"Parametry", "no_echo"}};
    // SkipEmptyParts drops the empty piece after the final newline, leaving the header and one
    // data line.
    const QStringList lines = historyCsv({record}).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith("Data,Procedura,Port,"));
    // The path holds a comma and quotes, so it is enclosed in quotes with each inner quote
    // doubled. Empty fields stay empty between the commas, and only the packet that was not echoed
    // is named.
    EXPECT_EQ(lines[1], "2026-03-01 10:00:05,Zapis ustawień,,,,LARS Decymalny,,,"
                        "\"C:\\obiekty\\sklep, \"\"Pod Lipą\"\".dec\",błąd echa,Parametry,,"
                        "Numer systemu: 1; Numer nadajnika (0000-8191): 0001");
}
