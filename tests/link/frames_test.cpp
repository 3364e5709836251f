// SPDX-License-Identifier: GPL-3.0-or-later
// Frame recognition and building, as tables of bytes the way the wire carries them.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "zancom.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Checks the recogniser and the builders of wire frames against hand-written bytes. A table row
// gives bytes and a starting sync flag, and one parameterised test compares what RecogniseFrame
// returns and leaves in the flag. Scan walks longer streams by repeated calls, so that losing and
// regaining sync shows across frames. The build tests compare exact bytes, and the last one feeds
// built frames back into RecogniseFrame, so both sides must agree on lengths and checksums.
struct RecogniseCase {
    const char* name;
    Bytes bytes;
    bool inSync;
    FrameOutcome outcome;
    // Compared only for FrameComplete; the stray and incomplete rows fill kind and length with
    // FrameShort and 0, which say nothing about the result.
    FrameKind kind;  // when complete
    int length;      // when complete
    // Compared for every outcome. In the stray rows it equals inSync, because RecogniseFrame
    // leaves the flag alone on a stray byte and dropping sync is up to the caller, as Scan does.
    bool inSyncAfter;
};

std::string CaseName(const testing::TestParamInfo<RecogniseCase>& info) {
    return info.param.name;
}

class RecogniseFrameTest : public testing::TestWithParam<RecogniseCase> {};

TEST_P(RecogniseFrameTest, GivesOutcomeKindLengthAndSync) {
    const RecogniseCase& c = GetParam();
    bool inSync = c.inSync;
    const FrameMatch m = RecogniseFrame(c.bytes.data(), static_cast<int>(c.bytes.size()), inSync);
    EXPECT_EQ(m.outcome, c.outcome);
    if (c.outcome == FrameComplete) {
        EXPECT_EQ(m.kind, c.kind);
        EXPECT_EQ(m.length, c.length);
    }
    EXPECT_EQ(inSync, c.inSyncAfter);
}

constexpr FrameOutcome C = FrameComplete;
constexpr FrameOutcome I = FrameIncomplete;
constexpr FrameOutcome S = FrameStray;

