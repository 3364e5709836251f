// SPDX-License-Identifier: GPL-3.0-or-later
// Frames as the wire carries them, built here from the bytes alone and not with the link layer,
// so that what a test sends or expects does not come from the code it tests.
//
// Long frame:  02 n n 02, n payload bytes, checksum, 04 (checksum: low byte of the payload's sum)
// Short frame: 10 a b checksum 04 (checksum: low byte of a + b)
// Acknowledge: 06
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace wire {

using Bytes = std::vector<std::uint8_t>;

inline constexpr std::uint8_t LongStart = 0x02;
inline constexpr std::uint8_t ShortStart = 0x10;
inline constexpr std::uint8_t End = 0x04;
inline constexpr std::uint8_t Ack = 0x06;
inline constexpr std::size_t ShortSize = 5;
inline constexpr std::size_t LongOverhead = 6;  // bytes of a long frame around its payload

inline Bytes Long(const Bytes& payload) {
    const auto n = static_cast<std::uint8_t>(payload.size());
    Bytes frame;
    frame.reserve(payload.size() + LongOverhead);
    for (std::uint8_t b : {LongStart, n, n, LongStart}) frame.push_back(b);
    unsigned sum = 0;
    for (std::uint8_t b : payload) {
        frame.push_back(b);
        sum += b;
    }
    frame.push_back(static_cast<std::uint8_t>(sum & 0xFF));
    frame.push_back(End);
    return frame;
}

inline Bytes Short(std::uint8_t first, std::uint8_t second) {
    return {ShortStart, first, second, static_cast<std::uint8_t>((first + second) & 0xFF), End};
}

// The data request for records `mask` of block `code` from the detector at `address`.
inline Bytes Request(int code, int address, int mask) {
    return Long({static_cast<std::uint8_t>(code), static_cast<std::uint8_t>(address),
                 static_cast<std::uint8_t>(mask)});
}

// The size of the frame at the start of `bytes` as the program writes them (a short frame, a
// long frame by its length byte, anything else one byte), or 0 while it is not all there.
inline std::size_t FrameSize(const Bytes& bytes) {
    if (bytes.empty()) return 0;
    std::size_t size = 1;
    if (bytes[0] == ShortStart) size = ShortSize;
    if (bytes[0] == LongStart) {
        if (bytes.size() < 2) return 0;
        size = bytes[1] + LongOverhead;
    }
    return bytes.size() < size ? 0 : size;
}

}  // namespace wire
