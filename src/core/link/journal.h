#pragma once

#include "link/serialport.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>
#include <functional>
#include <memory>

namespace nz330 {

/// The files of the serial traffic journal: one per run of the program, made at the first byte
/// in `directory`, the newest kKeptFiles kept. A journal that cannot be written stays silent:
/// it never stops a write.
class TrafficJournal {
public:
    static constexpr int kKeptFiles = 10;
    using Now = std::function<QDateTime()>;

    explicit TrafficJournal(QString directory, Now now = &QDateTime::currentDateTime);
    ~TrafficJournal();

    /// One line per byte: time, direction, wire byte, value; a secret byte shows as "**".
    void write(bool sent, unsigned char wire, bool secret);
    /// The file of this run; empty until the first byte was written (or when none could be made).
    QString path() const { return path_; }
    /// Bytes journaled so far in this run.
    qint64 byteCount() const { return byteCount_; }

    /// The journal files in `directory`, oldest first.
    static QStringList files(const QString& directory);

private:
    bool openFile();

    QString directory_;
    Now now_;
    QString path_;
    std::unique_ptr<QFile> file_;
    bool failed_ = false;
    qint64 byteCount_ = 0;
};

/// The line of a byte: "12:00:01.250  TX  wire 55  value AA  'ª'"-like, secrets as "**".
QByteArray journalLine(const QDateTime& time, bool sent, unsigned char wire, bool secret);

/// A serial port that journals every byte it sends and hands out, hiding access codes: a
/// 4-character text sent after a session byte, and bytes 6..9 of the PIN packet (byte 4 wire
/// 0x55) and of the set-frequency packet (bytes 0..5 zero), sent or echoed.
class JournalPort : public SerialPort {
public:
    JournalPort(SerialPort& port, TrafficJournal& journal);
    ~JournalPort() override;

    void setPortNumber(int number) override { port_.setPortNumber(number); }
    int portNumber() const override { return port_.portNumber(); }
    bool open() override { return port_.open(); }
    QString openErrorText() const override { return port_.openErrorText(); }
    bool openDeniedPermission() const override { return port_.openDeniedPermission(); }
    void close() override { port_.close(); }
    bool isOpen() const override { return port_.isOpen(); }
    bool deviceLost() const override { return port_.deviceLost(); }
    QString deviceLostText() const override { return port_.deviceLostText(); }
    void sendText(const QByteArray& text) override;
    QByteArray receiveText() override;
    void clearTransmitBuffer() override { port_.clearTransmitBuffer(); }
    void setDtr(bool high) override { port_.setDtr(high); }
    void setRts(bool high) override { port_.setRts(high); }
    bool dtr() const override { return port_.dtr(); }
    bool rts() const override { return port_.rts(); }

private:
    SerialPort& port_;
    TrafficJournal& journal_;
    /// The last bytes of the run of one-character sends (a packet goes out a byte at a time).
    QByteArray sent_;
    /// The last bytes handed out (an echo may come in several batches).
    QByteArray received_;
    /// The access code sent last, in wire form.
    QByteArray lastCode_;
};

} // namespace nz330