// Checksums are the low byte of a sum. In hex, ShortChecksumWraps has FF + 02 = 101, so 01;
// LongReply has 11 + 01 + FF = 111, so 11. In a long frame the payload alone is summed:
// LongHeaderSumNotCounted carries 07 and checksum 07, where counting its two length bytes would
// give 09. A complete long frame is its payload plus 6 bytes. The longest payload is pinned from
// both sides: 5E (94) still waits for more, 5F (95) is stray once the header is there.
const RecogniseCase kCases[] = {
    // Short frames: recognised whatever the sync, and they set it.
    {"ShortValid", {0x10, 0x05, 0x07, 0x0C, 0x04}, false, C, FrameShort, 5, true},
    {"ShortValidInSync", {0x10, 0x05, 0x07, 0x0C, 0x04}, true, C, FrameShort, 5, true},
    {"ShortChecksumWraps", {0x10, 0xFF, 0x02, 0x01, 0x04}, false, C, FrameShort, 5, true},
    {"ShortBadChecksum", {0x10, 0x05, 0x07, 0x0D, 0x04}, true, S, FrameShort, 0, true},
    {"ShortBadEnd", {0x10, 0x05, 0x07, 0x0C, 0x05}, false, S, FrameShort, 0, false},
    {"ShortFourBytes", {0x10, 0x05, 0x07, 0x0C}, false, I, FrameShort, 0, false},
    {"ShortOneByte", {0x10}, true, I, FrameShort, 0, true},
    {"ShortFollowedByMore", {0x10, 0x05, 0x07, 0x0C, 0x04, 0x99}, false, C, FrameShort, 5, true},
    // Long frames.
    {"LongEmptyPayload", {0x02, 0x00, 0x00, 0x02, 0x00, 0x04}, false, C, FrameLong, 6, true},
    {"LongReply",
     {0x02, 0x03, 0x03, 0x02, 0x11, 0x01, 0xFF, 0x11, 0x04},
     false,
     C,
     FrameLong,
     9,
     true},
    {"LongChecksumWraps",
     {0x02, 0x03, 0x03, 0x02, 0x51, 0x05, 0xFF, 0x55, 0x04},
     false,
     C,
     FrameLong,
     9,
     true},
    {"LongBadChecksum",
     {0x02, 0x03, 0x03, 0x02, 0x11, 0x01, 0xFF, 0x12, 0x04},
     true,
     S,
     FrameShort,
     0,
     true},
    {"LongBadEnd", {0x02, 0x00, 0x00, 0x02, 0x00, 0x05}, false, S, FrameShort, 0, false},
    {"LongHeaderSumNotCounted",
     {0x02, 0x01, 0x01, 0x02, 0x07, 0x07, 0x04},
     false,
     C,
     FrameLong,
     7,
     true},
    {"LongThreeBytes", {0x02, 0x03, 0x03}, false, I, FrameShort, 0, false},
    {"LongHeaderOnly", {0x02, 0x03, 0x03, 0x02}, false, I, FrameShort, 0, false},
    {"LongOneShort",
     {0x02, 0x03, 0x03, 0x02, 0x11, 0x01, 0xFF, 0x11},
     false,
     I,
     FrameShort,
     0,
     false},
    {"LongLengthsDiffer", {0x02, 0x03, 0x04, 0x02}, false, S, FrameShort, 0, false},
    {"LongSecondStartWrong", {0x02, 0x03, 0x03, 0x03}, false, S, FrameShort, 0, false},
    {"LongLength95", {0x02, 0x5F, 0x5F, 0x02}, false, S, FrameShort, 0, false},
    {"LongLength80", {0x02, 0x80, 0x80, 0x02}, false, S, FrameShort, 0, false},
    {"LongLengthFA", {0x02, 0xFA, 0xFA, 0x02}, false, S, FrameShort, 0, false},
    {"LongLength94Waits", {0x02, 0x5E, 0x5E, 0x02, 0x00}, false, I, FrameShort, 0, false},
    // Acknowledge byte: only while in sync.
    {"AckInSync", {0x06}, true, C, FrameAck, 1, true},
    {"AckOutOfSync", {0x06}, false, S, FrameShort, 0, false},
    {"AckInSyncFollowedByMore", {0x06, 0x55}, true, C, FrameAck, 1, true},
    // Service frames in sync: need what follows to look like a frame start, or nothing at all.
    {"ServiceAloneInSync", {0xA1, 0x12, 0x34}, true, C, FrameService, 3, true},
    {"ServiceTwoBytesInSync", {0xA1, 0x12}, true, I, FrameShort, 0, true},
    {"ServiceThenJunkInSync", {0xA1, 0x12, 0x34, 0x55}, true, S, FrameShort, 0, true},
    {"ServiceThenLongInSync", {0xA1, 0x12, 0x34, 0x02}, true, C, FrameService, 3, true},
    {"ServiceThenAckInSync", {0xAF, 0x00, 0x00, 0x06}, true, C, FrameService, 3, true},
    {"ServiceThenShortInSync", {0xA0, 0xFF, 0xFF, 0x10}, true, C, FrameService, 3, true},
    {"ServiceThenServiceInSync", {0xA3, 0x01, 0x02, 0xAE}, true, C, FrameService, 3, true},
    // Service frames out of sync: three marks in a row at frame spacing.
    {"ServiceThreeMarks",
     {0xA1, 0x11, 0x22, 0xA2, 0x33, 0x44, 0xA3, 0x55, 0x66},
     false,
     C,
     FrameService,
     3,
     true},
    {"ServiceEightBytesOutOfSync",
     {0xA1, 0x11, 0x22, 0xA2, 0x33, 0x44, 0xA3, 0x55},
     false,
     I,
     FrameShort,
     0,
     false},
    {"ServiceAloneOutOfSync", {0xA1, 0x12, 0x34}, false, I, FrameShort, 0, false},
    {"ServiceSecondMarkMissing",
     {0xA1, 0x11, 0x22, 0x12, 0x33, 0x44, 0xA3, 0x55, 0x66},
     false,
     S,
     FrameShort,
     0,
     false},
    {"ServiceThirdMarkMissing",
     {0xA1, 0x11, 0x22, 0xA2, 0x33, 0x44, 0xB3, 0x55, 0x66},
     false,
     S,
     FrameShort,
     0,
     false},
    // Anything else is stray at once.
    {"StrayZero", {0x00}, true, S, FrameShort, 0, true},
    {"StrayEndByte", {0x04}, false, S, FrameShort, 0, false},
    {"StrayB0", {0xB0, 0x00, 0x00}, true, S, FrameShort, 0, true},
    {"StrayFF", {0xFF}, false, S, FrameShort, 0, false},
};

