// SPDX-License-Identifier: GPL-3.0-or-later
// The port table: port numbers 1 to 256, what each is open onto, and the failure each has to
// report. Real devices go through QSerialPort (serial_qt.cpp), lines on a network serial server
// through a TCP connection (serial_net.cpp); a port with an in-memory device attached opens onto
// that instead.
#include "serial.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <array>
#include <cstdio>
#include <utility>

#include "serial_backend.h"
#include "serial_net.h"
#include "serial_qt.h"
#include "settings.h"
#include "tr.h"

namespace {

constexpr int MaxPort = 256;

// What every read looks at, kept small so that the whole table stays in the cache.
struct PortEntry {
    SerialDevice* device = nullptr;  // what the port is open onto; null while closed
    bool failurePending = false;     // the device failed; the next read reports it
};

struct PortRecord {
    SerialDevice* override = nullptr;  // an in-memory device attached to the port number
    std::string path;                  // the device the port was last opened onto
    std::string errorText;             // the last failure, with the device path
};

std::array<PortEntry, MaxPort + 1> ports;  // index 0 unused
std::array<PortRecord, MaxPort + 1> records;
std::array<QtSerialDevice*, MaxPort + 1> realDevices{};  // made at a port's first real open
std::array<NetSerialDevice*, MaxPort + 1> netDevices{};  // made at a port's first network open

// The open ports, in no order, so that asking for input costs only the open ones.
std::array<int, MaxPort> openList;
int openCount = 0;
int failuresPending = 0;

ComWakeHandler wakeHandler = nullptr;
ComWakeHandler inputHandler = nullptr;
bool cleanupRegistered = false;

bool ValidPort(int port) {
    return port >= 1 && port <= MaxPort;
}

void AddOpen(int port) {
    openList[openCount++] = port;
}

void RemoveOpen(int port) {
    for (int i = 0; i < openCount; ++i) {
        if (openList[i] == port) {
            openList[i] = openList[--openCount];
            return;
        }
    }
}

// The real devices go before the application does, while their notifiers can still be taken
// down properly.
template <typename Device>
void DeleteDevice(int port, Device*& device) {
    if (device == nullptr) return;
    if (ports[port].device == device) {
        ports[port].device = nullptr;
        RemoveOpen(port);
    }
    delete device;
    device = nullptr;
}

void DeleteRealDevices() {
    for (int port = 1; port <= MaxPort; ++port) {
        DeleteDevice(port, realDevices[port]);
        DeleteDevice(port, netDevices[port]);
    }
    cleanupRegistered = false;
}

void RegisterCleanup() {
    if (!cleanupRegistered && QCoreApplication::instance() != nullptr) {
        qAddPostRoutine(DeleteRealDevices);
        cleanupRegistered = true;
    }
}

void ClearFailure(PortEntry& e) {
    if (e.failurePending) {
        e.failurePending = false;
        --failuresPending;
    }
}

// Consumes the pending failure of a closed port: SerialErrDeviceGone once, then not open.
int ClosedResult(PortEntry& e) {
    if (e.failurePending) {
        ClearFailure(e);
        return SerialErrDeviceGone;
    }
    return SerialErrNotOpen;
}

// While a failure waits to be reported, operations other than reading say so without using the
// report up.
int ClosedResultKeep(const PortEntry& e) {
    return e.failurePending ? SerialErrDeviceGone : SerialErrNotOpen;
}

// Called at once from whatever made input appear: the event loop for a real device, the peer's
// call for an in-memory one. Under the virtual clock no event loop runs between a test's steps,
// so a deferred call would leave a sleeping cycle asleep.
void Wake() {
    if (wakeHandler != nullptr) wakeHandler();
}

std::string WithPath(const std::string& path, const std::string& reason) {
    return reason.empty() ? path : path + ": " + reason;
}

bool ValidLine(const LineSettings& line, std::string& reason) {
    if (line.baudRate <= 0 || line.baudRate > 0x7FFFFFFF) {
        reason =
            TrArgs(Tr("platform", "baud rate %1 not supported"), {std::to_string(line.baudRate)});
        return false;
    }
    if (line.parity < ParityNone || line.parity > ParitySpace) {
        reason =
            TrArgs(Tr("platform", "parity code %1 not supported"), {std::to_string(line.parity)});
        return false;
    }
    if (line.dataBits < 5 || line.dataBits > 8) {
        reason =
            TrArgs(Tr("platform", "%1 data bits not supported"), {std::to_string(line.dataBits)});
        return false;
    }
    if (line.stopBits != 1 && line.stopBits != 2) {
        reason =
            TrArgs(Tr("platform", "%1 stop bits not supported"), {std::to_string(line.stopBits)});
        return false;
    }
    return true;
}

}  // namespace

