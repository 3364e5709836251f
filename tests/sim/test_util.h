// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers shared by the simulator's tests: bytes written as the wire carries them.
#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "line.h"

namespace simtest {

// "02 03 03 02" -> {0x02, 0x03, 0x03, 0x02}.
inline std::vector<std::uint8_t> Bytes(const std::string& hex) {
    std::vector<std::uint8_t> out;
    std::istringstream in(hex);
    std::string item;
    while (in >> item) out.push_back(static_cast<std::uint8_t>(std::stoul(item, nullptr, 16)));
    return out;
}

inline std::string Hex(const std::vector<std::uint8_t>& bytes) {
    return zansim::Hex(bytes);
}

// The 9-byte data request for a block.
inline std::vector<std::uint8_t> Request(std::uint8_t code, std::uint8_t address,
                                         std::uint8_t mask) {
    return {0x02, 0x03,    0x03, 0x02,
            code, address, mask, static_cast<std::uint8_t>((code + address + mask) & 0xFF),
            0x04};
}

// A data write: code, address, mask and the records, in a long frame.
inline std::vector<std::uint8_t> Write(std::uint8_t code, std::uint8_t address, std::uint8_t mask,
                                       const std::vector<std::uint8_t>& data) {
    std::vector<std::uint8_t> payload{code, address, mask};
    for (std::uint8_t b : data) payload.push_back(b);
    unsigned sum = 0;
    for (std::uint8_t b : payload) sum += b;
    const auto n = static_cast<std::uint8_t>(payload.size());
    std::vector<std::uint8_t> frame{0x02, n, n, 0x02};
    for (std::uint8_t b : payload) frame.push_back(b);
    frame.push_back(static_cast<std::uint8_t>(sum & 0xFF));
    frame.push_back(0x04);
    return frame;
}

inline std::vector<std::uint8_t> Command(std::uint8_t code, std::uint8_t address) {
    return {0x10, code, address, static_cast<std::uint8_t>((code + address) & 0xFF), 0x04};
}

// 16-bit value, high byte first.
inline unsigned Be16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<unsigned>(b[at]) << 8 | b[at + 1];
}

}  // namespace simtest
