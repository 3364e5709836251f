// SPDX-License-Identifier: GPL-3.0-or-later
#include "Bus.h"

#include "companel_ids.h"

#include <array>
#include <memory>

#include "R2Q_Protokolle.h"
#include "R2Q_Reply.h"
#include "SettingsJob.h"
#include "ZAN_R2Q_DataDisplay.h"
#include "ZAN_R2Q_ids.h"
#include "serial.h"
#include "tr.h"
#include "ui.h"

namespace {

// Runs the exchanges of each bus as a chain of callbacks on the event loop. Exchange queues a
// frame and parks the caller's handler in the bus's pending slot; OnAnswer or OnFailure finds the
// bus by port, empties the slot and calls the handler, which may queue the next exchange. Block
// reads, settings reads and scans are built on that. Handlers hold references into this vector, so
// it must not grow or shrink while a chain runs.
std::vector<Bus> gBuses;
std::array<int, MaxComPorts + 1> gBusOfPort{};  // port -> index + 1, 0 for none

int OnAnswer(int port, ReplyKind kind, const std::uint8_t* bytes, int length) {
    Bus* bus = BusOfPort(port);
    if (!bus || !bus->pending) return 0;  // a reply for a job this run no longer waits for
    // The slot is emptied before the handler runs, because the handler may call Exchange and fill
    // it again; clearing afterwards would lose the new handler. The explicit null is needed since
    // a moved-from std::function has no specified content.
    auto done = std::move(bus->pending);
    bus->pending = nullptr;
    done(true, kind, bytes, length);
    return 0;
}

int OnFailure(int port) {
    Bus* bus = BusOfPort(port);
    if (!bus || !bus->pending) return 0;
    // A negative job count is taken as a closed port. It is noted before the handler runs, so that
    // ReadAttempt stops repeating and NextSettingsStep reports the bus's failure instead of a
    // silent detector.
    if (NoComJobs(port) < 0 && !bus->gone) {
        bus->gone = true;
        bus->goneText = ComErrorText(port);
    }
    auto done = std::move(bus->pending);
    bus->pending = nullptr;
    // The kind is only a filler here: handlers must test answered before they look at kind or at
    // bytes, which is null.
    done(false, ReplyAck, nullptr, 0);
    return 0;
}

std::uint8_t Low(int v) {
    return static_cast<std::uint8_t>(v & 0xFF);
}

std::vector<std::uint8_t> DataRequest(int address, int code, int mask,
                                      const std::vector<std::uint8_t>& data) {
    std::array<std::uint8_t, MaxProtLen> frame{};
    const int n =
        BuildDataFrame(address, code, mask, data.data(), static_cast<int>(data.size()), frame);
    return {frame.begin(), frame.begin() + (n < 0 ? 0 : n)};
}

// Does the repeating itself, one send an attempt, so that a reply with the wrong kind or records
// costs an attempt just as silence does. Attempts count from 1: with a limit of 3, a failure in
// attempt 1 or 2 asks again and one in attempt 3 ends in done(false).
void ReadAttempt(Bus& bus, int address, int code, int mask, int attempt, const BlockFn& done) {
    const auto frame = DataRequest(address, code, mask, {});
    auto again = [&bus, address, code, mask, attempt, done](bool answered, ReplyKind kind,
                                                            const std::uint8_t* bytes, int length) {
        std::vector<std::uint8_t> reply;
        std::vector<BlockRecord> records;
        if (answered && kind == ReplyLong) {
            reply.assign(bytes, bytes + length);
            if (RecordsOfReply(reply, code, address, mask, records)) {
                done(true, reply);
                return;
            }
        }
        if (bus.gone || attempt >= SettingsAttempts) {
            done(false, {});
            return;
        }
        ReadAttempt(bus, address, code, mask, attempt + 1, done);
    };
    // A refused exchange never calls its handler, so the caller is told here; otherwise the chain
    // would stop without an outcome.
    if (!Exchange(bus, frame.data(), static_cast<int>(frame.size()), 1,
                  LongestDataReply(code, mask), again)) {
        done(false, {});
    }
}

struct SettingsRead {
    int address;
    std::vector<std::pair<int, int>> steps;  // code, mask
    std::size_t at = 0;
    SettingsSnapshot snapshot;
    SnapshotFn done;
};

std::string BlockText(int code) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X", code);
    switch (code) {
        case LoopDataBlock::Read:
            return TrArgs(Tr("cli", "detector version (block %1)"), {hex});
        case ParameterBlock::Read:
            return TrArgs(Tr("cli", "detector parameters (block %1)"), {hex});
        case RS485Block::Read:
            return TrArgs(Tr("cli", "RS-485 interface (block %1)"), {hex});
        case CrossingBlock::Read:
            return TrArgs(Tr("cli", "crossing parameters (block %1)"), {hex});
        case MatrixBlock::Read:
            return TrArgs(Tr("cli", "IO matrices (block %1)"), {hex});
        default:
            return TrArgs(Tr("cli", "block %1"), {hex});
    }
}