void SerialDeviceFailed(int port, const SerialDevice* device, const std::string& reason) {
    if (!ValidPort(port)) return;
    PortEntry& e = ports[port];
    if (e.device == nullptr || e.device != device) return;
    e.device = nullptr;
    RemoveOpen(port);
    e.failurePending = true;
    ++failuresPending;
    records[port].errorText = WithPath(records[port].path, reason);
    Wake();
}

void SerialInputArrived(bool fromEventLoop) {
    if (fromEventLoop && inputHandler != nullptr) {
        inputHandler();
        return;
    }
    Wake();
}

void SetPortOverride(int port, SerialDevice* device) {
    if (!ValidPort(port)) return;
    PortEntry& e = ports[port];
    PortRecord& r = records[port];
    if (r.override != nullptr && e.device == r.override) {
        e.device->Close();
        e.device = nullptr;
        RemoveOpen(port);
    }
    r.override = device;
}

int OpenComConfig(int port, const char* deviceName, long baudRate, int parity, int dataBits,
                  int stopBits, int /*inputQueueSize*/, int /*outputQueueSize*/) {
    if (!ValidPort(port)) return SerialErrBadPort;
    PortEntry& e = ports[port];
    PortRecord& r = records[port];
    LineSettings line{baudRate, parity, dataBits, stopBits};
    std::string reason;

    if (e.device != nullptr) {
        // Open already: only the line settings change; a refusal leaves the port as it was.
        if (!ValidLine(line, reason)) {
            r.errorText = WithPath(r.path, reason);
            return SerialErrConfig;
        }
        const int rc = e.device->Configure(line, reason);
        if (rc != SerialOk) {
            r.errorText = WithPath(r.path, reason);
            return rc;
        }
        r.errorText.clear();
        return SerialOk;
    }

    // A failure not yet reported belongs to the device that is gone; the new one starts clean.
    ClearFailure(e);
    r.path = (deviceName != nullptr && deviceName[0] != '\0') ? std::string(deviceName)
                                                              : ComDeviceName(port);
    if (!ValidLine(line, reason)) {
        r.errorText = WithPath(r.path, reason);
        return SerialErrConfig;
    }
    SerialDevice* device = r.override;
    if (device == nullptr && IsNetPortAddress(r.path)) {
        RegisterCleanup();
        if (netDevices[port] == nullptr) netDevices[port] = new NetSerialDevice(port);
        device = netDevices[port];
    } else if (device == nullptr) {
        RegisterCleanup();
        if (realDevices[port] == nullptr) realDevices[port] = new QtSerialDevice(port);
        device = realDevices[port];
    }
    const int rc = device->Open(r.path, line, reason);
    if (rc != SerialOk) {
        r.errorText = WithPath(r.path, reason);
        return rc;
    }
    e.device = device;
    r.errorText.clear();
    AddOpen(port);
    return SerialOk;
}

int SetCTSMode(int port, int mode) {
    if (!ValidPort(port)) return SerialErrBadPort;
    PortEntry& e = ports[port];
    if (e.device == nullptr) return ClosedResultKeep(e);
    return e.device->SetHandshake(mode != 0);
}

int CloseCom(int port) {
    if (!ValidPort(port)) return SerialErrBadPort;
    PortEntry& e = ports[port];
    if (e.device == nullptr) {
        // Closing a port whose device failed unreported is what the caller would do after the
        // report anyway: it is closed, and there is nothing left to report.
        if (e.failurePending) {
            ClearFailure(e);
            return SerialOk;
        }
        return SerialErrNotOpen;
    }
    SerialDevice* device = e.device;
    e.device = nullptr;
    RemoveOpen(port);
    device->Close();
    return SerialOk;
}

int GetInQLen(int port) {
    if (!ValidPort(port)) return SerialErrBadPort;
    PortEntry& e = ports[port];
    if (e.device != nullptr) return e.device->InQueue();
    return ClosedResult(e);
}

int ComTakeInput(int port) {
    if (!ValidPort(port)) return SerialErrBadPort;
    PortEntry& e = ports[port];
    if (e.device == nullptr) return ClosedResultKeep(e);
    e.device->TakeInput();
    if (e.device == nullptr) return ClosedResultKeep(e);  // it failed while taking in
    return e.device->InQueue();
}

int ComRd(int port, std::uint8_t* buffer, int count) {
    if (!ValidPort(port)) return SerialErrBadPort;
    PortEntry& e = ports[port];
    if (e.device == nullptr) return ClosedResult(e);
    if (count < 0 || (buffer == nullptr && count > 0)) return SerialErrIo;
    if (count == 0) return 0;
    return e.device->Read(buffer, count);
}

