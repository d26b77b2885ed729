#pragma once

#include "link/clock.h"
#include "link/serialport.h"

#include <QByteArray>
#include <QList>

namespace nz330 {

/// An open port that records every text sent and answers only with the batches scripted in
/// replies, one per read.
class RecordingPort : public SerialPort {
public:
    QList<QByteArray> writes;
    QList<QByteArray> replies;

    void setPortNumber(int number) override { number_ = number; }
    int portNumber() const override { return number_; }
    bool open() override { return open_ = true; }
    void close() override { open_ = false; }
    bool isOpen() const override { return open_; }
    void sendText(const QByteArray& text) override { writes << text; }
    QByteArray receiveText() override {
        return replies.isEmpty() ? QByteArray() : replies.takeFirst();
    }
    void clearTransmitBuffer() override {}
    void setDtr(bool high) override { dtr_ = high; }
    void setRts(bool high) override { rts_ = high; }
    bool dtr() const override { return dtr_; }
    bool rts() const override { return rts_; }

private:
    int number_ = 1;
    bool open_ = true;
    bool dtr_ = false;
    bool rts_ = false;
};

/// Time that never passes.
class StillClock : public Clock {
public:
    void sleep(int) override {}
    void processEvents() override {}
    qint64 nowMs() const override { return 0; }
};

} // namespace nz330
