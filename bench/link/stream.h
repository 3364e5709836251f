// SPDX-License-Identifier: GPL-3.0-or-later
// A reproducible byte stream as a detector line might carry it: long and short frames, runs of
// service frames, acknowledge bytes and noise.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "zancom.h"

// What the stream carries: everything mixed, or one kind alone (the extremes of frame size).
enum StreamMix { MixAll, MixLongOnly, MixServiceOnly };

inline std::vector<std::uint8_t> MixedStream(std::size_t size, StreamMix mix = MixAll) {
    std::vector<std::uint8_t> s;
    s.reserve(size + MaxProtLen * 4);
    std::mt19937 rng(12345);
    auto byte = [&] { return static_cast<std::uint8_t>(rng() & 0xFF); };
    std::uint8_t frame[MaxProtLen];
    std::uint8_t payload[MaxLongPayload];
    while (s.size() < size) {
        const auto pick = mix == MixLongOnly ? 0 : mix == MixServiceOnly ? 60 : rng() % 100;
        if (pick < 35) {  // long frame, payload 0 to 94 bytes
            const int n = static_cast<int>(rng() % (MaxLongPayload + 1));
            for (int i = 0; i < n; ++i) payload[i] = byte();
            const int len = BuildLongFrame(payload, n, frame);
            s.insert(s.end(), frame, frame + len);
        } else if (pick < 55) {  // short frame
            BuildShortFrame(byte(), byte(), frame);
            s.insert(s.end(), frame, frame + ShortProtLen);
        } else if (pick < 80) {  // a run of service frames
            const int run = 3 + static_cast<int>(rng() % 8);
            for (int i = 0; i < run; ++i) {
                s.push_back(static_cast<std::uint8_t>(ServiceProtMark | (rng() & 0x0F)));
                s.push_back(byte());
                s.push_back(byte());
            }
        } else if (pick < 90) {  // acknowledge byte
            s.push_back(AckByte);
        } else {  // noise: one to three bytes that start no frame
            const int n = 1 + static_cast<int>(rng() % 3);
            for (int i = 0; i < n; ++i) {
                std::uint8_t b = byte();
                if (b == 0x02 || b == 0x06 || b == 0x10 || (b & 0xF0) == 0xA0) b = 0x55;
                s.push_back(b);
            }
        }
    }
    s.resize(size);
    return s;
}