int ComWrt(int port, const std::uint8_t* bytes, int count) {
    if (!ValidPort(port)) return SerialErrBadPort;
    PortEntry& e = ports[port];
    if (e.device == nullptr) return ClosedResultKeep(e);
    if (count < 0 || (bytes == nullptr && count > 0)) return SerialErrIo;
    if (count == 0) return 0;
    // The device may fail, or a scripted peer may hang up, inside the write; the entry is not
    // touched afterwards.
    return e.device->Write(bytes, count);
}

int FlushInQ(int port) {
    if (!ValidPort(port)) return SerialErrBadPort;
    PortEntry& e = ports[port];
    if (e.device == nullptr) return ClosedResultKeep(e);
    return e.device->FlushInput();
}

static std::array<std::string, MaxPort + 1> deviceOverrides;

void SetComDeviceOverride(int port, std::string_view device) {
    if (ValidPort(port)) deviceOverrides[static_cast<std::size_t>(port)] = std::string(device);
}

std::string ComDeviceName(int port) {
    if (!ValidPort(port)) return {};
    if (!deviceOverrides[static_cast<std::size_t>(port)].empty())
        return deviceOverrides[static_cast<std::size_t>(port)];
    char key[8];
    std::snprintf(key, sizeof key, "COM%d", port);
    std::string value = GetSetting("ports", key, "");
    // Surrounding blanks are never part of a device name.
    const auto first = value.find_first_not_of(" \t");
    if (first == std::string::npos)
        value.clear();
    else
        value = value.substr(first, value.find_last_not_of(" \t") - first + 1);
    if (value.empty()) {
#ifdef Q_OS_WIN
        return key;
#else
        return "/dev/ttyS" + std::to_string(port - 1);
#endif
    }
#ifndef Q_OS_WIN
    // A bare name ("ttyUSB0") is a device in /dev, as the system names them.
    if (value.find('/') == std::string::npos) value = "/dev/" + value;
#endif
    return value;
}

int ComAnswerAllowanceMs(int port) {
    if (!ValidPort(port) || ports[port].device == nullptr) return 0;
    return ports[port].device->AnswerAllowanceMs();
}

std::string ComErrorText(int port) {
    if (!ValidPort(port)) return {};
    return records[port].errorText;
}

bool ComAnyInput() {
    if (failuresPending > 0) return true;
    for (int i = 0; i < openCount; ++i) {
        SerialDevice* device = ports[openList[i]].device;
        if (device != nullptr && device->InQueue() > 0) return true;
    }
    return false;
}

void SetComWakeHandler(ComWakeHandler handler) {
    wakeHandler = handler;
}

namespace {

// The stable names of the USB adapters plugged in, by the device each one stands for.
std::vector<std::pair<std::string, std::string>> StableNames() {
    std::vector<std::pair<std::string, std::string>> stable;
#ifndef Q_OS_WIN
    const QDir byId(QStringLiteral("/dev/serial/by-id"));
    for (const QFileInfo& link : byId.entryInfoList(QDir::System | QDir::Files)) {
        const QString target = link.canonicalFilePath();
        if (!target.isEmpty())
            stable.emplace_back(target.toStdString(), link.fileName().toStdString());
    }
#endif
    return stable;
}

ComDeviceInfo InfoOf(int port, const std::vector<std::pair<std::string, std::string>>& stable) {
    ComDeviceInfo info{ComDeviceName(port), false, {}};
    const QFileInfo file(QString::fromStdString(info.path));
    info.present = records[port].override != nullptr || file.exists();
    const std::string real = file.exists() ? file.canonicalFilePath().toStdString() : info.path;
    for (const auto& [target, name] : stable)
        if (target == real) info.stable = name;
    return info;
}

}  // namespace

ComDeviceInfo ComDeviceInfoOf(int port) {
    if (!ValidPort(port)) return {};
    return InfoOf(port, StableNames());
}

std::vector<ComDeviceInfo> ComDeviceTable() {
    const auto stable = StableNames();
    std::vector<ComDeviceInfo> table;
    table.reserve(MaxPort);
    for (int port = 1; port <= MaxPort; ++port) table.push_back(InfoOf(port, stable));
    return table;
}

void SetComInputHandler(ComWakeHandler handler) {
    inputHandler = handler;
}

std::string ParityName(int parity) {
    static const char* const names[] = {
        ZAN_TR_NOOP("platform", "no parity"), ZAN_TR_NOOP("platform", "odd parity"),
        ZAN_TR_NOOP("platform", "even parity"), ZAN_TR_NOOP("platform", "mark parity"),
        ZAN_TR_NOOP("platform", "space parity")};
    return parity >= ParityNone && parity <= ParitySpace ? Tr("platform", names[parity])
                                                         : Tr("platform", "parity");
}
