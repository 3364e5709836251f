// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame.h"

#include <algorithm>

namespace zansim {

std::uint8_t Checksum(std::span<const std::uint8_t> bytes) {
    unsigned sum = 0;
    for (std::uint8_t b : bytes) sum += b;
    return static_cast<std::uint8_t>(sum & 0xFFu);
}

std::vector<std::uint8_t> BuildShort(std::uint8_t a, std::uint8_t b) {
    return {kShortStart, a, b, static_cast<std::uint8_t>((a + b) & 0xFF), kFrameEnd};
}

std::vector<std::uint8_t> BuildLong(std::span<const std::uint8_t> payload) {
    const std::size_t n = std::min(payload.size(), kMaxPayload);
    std::vector<std::uint8_t> out;
    out.reserve(n + kLongOverhead);
    const auto len = static_cast<std::uint8_t>(n);
    out.insert(out.end(), {kLongStart, len, len, kLongStart});
    out.insert(out.end(), payload.begin(), payload.begin() + static_cast<std::ptrdiff_t>(n));
    out.push_back(Checksum(payload.first(n)));
    out.push_back(kFrameEnd);
    return out;
}

std::vector<std::uint8_t> BuildService(int channel, std::uint16_t sample) {
    const auto ch = static_cast<unsigned>(channel) & 0x03u;
    const unsigned value = sample & 0x0FFFu;
    return {static_cast<std::uint8_t>(0xA0u | ch),
            static_cast<std::uint8_t>((ch << 6) | (value >> 8)),
            static_cast<std::uint8_t>(value & 0xFFu)};
}

std::span<const std::uint8_t> Frame::content() const {
    std::span<const std::uint8_t> all(bytes);
    if (kind == FrameKind::Short) return all.subspan(1, 2);
    return all.subspan(4, all.size() - kLongOverhead);
}

namespace {

enum class Scan { Complete, Incomplete, Stray };

// Looks at the bytes from one position on: a complete frame (its length in `len`), the beginning
// of one, or a byte that begins none.
Scan Recognise(std::span<const std::uint8_t> b, std::size_t& len) {
    if (b[0] == kShortStart) {
        if (b.size() < kShortLen) return Scan::Incomplete;
        if (b[4] != kFrameEnd || b[3] != static_cast<std::uint8_t>((b[1] + b[2]) & 0xFF))
            return Scan::Stray;
        len = kShortLen;
        return Scan::Complete;
    }
    if (b[0] == kLongStart) {
        if (b.size() < 4) {
            // Judge what is there already, so that a hopeless header is given up at once.
            if (b.size() >= 2 && b[1] > kMaxPayload) return Scan::Stray;
            if (b.size() >= 3 && b[1] != b[2]) return Scan::Stray;
            return Scan::Incomplete;
        }
        if (b[1] != b[2] || b[3] != kLongStart || b[1] > kMaxPayload) return Scan::Stray;
        const std::size_t total = b[1] + kLongOverhead;
        if (b.size() < total) return Scan::Incomplete;
        if (b[total - 1] != kFrameEnd || b[total - 2] != Checksum(b.subspan(4, b[1])))
            return Scan::Stray;
        len = total;
        return Scan::Complete;
    }
    return Scan::Stray;
}

}  // namespace

std::size_t FrameReceiver::scan(std::vector<Frame>& frames) {
    std::size_t pos = 0;
    std::size_t given_up = 0;
    while (pos < buffer_.size()) {
        std::size_t len = 0;
        const auto rest = std::span<const std::uint8_t>(buffer_).subspan(pos);
        const Scan s = Recognise(rest, len);
        if (s == Scan::Incomplete) break;
        if (s == Scan::Stray) {
            ++pos;
            ++given_up;
            continue;
        }
        Frame f;
        f.kind = buffer_[pos] == kShortStart ? FrameKind::Short : FrameKind::Long;
        f.bytes.assign(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(len));
        frames.push_back(std::move(f));
        pos += len;
    }
    buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(pos));
    return given_up;
}

std::size_t FrameReceiver::feed(std::span<const std::uint8_t> bytes, std::int64_t nowUs,
                                std::vector<Frame>& frames) {
    if (bytes.empty()) return 0;
    // A frame that was waiting too long is dead before the new bytes are looked at.
    std::size_t given_up = expire(nowUs, frames);
    buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
    lastByteUs_ = nowUs;
    return given_up + scan(frames);
}

std::size_t FrameReceiver::expire(std::int64_t nowUs, std::vector<Frame>& frames) {
    std::size_t given_up = 0;
    // Each pass drops the start byte of the frame that never completed; what follows it may
    // itself be a complete frame or the start of one, which the next pass judges afresh.
    while (!buffer_.empty() && nowUs - lastByteUs_ >= kPartialTimeoutUs) {
        buffer_.erase(buffer_.begin());
        ++given_up;
        given_up += scan(frames);
    }
    return given_up;
}

std::int64_t FrameReceiver::expiryUs() const {
    return buffer_.empty() ? -1 : lastByteUs_ + kPartialTimeoutUs;
}

}  // namespace zansim
