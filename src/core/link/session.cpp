#include "link/session.h"

#include "link/wirecoding.h"

#include <QCoreApplication>

namespace nz330 {

namespace {

// The texts the session shows, in the language of the run.
QString portNotOpen() {
    return QCoreApplication::translate("nz330::link", "Wybierz właściwy port COM !!!");
}
QString noCommunication() {
    return QCoreApplication::translate(
        "nz330::link", "                        Brak komunikacji z NZ330 !!!\r\r\n"
                       "Sprawdź połączenie i ustaw nadajnik w tryb programowania !");
}
QString badReply() {
    return QCoreApplication::translate("nz330::link", "              Błąd odpowiedzi z NZ330 !!!");
}
QString wrongSeries() {
    return QCoreApplication::translate("nz330::link",
                                       "Program do ustawiania nadajników \"serii S i K\"\r\n"
                                       "      o numerach seryjnych od \"9XXXXX\"");
}
QString checkingVersion() {
    return QCoreApplication::translate("nz330::link", "Sprawdzenie wersji ...");
}
QString verifyingOperator() {
    return QCoreApplication::translate("nz330::link", "Weryfikacja uprawnień...");
}
QString verifyingManufacturer() {
    return QCoreApplication::translate("nz330::link", "Weryfikacja zabezpieczeń ...");
}

const QByteArray kNoCode = QByteArrayLiteral("****");

} // namespace

Session::Session(Link& link, const AccessCodeSource& codes) : link_(link), codes_(codes) {}

void Session::sendCode(QByteArray& code, const QString& statusText) {
    if (code == kNoCode)
        return;
    link_.ui().setStatusText(StatusPanel::Activity, statusText);
    // The code is held as a short string of four characters: positions past its length are
    // sent as zero characters.
    code = code.left(4).leftJustified(4, '\0');
    for (int k = 0; k < 4; ++k) {
        const std::uint8_t wire = reverseBits(std::uint8_t(code[k]));
        link_.outgoingPacket[k] = wire;
        code[k] = char(wire);
    }
    link_.sendText(code);
}

void Session::reauthenticate(int sessionByte) {
    link_.sendText(QByteArray(1, char(std::uint8_t(sessionByte))));
    link_.wait(25000);
    link_.receiveText();
    link_.sendText(sessionByte == kManufacturerSession ? manufacturerCode : operatorCode);
    link_.wait(25000);
    link_.receiveText();
}

int Session::openSession(int sessionByte) {
    if (!portReady())
        return kNoSession;
    UserSurface& ui = link_.ui();
    int result = kNoSession;
    if (!askForVersion(sessionByte)) {
        failure_ = Outcome::Silent;
        ui.showMessage(noCommunication());
    } else {
        deviceVersion = versionReply();
        ui.setStatusText(StatusPanel::DeviceVersion, deviceVersion);
        const QChar series = deviceVersion[0];
        if (series == QLatin1Char('S') || series == QLatin1Char('K'))
            result = presentAccessCode(sessionByte, series == QLatin1Char('S'));
        else
            refuseDevice(series);
    }
    ui.setStatusText(StatusPanel::Activity, QString());
    return result;
}

bool Session::portReady() {
    link_.checkDevice(); // a device lost since the last exchange is reported as lost
    SerialPort& port = link_.port();
    if (port.isOpen())
        return true;
    const QString reason = port.openErrorText();
    if (reason.isEmpty())
        link_.ui().showMessage(portNotOpen());
    else
        link_.ui().showMessageWithDetail(portNotOpen(), reason);
    failure_ = Outcome::PortError;
    return false;
}

bool Session::askForVersion(int sessionByte) {
    link_.receivedPacket.fill(0);
    // Characters held back from an earlier exchange (a stalled echo, line noise) would be
    // taken for the start of this reply.
    link_.receivedText.clear();
    deviceVersion = QStringLiteral("XX");
    ++versionQueries_;
    link_.sendText(QByteArray(1, char(std::uint8_t(sessionByte))));
    link_.ui().setStatusText(StatusPanel::Activity, checkingVersion());
    link_.awaitingReply = 1;
    link_.heard.clear();
    versionReceived.clear();
    link_.wait(25000);
    for (const char c : std::as_const(link_.heard))
        versionReceived += char(reverseBits(std::uint8_t(c)));
    return link_.awaitingReply != 1;
}

QString Session::versionReply() const {
    QString reply;
    for (int i = 0; i < 4; ++i) {
        if (link_.receivedPacket[i] != 0)
            reply += QChar(char16_t(link_.receivedPacket[i]));
    }
    if (reply.size() < 2)
        reply = QStringLiteral("**");
    return reply;
}

int Session::presentAccessCode(int sessionByte, bool seriesS) {
    UserSurface& ui = link_.ui();
    // The codes are read afresh from the settings at every opening.
    const AccessCodes codes = codes_.accessCodes();
    const QByteArray seriesOperatorCode = seriesS ? codes.operatorS : codes.operatorK;
    operatorPin = QString::fromLatin1(seriesOperatorCode);
    if (sessionByte == kOperatorSession) {
        ui.setStatusText(StatusPanel::Activity, QString());
        operatorCode = seriesOperatorCode;
        sendCode(operatorCode, verifyingOperator());
    } else if (sessionByte == kManufacturerSession) {
        ui.setStatusText(StatusPanel::Activity, QString());
        manufacturerCode = chooseManufacturerCode(codes, seriesS);
        sendCode(manufacturerCode, verifyingManufacturer());
    }
    link_.wait(25000);
    failure_ = sessionByte == kManufacturerSession && manufacturerCode == kNoCode
                   ? Outcome::Cancelled
                   : Outcome::Refused;
    return link_.receivedPacket[0] == 6 ? kAccessGranted : kAccessRefused;
}

QByteArray Session::chooseManufacturerCode(const AccessCodes& codes, bool seriesS) {
    if (seriesS && codes.manufacturerS)
        return *codes.manufacturerS;
    // Series K, or a series S code the settings do not hold: the installer types it. Closing
    // the dialog by its frame counts as "Anuluj": a code the installer did not confirm is never
    // sent.
    return link_.ui().askManufacturerCode(deviceVersion).value_or(kNoCode);
}

void Session::refuseDevice(QChar series) {
    const bool tooShort = series == QLatin1Char('*');
    failure_ = tooShort ? Outcome::BadReply : Outcome::WrongDevice;
    link_.ui().showMessage(tooShort ? badReply() : wrongSeries());
}

} // namespace nz330
