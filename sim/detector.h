// SPDX-License-Identifier: GPL-3.0-or-later
// One simulated four-loop detector: its stored parameters, the traffic that passes over its
// loops, and the live values, counters and timer records that follow from that traffic.
//
// Loops 0 and 1 form one lane, loops 2 and 3 another. A vehicle on a lane covers the lane's two
// loops one after the other (which one first gives its direction) and raises the loops'
// amplitudes while it is over them. Time is the caller's: advanceTo() moves the detector to a
// moment, given in milliseconds from its start, and every read describes that moment.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "random.h"
#include "records.h"

namespace zansim {

// Command codes of the short frames a detector obeys.
enum : std::uint8_t {
    kCmdReset = 0x01,
    kCmdFactoryReset = 0x02,
    kCmdCounterReset = 0x03,
    kCmdHello = 0x0A,
};

// Loop status byte bits.
enum : std::uint8_t {
    kStatusPresence = 0x01,  // the loop's detection signal
    kStatusLoop = 0x02,      // a vehicle is over the loop
    kStatusUnused = 0x08,    // the loop is not in the measuring cycle
    kStateFree = 0x10,       // state 1 in bits 4 and 5
    kStateCovered = 0x20,    // state 2
};

class Detector {
  public:
    static constexpr std::int64_t kTickMs = 10;
    // Traffic is simulated at most this far back when the detector is left alone for longer.
    static constexpr std::int64_t kMaxCatchUpMs = 120'000;

    Detector(std::uint8_t address, std::uint64_t seed);

    // The address the detector answers to on the bus: the address of its bus address record
    // when that is 1 to 255, else the address it started with.
    std::uint8_t address() const;

    // Moves the simulation forward to `ms`; earlier moments are ignored.
    void advanceTo(std::int64_t ms);
    std::int64_t now() const { return nowMs_; }

    // Appends the records of block `readCode` named by `mask`, in ascending bit order, to
    // `records` and gives the mask of the records written (bits beyond the block's last record
    // cleared). False, with nothing appended, when the detector has no such block.
    bool read(std::uint8_t readCode, std::uint8_t mask, std::uint8_t& replyMask,
              std::vector<std::uint8_t>& records);

    // Stores the records of a data write. The data holds the records named by the mask in
    // ascending bit order; bytes after the last of them are ignored. False, with nothing
    // changed, when the code is no write code, the data is shorter than the records named, or a
    // record is named that cannot be written.
    bool write(std::uint8_t writeCode, std::uint8_t mask, std::span<const std::uint8_t> data);

    // Reset, factory reset or counter reset. False for any other code.
    bool command(std::uint8_t code);

    // Whether the detector streams service frames; shown in its miscellaneous bits.
    void setServiceMode(bool on) { serviceMode_ = on; }

    // The 12-bit service sample of a loop (0 to 3) at the current moment.
    std::uint16_t serviceSample(int loop) const;

    // The stored bytes of a parameter record (blocks 0x11, 0x12, 0x13, 0x14 and 0x31).
    std::span<const std::uint8_t> stored(std::uint8_t readCode, int bit) const;

    // Live values at the current moment, for tests and for the records.
    std::int16_t amplitude(int loop) const;
    std::uint8_t loopStatus(int loop) const;
    std::uint8_t outputs() const;
    std::uint16_t presenceCount(int loop) const { return loops_[loop].presenceCount; }
    bool loopInUse(int loop) const;

  private:
    using Record = std::array<std::uint8_t, kMaxRecord>;
    using BlockStore = std::array<Record, 8>;

    struct Vehicle {
        bool active = false;
        bool forward = true;  // covers the lane's first loop first
        std::int64_t startMs = 0;
        int durationMs = 0;
        int offsetMs = 0;
        std::array<int, 2> peak{};
    };

    struct Lane {
        Vehicle vehicle;
        std::int64_t nextArrivalMs = 0;
    };

    struct Passage {
        std::int64_t startMs = 0;
        std::int64_t stopMs = 0;
        std::int64_t previousStopMs = 0;
    };

    struct Loop {
        bool occupied = false;            // detection signal
        bool measured = false;            // a vehicle is over the loop and the loop sees it
        bool forcedCovered = false;       // held covered by a loop status write
        std::int64_t ignoreUntilMs = -1;  // a vehicle present at a retune is not seen
        std::int64_t occupiedSinceMs = 0;
        std::uint16_t busyMs = 0;
        std::int16_t maxAmplitude = 0;
        std::uint16_t minActual = 0xFFFF;
        std::uint16_t maxActual = 0;
        std::uint16_t presenceCount = 0;
        std::int64_t lastStopMs = 0;
        std::array<Passage, 3> passages{};  // newest first
        int passageCount = 0;
    };

    void loadDefaults();
    void tick(std::int64_t ms);
    void startVehicle(int lane, std::int64_t ms);
    // The interval in which a lane's vehicle is over one of the lane's loops (0 or 1).
    bool overLoop(const Vehicle& v, int which, std::int64_t ms, double& position) const;
    std::int16_t measuredAmplitude(int loop, std::int64_t ms) const;
    void retuneLoop(int loop);
    void evaluateLoop(int loop, std::int64_t ms);
    BlockStore& store(std::uint8_t readCode);
    const BlockStore& store(std::uint8_t readCode) const;
    void appendLive(std::uint8_t readCode, int bit, std::vector<std::uint8_t>& out);
    unsigned frequencyCode(int loop) const;
    std::uint16_t baseValue(int loop) const;
    std::uint16_t actualValue(int loop) const;

    std::uint8_t startAddress_;
    Random random_;
    std::uint64_t noiseSeed_;
    std::int64_t nowMs_ = 0;
    std::int64_t lastTickMs_ = 0;
    bool serviceMode_ = false;

    std::array<BlockStore, 5> params_{};    // 0x11, 0x12, 0x13, 0x14, 0x31
    std::array<BlockStore, 5> defaults_{};  // the same at start, restored by a factory reset
    std::array<Lane, 2> lanes_{};
    std::array<Loop, 4> loops_{};
    std::array<std::uint16_t, 6> directionCounts_{};
    std::uint8_t handMask_ = 0;   // outputs set by hand
    std::uint8_t handState_ = 0;  // their states
};

}  // namespace zansim
