// Win32SerialPort without a device behind it (the Windows build; under wine too).
#include <QtGlobal>

#ifdef Q_OS_WIN

#include "link/win32serialport.h"

#include <gtest/gtest.h>

using nz330::DeviceLostError;
using nz330::SerialError;
using nz330::Win32SerialPort;

namespace {

// Plain names get the device namespace prefix, prefixed names stay as they are, and the
// forward-slash spelling is turned into backslashes.
TEST(Win32SerialPort, OpensPortsThroughTheDeviceNamespace) {
    EXPECT_EQ(Win32SerialPort::win32DevicePath("COM3"), "\\\\.\\COM3");
    EXPECT_EQ(Win32SerialPort::win32DevicePath("COM12"), "\\\\.\\COM12");
    EXPECT_EQ(Win32SerialPort::win32DevicePath("\\\\.\\COM9"), "\\\\.\\COM9");
    EXPECT_EQ(Win32SerialPort::win32DevicePath("//./COM9"), "\\\\.\\COM9");
    EXPECT_EQ(Win32SerialPort::defaultPortName(7), "COM7");
}

TEST(Win32SerialPort, AMissingPortStaysClosedWithTheSystemsReasonAndNothingShown) {
    Win32SerialPort port;
    port.setPortNumber(250);
    port.setDtr(true);
    bool opened = true;
    // A missing port is reported by open returning false rather than by an exception, and it does
    // not count as a lost device.
    EXPECT_NO_THROW(opened = port.open());
    EXPECT_FALSE(opened);
    EXPECT_FALSE(port.isOpen());
    EXPECT_FALSE(port.deviceLost());
    EXPECT_EQ(port.devicePath(), "COM250");
    const QString detail = port.openErrorText();
    // The system's reason follows a fixed prefix and is kept to one line ending in a single
    // period.
    EXPECT_TRUE(detail.startsWith("Nie można otworzyć COM250: ")) << detail.toStdString();
    EXPECT_TRUE(detail.endsWith('.')) << detail.toStdString();
    EXPECT_FALSE(detail.endsWith("..")) << detail.toStdString();
    EXPECT_FALSE(detail.contains('\n')) << detail.toStdString();
    EXPECT_TRUE(port.dtr()); // kept for the next open
}

TEST(Win32SerialPort, AClosedPortRefusesToSendAndHoldsNothing) {
    // The function maps a port number to the name that is opened.
    Win32SerialPort port([](int) { return QStringLiteral("COM251"); });
    try {
        port.sendText("x");
        FAIL() << "sent on a closed port";
    } catch (const DeviceLostError&) {
        // A port that was never opened must raise the plain SerialError, not DeviceLostError.
        FAIL() << "a port never opened lost no device";
    } catch (const SerialError& e) {
        EXPECT_EQ(e.message(), "Port not open");
    }
    EXPECT_FALSE(port.open());
    EXPECT_THROW(port.sendText("x"), SerialError);
    EXPECT_TRUE(port.receiveText().isEmpty());
    port.clearTransmitBuffer();
    port.close();
    // An explicit close clears the error text left by the failed open.
    EXPECT_TRUE(port.openErrorText().isEmpty()); // closed by choice: no failure to tell
}

} // namespace

#endif // Q_OS_WIN