INSTANTIATE_TEST_SUITE_P(Table, RecogniseFrameTest, testing::ValuesIn(kCases), CaseName);

// Scans a stream the way the receive engine does and lists what it finds: each frame as its
// kind and length, each stray byte as 0.
std::vector<std::pair<int, int>> Scan(const Bytes& stream, bool inSync) {
    std::vector<std::pair<int, int>> found;
    int pos = 0;
    const int n = static_cast<int>(stream.size());
    while (pos < n) {
        const FrameMatch m = RecogniseFrame(stream.data() + pos, n - pos, inSync);
        // Bytes that might still become a frame end the scan and are missing from the list, so a
        // test's last frame must be whole to be counted.
        if (m.outcome == FrameIncomplete) break;
        if (m.outcome == FrameStray) {
            found.emplace_back(0, 1);
            // RecogniseFrame does not clear the flag on a stray byte, so it happens here. Without
            // it the 06 after the 55 in the next test would count as an acknowledge.
            inSync = false;
            ++pos;
        } else {
            found.emplace_back(m.kind, m.length);
            pos += m.length;
        }
    }
    return found;
}

TEST(RecogniseFrameScan, StrayByteLosesSyncUntilNextValidFrame) {
    // Noise, then an ack that is not trusted, then a short frame, then an ack that is.
    const Bytes stream = {0x55, 0x06, 0x10, 0x05, 0x07, 0x0C, 0x04, 0x06};
    const std::vector<std::pair<int, int>> expected = {
        {0, 1}, {0, 1}, {FrameShort, 5}, {FrameAck, 1}};
    EXPECT_EQ(Scan(stream, true), expected);
}

TEST(RecogniseFrameScan, BadLengthByteGivesUpOnlyTheStartByte) {
    // 02 80 80 02 is no header; the scan goes on at the next byte and finds the short frame
    // that the junk hid.
    const Bytes stream = {0x02, 0x80, 0x80, 0x02, 0x10, 0x05, 0x07, 0x0C, 0x04};
    // The second 02 is tried as a start too. Its length bytes would be 10 and 05, which differ, so
    // it is given up alone and the 10 after it can begin the short frame.
    const std::vector<std::pair<int, int>> expected = {
        {0, 1}, {0, 1}, {0, 1}, {0, 1}, {FrameShort, 5}};
    EXPECT_EQ(Scan(stream, false), expected);
}

TEST(RecogniseFrameScan, ServiceStreamFoundAgainAfterNoise) {
    Bytes stream = {0x33};
    const Bytes frame = {0xA1, 0x20, 0x30};
    // Four frames, because the stray 33 has cleared sync and the first A1 needs two more marks at
    // steps of 3 bytes, nine bytes in all, to be accepted. That sets sync again, and the last
    // frame passes because nothing follows it.
    for (int i = 0; i < 4; ++i) stream.insert(stream.end(), frame.begin(), frame.end());
    const std::vector<std::pair<int, int>> expected = {
        {0, 1}, {FrameService, 3}, {FrameService, 3}, {FrameService, 3}, {FrameService, 3}};
    EXPECT_EQ(Scan(stream, true), expected);
}

