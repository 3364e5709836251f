// SPDX-License-Identifier: GPL-3.0-or-later
// The buses of one run: each --port is a bus with its own chain of exchanges, all on the one
// event loop. A bus keeps exactly one exchange on the line at a time and queues the next from
// the handler of the one before, as the desktop's settings job does, so no bus waits for
// another's answer windows.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "SettingsFile.h"
#include "zancom.h"

struct Bus {
    int port = 0;
    std::string name;      // as given on the command line
    std::string fileName;  // the name as a part of a file name
    bool gone = false;     // the port closed under a running job (device pulled out, link lost)
    std::string goneText;  // why, in the system's words
    // The handler waiting for the exchange on the line; empty while none is.
    std::function<void(bool answered, ReplyKind kind, const std::uint8_t* bytes, int length)>
        pending;
};

// The bus of a port, or null.
Bus* BusOfPort(int port);
// Makes the buses, one per port number; their ports are opened with OpenBus.
std::vector<Bus>& Buses();

// Opens the bus's port at the line settings. 0, or -1 with `error` saying why.
int OpenBus(Bus& bus, long baud, int parity, std::string& error);

// One exchange: queues the frame and calls `done` once with its outcome. False, with done not
// called, when the port refuses the job (closed, gone).
using ReplyFn =
    std::function<void(bool answered, ReplyKind kind, const std::uint8_t* bytes, int length)>;
bool Exchange(Bus& bus, const std::uint8_t* frame, int length, int sends, int longestReply,
              ReplyFn done);

// Asks whether a detector answers to `address` (a hello, sent twice when the first goes
// unanswered).
void Hello(Bus& bus, int address, const std::function<void(bool found)>& done);

// Asks whether anything answers at `address`, as a restore asks before it writes a new bus
// address there: a request of the bus address record, sent SettingsProbeAttempts times while
// it goes unanswered. `done` gets whether anything answered; a bus gone meanwhile (`gone`) is
// neither answer nor silence.
void Probe(Bus& bus, int address, const std::function<void(bool answered)>& done);

// Reads records `mask` of block `code` from the detector, up to SettingsAttempts times; `done`
// gets the frame of the good reply, or false.
using BlockFn = std::function<void(bool ok, const std::vector<std::uint8_t>& frame)>;
void ReadBlock(Bus& bus, int address, int code, int mask, const BlockFn& done);

// Writes a block's records (the write code and mask, the data); `done` gets whether the
// detector acknowledged it.
void WriteBlock(Bus& bus, int address, int code, int mask, const std::vector<std::uint8_t>& data,
                const std::function<void(bool ok)>& done);

// The records of one block reply, each with its bit and bytes (records the mask does not name
// are left out; false when the reply is not the block, detector and records asked for).
struct BlockRecord {
    int bit;
    std::vector<std::uint8_t> bytes;
};
bool RecordsOfReply(const std::vector<std::uint8_t>& frame, int code, int address, int mask,
                    std::vector<BlockRecord>& out);

// Reads a detector's settings as the settings file holds them: its version line, then every
// block of the settings. `done` gets the snapshot, or an error naming the block that failed.
using SnapshotFn =
    std::function<void(bool ok, const SettingsSnapshot& snapshot, const std::string& error)>;
void ReadSettings(Bus& bus, int address, SnapshotFn done);

// Asks every address from `first` to `last` in turn; `progress` hears each address asked (may be
// empty) and `done` gets those that answered, in order.
void ScanBus(Bus& bus, int first, int last, std::function<void(int address)> progress,
             std::function<void(const std::vector<int>& found)> done);

// The detector's version line from the record of the version (the main panel's text).
std::string VersionLine(const std::uint8_t* record);

// Why an exchange on the bus could not be made: the port's own reason when it closed.
std::string BusFailure(const Bus& bus);
