// SPDX-License-Identifier: GPL-3.0-or-later
#include "bus.h"

namespace zansim {

// Routes a frame to the one detector it addresses and turns the outcome into an acknowledgement, a
// short or long answer, or silence. Short frames carry a hello or a command, long ones a block
// read or a write. The addressed detector is first moved to the frame's time, so that it answers
// with the traffic up to that moment; the others stay where they were.
Bus::Bus(std::span<const std::uint8_t> addresses, HelloReply hello, std::uint64_t seed)
    : hello_(hello) {
    detectors_.reserve(addresses.size());
    for (std::uint8_t a : addresses) detectors_.emplace_back(a, seed);
}

void Bus::advanceTo(std::int64_t ms) {
    for (Detector& d : detectors_) d.advanceTo(ms);
}

// Compares with the address each detector has now, so after an address write the old address no
// longer finds it.
Detector* Bus::addressed(std::uint8_t address) {
    if (address == 0) return detectors_.size() == 1 ? &detectors_[0] : nullptr;
    Detector* found = nullptr;
    for (Detector& d : detectors_) {
        if (d.address() != address) continue;
        if (found) return nullptr;
        found = &d;
    }
    return found;
}

std::optional<Answer> Bus::handle(const Frame& frame, std::int64_t ms) {
    const auto content = frame.content();
    if (frame.kind == FrameKind::Short) {
        const std::uint8_t code = content[0];
        Detector* d = addressed(content[1]);
        if (!d) return std::nullopt;
        d->advanceTo(ms);
        if (code == kCmdHello) {
            // The detector names its own address, also when it was reached through address 0.
            const std::uint8_t own = d->address();
            switch (hello_) {
                case HelloReply::Ack:
                    return Answer{Answer::Kind::Ack, {kAck}};
                case HelloReply::Short:
                    return Answer{Answer::Kind::Short, BuildShort(kCmdHello, own)};
                case HelloReply::Long: {
                    const std::uint8_t payload[] = {kCmdHello, own, 0x00};
                    return Answer{Answer::Kind::Long, BuildLong(payload)};
                }
            }
            return std::nullopt;
        }
        if (!d->command(code)) return std::nullopt;
        return Answer{Answer::Kind::Ack, {kAck}};
    }

    // Long frame: data code, address, record mask, then the records of a write.
    if (content.size() < 3) return std::nullopt;
    const std::uint8_t code = content[0];
    Detector* d = addressed(content[1]);
    if (!d) return std::nullopt;
    d->advanceTo(ms);
    const std::uint8_t mask = content[2];
    // A code found in the block table is a read; any other is tried as a write.
    if (FindBlock(code)) {
        // The third byte holds the place of the record mask, which is known only after read() has
        // appended the records behind it.
        std::vector<std::uint8_t> payload{code, d->address(), 0};
        std::uint8_t replyMask = 0;
        d->read(code, mask, replyMask, payload);
        payload[2] = replyMask;
        return Answer{Answer::Kind::Long, BuildLong(payload)};
    }
    if (!d->write(code, mask, content.subspan(3))) return std::nullopt;
    return Answer{Answer::Kind::Ack, {kAck}};
}

}  // namespace zansim
