// SPDX-License-Identifier: GPL-3.0-or-later
// The one reading of a long frame of the detector protocol. A request, a data write and a reply
// share one layout: after the start byte, the length twice and the start byte again, the payload
// carries the data code, the detector's address and the record mask, then the records present in
// ascending bit order, each as long as the catalogue says; checksum and end byte close it.
//
// Everything that looks into such a frame reads it here, so that an offset is written once.
#pragma once

#include <cstdint>

#include "R2Q_Records.h"
#include "zancom.h"

struct DataFrame {
    // A field the frame is too short to carry is -1.
    int code = -1;     // the block's read code (any set code) or, in a write, its write code
    int address = -1;  // the detector's address
    int mask = -1;     // the records present
    // The bytes after code, address and mask up to the checksum; empty when there is no mask.
    const std::uint8_t* records = nullptr;
    int recordBytes = 0;
};

namespace r2q_detail {
inline constexpr int PayloadOffset = 4;  // start, length twice, start again
inline constexpr int LengthOffset = 1;
inline constexpr int Trailer = 2;  // checksum and end byte
inline constexpr int Header = 3;   // code, address, mask
}  // namespace r2q_detail

// Reads `length` bytes of a long frame. The payload ends at the checksum where the frame's own
// length byte puts it, or earlier where the bytes at hand end, so that nothing past them is read
// whatever the length byte says.
constexpr DataFrame ReadDataFrame(const std::uint8_t* frame, int length) {
    using namespace r2q_detail;
    DataFrame f;
    if (frame == nullptr || length < PayloadOffset + Trailer) return f;
    int end = length - Trailer;
    const int announced = PayloadOffset + frame[LengthOffset];
    if (announced < end) end = announced;
    const int payload = end - PayloadOffset;
    if (payload >= 1) f.code = frame[PayloadOffset];
    if (payload >= 2) f.address = frame[PayloadOffset + 1];
    if (payload >= Header) {
        f.mask = frame[PayloadOffset + 2];
        f.records = frame + PayloadOffset + Header;
        f.recordBytes = payload - Header;
    }
    return f;
}

// Hands each record a reply announces, in ascending bit order, to show(record, bytes), the bytes
// valid during the call. A reply is decoded by the code and mask it carries; a code the catalogue
// does not hold announces nothing. Stops before the first announced record that the frame does
// not hold whole, since what follows it cannot be placed either; returns false then, and true
// when every announced record was there.
template <class Show>
constexpr bool ForEachRecord(const DataFrame& f, Show&& show) {
    const int block = DataBlockIndex(f.code);
    if (block < 0 || f.mask < 0) return true;
    int cursor = 0;
    for (const Record& record : DataBlocks[static_cast<std::size_t>(block)].records) {
        if ((f.mask & record.mask) == 0) continue;
        if (cursor + record.size > f.recordBytes) return false;
        show(record, f.records + cursor);
        cursor += record.size;
    }
    return true;
}
