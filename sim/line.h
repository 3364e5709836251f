// SPDX-License-Identifier: GPL-3.0-or-later
// The simulated line: takes the bytes that arrive from the other end, lets the bus answer each
// frame after the reply delay, paces what is sent at the line's speed, weaves the service
// stream in between frames, and injects the faults asked for. All times are microseconds on the
// caller's clock, so the same line runs on a real clock in the program and on a made-up one in
// tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "bus.h"
#include "frame.h"
#include "random.h"

namespace zansim {

// Probability, 0 to 1, of each fault per answer.
struct FaultRates {
    double drop = 0;     // the answer is not sent
    double corrupt = 0;  // the answer goes out with a wrong checksum
    double noise = 0;    // stray bytes follow the answer
    double split = 0;    // the answer goes out in pieces with pauses between them
    double late = 0;     // the answer starts after twice the reply delay
};

struct LineConfig {
    int baud = 19200;                  // 0: no pacing, bytes go out as soon as they are due
    std::int64_t replyDelayUs = 5000;  // end of a request to start of its answer
    double serviceRate = 0;            // service frames per second; 0: no service stream
    FaultRates faults;
    std::uint64_t seed = 1;
};

struct LineStats {
    std::uint64_t framesReceived = 0;
    std::uint64_t strayBytes = 0;
    std::uint64_t answers = 0;  // answers the bus gave, sent or dropped
    std::uint64_t dropped = 0;
    std::uint64_t serviceFrames = 0;
};

class Line {
  public:
    static constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();
    // The pause between two pieces of a split answer.
    static constexpr std::int64_t kSplitPauseUs = 3000;
    // Answers waiting beyond this many are not kept; a peer that never reads gets no more.
    static constexpr std::size_t kMaxWaitingAnswers = 64;
    // A service stream that has fallen this far behind its schedule starts afresh from now
    // instead of catching up in a burst.
    static constexpr std::int64_t kServiceResyncUs = 100'000;

    Line(Bus& bus, const LineConfig& config, std::int64_t startUs);

    // Bytes that arrived at nowUs.
    void receive(std::span<const std::uint8_t> bytes, std::int64_t nowUs);

    // Appends to `out` every byte whose time on the line has come by nowUs.
    void poll(std::int64_t nowUs, std::vector<std::uint8_t>& out);

    // The next moment at which poll() has something to do, or kNever.
    std::int64_t nextEventUs() const;

    // Receives one line of text per frame received and per answer, in hexadecimal.
    void setLog(std::function<void(const std::string&)> log) { log_ = std::move(log); }

    const LineStats& stats() const { return stats_; }
    // Time one byte takes on the line (10 bits per byte); 0 when not paced.
    std::int64_t byteTimeNs() const { return byteNs_; }
    double serviceRate() const { return serviceRate_; }

  private:
    struct Piece {
        std::vector<std::uint8_t> bytes;
        std::int64_t pauseBeforeUs = 0;
    };
    struct Unit {
        std::vector<Piece> pieces;
        std::int64_t readyUs = 0;
        bool service = false;
    };

    void handleFrames(std::int64_t nowUs);
    void queueAnswer(Answer answer, std::int64_t nowUs);
    std::int64_t serviceDueUs() const;
    std::int64_t nextStartUs(bool& isService) const;
    std::int64_t msAt(std::int64_t us) const { return (us - startUs_) / 1000; }
    void log(const std::string& text) const {
        if (log_) log_(text);
    }

    Bus& bus_;
    LineConfig config_;
    std::int64_t startUs_;
    std::int64_t byteNs_;
    double serviceRate_;
    Random faults_;
    FrameReceiver receiver_;
    std::vector<Frame> frames_;
    std::deque<Unit> answers_;

    // The unit being sent: its piece, the next byte of it, and the line time (in nanoseconds,
    // so that pacing does not drift) at which that byte starts.
    std::optional<Unit> current_;
    std::size_t piece_ = 0;
    std::size_t byte_ = 0;
    std::int64_t cursorNs_ = 0;
    std::int64_t lineFreeUs_ = 0;

    std::int64_t serviceBaseUs_ = 0;
    std::uint64_t serviceIndex_ = 0;
    int serviceChannel_ = 0;

    std::function<void(const std::string&)> log_;
    LineStats stats_;
};

// The bytes as text: "02 03 03 02 ...".
std::string Hex(std::span<const std::uint8_t> bytes);

}  // namespace zansim
