// SPDX-License-Identifier: GPL-3.0-or-later
// The far end of an in-memory port, scripted by the test: one detector or a bus of them. It
// keeps every frame the program writes, split frame by frame, and answers as the test sets it
// up. Its frames come from wire.h, never from the link layer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "clock.h"
#include "memory_port.h"
#include "wire.h"

namespace testsupport {

using Bytes = std::vector<std::uint8_t>;

struct ScriptedDetector {
    static constexpr std::uint8_t Hello = 0x0A;  // byte 1 of the hello short frame

    // How a detector present answers the hello frame to its address.
    enum class Form { Ack, Short, Long };

    // The hello frame: the addresses that answer it and how; an address with a scripted reply
    // gets exactly that instead.
    std::set<int> present;
    bool answerAll = false;  // a device that answers every hello
    Form form = Form::Ack;
    std::map<int, Bytes> scripted;

    // Data requests and commands, answered only while `answersRequests` is set: a command and
    // a data write with the acknowledge byte, a data request with a reply of its block from
    // the detector it was sent to, carrying what `records` holds for the block (mask followed
    // by the records; a block without an entry answers with mask 0 and no records).
    bool answersRequests = false;
    std::vector<std::pair<int, Bytes>> records;  // (data code, mask followed by the records)

    bool silent = false;  // answers nothing at all

    // The addresses at which requests and writes are answered; empty: every address. With
    // `takesAddress`, a write of a new bus address (block 0x22, record 0x02) moves the detector
    // there, and its RS-485 block reports the new address and offset from then on.
    std::set<int> at;
    bool takesAddress = false;

    // A slow detector: each answer reaches the port this long after the frame it answers was
    // written, at the moment the test hands it over (HandOver); 0 answers at once.
    std::int64_t answerDelayUs = 0;
    std::deque<std::pair<std::int64_t, Bytes>> held;  // (due time, answer), in order

    // The due time of the next answer held back, or -1 when none is.
    std::int64_t NextAnswerDueUs() const { return held.empty() ? -1 : held.front().first; }
    // Hands the answers due by now to the port.
    void HandOver(MemoryPortPeer& peer) {
        while (!held.empty() && held.front().first <= ClockNowUs()) {
            peer.Send(held.front().second);
            held.pop_front();
        }
    }

    std::vector<Bytes> frames;  // everything written, frame by frame
    Bytes pending;

    static bool IsHello(const Bytes& f) {
        return f.size() == wire::ShortSize && f[0] == wire::ShortStart && f[1] == Hello;
    }

    // The detector address of each frame written, in order.
    std::vector<int> Addresses() const {
        std::vector<int> out;
        for (const Bytes& f : frames) {
            if (f[0] == wire::ShortStart) out.push_back(f[2]);
            if (f[0] == wire::LongStart && f.size() > 5) out.push_back(f[5]);
        }
        return out;
    }

    // The addresses of the hello frames written, in order, one per transmission.
    std::vector<int> Hellos() const {
        std::vector<int> out;
        for (const Bytes& f : frames)
            if (IsHello(f)) out.push_back(f[2]);
        return out;
    }

    // The frames written that are not hello frames.
    std::vector<Bytes> Others() const {
        std::vector<Bytes> out;
        for (const Bytes& f : frames)
            if (!IsHello(f)) out.push_back(f);
        return out;
    }

    void Written(MemoryPortPeer& peer, const std::uint8_t* bytes, int count) {
        pending.insert(pending.end(), bytes, bytes + count);
        while (const std::size_t size = wire::FrameSize(pending)) {
            Bytes frame(pending.begin(), pending.begin() + static_cast<long>(size));
            pending.erase(pending.begin(), pending.begin() + static_cast<long>(size));
            frames.push_back(frame);
            if (!silent) Answer(peer, frame);
        }
    }

    void Reply(MemoryPortPeer& peer, const Bytes& answer) {
        if (answerDelayUs > 0)
            held.emplace_back(ClockNowUs() + answerDelayUs, answer);
        else
            peer.Send(answer);
    }

    void Answer(MemoryPortPeer& peer, const Bytes& frame) {
        if (IsHello(frame)) {
            AnswerHello(peer, frame[2]);
        } else if (!answersRequests) {
            return;
        } else if (!at.empty() && !at.count(frame[0] == wire::ShortStart ? frame[2]
                                            : frame.size() > 5           ? frame[5]
                                                                         : -1)) {
            return;
        } else if (frame[0] == wire::ShortStart) {
            Reply(peer, {wire::Ack});
        } else if (frame[0] == wire::LongStart && frame.size() > wire::LongOverhead + 3) {
            if (takesAddress && frame[4] == 0x22 && frame[6] == 0x02)
                TakeAddress(frame[7], frame[8]);
            Reply(peer, {wire::Ack});  // a data write: records follow the mask
        } else if (frame[0] == wire::LongStart && frame.size() == wire::LongOverhead + 3) {
            const std::uint8_t code = frame[4], address = frame[5];
            Bytes payload = {code, address, 0x00};
            for (const auto& [c, body] : records) {
                if (c != code) continue;
                payload.resize(2);
                payload.insert(payload.end(), body.begin(), body.end());
            }
            Reply(peer, wire::Long(payload));
        }
    }

    void TakeAddress(std::uint8_t address, std::uint8_t offset) {
        at = {address};
        for (auto& [code, body] : records) {
            if (code != 0x12 || body.empty() || !(body[0] & 0x02)) continue;
            const std::size_t pos = (body[0] & 0x01) ? 2 : 1;  // behind the interface byte
            if (body.size() < pos + 2) continue;
            body[pos] = address;
            body[pos + 1] = offset;
        }
    }

    void AnswerHello(MemoryPortPeer& peer, int address) {
        if (auto it = scripted.find(address); it != scripted.end()) {
            Reply(peer, it->second);
            return;
        }
        if (!answerAll && !present.count(address)) return;
        const auto a = static_cast<std::uint8_t>(address);
        switch (form) {
            case Form::Ack:
                Reply(peer, {wire::Ack});
                break;
            case Form::Short:
                Reply(peer, wire::Short(Hello, a));
                break;
            case Form::Long:
                Reply(peer, wire::Long({Hello, a, 0x00}));
                break;
        }
    }

    static void Hook(MemoryPortPeer& peer, const std::uint8_t* bytes, int count, void* data) {
        static_cast<ScriptedDetector*>(data)->Written(peer, bytes, count);
    }
};

}  // namespace testsupport