// Reads the block at job->at, stores its records and calls itself for the next, so the blocks go
// over the line one after another. One failed block ends the whole read, with the snapshot as far
// as it got.
void NextSettingsStep(Bus& bus, const std::shared_ptr<SettingsRead>& job) {
    if (job->at == job->steps.size()) {
        job->done(true, job->snapshot, "");
        return;
    }
    const int code = job->steps[job->at].first;
    const int mask = job->steps[job->at].second;
    ReadBlock(bus, job->address, code, mask,
              [&bus, job, code, mask](bool ok, const std::vector<std::uint8_t>& frame) {
                  if (!ok) {
                      const std::string why =
                          bus.gone ? BusFailure(bus)
                                   : TrArgs(Tr("cli", "detector %1 did not answer for the %2"),
                                            {std::to_string(job->address), BlockText(code)});
                      job->done(false, job->snapshot, why);
                      return;
                  }
                  std::vector<BlockRecord> records;
                  // The result needs no test: ReadAttempt passed this same frame through the same
                  // check before it reported success.
                  RecordsOfReply(frame, code, job->address, mask, records);
                  for (BlockRecord& r : records) {
                      if (code == LoopDataBlock::Read) {
                          job->snapshot.version = VersionLine(r.bytes.data());
                          continue;
                      }
                      // Decoding comes before the move below, which takes the bytes out of r.
                      auto decoded = DecodeSettingsRecord(code, r.bit, r.bytes.data());
                      job->snapshot.records.push_back(
                          SavedRecord{code, r.bit, std::move(r.bytes), std::move(decoded)});
                  }
                  ++job->at;
                  NextSettingsStep(bus, job);
              });
}

struct Scan {
    int next, last;
    std::vector<int> found;
    std::function<void(int)> progress;
    std::function<void(const std::vector<int>&)> done;
};

// Asks one address and goes on from its handler. A range with first above last finishes at once
// with an empty list. A lost bus ends the scan early with the addresses found so far, so the
// caller has to look at bus.gone to tell a full scan from a broken one.
void NextHello(Bus& bus, const std::shared_ptr<Scan>& scan) {
    if (scan->next > scan->last || bus.gone) {
        scan->done(scan->found);
        return;
    }
    const int address = scan->next++;
    if (scan->progress) scan->progress(address);
    Hello(bus, address, [&bus, scan, address](bool found) {
        if (found) scan->found.push_back(address);
        NextHello(bus, scan);
    });
}

}  // namespace

std::vector<Bus>& Buses() {
    return gBuses;
}

Bus* BusOfPort(int port) {
    if (port < 1 || port > MaxComPorts) return nullptr;
    const int i = gBusOfPort[static_cast<std::size_t>(port)];
    return i > 0 ? &gBuses[static_cast<std::size_t>(i - 1)] : nullptr;
}

int OpenBus(Bus& bus, long baud, int parity, std::string& error) {
    // The bus must be an element of Buses(), with a port from 1 to MaxComPorts: its place is found
    // by comparing addresses, and a copy would get no entry, leaving OnAnswer and OnFailure unable
    // to find it.
    for (std::size_t i = 0; i < gBuses.size(); ++i)
        if (&gBuses[i] == &bus)
            gBusOfPort[static_cast<std::size_t>(bus.port)] = static_cast<int>(i) + 1;
    // The monitor panel carries the line settings; it opens at its defaults, then takes ours.
    const int panel = OpenComPort(bus.port);
    if (panel <= 0) {
        error = ComErrorText(bus.port);
        if (error.empty())
            error = TrArgs(Tr("cli", "%1: cannot be opened"), {ComDeviceName(bus.port)});
        return -1;
    }
    // At 9600 and parity 0 the panel's defaults already fit. For any other pair the speed is set
    // first, and if the panel refuses it, ConfigComPort is not reached.
    if (baud != 9600 || parity != 0) {
        if (SetCtrlVal(panel, COMPANEL_BAUDRATE, static_cast<int>(baud)) != 0) {
            error = TrArgs(Tr("cli", "the monitor offers no line speed of %1 bit/s"),
                           {std::to_string(baud)});
            return -1;
        }
        SetCtrlVal(panel, COMPANEL_PARITY, parity);
        if (ConfigComPort(panel) != 0) {
            error = ComErrorText(bus.port);
            return -1;
        }
    }
    return 0;
}

