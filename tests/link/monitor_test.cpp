// SPDX-License-Identifier: GPL-3.0-or-later
// The protocol log: line formats, switches, the clear button and the bounded text box.
#include <cstdio>
#include <cstring>

#include "link_fixture.h"
#include "winfkt.h"

namespace linktest {
namespace {

using MonitorTest = LinkTest;

// Drives an open port on the virtual clock and compares the text lines its monitor panel logs.
// Bytes from the peer and queued frames pass through ComPoll, mostly by way of Cycle, and the
// lines are read back from the text box. A frame gets its own line at once, while stray bytes
// collect in a pending line until a frame or the end timer closes it; the timer also adds an empty
// line. The counters and the pending line belong to the port slot, so the order of sends, cycles
// and switch changes decides the result.
TEST(TimeStrMsTest, FormatsThePinnedTime) {
    const LocalTime t{7, 5, 9, 42, 2024, 1, 2};
    PinLocalTime(&t);
    EXPECT_STREQ(TimeStrMs(), "07:05:09.042");
    AdvanceClockMs(1000);
    const char* first = TimeStrMs();
    EXPECT_STREQ(first, "07:05:10.042");
    AdvanceClockMs(3);
    // One buffer, overwritten by each call.
    EXPECT_EQ(TimeStrMs(), first);
    EXPECT_STREQ(first, "07:05:10.045");
    // This test has no fixture to release the pin, so it does so itself; a pin left in place would
    // hold for later tests.
    PinLocalTime(nullptr);
}

TEST_F(MonitorTest, FrameLineAsTheDetectorSentIt) {
    // The counter is raised before the line is made, so 4 gives line number 5.
    slot().rxCount = 4;
    peer->Send(kLongReply);
    // The cycle runs 1 ms after the pin; pin again so the line starts at 12:00:01.250.
    AdvanceClockMs(1);
    PinLocalTime(&kNoon);
    // Called directly because Cycle would first move the clock another millisecond, to .251.
    ComPoll();
    EXPECT_EQ(LogLines(),
              std::vector<std::string>{"R:     5 12:00:01.250   9| 02 03 03 02 11 01 FF 11 04 "});
}

TEST_F(MonitorTest, LineNumbersWidenAndWrapWithoutOverflow) {
    slot().rxCount = 999999;
    // The largest int: the next number starts again at 1, since adding one would overflow.
    slot().txCount = 0x7FFFFFFF;
    Queue(kShortFrame);
    Cycle();
    peer->Send(kAck);
    Cycle();
    const std::vector<std::string> lines = LogLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].substr(0, 10), "\nT:     1 ");
    EXPECT_EQ(lines[1].substr(0, 10), "R:1000000 ");
    // The seventh digit pushes the rest of the line right by one, so the length column starts at
    // 23 instead of 22.
    EXPECT_EQ(lines[1].substr(23), "  1| 06 ");
}

TEST_F(MonitorTest, FrameLinesOfEveryLengthMatchThePrintfFormats) {
    // Every long frame length, logged both ways, against lines made with printf formats.
    for (int n = 0; n <= MaxLongPayload; ++n) {
        Bytes payload(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) payload[i] = static_cast<std::uint8_t>(i * 53 + n);
        const Bytes frame = wire::Long(payload);
        const int len = static_cast<int>(frame.size());
        ResetTextBox(panel, COMPANEL_LOG, "");
        const int tx = slot().txCount + 1, rx = slot().rxCount + 1;
        TransmitProt(kPort, frame.data(), len);
        peer->Send(frame);
        Cycle();
        char expected[400];
        // Taken after the cycle, so it matches the receive line to the millisecond; TransmitProt
        // logged before the cycle moved the clock.
        const char* stamp = TimeStrMs();
        int k = std::snprintf(expected, sizeof expected, "\nT:%6d %s %3d| ", tx, stamp, len);
        for (int i = 0; i < len; ++i)
            k += std::snprintf(expected + k, sizeof expected - k, "%02X ", frame[i]);
        std::vector<std::string> lines = LogLines();
        ASSERT_EQ(lines.size(), 2u) << n;
        // The transmit line was made a millisecond before the cycle: compare around the stamp.
        EXPECT_EQ(lines[0].substr(0, 10), std::string(expected, 10)) << n;
        EXPECT_EQ(lines[0].substr(22), std::string(expected + 22)) << n;
        k = std::snprintf(expected, sizeof expected, "R:%6d %s %3d| ", rx, stamp, len);
        for (int i = 0; i < len; ++i)
            k += std::snprintf(expected + k, sizeof expected - k, "%02X ", frame[i]);
        EXPECT_EQ(lines[1], expected) << n;
        peer->TakeWritten();
    }
}

