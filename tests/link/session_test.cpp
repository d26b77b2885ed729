/*
 * Tests Session::openSession over a Link on a VirtualRig whose simulated transmitter is set per
 * case by a sim::TransmitterConfig. Each opening writes the session byte first and reads the
 * version reply into deviceVersion and status panel 2. Only when that reply is usable does it send
 * a four-character access code in wire form, taken from rig.codes at that opening or asked through
 * the UI. In the row table, result 0 comes with a message, 1 is granted, and 2 is refused with
 * nothing shown.
 */
#include "virtualrig.h"

#include <gtest/gtest.h>

using namespace nz330;

namespace {

// Compared character for character with what the UI records, leading spaces and line breaks
// included.
const QString kPortNotOpen = QStringLiteral("Wybierz właściwy port COM !!!");
const QString kNoCommunication =
    QStringLiteral("                        Brak komunikacji z NZ330 !!!\r\r\n"
                   "Sprawdź połączenie i ustaw nadajnik w tryb programowania !");
const QString kBadReply = QStringLiteral("              Błąd odpowiedzi z NZ330 !!!");
const QString kWrongSeries = QStringLiteral("Program do ustawiania nadajników \"serii S i K\"\r\n"
                                            "      o numerach seryjnych od \"9XXXXX\"");

// link is declared before session so that it exists when session is built on it.
struct SessionRig : VirtualRig {
    explicit SessionRig(sim::TransmitterConfig config = {})
        : VirtualRig(std::move(config)), link(port, clock, ui), session(link, codes) {}
    Link link;
    Session session;
};

} // namespace