bool Exchange(Bus& bus, const std::uint8_t* frame, int length, int sends, int longestReply,
              ReplyFn done) {
    if (bus.gone) return false;
    if (IniComJob(bus.port, frame, length, sends, bus.port, OnAnswer, OnFailure, longestReply) <
        0) {
        if (NoComJobs(bus.port) < 0) {
            bus.gone = true;
            bus.goneText = ComErrorText(bus.port);
        }
        return false;
    }
    // Stored once IniComJob has accepted the job, so a refusal leaves the slot as it was. The slot
    // holds one handler: a second Exchange before the first has ended would replace it, and the
    // first caller would never hear.
    bus.pending = std::move(done);
    return true;
}

void Hello(Bus& bus, int address, const std::function<void(bool found)>& done) {
    std::array<std::uint8_t, ShortProtLen> frame{};
    BuildShortFrame(Low(CmdHello), Low(address), frame.data());
    // The interface panel's search takes the answers by the same rule.
    const bool queued = Exchange(
        bus, frame.data(), ShortProtLen, HelloSends, LongestHelloReply,
        [address, done](bool answered, ReplyKind kind, const std::uint8_t* bytes, int length) {
            done(answered && HelloAnswered(address, kind, bytes, length));
        });
    if (!queued) done(false);
}

// Unlike Hello, any reply counts, whatever its kind or content. The repeats are left to the job's
// send count, since no reply has to be judged between them.
void Probe(Bus& bus, int address, const std::function<void(bool answered)>& done) {
    const auto frame = DataRequest(address, RS485Block::Read, RS485Block::Address.mask, {});
    const bool queued =
        Exchange(bus, frame.data(), static_cast<int>(frame.size()), SettingsProbeAttempts,
                 LongestDataReply(RS485Block::Read, RS485Block::Address.mask),
                 [done](bool answered, ReplyKind, const std::uint8_t*, int) { done(answered); });
    if (!queued) done(false);
}

void ReadBlock(Bus& bus, int address, int code, int mask, const BlockFn& done) {
    ReadAttempt(bus, address, code, mask, 1, done);
}

// The frame goes out once and is not repeated here. False means that no acknowledgement came back;
// it does not prove that the detector kept its old values.
void WriteBlock(Bus& bus, int address, int code, int mask, const std::vector<std::uint8_t>& data,
                const std::function<void(bool ok)>& done) {
    const auto frame = DataRequest(address, code, mask, data);
    const bool queued =
        Exchange(bus, frame.data(), static_cast<int>(frame.size()), 1, LongestAckReply,
                 [done](bool answered, ReplyKind kind, const std::uint8_t*, int) {
                     done(answered && kind == ReplyAck);
                 });
    if (!queued) done(false);
}

bool RecordsOfReply(const std::vector<std::uint8_t>& frame, int code, int address, int mask,
                    std::vector<BlockRecord>& out) {
    out.clear();
    const DataFrame reply = ReadDataFrame(frame.data(), static_cast<int>(frame.size()));
    // The sign is tested before the masks are compared, because -1 has every bit set and would
    // pass as holding all records. More records than asked for are fine: for mask 0x05 a reply
    // with 0x07 passes and one with 0x04 fails.
    if (reply.code != code || reply.address != address || reply.mask < 0 ||
        (reply.mask & mask) != mask || DataBlockIndex(code) < 0)
        return false;
    return ForEachRecord(reply, [&](const Record& r, const std::uint8_t* bytes) {
        if (mask & r.mask)
            out.push_back(BlockRecord{r.bit, std::vector<std::uint8_t>(bytes, bytes + r.size)});
    });
}

void ReadSettings(Bus& bus, int address, SnapshotFn done) {
    auto job = std::make_shared<SettingsRead>();
    job->address = address;
    job->snapshot.address = address;
    job->done = std::move(done);
    job->steps.push_back({LoopDataBlock::Read, LoopDataBlock::Version.mask});
    for (int block : SettingsBlocks()) job->steps.push_back({block, SettingsMask(block)});
    NextSettingsStep(bus, job);
}

void ScanBus(Bus& bus, int first, int last, std::function<void(int address)> progress,
             std::function<void(const std::vector<int>& found)> done) {
    auto scan = std::make_shared<Scan>();
    scan->next = first;
    scan->last = last;
    scan->progress = std::move(progress);
    scan->done = std::move(done);
    NextHello(bus, scan);
}

// Goes through the main panel: the version is displayed there and the control's text read back, so
// each call also changes what that panel shows.
std::string VersionLine(const std::uint8_t* record) {
    DisplayDetectorVersion(record);
    std::string text;
    GetCtrlVal(PanHdlMain, MAIN_VERSION, text);
    return text;
}

std::string BusFailure(const Bus& bus) {
    std::string why = bus.goneText.empty()
                          ? TrArgs(Tr("cli", "%1: the port closed"), {ComDeviceName(bus.port)})
                          : bus.goneText;
    return bus.name + ": " + why;
}
