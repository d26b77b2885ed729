/*
 * Checks the Programmer's full write and its parameter write against the simulated transmitter.
 * WriteRig runs each write under runGuarded, as the main window's button does, and records when
 * each message appears. Each test sets one fault in a TransmitterConfig, or bad input in the tool.
 * It then compares the exact bytes on the port, the messages shown, the WriteResult and the final
 * state of the window and port lines. The constants below build the transcript of an undisturbed
 * write, piece by piece.
 */
#include "app/errorhandler.h"
#include "app/programmer.h"
#include "systems/lars_decimal/larsdecimal.h"
#include "toolmessages.h"
#include "virtualrig.h"

#include <gtest/gtest.h>

using namespace nz330;

namespace {

using toolmessages::kError;
using toolmessages::kOk;
// Message texts the tool shows, compared exactly, diacritics included.
const QString kProtected = QStringLiteral("Nadajnik zabezpieczony kodem !!!");
const QString kWrongCode = QStringLiteral("Podano nieprawidłowy kod !!!");
const QString kPortNotOpen = QStringLiteral("Wybierz właściwy port COM !!!");

/// A tool over the simulated transmitter, with the time of every message recorded.
struct WriteRig : VirtualRig {
    explicit WriteRig(sim::TransmitterConfig config = {})
        : VirtualRig(std::move(config)), tool(port, clock, ui, codes) {
        // Stores the virtual clock time of every message shown, so tests can check the spacing
        // between errors.
        ui.onMessage = [this](const RecordingSurface::Message&) {
            messageTimes.append(clock.nowMs());
        };
    }
    /// The full write as the main window's button runs it.
    bool write(const QString& portItem = QStringLiteral("COM3")) {
        // runGuarded's result tells whether the write ended without an error escaping it.
        return runGuarded(ui, [&] { tool.writeToTransmitter(portItem); });
    }
    Programmer tool;
    QList<qint64> messageTimes;
};

QByteArray packet(const char* hex) {
    return hexBytes(hex);
}
// The same template for every channel, with only the last byte changed to reverseBits(channel *
// 16); channel 0 leaves it 0.
QByteArray frequencyPacket(int channel) {
    QByteArray p = packet("18 42 00 88 00 04 00 00 5C 00");
    p[9] = char(reverseBits(channel * 16));
    return p;
}
// The PIN packet ends in the operator code's wire form, not the manufacturer's.
const QByteArray kPinPacket = packet("00 00 00 00 55 00") + wireOf("QEH3");
// Same bytes under two names: the 252 session byte with the manufacturer code, sent once to open
// the session and again before each channel.
const QByteArray kReauth = "\xFC" + wireOf("PIN2");
const QByteArray kOpening = "\xFC" + wireOf("PIN2");
const QByteArray kParameters = "\xE0" + wireOf("QEH3") + packet("01 FF 1D CA 20 0C 50 10 01 14");

} // namespace

TEST(FullWrite, SucceedsWithTheExactTranscript) {
    WriteRig rig;
    ASSERT_TRUE(rig.write());
    // An undisturbed write: the opening, the PIN packet, a re-authentication and packet for
    // channels 0 to 3, then the parameters with their own 224 session byte and code.
    QByteArray expected = kOpening + kPinPacket;
    for (int channel = 0; channel < 4; ++channel)
        expected += kReauth + frequencyPacket(channel);
    expected += kParameters;
    EXPECT_EQ(rig.port.written().toHex(' '), expected.toHex(' '));
    EXPECT_EQ(rig.ui.messages, QStringList{kOk});
    EXPECT_EQ(rig.port.portNumber(), 3);
    EXPECT_TRUE(rig.port.isOpen());
    EXPECT_FALSE(rig.port.dtr());
    EXPECT_FALSE(rig.port.rts());
    // The bar is back at 0 at the end, yet it passed through 32 during the write.
    EXPECT_EQ(rig.ui.progressPosition, 0);
    EXPECT_TRUE(rig.ui.progressLog.contains(32));
    EXPECT_TRUE(rig.ui.enabled);
    // After success the port stays open, with DTR and RTS low.
    EXPECT_EQ(rig.ui.status[3], "COM: Open");
    EXPECT_EQ(rig.ui.status[2], QString());
    EXPECT_EQ(rig.ui.status[0], QString());
    // DTR goes high before the port opens and low at the end.
    const QStringList lines = rig.port.lineLog();
    EXPECT_LT(lines.indexOf("dtr 1"), lines.indexOf("open"));
    EXPECT_EQ(lines.last(), "dtr 0");
    // The protocol's own waits: 2x1260 + 2500 + 4x(2x1260 + 2500) + 2x1260 + 2500 ms.
    EXPECT_GE(rig.clock.nowMs(), 2520 + 2500 + 4 * 5020 + 5020);
    EXPECT_LT(rig.clock.nowMs(), 2520 + 2500 + 4 * 5020 + 5020 + 1000);
}