TEST(OpenSession, RowsOfFailures) {
    struct Row {
        const char* name;
        bool open;
        sim::TransmitterConfig config;
        QByteArray scriptedReply; // wire bytes sent instead of the model's reply, if any
        int sessionByte;
        int result;
        QStringList messages;
        QString version;
        QByteArray wire; // everything sent
    };
    sim::TransmitterConfig silent;
    silent.silent = true;
    sim::TransmitterConfig eight;
    eight.eightCharVersion = true;
    sim::TransmitterConfig otherSeries;
    otherSeries.version = "X1";
    sim::TransmitterConfig refusing;
    refusing.manufacturerCode = "NOPE";
    sim::TransmitterConfig oneByte;
    oneByte.version = "S";

    // A closed port writes nothing and leaves the version empty. A silent transmitter gives XX,
    // and unusable replies of one or eight characters give **. A wrong series keeps its reply but
    // sends no code.
    const Row rows[] = {
        {"port not open", false, {}, {}, 252, 0, {kPortNotOpen}, "", ""},
        {"silent", true, silent, {}, 252, 0, {kNoCommunication}, "XX", "\xFC"},
        {"one character", true, oneByte, {}, 252, 0, {kBadReply}, "**", "\xFC"},
        {"eight characters", true, eight, {}, 252, 0, {kBadReply}, "**", "\xFC"},
        {"other series", true, otherSeries, {}, 224, 0, {kWrongSeries}, "X1", "\xE0"},
        {"refused code", true, refusing, {}, 252, 2, {}, "S1", "\xFC" + wireOf("PIN2")},
        {"granted operator", true, {}, {}, 224, 1, {}, "S1", "\xE0" + wireOf("QEH3")},
        {"granted manufacturer", true, {}, {}, 252, 1, {}, "S1", "\xFC" + wireOf("PIN2")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SessionRig rig(row.config);
        if (row.open)
            rig.openPort();
        EXPECT_EQ(rig.session.openSession(row.sessionByte), row.result);
        EXPECT_EQ(rig.ui.messages, row.messages);
        EXPECT_EQ(rig.session.deviceVersion, row.version);
        EXPECT_EQ(rig.port.written(), row.wire);
        // Panel 0 ends empty in every row, because each status text is cleared once its step ends.
        EXPECT_EQ(rig.ui.status[0], QString());
    }
}

TEST(OpenSession, ReplyTextSkipsZeroBytesAmongTheFirstFour) {
    sim::TransmitterConfig config;
    // Written as two literals so that \0 followed by 12 is not read as one octal escape; the
    // explicit length keeps the zero byte.
    config.version = QByteArray("S\0"
                                "12",
                                4); // values 83, 0, 49, 50
    SessionRig rig(config);
    rig.openPort();
    EXPECT_EQ(rig.session.openSession(kOperatorSession), kAccessGranted);
    // The zero byte is skipped, so the version is the other three characters joined.
    EXPECT_EQ(rig.session.deviceVersion, "S12");
    EXPECT_EQ(rig.ui.status[2], "S12");
}

TEST(OpenSession, StatusTextsFollowTheExchange) {
    SessionRig rig;
    rig.openPort();
    rig.session.openSession(kOperatorSession);
    // Entries read panel:text, and the version lands in panel 2 between two texts that are shown
    // and then cleared in panel 0.
    EXPECT_EQ(rig.ui.statusLog, (QStringList{"0:Sprawdzenie wersji ...", "2:S1",
                                             "0:", "0:Weryfikacja uprawnień...", "0:"}));
}

TEST(OpenSession, NoReplyLeavesTheVersionPanelAlone) {
    sim::TransmitterConfig silent;
    silent.silent = true;
    SessionRig rig(silent);
    rig.openPort();
    rig.ui.setStatusText(StatusPanel::DeviceVersion, "K3");
    rig.session.openSession(kOperatorSession);
    // With no reply, the preset version text in panel 2 stays as it was.
    EXPECT_EQ(rig.ui.status[2], "K3");
}

TEST(OpenSession, AccessCodeGoesOutMirroredAndStaysInThePacketBuffer) {
    SessionRig rig;
    rig.openPort();
    // The 0xAA fill shows that the code overwrites only bytes 0 to 3, and that it goes out as one
    // four-character write.
    rig.link.outgoingPacket.fill(0xAA);
    ASSERT_EQ(rig.session.openSession(kOperatorSession), kAccessGranted);
    const QByteArray wire = wireOf("QEH3");
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(rig.link.outgoingPacket[i], std::uint8_t(wire[i]));
    for (int i = 4; i < 10; ++i)
        EXPECT_EQ(rig.link.outgoingPacket[i], 0xAA);
    EXPECT_EQ(rig.session.operatorCode, wire);
    EXPECT_EQ(rig.port.writes().last(), wire); // one text of four characters
}

TEST(OpenSession, SeriesKAsksForTheManufacturerCode) {
    sim::TransmitterConfig k;
    k.version = "K3";
    k.operatorCode = "ZUP8";
    k.manufacturerCode = "AB12";
    SessionRig rig(k);
    rig.openPort();
    rig.ui.manufacturerCodeAnswer = QByteArray("AB12");
    // A K series version asks the UI for the manufacturer code, passing the version text, and the
    // answer goes out after the session byte.
    EXPECT_EQ(rig.session.openSession(kManufacturerSession), kAccessGranted);
    EXPECT_EQ(rig.ui.manufacturerCodeQuestions, QStringList{"K3"});
    EXPECT_EQ(rig.session.operatorPin, "ZUP8");
    EXPECT_EQ(rig.port.written(), "\xFC" + wireOf("AB12"));
}

TEST(OpenSession, SeriesKWithAnulujSendsNoCodeAndIsRefused) {
    sim::TransmitterConfig k;
    k.version = "K3";
    for (const std::optional<QByteArray>& answer :
         {std::optional<QByteArray>("****"), std::optional<QByteArray>()}) {
        SessionRig rig(k);
        rig.openPort();
        // Both a cancelled answer and no answer send nothing past the session byte, leave the
        // version reply in receivedPacket, and never show the verification status.
        rig.ui.manufacturerCodeAnswer = answer; // "Anuluj", then a dialog closed by its frame
        EXPECT_EQ(rig.session.openSession(kManufacturerSession), kAccessRefused);
        EXPECT_EQ(rig.port.written(), "\xFC");
        EXPECT_EQ(rig.link.receivedPacket[0], 'K'); // the version reply is still there
        EXPECT_EQ(rig.ui.statusLog.filter("Weryfikacja").size(), 0);
    }
}

TEST(OpenSession, SeriesSWithoutAManufacturerCodeSettingAsksTheInstaller) {
    SessionRig rig;
    rig.openPort();
    // With no series S manufacturer code in the settings, the UI is asked just as it is for series
    // K.
    rig.codes.codes.manufacturerS.reset();
    rig.ui.manufacturerCodeAnswer = QByteArray("PIN2");
    EXPECT_EQ(rig.session.openSession(kManufacturerSession), kAccessGranted);
    EXPECT_EQ(rig.ui.manufacturerCodeQuestions, QStringList{"S1"});
}

TEST(OpenSession, CodesComeFromTheSettingsAtEveryOpening) {
    SessionRig rig;
    rig.openPort();
    rig.codes.codes.operatorS = "ABCD";
    // The codes are read at each opening, so a changed operator code is refused this time and
    // granted the next; operatorPin follows the setting even when refused.
    EXPECT_EQ(rig.session.openSession(kOperatorSession), kAccessRefused);
    EXPECT_EQ(rig.session.operatorPin, "ABCD"); // changed even though refused
    rig.codes.codes.operatorS = "QEH3";
    EXPECT_EQ(rig.session.openSession(kOperatorSession), kAccessGranted);
}
