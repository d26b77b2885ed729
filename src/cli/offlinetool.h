#pragma once

#include "app/tool.h"
#include "link/clock.h"
#include "link/serialport.h"
#include "link/settings.h"

namespace nz330::cli {

/// A port with nothing behind it: it never opens and drops what an encoder sends, so the
/// encoders can run to show what a write would send.
class DryRunPort : public SerialPort {
public:
    void setPortNumber(int number) override { number_ = number; }
    int portNumber() const override { return number_; }
    bool open() override { return false; }
    void close() override {}
    bool isOpen() const override { return false; }
    void sendText(const QByteArray& text) override { Q_UNUSED(text); }
    QByteArray receiveText() override { return {}; }
    void clearTransmitBuffer() override {}
    void setDtr(bool high) override { dtr_ = high; }
    void setRts(bool high) override { rts_ = high; }
    bool dtr() const override { return dtr_; }
    bool rts() const override { return rts_; }

private:
    int number_ = 1;
    bool dtr_ = false;
    bool rts_ = false;
};

/// Time that never passes: nothing here waits for a transmitter.
class StillClock : public Clock {
public:
    void sleep(int ms) override { Q_UNUSED(ms); }
    void processEvents() override {}
    qint64 nowMs() const override { return 0; }
};

/// The built-in access codes; an offline tool never presents them.
class BuiltInAccessCodes : public AccessCodeSource {
public:
    AccessCodes accessCodes() const override { return {}; }
};

/// The tool's panels and working frequency without a transmitter: for reading, showing and
/// encoding settings files.
class OfflineTool {
public:
    explicit OfflineTool(UserSurface& ui) : tool(port_, clock_, ui, codes_) {}

private:
    DryRunPort port_;
    StillClock clock_;
    BuiltInAccessCodes codes_;

public:
    Tool tool;
};

} // namespace nz330::cli
