// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the simulator's line as they would come from the program: its frame
// receiver cuts them into requests, a bus of four detectors answers them (data requests, data
// writes, commands, hellos, address changes), and everything the line sends back is taken.
//
// Input: a series of records [control][length][length bytes]. The bytes arrive at the line's
// clock; then the clock moves on by control * 250 us (control 0xFF: a whole second, so that a
// frame left unfinished is given up and the service stream runs).
#include <cstdint>
#include <span>
#include <vector>

#include "bus.h"
#include "input.h"
#include "line.h"

namespace {
volatile std::size_t sink = 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::uint8_t addresses[] = {1, 3, 17, 200};
    zansim::Bus bus(addresses, static_cast<zansim::HelloReply>(size % 3), 1);
    zansim::LineConfig config;
    config.baud = size % 2 ? 19200 : 0;
    config.replyDelayUs = 2000;
    config.serviceRate = size % 5 == 0 ? 200 : 0;
    config.faults.split = 0.1;
    config.faults.noise = 0.1;
    zansim::Line line(bus, config, 0);
    std::int64_t now = 0;
    std::vector<std::uint8_t> out;
    FuzzInput input(data, size);
    while (input.Next()) {
        const std::uint8_t control = input.control;
        line.receive(std::span<const std::uint8_t>(input.bytes, input.take), now);
        now += control == 0xFF ? 1'000'000 : control * 250;
        line.poll(now, out);
        sink = sink + out.size();
        out.clear();
    }
    // Let every answer due go out.
    for (int round = 0; round < 100; ++round) {
        const std::int64_t next = line.nextEventUs();
        if (next == zansim::Line::kNever || next > now + 5'000'000) break;
        now = next > now ? next : now;
        line.poll(now, out);
    }
    sink = sink + out.size();
    return 0;
}