TEST(BuildFrame, ShortFrameFillsChecksumAndEnd) {
    std::uint8_t out[5];
    // 0A + FA = 104 in hex, so the checksum is 04 and happens to equal the end byte; the second
    // pair, 0A + C8 = D2, tells the two positions apart.
    ASSERT_EQ(BuildShortFrame(0x0A, 0xFA, out), 5);
    EXPECT_EQ(Bytes(out, out + 5), (Bytes{0x10, 0x0A, 0xFA, 0x04, 0x04}));
    ASSERT_EQ(BuildShortFrame(0x0A, 0xC8, out), 5);
    EXPECT_EQ(Bytes(out, out + 5), (Bytes{0x10, 0x0A, 0xC8, 0xD2, 0x04}));
}

TEST(BuildFrame, LongFrameAroundPayload) {
    std::uint8_t out[MaxProtLen];
    const std::uint8_t payload[] = {0x51, 0x05, 0xFF};
    ASSERT_EQ(BuildLongFrame(payload, 3, out), 9);
    EXPECT_EQ(Bytes(out, out + 9), (Bytes{0x02, 0x03, 0x03, 0x02, 0x51, 0x05, 0xFF, 0x55, 0x04}));
    // An empty payload is valid even with a null pointer: both length bytes and the checksum are
    // 00, leaving the 6 bytes of framing.
    ASSERT_EQ(BuildLongFrame(nullptr, 0, out), 6);
    EXPECT_EQ(Bytes(out, out + 6), (Bytes{0x02, 0x00, 0x00, 0x02, 0x00, 0x04}));
}

TEST(BuildFrame, RefusesPayloadThatCannotFit) {
    std::uint8_t out[MaxProtLen + 10] = {};
    std::uint8_t payload[95] = {};
    EXPECT_EQ(BuildLongFrame(payload, 95, out), -1);
    EXPECT_EQ(BuildLongFrame(payload, -1, out), -1);
    // A refusal must come before the first write: the buffer began as zeros, and a header would
    // have put 02 here.
    EXPECT_EQ(out[0], 0);
}

TEST(BuildFrame, EveryBuiltFrameIsRecognised) {
    // Round trip over every payload length and a spread of contents, out of sync.
    std::uint8_t payload[MaxLongPayload];
    std::uint8_t out[MaxProtLen];
    for (int n = 0; n <= MaxLongPayload; ++n) {
        // Cut to a byte, this changes with both length and position: n = 3 gives 111, 212 and 57
        // (313 - 256).
        for (int i = 0; i < n; ++i) payload[i] = static_cast<std::uint8_t>(n * 37 + i * 101);
        const int len = BuildLongFrame(payload, n, out);
        // Declared inside the loop so that each frame is recognised from out of sync; one flag for
        // the whole loop would stay true after the first success.
        bool inSync = false;
        const FrameMatch m = RecogniseFrame(out, len, inSync);
        ASSERT_EQ(m.outcome, FrameComplete) << "n=" << n;
        EXPECT_EQ(m.kind, FrameLong);
        EXPECT_EQ(m.length, n + 6);
        EXPECT_TRUE(inSync);
    }
    // Both steps divide 255, so the 18 by 16 pairs include 0 and 255 on either side; 255 + 255 =
    // 510 leaves checksum FE after wrapping.
    for (int a = 0; a < 256; a += 15) {
        for (int b = 0; b < 256; b += 17) {
            BuildShortFrame(static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b), out);
            bool inSync = false;
            const FrameMatch m = RecogniseFrame(out, 5, inSync);
            ASSERT_EQ(m.outcome, FrameComplete);
            EXPECT_EQ(m.kind, FrameShort);
        }
    }
}

}  // namespace
