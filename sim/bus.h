// SPDX-License-Identifier: GPL-3.0-or-later
// The detectors that share one line, and who answers which frame.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "detector.h"
#include "frame.h"

namespace zansim {

enum class HelloReply { Ack, Short, Long };

struct Answer {
    enum class Kind { Ack, Short, Long };
    Kind kind = Kind::Ack;
    std::vector<std::uint8_t> bytes;
};

class Bus {
  public:
    // One detector per address, in the order given; the first is the one that streams service
    // frames. The addresses must be 1 to 255 and distinct.
    Bus(std::span<const std::uint8_t> addresses, HelloReply hello, std::uint64_t seed);

    // The answer to one valid frame that arrived at `ms`, or nothing when no detector answers:
    // the address is nobody's (or, for address 0, the line has more than one detector), or the
    // frame asks for something the detector does not do.
    std::optional<Answer> handle(const Frame& frame, std::int64_t ms);

    // The detector that answers frames for this address, or nullptr. Address 0 reaches the
    // single detector of a line that has exactly one; two detectors on one address (possible
    // after an address write) both answer on a real bus and garble each other, so neither
    // does here.
    Detector* addressed(std::uint8_t address);

    std::size_t size() const { return detectors_.size(); }
    Detector& detector(std::size_t i) { return detectors_[i]; }

    // Moves every detector to `ms`.
    void advanceTo(std::int64_t ms);

  private:
    std::vector<Detector> detectors_;
    HelloReply hello_;
};

}  // namespace zansim
