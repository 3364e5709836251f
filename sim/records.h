// SPDX-License-Identifier: GPL-3.0-or-later
// The blocks of a detector's data: each block has a read code, perhaps a write code (the read
// code plus 0x10), and up to eight records whose sizes are fixed. Bit k of a record mask names
// record k; a block's bits beyond its last record name nothing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace zansim {

inline constexpr std::size_t kMaxRecord = 12;

struct BlockInfo {
    std::uint8_t readCode;
    bool writable;
    std::array<std::uint8_t, 8> sizes;  // 0: no record at that bit
};

// Read codes of the blocks.
enum : std::uint8_t {
    kBlockParameters = 0x11,
    kBlockRs485 = 0x12,
    kBlockCan = 0x13,
    kBlockCrossing = 0x14,
    kBlockMatrices = 0x31,
    kBlockLive = 0x51,
    kBlockTimer1 = 0x5A,
    kBlockTimer2 = 0x5B,
    kBlockTimer3 = 0x5C,
    kBlockCounters = 0x71,
    kBlockService = 0xE2,
};

inline constexpr std::uint8_t kWriteOffset = 0x10;

inline constexpr std::array<BlockInfo, 11> kBlocks{{
    {kBlockParameters, true, {2, 4, 8, 4, 4, 2, 12, 12}},
    {kBlockRs485, true, {1, 2, 2, 0, 0, 0, 0, 0}},
    {kBlockCan, false, {1, 2, 2, 0, 0, 0, 0, 0}},
    {kBlockCrossing, true, {4, 0, 0, 0, 0, 0, 0, 0}},
    {kBlockMatrices, true, {4, 4, 4, 0, 0, 0, 0, 0}},
    {kBlockLive, true, {4, 8, 4, 8, 8, 8, 1, 0}},
    {kBlockTimer1, false, {4, 2, 8, 8, 8, 8, 0, 0}},
    {kBlockTimer2, false, {4, 2, 8, 8, 8, 8, 0, 0}},
    {kBlockTimer3, false, {4, 2, 8, 8, 8, 8, 0, 0}},
    {kBlockCounters, false, {8, 4, 4, 4, 0, 0, 0, 0}},
    {kBlockService, false, {8, 8, 8, 8, 8, 8, 0, 0}},
}};

// The block with this read code, or nullptr.
constexpr const BlockInfo* FindBlock(std::uint8_t readCode) {
    for (const BlockInfo& b : kBlocks)
        if (b.readCode == readCode) return &b;
    return nullptr;
}

// The mask bits of a block that name a record.
constexpr std::uint8_t RecordBits(const BlockInfo& b) {
    unsigned bits = 0;
    for (unsigned k = 0; k < 8; ++k)
        if (b.sizes[k] != 0) bits |= 1u << k;
    return static_cast<std::uint8_t>(bits);
}

// Total size of the records that a mask names.
constexpr std::size_t RecordsSize(const BlockInfo& b, std::uint8_t mask) {
    std::size_t n = 0;
    for (unsigned k = 0; k < 8; ++k)
        if (mask & (1u << k)) n += b.sizes[k];
    return n;
}

}  // namespace zansim
