// SPDX-License-Identifier: GPL-3.0-or-later
// What the parts of zancom share among themselves and nobody else needs.
#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

#include "zancom.h"

namespace zancom {

inline bool IsPortNumber(int port) {
    return port >= 1 && port <= MaxComPorts;
}
inline PortSlot& Slot(int port) {
    return PortSlots[port - 1];
}
// The port's monitor panel, 0 when the port is closed or the number is out of range.
inline int PanelOf(int port) {
    return IsPortNumber(port) ? IdCompanel[port - 1] : 0;
}

// The open ports as a bit set, bit n - 1 for port n, kept in step with IdCompanel, so that a
// cycle visits only the open ports, in ascending order.
extern std::array<std::uint64_t, MaxComPorts / 64> openPorts;
inline void MarkPortOpen(int port, bool open) {
    const std::uint64_t bit = std::uint64_t{1} << ((port - 1) & 63);
    std::uint64_t& word = openPorts[static_cast<std::size_t>((port - 1) >> 6)];
    word = open ? word | bit : word & ~bit;
}
// The lowest open port above the given one (0 to start), or 0 when there is none.
inline int NextOpenPort(int after) {
    for (int index = after; index < MaxComPorts; index = (index | 63) + 1) {
        const std::uint64_t bits =
            openPorts[static_cast<std::size_t>(index >> 6)] & (~std::uint64_t{0} << (index & 63));
        if (bits != 0) return (index & ~63) + std::countr_zero(bits) + 1;
    }
    return 0;
}

// Notes the port's line speed and parity, from which each job's answer window is sized.
void SetLineTiming(int port, long baudRate, int parity);

// The port a monitor panel belongs to, read from its port number control; 0 when the panel is
// not the monitor of an open port.
int PortOfPanel(int panel);

// Enables a one-shot link timer and starts its interval from now; or stops it.
void StartTimer(int panel, int control);
void StopTimer(int panel, int control);
bool TimerRunning(int panel, int control);

// Jobs of closed ports wait here for their failure handlers, which run once no cycle runs; the
// note that the port has closed goes behind its jobs.
void AddPendingFailure(int context, FailureHandler onFailure);
void AddPendingClose(int port);
void RunPendingFailures();
// Closes a port whose device failed: as CloseComPort, but the monitor panel stays (hidden or
// shown as it was, its timers stopped) until the port is opened again.
void ClosePortAfterFailure(int port);

// The application's functions, never null.
extern ReceiveWithoutRequestFn receiveWithoutRequest;
extern RefreshFn refresh;
extern ServicedatenVerarbeitenFn servicedatenVerarbeiten;

// Appends a finished line to the port's log (or hands it to the line sink).
void AppendLogLine(int port, std::string_view line);

// While the receive cycle scans the bytes it has just read from a port, the log switches and the
// time stamp are read once for the whole scan rather than for every frame: what the switches say
// when the bytes are read decides how they are logged, and the lines of one read carry the
// moment of that read. port is 0 while no scan runs.
struct ReceiveScan {
    int port;
    bool logging;
    char stamp[13];
};
extern ReceiveScan receiveScan;
void BeginReceiveScan(int port, int panel);
inline void EndReceiveScan() {
    receiveScan.port = 0;
}

}  // namespace zancom
