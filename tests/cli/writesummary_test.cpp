// nz330-cli write's closing lines against the history record of the same write, over every
// fault the simulated transmitter can show, in virtual time.
#include "command.h"
#include "writesummary.h"

#include "app/errorhandler.h"
#include "app/programmer.h"
#include "history/recorder.h"
#include "virtualrig.h"

#include <QHash>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace nz330::cli {
namespace {

/// One write as nz330-cli write makes it: the report it sums up and the record kept of it.
struct WriteRig : VirtualRig {
    // dir is declared before tool and recorder, so the temporary directory exists when the
    // recorder's history file path is taken from it; moving dir below them would hand the recorder
    // a path in a directory not yet made.
    explicit WriteRig(sim::TransmitterConfig config)
        : VirtualRig(std::move(config)), tool(port, clock, ui, codes),
          recorder(tool, HistoryFile(dir.filePath(HistoryFile::kFileName)), {}) {
        // Keeps a copy of the report of the procedure that last ended, which write() sums up; if
        // no procedure ends, report keeps its default value.
        tool.addProcedureObserver([this](const ProcedureReport& ended) { report = ended; });
    }
    // Each call sets the system, runs the write under runGuarded and passes the bool runGuarded
    // returns as finished, along with the report the observer caught.
    WriteSummary write(int selectorIndex) {
        tool.selectorIndex = selectorIndex;
        const bool finished =
            runGuarded(ui, [this] { tool.writeToTransmitter(QStringLiteral("COM3")); });
        return summarizeWrite(report, finished);
    }