TEST(FullWrite, SilentTransmitterAfterTheOpeningFailsFiveTimes) {
    sim::TransmitterConfig config;
    // No echo from packet 0, the PIN packet, on: nothing more is sent, and each of the five later
    // stages (four channels and the parameters) shows its own error, 2500 ms after the previous
    // one.
    config.noEchoFromPacket = 0;
    WriteRig rig(config);
    ASSERT_TRUE(rig.write());
    EXPECT_EQ(rig.ui.messages, QStringList(5, kError).toList());
    EXPECT_EQ(rig.port.written(), kOpening + kPinPacket); // nothing after the PIN packet
    ASSERT_EQ(rig.messageTimes.size(), 5);
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(rig.messageTimes[i] - rig.messageTimes[i - 1], 2500);
    EXPECT_TRUE(rig.ui.enabled);
    EXPECT_FALSE(rig.port.dtr());
}

TEST(FullWrite, RefusedManufacturerCodeStopsTheWrite) {
    sim::TransmitterConfig config;
    // The simulator accepts only ZZZZ, so the tool's PIN2 is refused after the opening alone; the
    // result is Refused with sessionOpened false.
    config.manufacturerCode = "ZZZZ";
    WriteRig rig(config);
    ASSERT_TRUE(rig.write());
    EXPECT_EQ(rig.ui.messages, QStringList{kProtected});
    EXPECT_EQ(rig.port.written(), kOpening);
    EXPECT_TRUE(rig.ui.enabled);
}

TEST(FullWrite, ALateEchoSkipsOneFrequencyPacketAndTheWriteSaysSo) {
    sim::TransmitterConfig config;
    // Channel 0's packet is echoed late; the transcript then lacks channel 1's re-authentication
    // and packet, goes on with channels 2 and 3 and the parameters, and shows an error before the
    // final success.
    config.lateEchoPacket = 1; // the first frequency packet
    WriteRig rig(config);
    WriteResult result;
    ASSERT_TRUE(runGuarded(rig.ui, [&] { result = rig.tool.writeToTransmitter("COM3"); }));
    EXPECT_EQ(rig.ui.messages, (QStringList{kError, kOk}));
    // The parameters were programmed, but an error was shown: the write did not program all.
    EXPECT_EQ(result.outcome, Outcome::EchoMismatch);
    EXPECT_EQ(result.skippedChannels, std::vector<int>{1});
    EXPECT_EQ(result.parameters, Outcome::Programmed);
    const QByteArray expected = kOpening + kPinPacket + kReauth + frequencyPacket(0) + kReauth +
                                frequencyPacket(2) + kReauth + frequencyPacket(3) + kParameters;
    EXPECT_EQ(rig.port.written().toHex(' '), expected.toHex(' '));
}

TEST(FullWrite, TheResultNamesWhatWasNotProgrammed) {
    // Packet numbers count from the PIN packet: 2 is channel 1's packet and 5 the parameters.
    // parameters is empty when the write never reached them, and sessionOpened is false only for
    // the refused code.
    sim::TransmitterConfig silentAfterOpening, wrongSecondChannel, refusing, wrongParameters;
    silentAfterOpening.noEchoFromPacket = 0;
    wrongSecondChannel.wrongEchoPacket = 2;
    refusing.manufacturerCode = "ZZZZ";
    wrongParameters.wrongEchoPacket = 5;
    const struct {
        const char* name;
        sim::TransmitterConfig config;
        Outcome outcome;
        bool sessionOpened;
        std::vector<int> skipped;
        std::optional<Outcome> parameters;
    } cases[] = {
        {"everything echoed", {}, Outcome::Programmed, true, {}, Outcome::Programmed},
        {"silent after the opening",
         silentAfterOpening,
         Outcome::EchoMismatch,
         true,
         {0, 1, 2, 3},
         std::nullopt},
        {"wrong echo of channel 1",
         wrongSecondChannel,
         Outcome::EchoMismatch,
         true,
         {2, 3},
         std::nullopt},
        {"wrong echo of the parameters",
         wrongParameters,
         Outcome::EchoMismatch,
         true,
         {},
         Outcome::EchoMismatch},
        {"refused code", refusing, Outcome::Refused, false, {0, 1, 2, 3}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteRig rig(c.config);
        WriteResult result;
        ASSERT_TRUE(runGuarded(rig.ui, [&] { result = rig.tool.writeToTransmitter("COM3"); }));
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.sessionOpened, c.sessionOpened);
        EXPECT_EQ(result.skippedChannels, c.skipped);
        EXPECT_EQ(result.parameters, c.parameters);
    }
}

