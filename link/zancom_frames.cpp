// Link frames: recognising them in received bytes, and building them for sending.
#include "zancom.h"

namespace {

constexpr bool IsServiceMark(std::uint8_t b) {
    return (b & 0xF0) == ServiceProtMark;
}

// A byte after a service frame that could begin the next frame. A service frame carries no
// checksum, so the only evidence that the alignment holds is that the next frame starts where
// this one ends.
constexpr bool IsPlausibleStart(std::uint8_t b) {
    return b == LongProtStart || b == AckByte || b == ShortProtStart || IsServiceMark(b);
}

constexpr FrameMatch Complete(FrameKind kind, int length) {
    return {FrameComplete, kind, length};
}
constexpr FrameMatch kIncomplete{FrameIncomplete, FrameShort, 0};
constexpr FrameMatch kStray{FrameStray, FrameShort, 0};

std::uint8_t SumBytes(const std::uint8_t* bytes, int n) {
    unsigned sum = 0;
    for (int i = 0; i < n; ++i) sum += bytes[i];
    return static_cast<std::uint8_t>(sum);
}

}  // namespace

FrameMatch RecogniseFrame(const std::uint8_t* b, int count, bool& inSync) {
    const std::uint8_t first = b[0];
    if (first == ShortProtStart) {
        if (count < ShortProtLen) return kIncomplete;
        if (b[4] == ProtEnd && b[3] == static_cast<std::uint8_t>(b[1] + b[2])) {
            inSync = true;
            return Complete(FrameShort, ShortProtLen);
        }
        return kStray;
    }
    if (first == LongProtStart) {
        if (count < 4) return kIncomplete;
        // The length byte is unsigned; 95 and above cannot fit a frame of 100 bytes.
        if (b[1] != b[2] || b[3] != LongProtStart || b[1] > MaxLongPayload) return kStray;
        const int total = b[1] + LongProtOverhead;
        if (count < total) return kIncomplete;
        if (b[total - 1] == ProtEnd && b[total - 2] == SumBytes(b + 4, b[1])) {
            inSync = true;
            return Complete(FrameLong, total);
        }
        return kStray;
    }
    if (IsServiceMark(first)) {
        if (!inSync) {
            // Out of sync a lone mark proves nothing: demand three marks in a row at frame
            // spacing before trusting the alignment again.
            if (count < 3 * ServiceProtLen) return kIncomplete;
            if (!IsServiceMark(b[ServiceProtLen]) || !IsServiceMark(b[2 * ServiceProtLen])) {
                return kStray;
            }
            inSync = true;
        }
        if (count < ServiceProtLen) return kIncomplete;
        if (count == ServiceProtLen || IsPlausibleStart(b[ServiceProtLen])) {
            return Complete(FrameService, ServiceProtLen);
        }
        return kStray;
    }
    if (first == AckByte) return inSync ? Complete(FrameAck, 1) : kStray;
    return kStray;
}

int BuildShortFrame(std::uint8_t first, std::uint8_t second, std::uint8_t* out) {
    out[0] = ShortProtStart;
    out[1] = first;
    out[2] = second;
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
    out[4 + n] = SumBytes(payload, n);
    out[5 + n] = ProtEnd;
    return n + LongProtOverhead;
}
