// SPDX-License-Identifier: GPL-3.0-or-later
// What a serial adapter makes of the bytes on the line before the computer sees them. A USB
// adapter holds what comes off the wire and hands it over in chunks, at the latest when its
// latency timer runs out (16 ms by default on the common parts, 1 ms at the shortest); a UART
// with a receive FIFO does much the same. With a period of 0 every byte is handed over as soon
// as it has been on the line.
#pragma once

#include <cstdint>
#include <vector>

namespace zansim {

class Delivery {
  public:
    explicit Delivery(std::int64_t periodUs) : periodUs_(periodUs > 0 ? periodUs : 0) {}

    // Bytes that have come off the line by nowUs.
    void take(std::vector<std::uint8_t>& bytes, std::int64_t nowUs);
    // Moves what the adapter hands over by nowUs to out.
    void deliver(std::int64_t nowUs, std::vector<std::uint8_t>& out);
    // When the bytes held are handed over; -1 while none are held.
    std::int64_t dueUs() const;
    bool holding() const { return !held_.empty(); }

  private:
    std::int64_t periodUs_;
    std::int64_t dueUs_ = 0;  // while bytes are held
    std::vector<std::uint8_t> held_;
};

}  // namespace zansim
