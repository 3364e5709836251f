// SPDX-License-Identifier: GPL-3.0-or-later
// Serial ports for the system's code. Port numbers 1 to 256 name COM1 to COM256 and map to
// devices through the settings file (section [ports], keys COM1 .. COM256); a port without a key
// maps to /dev/ttyS<n-1> on Linux and COM<n> on Windows. A value that is a full path
// (/dev/serial/by-id/..., /dev/ttyUSB0, /dev/pts/7) opens as it is. A value tcp://HOST:PORT or
// rfc2217://HOST:PORT is a line on a network serial server (serial_net.h): the port then works
// as one on a cable, and a broken connection is a device that failed.
//
// Every operation returns 0 (or a count) on success and a negative SerialError on failure.
// When the device fails while open (an adapter pulled out, a pseudo-terminal whose peer went
// away), the port is closed underneath at the first failure, the failure is remembered, and the
// next GetInQLen or ComRd reports it once as SerialErrDeviceGone; after that the port behaves as
// closed (SerialErrNotOpen) until it is opened again. Until that report, ComWrt, FlushInQ and
// SetCTSMode answer SerialErrDeviceGone too, without using the report up; CloseCom drops it and
// returns 0. Opening the port again also drops it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum SerialError : int {
    SerialOk = 0,
    SerialErrBadPort = -1,     // port number outside 1 to 256
    SerialErrNotOpen = -2,     // port not open
    SerialErrOpen = -3,        // the device cannot be opened (absent, busy, no permission)
    SerialErrConfig = -4,      // the device refused the line settings
    SerialErrDeviceGone = -5,  // the device failed while open; it has been closed
    SerialErrIo = -6,          // another read or write error
};

enum SerialParity : int {
    ParityNone = 0,
    ParityOdd = 1,
    ParityEven = 2,
    ParityMark = 3,
    ParitySpace = 4
};

// Opens (or, when open, reconfigures) the port. deviceName "" means the mapped device. The
// queue sizes are accepted for the record; the input queue never drops bytes on its own.
// Opening throws away whatever the device held from before. A line setting the device does
// not take (also one a driver drops without an error, as a pseudo-terminal drops parity) gives
// SerialErrConfig: a port that was open stays open with the settings it had, a port that was
// closed stays closed.
int OpenComConfig(int port, const char* deviceName, long baudRate, int parity, int dataBits,
                  int stopBits, int inputQueueSize, int outputQueueSize);
int SetCTSMode(int port, int mode);  // 0: hardware handshake off, 1: on
int CloseCom(int port);
int GetInQLen(int port);  // bytes waiting, or negative
// Reads what waits, at most count bytes, without waiting for more; never writes past count.
// A negative count or a null buffer gives SerialErrIo.
int ComRd(int port, std::uint8_t* buffer, int count);        // bytes read, or negative
int ComWrt(int port, const std::uint8_t* bytes, int count);  // bytes queued, or negative
int FlushInQ(int port);
// Takes in what the system already holds for the port but the event loop has not yet handed
// over (after a stall of the loop, say), without waiting; returns the bytes then waiting, as
// GetInQLen does. For a last look at the line before a job is given up.
int ComTakeInput(int port);

// Milliseconds the answer to a request may take on the open port beyond the line's own time:
// the way to a network serial server and back, measured while connecting or set with the
// port's address; 0 for a device on a cable and for a port that is not open.
int ComAnswerAllowanceMs(int port);

// The device a port number maps to.
std::string ComDeviceName(int port);
// Maps the port to a device for this run only, ahead of the settings file (for a program told
// its devices on the command line); an empty device drops the mapping.
void SetComDeviceOverride(int port, std::string_view device);
// The system's reason for the last failure on the port, after the device path
// ("/dev/ttyUSB0: Permission denied (is the user in the dialout group?)"); empty when there was
// none since the port last opened. It stays after the failure has been reported.
// For messages in addition to the caller's own text.
std::string ComErrorText(int port);

// True while any open port has bytes waiting or a failure to report. The cycle can sleep while
// this is false; a callback registered here is called whenever bytes arrive or a device fails:
// from the event loop for real devices, from the peer's Send or Hangup for in-memory ones (so
// also from inside ComWrt when a write hook answers). It should only note that the cycle is due.
bool ComAnyInput();
using ComWakeHandler = void (*)();
void SetComWakeHandler(ComWakeHandler handler);

// What this machine has of the devices the port numbers map to, for showing in a port list.
struct ComDeviceInfo {
    std::string path;    // the mapped device, as ComDeviceName gives it
    bool present;        // it exists here now (an attached in-memory device counts)
    std::string stable;  // for a USB adapter, its name under /dev/serial/by-id; else empty
};
// Ports 1 to 256 at once (entry 0 is port 1): one look at the system for all of them.
std::vector<ComDeviceInfo> ComDeviceTable();
// The same for one port; an empty path for a port outside 1 to 256.
ComDeviceInfo ComDeviceInfoOf(int port);

// Called in place of the wake handler when a device's bytes arrive through the event loop's own
// notification (a real device's readyRead), never from inside another serial call: the receive
// engine may run at once. nullptr (the default) leaves such input to the wake handler.
void SetComInputHandler(ComWakeHandler handler);