TEST_F(MonitorTest, TransmitLineIsSetOffByALineBreak) {
    Queue(kShortFrame);
    AdvanceClockMs(1);
    PinLocalTime(&kNoon);
    ComPoll();
    EXPECT_EQ(LogLines(), std::vector<std::string>{"\nT:     1 12:00:01.250   5| 10 05 07 0C 04 "});
    EXPECT_EQ(slot().txCount, 1);
}

TEST_F(MonitorTest, StrayBytesThenFrameThenEndOfBurst) {
    PinLocalTime(&kNoon);
    peer->Send(Concat({Bytes{0x55, 0xEE, 0x00}, kShortFrame}));
    Cycle();
    Cycle(IntervalMs(COMPANEL_ENDTIMER));
    // The short frame first closes the pending stray line, so the strays take number 1, with a
    // blank length column, and the frame number 2.
    EXPECT_EQ(LogLines(),
              (std::vector<std::string>{"R:     1 12:00:01.251    | 55 EE 00 ",
                                        "R:     2 12:00:01.251   5| 10 05 07 0C 04 ", ""}));
}

TEST_F(MonitorTest, UnfinishedFrameJoinsThePendingStrayLineAtEndOfBurst) {
    // 77 is stray, and 02 03 03 is the start of a long header that may yet be completed. Nothing
    // is logged until the end timer gives the header up; its bytes then join the 77 under one
    // number.
    peer->Send({0x77, 0x02, 0x03, 0x03});
    Cycle();
    EXPECT_TRUE(LogLines().empty());
    Cycle(IntervalMs(COMPANEL_ENDTIMER));
    const std::vector<std::string> lines = LogLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].substr(21), "    | 77 02 03 03 ");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(slot().rxCount, 1);
}

TEST_F(MonitorTest, LongStrayRunIsBrokenIntoContinuationLines) {
    // 220 stray bytes fill three lines: 27 columns of prefix and 106 bytes make 345 characters, a
    // continuation has 20 blanks and 109 bytes, 347 characters, and 5 bytes remain. The end timer
    // adds the empty fourth line.
    peer->Send(Bytes(106 + 109 + 5, 0x5A));
    Cycle();
    Cycle(IntervalMs(COMPANEL_ENDTIMER));
    const std::vector<std::string> lines = LogLines();
    ASSERT_EQ(lines.size(), 4u);
    std::string bytes106;
    for (int i = 0; i < 106; ++i) bytes106 += "5A ";
    EXPECT_EQ(lines[0].size(), 27u + 3 * 106);
    EXPECT_EQ(lines[0].substr(27), bytes106);
    EXPECT_EQ(lines[1].size(), 20u + 3 * 109);
    EXPECT_EQ(lines[1].substr(0, 23), std::string(20, ' ') + "5A ");
    EXPECT_EQ(lines[2].size(), 20u + 3 * 5);
    EXPECT_EQ(lines[3], "");
}

TEST_F(MonitorTest, LogSwitchOffLogsNothingAndDropsThePendingLine) {
    peer->Send({0x55, 0x55});
    Cycle();
    ASSERT_EQ(UserSetValue(panel, COMPANEL_LOGSWITCH, 0), 0);
    int dimmed = 0;
    GetCtrlAttribute(panel, COMPANEL_RXSWITCH, AttrDimmed, dimmed);
    EXPECT_EQ(dimmed, 1);
    GetCtrlAttribute(panel, COMPANEL_TXSWITCH, AttrDimmed, dimmed);
    EXPECT_EQ(dimmed, 1);
    peer->Send({0x66});
    Queue(kShortFrame);
    Cycle();
    // Zero shows both that switching off dropped the two pending 55 bytes and that the 66 received
    // since was not collected.
    EXPECT_EQ(slot().rxLineLen, 0);
    Cycle(IntervalMs(COMPANEL_ENDTIMER));
    peer->Send(kAck);
    Cycle();
    EXPECT_TRUE(LogLines().empty());
    // Frames sent while logging is off take no number.
    EXPECT_EQ(slot().txCount, 0);
    // Back on: the line starts afresh, without the bytes logged while off.
    ASSERT_EQ(UserSetValue(panel, COMPANEL_LOGSWITCH, 1), 0);
    GetCtrlAttribute(panel, COMPANEL_RXSWITCH, AttrDimmed, dimmed);
    EXPECT_EQ(dimmed, 0);
    peer->Send({0x77});
    Cycle();
    Cycle(IntervalMs(COMPANEL_ENDTIMER));
    const std::vector<std::string> lines = LogLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].substr(27), "77 ");
}