TEST(FullWrite, AWrongEchoIsReportedForEachFollowingStage) {
    sim::TransmitterConfig config;
    config.wrongEchoPacket = 2; // the second frequency packet
    WriteRig rig(config);
    ASSERT_TRUE(rig.write());
    EXPECT_EQ(rig.ui.messages, QStringList(3, kError).toList());
}

// For version K3 the tool asks the surface for the manufacturer code; with the answer "****" only
// the 252 session byte goes out and the transmitter is reported as protected.
TEST(FullWrite, SeriesKWithAnulujIsProtected) {
    sim::TransmitterConfig config;
    config.version = "K3";
    WriteRig rig(config);
    rig.ui.manufacturerCodeAnswer = QByteArray("****");
    ASSERT_TRUE(rig.write());
    EXPECT_EQ(rig.ui.messages, QStringList{kProtected});
    EXPECT_EQ(rig.port.written(), "\xFC");
}

TEST(FullWrite, SeriesKWithTheRightCodeWritesTheSeriesKPin) {
    sim::TransmitterConfig config;
    config.version = "K3";
    config.operatorCode = "ZUP8";
    config.manufacturerCode = "K123";
    WriteRig rig(config);
    rig.ui.manufacturerCodeAnswer = QByteArray("K123");
    ASSERT_TRUE(rig.write());
    EXPECT_EQ(rig.ui.messages, QStringList{kOk});
    // The PIN packet carries the configured operator code ZUP8.
    const QByteArray pin = packet("00 00 00 00 55 00") + wireOf("ZUP8");
    EXPECT_TRUE(rig.port.written().contains(pin));
    // Table G for a series K version: pot value 28 (wire 38).
    EXPECT_TRUE(rig.port.written().contains(packet("18 42 00 88 00 04 00 00 38 08")));
}

// The failure text from opening becomes the message's detail, nothing is written, and the status
// never reads "COM: Open".
TEST(FullWrite, APortThatCannotBeOpenedSendsNothing) {
    WriteRig rig;
    rig.port.setOpenFails(true, "/dev/ttyS2: Permission denied", true);
    ASSERT_TRUE(rig.write());
    ASSERT_EQ(rig.ui.messages, QStringList{kPortNotOpen});
    EXPECT_EQ(rig.ui.messageLog[0].detail, "/dev/ttyS2: Permission denied");
    EXPECT_TRUE(rig.port.written().isEmpty());
    EXPECT_TRUE(rig.ui.enabled);
    EXPECT_NE(rig.ui.status[3], "COM: Open");
}

TEST(FullWrite, AMalformedPortItemStopsSilentlyBeforeThePort) {
    for (const QString& item : {QString(), QStringLiteral("COM"), QStringLiteral("COMx")}) {
        WriteRig rig;
        // runGuarded returns false for these items, yet no message is shown and the port is never
        // opened.
        EXPECT_FALSE(rig.write(item)) << item.toStdString();
        EXPECT_TRUE(rig.ui.messages.isEmpty());
        EXPECT_EQ(rig.port.openCount(), 0);
        EXPECT_TRUE(rig.ui.enabled);
    }
}

