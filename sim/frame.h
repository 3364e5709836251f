// SPDX-License-Identifier: GPL-3.0-or-later
// Link frames as the simulated detectors see and send them: the short frame (5 bytes), the long
// frame (payload of 0 to 94 bytes), the acknowledge byte and the three-byte service frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace zansim {

inline constexpr std::uint8_t kShortStart = 0x10;
inline constexpr std::uint8_t kLongStart = 0x02;
inline constexpr std::uint8_t kFrameEnd = 0x04;
inline constexpr std::uint8_t kAck = 0x06;
inline constexpr std::size_t kShortLen = 5;
inline constexpr std::size_t kLongOverhead = 6;
inline constexpr std::size_t kMaxPayload = 94;
inline constexpr std::size_t kServiceLen = 3;

// Sum of the bytes modulo 256.
std::uint8_t Checksum(std::span<const std::uint8_t> bytes);

// 0x10, a, b, (a + b) mod 256, 0x04.
std::vector<std::uint8_t> BuildShort(std::uint8_t a, std::uint8_t b);

// 0x02, n, n, 0x02, payload, checksum of the payload, 0x04. The payload must not exceed 94 bytes.
std::vector<std::uint8_t> BuildLong(std::span<const std::uint8_t> payload);

// A service frame carrying one 12-bit sample of one channel (0 to 3): the mark byte, then the
// channel in the top two bits of the second byte with the sample's bits 11 to 8 below it, then
// the sample's low byte.
std::vector<std::uint8_t> BuildService(int channel, std::uint16_t sample);

enum class FrameKind { Short, Long };

// One complete, valid frame taken off the line.
struct Frame {
    FrameKind kind = FrameKind::Short;
    std::vector<std::uint8_t> bytes;  // the whole frame, start byte to end byte

    // Short frame: bytes 1 and 2. Long frame: the payload.
    std::span<const std::uint8_t> content() const;
};

// Collects the bytes the detectors receive and cuts them into frames. A detector listens only
// for short and long frames: every other byte, and every byte that begins no valid frame, is
// given up one at a time. A frame begun but never finished is given up once the line has been
// quiet for kPartialTimeoutUs, so that a lost byte cannot block the receiver for good.
class FrameReceiver {
  public:
    static constexpr std::int64_t kPartialTimeoutUs = 50'000;

    // Adds bytes that arrived at nowUs and moves every frame now complete to `frames`.
    // Returns the number of bytes given up on the way.
    std::size_t feed(std::span<const std::uint8_t> bytes, std::int64_t nowUs,
                     std::vector<Frame>& frames);

    // Gives up a frame that has waited for its remaining bytes since before nowUs minus the
    // timeout; the bytes after its first are scanned again. Returns the number of bytes given up.
    std::size_t expire(std::int64_t nowUs, std::vector<Frame>& frames);

    // When expire() will next have something to do, or -1 when nothing waits.
    std::int64_t expiryUs() const;

    std::size_t held() const { return buffer_.size(); }

  private:
    std::size_t scan(std::vector<Frame>& frames);

    std::vector<std::uint8_t> buffer_;
    std::int64_t lastByteUs_ = 0;
};

}  // namespace zansim
