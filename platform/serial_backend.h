// SPDX-License-Identifier: GPL-3.0-or-later
// The seam between the port table (serial.cpp) and what a port is open onto: a real device
// through QSerialPort, or an in-memory device for tests. The port table keeps the state the
// caller sees (open or closed, a failure waiting to be reported, the last failure's text); a
// device only moves bytes and tells the table when it failed.
#pragma once

#include <cstdint>
#include <string>

struct LineSettings {
    long baudRate = 9600;
    int parity = 0;  // SerialParity
    int dataBits = 8;
    int stopBits = 1;
};

// The words for a parity in the reasons a device gives ("odd parity"), in the user's language.
std::string ParityName(int parity);

class SerialDevice {
  public:
    virtual ~SerialDevice() = default;
    // Opens the device with the given line settings and throws away whatever it held from an
    // earlier user. Returns SerialOk, SerialErrOpen or SerialErrConfig; on failure the device
    // is closed and reason holds the system's words for it.
    virtual int Open(const std::string& path, const LineSettings& line, std::string& reason) = 0;
    // Changes the line settings of the open device. On refusal the device stays open with the
    // settings it had, and SerialErrConfig is returned with the reason.
    virtual int Configure(const LineSettings& line, std::string& reason) = 0;
    virtual int SetHandshake(bool on) = 0;
    virtual void Close() = 0;
    // The steady path: called up to 256 times per cycle, must not allocate.
    virtual int InQueue() = 0;
    virtual int Read(std::uint8_t* buffer, int count) = 0;
    virtual int Write(const std::uint8_t* bytes, int count) = 0;
    virtual int FlushInput() = 0;
    // Takes in, without waiting, what the system already holds for the device but has not yet
    // handed over through the event loop.
    virtual void TakeInput() {}
    // What the answer timer must allow beyond the line's own time for the way to the device and
    // back (a network server's), in milliseconds; 0 for a device on a cable.
    virtual int AnswerAllowanceMs() const { return 0; }
};

// A device that failed while open has already closed itself; it calls this once so that the
// port reports the failure on its next read, and the wake handler is called. Ignored unless the
// port is open onto that device.
void SerialDeviceFailed(int port, const SerialDevice* device, const std::string& reason);
// A device calls this when bytes arrived; the wake handler is called at once. A device whose
// bytes come in through the event loop's own notification says so (fromEventLoop): the input
// handler, when one is set, is called instead and may run the receive engine there and then.
void SerialInputArrived(bool fromEventLoop = false);

// Makes port n open onto this device instead of the mapped real one (nullptr: back to the real
// one). If the port is open onto the device being removed, it is closed without a report.
void SetPortOverride(int port, SerialDevice* device);
