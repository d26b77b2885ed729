#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace nz330 {

struct ProcedureReport;

/// One write as the history keeps it: one line of the history file. Never an access code.
struct HistoryRecord {
    /// What became of one packet: its name and "echoed", "no_echo" or "not_sent".
    struct Packet {
        QString name;
        QString result;
    };

    QDateTime time;
    /// "full_write", "program" or "set_frequency".
    QString procedure;
    /// "COM3" and the device it opened ("/dev/ttyUSB0").
    QString port;
    QString device;
    /// The transmitter's version text ("S1"; "XX" when it did not answer).
    QString deviceVersion;
    /// What the transmitter answered to the session byte, as received and quoted readably
    /// (readableBytes), when that answer gave no version (outcome "bad_reply"); else empty.
    QString reply;
    /// The registry key of the system ("lars_decimal") and its name as the selector shows it.
    QString system;
    QString systemName;
    /// The transmitter number as the panel shows it; empty where the system has none.
    QString transmitter;
    /// The parameter set as the panel shows it, "label value" per row.
    QStringList parameters;
    /// The frequency written into the four channels; empty when the procedure sends none.
    QString frequency;
    /// The set-frequency packet was sent (it carries no frequency).
    bool setFrequencyPacket = false;
    /// The settings file loaded into the panel before the write; empty when none.
    QString settingsFile;
    /// See outcomeKeys().
    QString outcome;
    /// The error that abandoned the procedure.
    QString error;
    QList<Packet> packets;

    /// The names of the packets that were not echoed or not sent.
    QStringList failedPackets() const;

    QJsonObject toJson() const;
    /// Nothing for an object that is not a record: no time or no outcome, or a key of the
    /// record that holds another type than the record writes there (a number for a text, a
    /// text for a list); then wrongKey, when given, names the first such key.
    static std::optional<HistoryRecord> fromJson(const QJsonObject& object,
                                                 QString* wrongKey = nullptr);
};


/// The outcome keys of a record, in the order a filter lists them.
QStringList outcomeKeys();
/// The key of how a procedure ended: its outcome, "incomplete" for a programmed write with a
/// packet not echoed, "device_lost" when the link failed under it, "abandoned" for other errors.
QString outcomeKey(const ProcedureReport& report);
/// The installer's words for an outcome key ("zaprogramowany"); the key itself when unknown.
QString outcomeText(const QString& key);
/// The installer's words for a procedure key ("Zapis ustawień").
QString procedureText(const QString& key);
/// The installer's words for a packet result key ("echo zgodne").
QString packetResultText(const QString& key);
/// The report's packets as the record keeps them.
QList<HistoryRecord::Packet> recordPackets(const ProcedureReport& report);

} // namespace nz330
