#pragma once

#include "link/link.h"
#include "link/outcome.h"
#include "link/settings.h"

#include <QByteArray>
#include <QString>

namespace nz330 {

/// Session byte of a parameter write and of the channel setting: operator code.
constexpr int kOperatorSession = 224;
/// Session byte of the full write: manufacturer code.
constexpr int kManufacturerSession = 252;

/// Results of openSession.
enum InitResult { kNoSession = 0, kAccessGranted = 1, kAccessRefused = 2 };

/// Opens programming sessions: version query, series check, access code.
class Session {
public:
    Session(Link& link, const AccessCodeSource& codes);

    /// Sends the session byte, judges the version reply, presents the access code.
    /// Returns kNoSession (a message was shown), kAccessGranted or kAccessRefused.
    int openSession(int sessionByte);
    /// Presents the session byte and its access code again inside an open session, as they
    /// stand after openSession (wire form, no length byte), with the waits of an opening; the
    /// replies are dropped unexamined.
    void reauthenticate(int sessionByte);
    /// Why the last openSession did not grant access (meaningless after kAccessGranted).
    Outcome failure() const { return failure_; }
    /// How many openings found the port open and asked for the version. deviceVersion outlives a
    /// procedure whose openSession stopped at a closed port; its records must not take it as
    /// theirs.
    int versionQueries() const { return versionQueries_; }

    /// The transmitter's version text: "XX" while no reply came, "**" for a too short one.
    QString deviceVersion;
    /// The characters received during the last version wait, in value form, as they came
    /// (also those a too short or held-back reply left out of deviceVersion).
    QByteArray versionReceived;
    /// Access codes; after sending they hold the code's wire form.
    QByteArray operatorCode;
    QByteArray manufacturerCode;
    /// The operator PIN of the series last detected (the hidden PIN field of the main window).
    QString operatorPin = QStringLiteral("QEH3");

private:
    /// The steps of openSession.
    /// A lost device throws; a port not open shows why and fails the opening (PortError).
    bool portReady();
    /// Sends the session byte and waits for the version reply; false when none came.
    bool askForVersion(int sessionByte);
    /// The version text of the reply: its characters up to four, "**" when shorter than two.
    QString versionReply() const;
    /// A series S or K transmitter: the session's access code is presented and judged.
    int presentAccessCode(int sessionByte, bool seriesS);
    /// The manufacturer code from the settings (series S), else as the installer types it.
    QByteArray chooseManufacturerCode(const AccessCodes& codes, bool seriesS);
    /// A reply of no series S or K transmitter: its message, WrongDevice (BadReply for one
    /// too short to tell).
    void refuseDevice(QChar series);
    void sendCode(QByteArray& code, const QString& statusText);

    Link& link_;
    const AccessCodeSource& codes_;
    Outcome failure_ = Outcome::PortError;
    int versionQueries_ = 0;
};

} // namespace nz330
