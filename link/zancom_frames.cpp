// SPDX-License-Identifier: GPL-3.0-or-later
// Link frames: building them for sending (recognising them is inline in zancom.h).
#include "zancom.h"

// Fills the caller's buffer with short or long frames laid out as RecogniseFrame checks them, each
// with a modulo-256 sum over its content bytes alone.
int BuildShortFrame(std::uint8_t first, std::uint8_t second, std::uint8_t* out) {
    out[0] = ShortProtStart;
    out[1] = first;
    out[2] = second;
    // The cast drops the carry: 0xF0 + 0x20 gives 0x10.
    out[3] = static_cast<std::uint8_t>(first + second);
    out[4] = ProtEnd;
    return ShortProtLen;
}

int BuildLongFrame(const std::uint8_t* payload, int n, std::uint8_t* out) {
    if (n < 0 || n > MaxLongPayload) return -1;
    out[0] = LongProtStart;
    out[1] = static_cast<std::uint8_t>(n);
    out[2] = static_cast<std::uint8_t>(n);
    out[3] = LongProtStart;
    for (int i = 0; i < n; ++i) out[4 + i] = payload[i];
    // With n = 0 the sum is 0 and the frame is six bytes.
    out[4 + n] = zancom_detail::SumBytes(payload, n);
    out[5 + n] = ProtEnd;
    return n + LongProtOverhead;
}