// Each case puts a value out of range, expects exactly one message with nothing sent, and checks
// that the field is clamped: 147.9999 to 148.0000, 176.0000 to 175.0000, 9999 to 0000, 64 to 63.
TEST(FullWrite, ValuesTheInstallerCannotSeeAreCheckedBeforeAnythingIsSent) {
    struct Case {
        const char* name;
        std::function<void(Programmer&)> prepare;
        QString message;
        std::function<void(Programmer&)> verifyReset;
    };
    const Case cases[] = {
        {"frequency below the band", [](Programmer& t) { t.frequency.setText("147.9999"); },
         "Za mala częstotliwosc !!!\r\n\n   Wpisz f > 148 MHz!",
         [](Programmer& t) { EXPECT_EQ(t.frequency.text(), "148.0000"); }},
        {"frequency above the band", [](Programmer& t) { t.frequency.setText("176.0000"); },
         "Za duża częstotliwosc !!!\r\n\n   Wpisz f < 175 MHz!",
         [](Programmer& t) { EXPECT_EQ(t.frequency.text(), "175.0000"); }},
        {"transmitter number from a file",
         [](Programmer& t) {
             t.parameterSets.of<LarsDecimalParameterSet>().transmitterNumber.setText("9999");
         },
         "Wpisz wartość z zakresu od 0 do 8191 !",
         [](Programmer& t) {
             EXPECT_EQ(t.parameterSets.of<LarsDecimalParameterSet>().transmitterNumber.text(),
                       "0000");
         }},
        {"test hours from a file",
         [](Programmer& t) {
             t.parameterSets.of<LarsDecimalParameterSet>().testPeriodHours.setText("64");
         },
         "Wartość maksymalna - 63!",
         [](Programmer& t) {
             EXPECT_EQ(t.parameterSets.of<LarsDecimalParameterSet>().testPeriodHours.text(), "63");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteRig rig;
        c.prepare(rig.tool);
        ASSERT_TRUE(rig.write());
        ASSERT_FALSE(rig.ui.messages.isEmpty());
        EXPECT_EQ(rig.ui.messages[0], c.message);
        EXPECT_EQ(rig.ui.messages.size(), 1);
        EXPECT_TRUE(rig.port.written().isEmpty());
        EXPECT_TRUE(rig.ui.enabled);
        c.verifyReset(rig.tool);
    }
}

TEST(FullWrite, AnIncompleteFieldIsNamedByItsRowAndNothingIsSent) {
    // The quarter hours have no label of their own: they stand in the row of the hours.
    const struct {
        // A pointer to a member picks which field of the Lars decimal parameter set is emptied or
        // spoiled.
        MaskedField LarsDecimalParameterSet::*field;
        const char* text;
        QString label;
    } cases[] = {
        {&LarsDecimalParameterSet::testPeriodHours, "1", "Czas powtarzania testów:"},
        {&LarsDecimalParameterSet::testPeriodQuarters, "", "Czas powtarzania testów:"},
        {&LarsDecimalParameterSet::testPeriodQuarters, "x", "Czas powtarzania testów:"},
        {&LarsDecimalParameterSet::mainsFailureDelayQuarters, "", "Opóźnienie zaniku zasilania:"},
        {&LarsDecimalParameterSet::mainsFailureDelayQuarters, "-", "Opóźnienie zaniku zasilania:"},
    };
    for (const auto& c : cases) {
        WriteRig rig;
        MaskedField& field = rig.tool.parameterSets.of<LarsDecimalParameterSet>().*c.field;
        SCOPED_TRACE(field.name().toStdString() + " '" + c.text + "'");
        field.setText(QString::fromLatin1(c.text));
        ASSERT_TRUE(rig.write());
        ASSERT_EQ(rig.ui.messages.size(), 1);
        EXPECT_TRUE(rig.ui.messages[0].startsWith("Pole \"" + c.label + "\" nie jest wypełnione: "))
            << rig.ui.messages[0].toStdString();
        EXPECT_TRUE(rig.port.written().isEmpty());
    }
}

// The parameter write alone, with the port opened beforehand or not; the bar is checked only where
// success sets it to 32.
TEST(ParameterWrite, ProgrammujReportsEachOutcome) {
    struct Case {
        const char* name;
        sim::TransmitterConfig config;
        bool open;
        QStringList messages;
        int progress;
        Outcome outcome;
    };
    sim::TransmitterConfig refusing;
    refusing.operatorCode = "ZZZZ";
    sim::TransmitterConfig noEcho;
    noEcho.noEchoFromPacket = 0;
    const Case cases[] = {
        {"success", {}, true, {kOk}, 32, Outcome::Programmed},
        {"refused", refusing, true, {kWrongCode}, 0, Outcome::Refused},
        {"no echo", noEcho, true, {kError}, 0, Outcome::EchoMismatch},
        {"port not open", {}, false, {kPortNotOpen}, 0, Outcome::PortError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteRig rig(c.config);
        if (c.open)
            rig.openPort();
        EXPECT_EQ(rig.tool.programSelectedSystem(), c.outcome);
        EXPECT_EQ(rig.ui.messages, c.messages);
        if (c.progress) { // a successful write fills the bar
            EXPECT_EQ(rig.ui.progressPosition, c.progress);
        }
        EXPECT_TRUE(rig.ui.enabled);
        // In every case, even a port that is not open, the window is disabled first and enabled
        // again at the end.
        EXPECT_EQ(rig.ui.enabledLog.first(), false);
    }
}

TEST(ParameterWrite, OtherSystemsHaveNoProcedureYet) {
    WriteRig rig;
    rig.openPort();
    // Index 7 selects a system without a procedure, so nothing reaches the port.
    rig.tool.selectorIndex = 7;
    rig.tool.programSelectedSystem();
    EXPECT_TRUE(rig.port.written().isEmpty());
}

// Run under the sanitizer build too: a long day of writes on one tool leaks nothing and keeps
// programming.
TEST(FullWrite, TwoHundredWritesInARowAllSucceed) {
    // One rig for all 200 writes; clearLogs before each write lets every write be judged on its
    // own messages.
    WriteRig rig;
    for (int i = 0; i < 200; ++i) {
        rig.ui.clearLogs();
        WriteResult result;
        ASSERT_TRUE(runGuarded(rig.ui, [&] { result = rig.tool.writeToTransmitter("COM3"); }));
        ASSERT_EQ(result.outcome, Outcome::Programmed) << "write " << i;
        ASSERT_EQ(rig.ui.messages, QStringList{kOk}) << "write " << i;
    }
}