    QTemporaryDir dir;
    Programmer tool;
    HistoryRecorder recorder;
    ProcedureReport report;
};

/// A fault of the simulator's command line, by its option, with the packet it aims at.
struct SimulatorFault {
    // The option text printed in the trace of a failing run.
    std::string option;
    // Sets the fault on a default config; the int is the index of the packet it aims at, ignored
    // by faults that are not per packet.
    std::function<void(sim::TransmitterConfig&, int packet)> apply;
    // False for faults that ignore the packet, which the test then runs once instead of once per
    // packet.
    bool perPacket = true;
};

// The first nine faults, "none" included, do not depend on a packet; the other eight take the
// packet index, and "none" leaves the config untouched as the undisturbed write.
std::vector<SimulatorFault> simulatorFaults() {
    using C = sim::TransmitterConfig;
    return {
        {"none", [](C&, int) {}, false},
        {"--silent", [](C& c, int) { c.silent = true; }, false},
        {"--device-version K3 (code dialog cancelled)", [](C& c, int) { c.version = "K3"; }, false},
        {"--device-version X1", [](C& c, int) { c.version = "X1"; }, false},
        {"--manufacturer-code ZZZZ", [](C& c, int) { c.manufacturerCode = "ZZZZ"; }, false},
        {"--operator-code ZZZZ", [](C& c, int) { c.operatorCode = "ZZZZ"; }, false},
        {"--eight-char-version", [](C& c, int) { c.eightCharVersion = true; }, false},
        {"--version-cut 1", [](C& c, int) { c.versionCutAfter = 1; }, false},
        {"--eight-char-version --version-cut 7",
         [](C& c, int) {
             c.eightCharVersion = true;
             c.versionCutAfter = 7;
         },
         false},
        {"--no-echo-from", [](C& c, int n) { c.noEchoFromPacket = n; }},
        {"--wrong-echo", [](C& c, int n) { c.wrongEchoPacket = n; }},
        {"--late-echo", [](C& c, int n) { c.lateEchoPacket = n; }},
        {"--vanish-after", [](C& c, int n) { c.vanishAfterPacket = n; }},
        {"--stall-echo", [](C& c, int n) { c.stallEchoPacket = n; }},
        {"--stall-echo --stall-after 2",
         [](C& c, int n) {
             c.stallEchoPacket = n;
             c.stallEchoAfter = 2;
         }},
        {"--noise-after",
         [](C& c, int n) {
             c.noiseAfterPacket = n;
             c.noise = QByteArray("\x55\x0F\xAA");
         }},
        {"--noise-after --noise-bytes 150 --noise-delay 400",
         [](C& c, int n) {
             c.noiseAfterPacket = n;
             c.noiseDelayMs = 400;
             // Appends 150 bytes, each worked out from its index and masked to one byte, so every
             // run sends the same noise.
             for (int i = 0; i < 150; ++i)
                 c.noise += char((i * 37 + 11) & 0xFF);
         }},
    };
}

/// The packets a closing line names, with what it says of each ("bez echa", "niewysłane").
std::map<QString, QString> namedPackets(const QString& line, const QString& ending) {
    // Keys are packet names, values the result word that follows them in the line.
    std::map<QString, QString> named;
    const QString prefix = QStringLiteral("nz330-cli: nie zaprogramowano: ");
    // A line of another shape gives a single "unreadable line" entry, so the comparison with the
    // record fails and the message shows the whole line.
    if (!line.startsWith(prefix) || !line.endsWith(ending))
        return {{QStringLiteral("unreadable line"), line}};
    // Takes the text between prefix and ending: for "nz330-cli: nie zaprogramowano: Kanał C bez
    // echa; Kanał D, Parametry niewysłane (błąd echa)" with ending " (błąd echa)" it keeps "Kanał
    // C bez echa; Kanał D, Parametry niewysłane".
    const QString list = line.mid(prefix.size(), line.size() - prefix.size() - ending.size());
    // Each "; " group ends in one result word and lists its names before it with ", "; the example
    // gives Kanał C=bez echa, Kanał D=niewysłane, Parametry=niewysłane. A group that ends in
    // neither word adds nothing.
    for (const QString& group : list.split(QStringLiteral("; "))) {
        for (const QString& result : {QStringLiteral(" bez echa"), QStringLiteral(" niewysłane")})
            if (group.endsWith(result))
                for (const QString& name : group.chopped(result.size()).split(QStringLiteral(", ")))
                    named[name] = result.trimmed();
    }
    return named;
}

/// The packets the record keeps as not echoed or not sent, in the line's words.
std::map<QString, QString> failedPackets(const HistoryRecord& record) {
    // Echoed packets and any other result are left out, so the map holds only what the line must
    // name.
    std::map<QString, QString> failed;
    for (const HistoryRecord::Packet& packet : record.packets) {
        if (packet.result == QLatin1String("no_echo"))
            failed[packet.name] = QStringLiteral("bez echa");
        else if (packet.result == QLatin1String("not_sent"))
            failed[packet.name] = QStringLiteral("niewysłane");
    }
    return failed;
}

// std::map iterates in name order, so two maps with equal entries give equal text however they
// were filled, and a mismatch prints as readable name=result pairs.
std::string describe(const std::map<QString, QString>& packets) {
    std::string text;
    for (const auto& [name, result] : packets)
        text += (name + QLatin1Char('=') + result + QLatin1Char(' ')).toStdString();
    return text;
}

TEST(CliWriteSummary, TheLastLineAgreesWithTheHistoryRecordForEverySimulatorFault) {
    // How each outcome of the record ends the line.
    const QHash<QString, QString> endings{
        {"incomplete", " (zaprogramowany częściowo)"},
        {"echo_mismatch", " (błąd echa)"},
        {"refused", " (kod odrzucony)"},
        {"silent", " (nadajnik nie odpowiada)"},
        {"wrong_device", " (to nie nadajnik serii S lub K)"},
        {"bad_reply", " (błędna odpowiedź nadajnika: \"%1\")"},
        {"cancelled", " (anulowano)"},
        {"port_error", " (błąd portu)"},
        {"device_lost", " (utracono urządzenie)"},
        {"rejected", " (odrzucono przed wysłaniem)"},
        {"abandoned", " (przerwany)"},
    };
    // Counts the writes actually made; the check at the end makes sure the loops did not shrink to
    // a handful because of an empty registry or fault list.
    int writes = 0;
    for (const SystemEntry& system : systemRegistry()) {
        // Systems without a selector index cannot be chosen for a full write, and unbuilt ones are
        // skipped too.
        if (!system.selectorIndex || !system.isBuilt())
            continue;
        for (const SimulatorFault& fault : simulatorFaults()) {
            // Every packet the undisturbed write sends, and one beyond.
            const int packets = fault.perPacket ? 1 + 4 + (system.id == "milcol_d" ? 3 : 1) + 1 : 1;
            for (int packet = 0; packet < packets; ++packet) {
                SCOPED_TRACE(system.id.toStdString() + ", " + fault.option +
                             (fault.perPacket ? " " + std::to_string(packet) : std::string()));
                sim::TransmitterConfig config;
                // Each run starts from a default config, so only this fault is in effect.
                fault.apply(config, packet);
                WriteRig rig(config);
                const WriteSummary summary = rig.write(*system.selectorIndex);
                ++writes;
                // A failed write must leave a record just as a programmed one does; the line is
                // judged against it.
                ASSERT_TRUE(rig.recorder.lastRecord());
                const HistoryRecord& record = *rig.recorder.lastRecord();

                // A programmed write must exit with kOk and print no closing line at all.
                if (record.outcome == QLatin1String("programmed")) {
                    EXPECT_EQ(summary.exitStatus, kOk);
                    EXPECT_TRUE(summary.lines.isEmpty()) << summary.lines.join('|').toStdString();
                    continue;
                }
                // Any other outcome must exit with kFailed, print a line and have an ending in the
                // table above; an outcome not in the table stops this run.
                EXPECT_EQ(summary.exitStatus, kFailed);
                ASSERT_FALSE(summary.lines.isEmpty()) << record.outcome.toStdString();
                ASSERT_TRUE(endings.contains(record.outcome)) << record.outcome.toStdString();
                const QString& line = summary.lines.last();
                // A reply that gave no version is quoted as the record keeps it.
                const QString ending = record.outcome == QLatin1String("bad_reply")
                                           ? endings[record.outcome].arg(record.reply)
                                           : endings[record.outcome];
                const std::map<QString, QString> failed = failedPackets(record);
                // std::all_of is true for an empty packet list as well, so a record with no
                // packets also takes the first branch.
                const bool noneSent = std::all_of(
                    record.packets.begin(), record.packets.end(),
                    [](const HistoryRecord::Packet& p) { return p.result == "not_sent"; });
                // The order matters: when every packet is not_sent, failed is not empty, so this
                // case must be caught before the branch that names packets.
                if (noneSent) {
                    EXPECT_EQ(line, "nz330-cli: nic nie zostało zaprogramowane" + ending);
                } else if (failed.empty()) {
                    EXPECT_EQ(line, "nz330-cli: każdy pakiet wrócił jako echo, ale zapis nie "
                                    "dobiegł końca" +
                                        ending);
                } else {
                    // Otherwise the packets the line names, with their words, must match those the
                    // record keeps as failed, entry for entry.
                    EXPECT_EQ(describe(namedPackets(line, ending)), describe(failed))
                        << line.toStdString();
                }
            }
        }
    }
    // Seven system-independent faults besides "none" and eight per-packet faults at 7 or 9 packets
    // give well over 200 writes even for a single selectable system.
    EXPECT_GT(writes, 200);
}

TEST(CliWriteSummary, APacketEchoedRightBeforeTheDeviceWentIsRecordedAsEchoed) {
    // The transmitter echoes packet N and goes: the loss ends the write during that echo's
    // check, yet the echo had arrived. Every packet up to N is echoed, none after it was sent.
    for (const char* id : {"lars_decimal", "milcol_d"}) {
        const SystemEntry& system = *systemById(QString::fromLatin1(id));
        // Only the packets the write sends, without the extra one the first test adds.
        const int packets = 1 + 4 + (system.id == "milcol_d" ? 3 : 1);
        for (int vanishAfter = 0; vanishAfter < packets; ++vanishAfter) {
            SCOPED_TRACE(std::string(id) + ", --vanish-after " + std::to_string(vanishAfter));
            sim::TransmitterConfig config;
            config.vanishAfterPacket = vanishAfter;
            WriteRig rig(config);
            const WriteSummary summary = rig.write(*system.selectorIndex);
            ASSERT_TRUE(rig.recorder.lastRecord());
            const HistoryRecord& record = *rig.recorder.lastRecord();
            EXPECT_EQ(record.outcome, "device_lost");
            // The record keeps every packet of the write, sent or not, so its size equals the
            // packet count.
            ASSERT_EQ(record.packets.size(), packets);
            // With vanishAfter 1 on lars_decimal, PIN and Kanał A are echoed and Kanał B to
            // Parametry are not_sent, which matches the "device lost right after echoing channel
            // A" case below.
            for (int i = 0; i < packets; ++i)
                EXPECT_EQ(record.packets[i].result, i <= vanishAfter ? "echoed" : "not_sent")
                    << record.packets[i].name.toStdString();
            ASSERT_FALSE(summary.lines.isEmpty());
            // A packet whose echo arrived before the loss must not be named as unechoed in the
            // line either.
            EXPECT_FALSE(summary.lines.last().contains("bez echa"))
                << summary.lines.last().toStdString();
        }
    }
}

TEST(CliWriteSummary, NamesThePinChannelsAndParameterPacketsAsTheHistoryDoes) {
    using C = sim::TransmitterConfig;
    // Each case pairs a simulator setting with the exact closing line it must produce.
    const struct {
        const char* name;
        int selectorIndex;
        std::function<void(C&)> setUp;
        QString lastLine;
    } cases[] = {
        {"channel C's packet echoed wrongly", selectorIndexOf(QStringLiteral("lars_decimal")),
         [](C& c) { c.wrongEchoPacket = 3; },
         "nz330-cli: nie zaprogramowano: Kanał C bez echa; Kanał D, Parametry niewysłane "
         "(błąd echa)"},
        {"the PIN packet not echoed", selectorIndexOf(QStringLiteral("lars_decimal")),
         [](C& c) { c.noEchoFromPacket = 0; },
         "nz330-cli: nie zaprogramowano: PIN bez echa; Kanał A, Kanał B, Kanał C, Kanał D, "
         "Parametry niewysłane (błąd echa)"},
        {"channel B skipped by a late echo", selectorIndexOf(QStringLiteral("lars_decimal")),
         [](C& c) { c.lateEchoPacket = 1; },
         "nz330-cli: nie zaprogramowano: Kanał B niewysłane (zaprogramowany częściowo)"},
        {"device lost right after echoing channel A",
         selectorIndexOf(QStringLiteral("lars_decimal")), [](C& c) { c.vanishAfterPacket = 1; },
         "nz330-cli: nie zaprogramowano: Kanał B, Kanał C, Kanał D, Parametry niewysłane "
         "(utracono urządzenie)"},
        {"device lost right after echoing the parameters",
         selectorIndexOf(QStringLiteral("lars_decimal")), [](C& c) { c.vanishAfterPacket = 5; },
         "nz330-cli: każdy pakiet wrócił jako echo, ale zapis nie dobiegł końca "
         "(utracono urządzenie)"},
        {"version reply cut after its first character",
         selectorIndexOf(QStringLiteral("lars_decimal")), [](C& c) { c.versionCutAfter = 1; },
         "nz330-cli: nic nie zostało zaprogramowane (błędna odpowiedź nadajnika: \"S\")"},
        {"version reply of eight characters, held back",
         selectorIndexOf(QStringLiteral("lars_decimal")), [](C& c) { c.eightCharVersion = true; },
         "nz330-cli: nic nie zostało zaprogramowane (błędna odpowiedź nadajnika: "
         "\"S1......\")"},
        {"MILCOL D's second parameter packet not echoed",
         selectorIndexOf(QStringLiteral("milcol_d")), [](C& c) { c.wrongEchoPacket = 6; },
         "nz330-cli: nie zaprogramowano: Parametry 2 bez echa; Parametry 3 niewysłane "
         "(błąd echa)"},
        {"code refused", selectorIndexOf(QStringLiteral("lars_decimal")),
         [](C& c) { c.manufacturerCode = "ZZZZ"; },
         "nz330-cli: nic nie zostało zaprogramowane (kod odrzucony)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        C config;
        c.setUp(config);
        WriteRig rig(config);
        const WriteSummary summary = rig.write(c.selectorIndex);
        EXPECT_EQ(summary.exitStatus, kFailed);
        ASSERT_FALSE(summary.lines.isEmpty());
        // Compared as std::string, which gtest prints as text when the lines differ.
        EXPECT_EQ(summary.lines.last().toStdString(), c.lastLine.toStdString());
    }
}

} // namespace
} // namespace nz330::cli
