// SPDX-License-Identifier: GPL-3.0-or-later
#include "bus.h"

#include <gtest/gtest.h>

#include "test_util.h"

using simtest::Bytes;
using simtest::Command;
using simtest::Hex;
using simtest::Request;
using simtest::Write;
using zansim::Bus;
using zansim::HelloReply;

namespace {

// The answer of the bus to raw frame bytes, "" when none.
std::string Ask(Bus& bus, const std::vector<std::uint8_t>& bytes, std::int64_t ms = 1000) {
    zansim::FrameReceiver rx;
    std::vector<zansim::Frame> frames;
    rx.feed(bytes, 0, frames);
    EXPECT_EQ(frames.size(), 1u) << Hex(bytes);
    if (frames.empty()) return "";
    const auto answer = bus.handle(frames[0], ms);
    return answer ? Hex(answer->bytes) : "";
}

// The address byte of a long reply, or -1.
int ReplyAddress(Bus& bus, std::uint8_t address) {
    const auto reply = Bytes(Ask(bus, Request(0x12, address, 0x02)));
    return reply.size() > 5 ? reply[5] : -1;
}

}  // namespace

TEST(SimBus, EachFrameReachesTheDetectorOfItsAddress) {
    struct Case {
        std::vector<std::uint8_t> addresses;
        std::uint8_t asked;
        int answeredBy;  // -1: nobody
    };
    const Case cases[] = {
        {{1}, 1, 1},
        {{1}, 0, 1},  // the one detector on the line
        {{1}, 2, -1},
        {{1}, 255, -1},
        {{3, 17, 200}, 17, 17},
        {{3, 17, 200}, 200, 200},
        {{3, 17, 200}, 4, -1},
        {{3, 17, 200}, 0, -1},  // several would answer at once
        {{42}, 0, 42},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "asked " << int(c.asked) << " of " << c.addresses.size());
        Bus bus(c.addresses, HelloReply::Short, 1);
        EXPECT_EQ(ReplyAddress(bus, c.asked), c.answeredBy);
        // Commands and hello frames go by the same rule.
        EXPECT_EQ(Ask(bus, Command(0x03, c.asked)).empty(), c.answeredBy < 0);
        EXPECT_EQ(Ask(bus, Command(0x0A, c.asked)).empty(), c.answeredBy < 0);
    }
}

TEST(SimBus, DataRequestIsAnsweredWithALongFrameOfTheRecords) {
    const std::uint8_t addresses[] = {5};
    Bus bus(addresses, HelloReply::Short, 1);
    EXPECT_EQ(Ask(bus, Request(0x12, 5, 0xFF)), "02 08 08 02 12 05 07 13 05 00 01 00 37 04");
    EXPECT_EQ(Ask(bus, Request(0x12, 0, 0x02)), "02 05 05 02 12 05 02 05 00 1E 04");
    EXPECT_EQ(Ask(bus, Request(0x14, 5, 0x01)), "02 07 07 02 14 05 01 0C 1E 00 00 44 04");
    EXPECT_EQ(Ask(bus, Request(0x51, 5, 0x80)), "02 03 03 02 51 05 00 56 04");
    // The biggest reply of all, checked by its frame.
    const auto all = Bytes(Ask(bus, Request(0x11, 5, 0xFF)));
    ASSERT_EQ(all.size(), 51u + 6u);
    EXPECT_EQ(all[1], 51);
    EXPECT_EQ(all[6], 0xFF);
    // Blocks the detector does not have get no answer.
    EXPECT_EQ(Ask(bus, Request(0xE1, 5, 0xFF)), "");
}

TEST(SimBus, HelloIsAnsweredInTheFormAsked) {
    struct Case {
        HelloReply form;
        std::uint8_t address;
        const char* answer;
    };
    const Case cases[] = {
        {HelloReply::Short, 200, "10 0A C8 D2 04"},
        {HelloReply::Short, 250, "10 0A FA 04 04"},
        {HelloReply::Ack, 200, "06"},
        {HelloReply::Long, 200, "02 03 03 02 0A C8 00 D2 04"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        const std::uint8_t addresses[] = {c.address};
        Bus bus(addresses, c.form, 1);
        EXPECT_EQ(Ask(bus, Command(0x0A, c.address)), c.answer);
        // Through address 0 the detector still names its own address.
        EXPECT_EQ(Ask(bus, Command(0x0A, 0)), c.answer);
        EXPECT_EQ(Ask(bus, Command(0x0A, static_cast<std::uint8_t>(c.address - 1))), "");
    }
}

TEST(SimBus, CommandsAndWritesAreAcknowledged) {
    const std::uint8_t addresses[] = {7};
    Bus bus(addresses, HelloReply::Short, 1);
    for (std::uint8_t cmd : std::vector<std::uint8_t>{0x01, 0x02, 0x03})
        EXPECT_EQ(Ask(bus, Command(cmd, 7)), "06") << int(cmd);
    EXPECT_EQ(Ask(bus, Command(0x05, 7)), "");

    EXPECT_EQ(Ask(bus, Write(0x22, 7, 0x01, {0x25})), "06");
    EXPECT_EQ(Ask(bus, Request(0x12, 7, 0x01)), Hex(Bytes("02 04 04 02 12 07 01 25 3F 04")));
    EXPECT_EQ(Ask(bus, Write(0x21, 7, 0x02, {1, 2, 3})), "");  // cut short: refused, no answer
    EXPECT_EQ(Ask(bus, Write(0x13 + 0x10, 7, 0x01, {1})), "");
    // A write without records is acknowledged and changes nothing.
    EXPECT_EQ(Ask(bus, Write(0x21, 7, 0x00, {})), "06");
    // A long frame too short to name a block is nobody's business.
    EXPECT_EQ(Ask(bus, Bytes("02 02 02 02 51 07 58 04")), "");
}

TEST(SimBus, WrittenBusAddressMovesTheDetector) {
    const std::uint8_t addresses[] = {1, 2};
    Bus bus(addresses, HelloReply::Short, 1);
    EXPECT_EQ(Ask(bus, Write(0x22, 1, 0x02, {9, 0})), "06");
    EXPECT_EQ(ReplyAddress(bus, 9), 9);
    EXPECT_EQ(ReplyAddress(bus, 1), -1);

    // Two detectors on one address would answer together; neither does.
    EXPECT_EQ(Ask(bus, Write(0x22, 9, 0x02, {2, 0})), "06");
    EXPECT_EQ(ReplyAddress(bus, 2), -1);
    EXPECT_EQ(Ask(bus, Command(0x0A, 2)), "");
    // A factory reset cannot reach them now, but each keeps its start address as default.
    EXPECT_EQ(bus.detector(0).address(), 2);
    bus.detector(0).command(zansim::kCmdFactoryReset);
    EXPECT_EQ(ReplyAddress(bus, 1), 1);
    EXPECT_EQ(ReplyAddress(bus, 2), 2);
}

TEST(SimBus, ForcedLoopShowsInTheNextLiveReply) {
    const std::uint8_t addresses[] = {3};
    Bus bus(addresses, HelloReply::Short, 1);
    EXPECT_EQ(Ask(bus, Write(0x61, 3, 0x04, {0, 0, 0x81, 0}), 100), "06");
    const auto live = Bytes(Ask(bus, Request(0x51, 3, 0x44), 110));
    ASSERT_EQ(live.size(), 3u + 5u + 6u);
    EXPECT_EQ(live[7 + 2], 0x21);
    EXPECT_EQ(live[11] & 0x04, 0x04);
}