TEST_F(MonitorTest, EachDirectionHasItsOwnSwitch) {
    UserSetValue(panel, COMPANEL_RXSWITCH, 0);
    Queue(kShortFrame);
    Cycle();
    peer->Send(kAck);
    Cycle();
    std::vector<std::string> lines = LogLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].substr(0, 3), "\nT:");
    UserSetValue(panel, COMPANEL_RXSWITCH, 1);
    UserSetValue(panel, COMPANEL_TXSWITCH, 0);
    Queue(kShortFrame);
    Cycle(IntervalMs(COMPANEL_SENDTIMER) + 1);
    // The switch governs the log and not the wire: both frames were written, the first with its
    // line and the second without.
    EXPECT_EQ(peer->TakeWritten(), Concat({kShortFrame, kShortFrame}));
    peer->Send(kAck);
    Cycle();
    lines = LogLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].substr(0, 2), "R:");
}

TEST_F(MonitorTest, ClearEmptiesTheLogButKeepsThePendingLineAndCounters) {
    peer->Send(kShortFrame);
    Cycle();
    peer->Send({0x55});
    Cycle();
    ASSERT_EQ(LogLines().size(), 1u);
    ASSERT_EQ(UserCommit(panel, COMPANEL_CLEAR), 0);
    EXPECT_TRUE(LogLines().empty());
    Cycle(IntervalMs(COMPANEL_ENDTIMER));
    const std::vector<std::string> lines = LogLines();
    ASSERT_EQ(lines.size(), 2u);
    // Clearing did not restart the numbering: the short frame was 1, so the pending 55 gets 2.
    EXPECT_EQ(lines[0].substr(0, 9), "R:     2 ");
    EXPECT_EQ(lines[0].substr(27), "55 ");
}

TEST_F(MonitorTest, TransmitOnClosedPortWritesAndLogsNothing) {
    CloseComPort(kPort);
    TransmitProt(kPort, kShortFrame.data(), 5);
    // Slots are indexed by port - 1, so port 0 has none and must be turned away before the lookup.
    TransmitProt(0, kShortFrame.data(), 5);
    EXPECT_TRUE(peer->TakeWritten().empty());
    EXPECT_EQ(slot().txCount, 0);
}

TEST_F(MonitorTest, LinesGoToTheSinkInsteadOfTheTextBox) {
    // Static because the capture-free lambda below cannot reach an automatic local; it keeps its
    // contents between runs, hence the clear.
    static std::vector<std::string> sunk;
    sunk.clear();
    SetMonitorLineSink([](int port, std::string_view line) {
        EXPECT_EQ(port, LinkTest::kPort);
        sunk.emplace_back(line);
    });
    peer->Send(kShortFrame);
    Cycle();
    EXPECT_TRUE(LogLines().empty());
    ASSERT_EQ(sunk.size(), 1u);
    EXPECT_EQ(sunk[0].substr(21), "   5| 10 05 07 0C 04 ");
}

// --- AppendTextBoxLine -----------------------------------------------------------------------

TEST_F(MonitorTest, FullTextBoxDropsTheOldestLineAndShowsTheNewest) {
    int visible = 0;
    ASSERT_EQ(GetCtrlAttribute(panel, COMPANEL_LOG, AttrVisibleLines, visible), 0);
    ASSERT_GT(visible, 0);
    ASSERT_EQ(SetCtrlAttribute(panel, COMPANEL_LOG, AttrExtraLines, 0), 0);
    for (int i = 0; i < visible + 3; ++i) {
        ASSERT_EQ(AppendTextBoxLine(panel, COMPANEL_LOG, "line " + std::to_string(i)), 0);
    }
    const std::vector<std::string> lines = LogLines();
    ASSERT_EQ(static_cast<int>(lines.size()), visible);
    EXPECT_EQ(lines.front(), "line 3");
    EXPECT_EQ(lines.back(), "line " + std::to_string(visible + 2));

    ASSERT_EQ(SetCtrlAttribute(panel, COMPANEL_LOG, AttrExtraLines, 5), 0);
    for (int i = 0; i < 20; ++i) AppendTextBoxLine(panel, COMPANEL_LOG, "more");
    EXPECT_EQ(static_cast<int>(LogLines().size()), visible + 5);
    int first = 0;
    GetCtrlAttribute(panel, COMPANEL_LOG, AttrFirstVisibleLine, first);
    // The view follows the newest line: visible + 5 lines less the visible ones puts the first
    // shown at index 5.
    EXPECT_EQ(first, 5);

    // -1 lifts the limit: the visible + 5 lines already held stay and 20 more are added, giving
    // visible + 25.
    ASSERT_EQ(SetCtrlAttribute(panel, COMPANEL_LOG, AttrExtraLines, -1), 0);
    for (int i = 0; i < 20; ++i) AppendTextBoxLine(panel, COMPANEL_LOG, "unbounded");
    EXPECT_EQ(static_cast<int>(LogLines().size()), visible + 25);
}

TEST_F(MonitorTest, AppendReportsTheTextBoxError) {
    EXPECT_LT(AppendTextBoxLine(panel, COMPANEL_PORT, "x"), 0);
    EXPECT_LT(AppendTextBoxLine(9999, COMPANEL_LOG, "x"), 0);
}

}  // namespace
}  // namespace linktest
