// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes from a server through the telnet decoder, cut into reads of arbitrary
// sizes with data spans of arbitrary sizes, and checks it against the same bytes decoded in one
// piece: the line's bytes, the answers and the reports of the server's line must be the same
// however the input is cut, and nothing may be read or written outside the spans.
//
// Input: the first byte seeds the cuts; the rest is what the server sends. Each read takes the
// next 1 to 64 bytes, and decodes them into a data span of 0 to 64 bytes, again and again until
// the read is used up (a span of 0 takes only commands).
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "telnet.h"

namespace {

// A small generator of cut sizes, so that the cuts follow from the input alone.
struct Cuts {
    std::uint32_t state;
    int Next(int limit) {
        state = state * 1103515245u + 12345u;
        return static_cast<int>((state >> 16) % static_cast<std::uint32_t>(limit + 1));
    }
};

void Check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    Cuts cuts{data[0]};
    const std::vector<std::uint8_t> in(data + 1, data + size);

    telnet::Codec whole;
    whole.Start();
    std::vector<std::uint8_t> wholeData(in.size());
    const telnet::Codec::Decoded w = whole.Decode(in, wholeData);
    Check(w.consumed == in.size());
    Check(w.produced <= in.size());
    wholeData.resize(w.produced);

    telnet::Codec cut;
    cut.Start();
    std::vector<std::uint8_t> cutData;
    std::size_t at = 0;
    int idle = 0;
    while (at < in.size()) {
        const std::size_t readSize =
            std::min<std::size_t>(in.size() - at, static_cast<std::size_t>(1 + cuts.Next(63)));
        std::size_t done = 0;
        while (done < readSize) {
            // Exactly as much room as asked for, on the heap, so that a step outside shows.
            const std::size_t room = static_cast<std::size_t>(cuts.Next(64));
            std::uint8_t* span = room > 0 ? new std::uint8_t[room] : nullptr;
            const telnet::Codec::Decoded d =
                cut.Decode({in.data() + at + done, readSize - done}, {span, room});
            Check(d.consumed <= readSize - done);
            Check(d.produced <= room);
            cutData.insert(cutData.end(), span, span + d.produced);
            delete[] span;
            done += d.consumed;
            // With room, a read always moves on.
            if (room > 0) Check(d.consumed > 0);
            idle = d.consumed == 0 ? idle + 1 : 0;
            if (idle > 1000) {
                // Only spans of no room this long in a row; give it room.
                std::uint8_t one = 0;
                const telnet::Codec::Decoded e =
                    cut.Decode({in.data() + at + done, readSize - done}, {&one, 1});
                Check(e.consumed > 0);
                if (e.produced == 1) cutData.push_back(one);
                done += e.consumed;
                idle = 0;
            }
        }
        at += readSize;
        // Data going the other way between reads changes nothing on the way in.
        if (cuts.Next(4) == 0) {
            cut.SendData({in.data(), std::min<std::size_t>(in.size(), 8)});
            whole.SendData({in.data(), std::min<std::size_t>(in.size(), 8)});
        }
    }
    Check(cutData == wholeData);
    for (int c = 0; c < telnet::ComPortCommands; ++c) {
        const auto command = static_cast<telnet::ComPortCommand>(c);
        Check(cut.Reported(command).value == whole.Reported(command).value);
        Check(cut.Reported(command).count == whole.Reported(command).count);
    }
    for (int option = 0; option < 256; ++option) {
        const auto o = static_cast<std::uint8_t>(option);
        Check(cut.Ours(o) == whole.Ours(o));
        Check(cut.Theirs(o) == whole.Theirs(o));
    }
    // Every answer comes from a whole request of three bytes, and answers it with three.
    Check(whole.Output().size() <= 15 + in.size() + 2 * 8 * in.size());
    return 0;
}
