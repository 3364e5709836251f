// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame.h"

#include <gtest/gtest.h>

#include "test_util.h"

using simtest::Bytes;
using simtest::Hex;
using zansim::Frame;
using zansim::FrameReceiver;

// Pins down the byte layout of the simulator's frames from both sides: the builders are compared
// with literal hex, and a FrameReceiver fed with literal bytes has to cut out the same frames. The
// checksum is the low byte of a plain sum, so 0x0A + 250 = 0x104 travels as 04. Feeding appends
// finished frames to the caller's vector and returns the number of bytes given up as stray, while
// an unfinished frame stays held until more bytes come or its time runs out. Time is passed in as
// microseconds, so no test waits.
TEST(SimFrame, BuildsFramesWithTheirChecksums) {
    EXPECT_EQ(Hex(zansim::BuildShort(0x0A, 200)), "10 0A C8 D2 04");
    EXPECT_EQ(Hex(zansim::BuildShort(0x0A, 250)), "10 0A FA 04 04");
    EXPECT_EQ(Hex(zansim::BuildShort(0xFF, 0x02)), "10 FF 02 01 04");
    EXPECT_EQ(Hex(zansim::BuildLong(Bytes("12 00 02"))), "02 03 03 02 12 00 02 14 04");
    EXPECT_EQ(Hex(zansim::BuildLong(Bytes("51 05 40 11"))), "02 04 04 02 51 05 40 11 A7 04");
    EXPECT_EQ(Hex(zansim::BuildLong({})), "02 00 00 02 00 04");
}

TEST(SimFrame, ServiceFrameCarriesChannelAndTwelveBitSample) {
    struct Case {
        int channel;
        std::uint16_t sample;
        const char* bytes;
    };
    const Case cases[] = {
        {3, 0x53A, "A3 C5 3A"}, {0, 0x53A, "A0 05 3A"},  {1, 0, "A1 40 00"},
        {2, 4095, "A2 8F FF"},  {2, 0x1FFF, "A2 8F FF"},  // only 12 bits travel
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        const auto f = zansim::BuildService(c.channel, c.sample);
        EXPECT_EQ(Hex(f), c.bytes);
        // The top two bits of the second byte repeat the channel and its low four bits hold bits
        // 11 to 8 of the sample: channel 3 with 0x53A gives C0 | 05 = C5, then 3A.
        EXPECT_EQ(f[1] >> 6, c.channel);
        EXPECT_EQ(((f[1] & 0x0F) << 8) | f[2], c.sample & 0x0FFF);
    }
}

TEST(SimFrame, ReceiverCutsFramesAndGivesUpStrayBytes) {
    struct Case {
        const char* input;
        std::vector<std::string> frames;
        std::size_t stray;
    };
    // In the second case 05 + 07 is 0C, so the 0D costs all five bytes. Further down, 02 03 04 02
    // starts no frame because the two length bytes have to agree.
    const Case cases[] = {
        {"10 05 07 0C 04", {"10 05 07 0C 04"}, 0},
        {"10 05 07 0D 04", {}, 5},
        {"10 FF 02 01 04", {"10 FF 02 01 04"}, 0},
        {"02 00 00 02 00 04", {"02 00 00 02 00 04"}, 0},
        {"55 AA 06 02 03 03 02 51 01 FF 51 04", {"02 03 03 02 51 01 FF 51 04"}, 3},
        // A length beyond 94 begins no frame, whatever follows.
        {"02 80 80 02 10 05 07 0C 04", {"10 05 07 0C 04"}, 4},
        {"02 5F 5F 02 10 05 07 0C 04", {"10 05 07 0C 04"}, 4},
        // A false header takes bytes of a real frame with it, then the scan finds the frame.
        {"02 05 05 02 02 03 03 02 51 01 FF 51 04", {"02 03 03 02 51 01 FF 51 04"}, 4},
        {"02 03 03 02 51 01 FF 52 04", {}, 9},
        {"02 03 03 02 51 01 FF 51 05", {}, 9},
        {"02 03 04 02 10 03 01 04 04", {"10 03 01 04 04"}, 4},
        {"10 0A 05 0F 04 02 03 03 02 12 00 02 14 04",
         {"10 0A 05 0F 04", "02 03 03 02 12 00 02 14 04"},
         0},
        {"A1 05 3A 06", {}, 4},  // service frames and acknowledges are nothing a detector takes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        FrameReceiver rx;
        std::vector<Frame> frames;
        EXPECT_EQ(rx.feed(Bytes(c.input), 0, frames), c.stray);
        ASSERT_EQ(frames.size(), c.frames.size());
        for (std::size_t i = 0; i < frames.size(); ++i)
            EXPECT_EQ(Hex(frames[i].bytes), c.frames[i]);
        // None of these inputs ends in something that could still grow into a frame, so nothing
        // may stay held.
        EXPECT_EQ(rx.held(), 0u);
    }
}

TEST(SimFrame, FrameInPiecesCompletesWithItsLastByte) {
    FrameReceiver rx;
    std::vector<Frame> frames;
    const auto request = Bytes("02 04 04 02 51 05 40 11 A7 04");
    // One byte per call, 1 ms apart: such gaps must not count as a quiet line, and the frame may
    // appear only with the tenth byte.
    for (std::size_t i = 0; i < request.size(); ++i) {
        EXPECT_EQ(rx.feed(std::span(&request[i], 1), static_cast<std::int64_t>(i) * 1000, frames),
                  0u);
        EXPECT_EQ(frames.size(), i + 1 == request.size() ? 1u : 0u);
    }
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].kind, zansim::FrameKind::Long);
    EXPECT_EQ(Hex({frames[0].content().begin(), frames[0].content().end()}), "51 05 40 11");
}

TEST(SimFrame, UnfinishedFrameIsGivenUpAfterQuietLine) {
    FrameReceiver rx;
    std::vector<Frame> frames;
    // A long header that announces more bytes than ever come, with a whole short frame inside.
    rx.feed(Bytes("02 08 08 02 10 05 07 0C 04"), 1000, frames);
    // Length 8 calls for 8 + 6 = 14 bytes and nine came, so the short frame inside stays hidden
    // until the header's time is up.
    EXPECT_TRUE(frames.empty());
    EXPECT_EQ(rx.expiryUs(), 1000 + FrameReceiver::kPartialTimeoutUs);
    EXPECT_EQ(rx.expire(1000 + FrameReceiver::kPartialTimeoutUs - 1, frames), 0u);
    EXPECT_EQ(rx.expire(1000 + FrameReceiver::kPartialTimeoutUs, frames), 4u);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(Hex(frames[0].bytes), "10 05 07 0C 04");
    EXPECT_EQ(rx.held(), 0u);
    EXPECT_EQ(rx.expiryUs(), -1);

    // New bytes after a long pause first finish off what was waiting.
    frames.clear();
    rx.feed(Bytes("02 03 03 02 51"), 200'000, frames);
    // The five strays are the old bytes from 200 ms; the nine new ones form the frame.
    EXPECT_EQ(rx.feed(Bytes("02 03 03 02 51 01 FF 51 04"), 300'000, frames), 5u);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(Hex(frames[0].bytes), "02 03 03 02 51 01 FF 51 04");
}
