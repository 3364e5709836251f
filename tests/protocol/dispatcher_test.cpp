// The reply dispatcher on tables of frames: which display routine gets which bytes, in which
// order, for every block; what the mask's spare bits, unknown codes, short payloads and
// truncated replies do; and replies arriving over the line for the request at the head.
#include "protocol_fixture.h"

namespace prototest {
namespace {

using prototest::PrintTo;  // rows print as their names

struct DispatchCase {
    const char* name;
    Bytes frame;
    std::vector<Shown> shown;
};

const DispatchCase kDispatch[] = {
    {"OutputsByte",
     {0x02, 0x04, 0x04, 0x02, 0x51, 0x05, 0x40, 0x11, 0xA7, 0x04},
     {{0x51, 6, {0x11}}}},
    {"AmplitudeThenLoopStatus",
     Reply(0x51, 0x06, 12),
     {{0x51, 1, Payload(3, 10)}, {0x51, 2, Payload(11, 14)}}},
    {"LiveBit7AddsNothing", Reply(0x51, 0xC0, 1), {{0x51, 6, Payload(3, 3)}}},
    {"LiveWholeBlock",
     Reply(0x51, 0xFF, 41),
     {{0x51, 0, Payload(3, 6)},
      {0x51, 1, Payload(7, 14)},
      {0x51, 2, Payload(15, 18)},
      {0x51, 3, Payload(19, 26)},
      {0x51, 4, Payload(27, 34)},
      {0x51, 5, Payload(35, 42)},
      {0x51, 6, Payload(43, 43)}}},
    {"TwoOutputTimings",
     Reply(0x11, 0xC0, 24),
     {{0x11, 6, Payload(3, 14)}, {0x11, 7, Payload(15, 26)}}},
    {"ParametersWholeBlock",
     Reply(0x11, 0xFF, 48),
     {{0x11, 0, Payload(3, 4)},
      {0x11, 1, Payload(5, 8)},
      {0x11, 2, Payload(9, 16)},
      {0x11, 3, Payload(17, 20)},
      {0x11, 4, Payload(21, 24)},
      {0x11, 5, Payload(25, 26)},
      {0x11, 6, Payload(27, 38)},
      {0x11, 7, Payload(39, 50)}}},
    {"Rs485SpareBitsIgnored",
     Reply(0x12, 0xFF, 5),
     {{0x12, 0, Payload(3, 3)}, {0x12, 1, Payload(4, 5)}, {0x12, 2, Payload(6, 7)}}},
    {"CanBlock", Reply(0x13, 0x06, 4), {{0x13, 1, Payload(3, 4)}, {0x13, 2, Payload(5, 6)}}},
    {"CrossingParameters", Reply(0x14, 0xFF, 4), {{0x14, 0, Payload(3, 6)}}},
    {"Matrices",
     Reply(0x31, 0xFF, 12),
     {{0x31, 0, Payload(3, 6)}, {0x31, 1, Payload(7, 10)}, {0x31, 2, Payload(11, 14)}}},
    // The three timer blocks share the routines registered under 0x5A.
    {"TimerSetAWholeBlock",
     Reply(0x5A, 0xFF, 38),
     {{0x5A, 0, Payload(3, 6)},
      {0x5A, 1, Payload(7, 8)},
      {0x5A, 2, Payload(9, 16)},
      {0x5A, 3, Payload(17, 24)},
      {0x5A, 4, Payload(25, 32)},
      {0x5A, 5, Payload(33, 40)}}},
    {"TimerSetBTimeBase", Reply(0x5B, 0x02, 2), {{0x5A, 1, Payload(3, 4)}}},
    {"TimerSetCGapTime", Reply(0x5C, 0x20, 8), {{0x5A, 5, Payload(3, 10)}}},
    {"CountersFirstAndThirdPair",
     Reply(0x71, 0x0A, 8),
     {{0x71, 1, Payload(3, 6)}, {0x71, 3, Payload(7, 10)}}},
    {"CountersWholeBlock",
     Reply(0x71, 0xFF, 20),
     {{0x71, 0, Payload(3, 10)},
      {0x71, 1, Payload(11, 14)},
      {0x71, 2, Payload(15, 18)},
      {0x71, 3, Payload(19, 22)}}},
    {"ServiceValues",
     Reply(0xE2, 0xFF, 48),
     {{0xE2, 0, Payload(3, 10)},
      {0xE2, 1, Payload(11, 18)},
      {0xE2, 2, Payload(19, 26)},
      {0xE2, 3, Payload(27, 34)},
      {0xE2, 4, Payload(35, 42)},
      {0xE2, 5, Payload(43, 50)}}},
    {"CodeE1ShowsNothing", Reply(0xE1, 0xFF, 16), {}},
    {"CodeE3ShowsNothing", Reply(0xE3, 0x01, 8), {}},
    {"UnknownCodeShowsNothing", Reply(0x99, 0x01, 4), {}},
    {"EmptyMask", Reply(0x51, 0x00, 0), {}},
    // A mask that announces more than the payload holds: what fits completely is shown.
    {"TruncatedSecondRecord", Reply(0x51, 0x06, 10), {{0x51, 1, Payload(3, 10)}}},
    {"TruncatedFirstRecord", Reply(0x11, 0xFF, 1), {}},
    {"TruncatedAfterGap", Reply(0x51, 0x11, 9), {{0x51, 0, Payload(3, 6)}}},
    {"NoRecordsAtAll", Reply(0x11, 0xFF, 0), {}},
    // Too short to hold code, address and mask: the bytes after the payload are no mask.
    {"EmptyPayload", {0x02, 0x00, 0x00, 0x02, 0x00, 0x04}, {}},
    {"PayloadOfTwo", {0x02, 0x02, 0x02, 0x02, 0x51, 0x05, 0x56, 0x04}, {}},
    // A caller handing less than the length byte announces: the bytes handed over bound it.
    {"LengthByteBeyondTheBytes",
     {0x02, 0x20, 0x20, 0x02, 0x51, 0x05, 0x03, 1, 2, 3, 4, 5, 6},
     {{0x51, 0, {1, 2, 3, 4}}}},
};

class DispatchTest : public ProtocolTest, public testing::WithParamInterface<DispatchCase> {};

TEST_P(DispatchTest, RecordsReachTheirRoutinesInBitOrder) {
    const DispatchCase& c = GetParam();
    SetAllSpies();
    // Exactly the frame's bytes on the heap, so that a sanitizer catches a read past its end.
    const Bytes frame = c.frame;
    EXPECT_EQ(AnswerFromDet(8, ReplyLong, frame.data(), static_cast<int>(frame.size())), 0);
    EXPECT_EQ(shown, c.shown);
    // Any long frame is a good answer, whatever it carries.
    EXPECT_EQ(Shows(), (Feedback{false, 1, 0}));
}

INSTANTIATE_TEST_SUITE_P(Frames, DispatchTest, testing::ValuesIn(kDispatch),
                         CaseName<DispatchCase>);

using DispatcherTest = ProtocolTest;

TEST_F(DispatcherTest, AcknowledgeOrShortFrameIsAFailureAndShowsNothing) {
    SetAllSpies();
    AnswerFromDet(8, ReplyAck, kAck.data(), 1);
    AnswerFromDet(8, ReplyShort, kShortFrame.data(), 5);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(Shows(), (Feedback{true, 0, 2}));
}

TEST_F(DispatcherTest, RecordWithoutARoutineIsSteppedOver) {
    SetDisplayRoutine(0x51, 2, &Spy<0x51, 2>);
    const Bytes frame = Reply(0x51, 0x07, 16);
    AnswerFromDet(1, ReplyLong, frame.data(), static_cast<int>(frame.size()));
    EXPECT_EQ(shown, (std::vector<Shown>{{0x51, 2, Payload(15, 18)}}));
}

TEST_F(DispatcherTest, TableRefusesRecordsItDoesNotHave) {
    struct Row {
        int code, bit;
    };
    for (Row r :
         {Row{0x51, 7}, Row{0x12, 3}, Row{0x14, 1}, Row{0x5B, 6}, Row{0x71, 4}, Row{0xE2, 6},
          Row{0xE1, 0}, Row{0x99, 0}, Row{0x11, 8}, Row{0x11, -1}, Row{0x61, 0}, Row{0x151, 0}}) {
        SCOPED_TRACE(testing::Message() << "code " << r.code << " bit " << r.bit);
        EXPECT_EQ(RecordSize(r.code, r.bit), -1);
        EXPECT_EQ(SetDisplayRoutine(r.code, r.bit, &Spy<0, 0>), -1);
    }
    EXPECT_EQ(RecordSize(0x11, 7), 12);
    EXPECT_EQ(RecordSize(0x5C, 0), 4);
    // The largest reply: block 0x11 with all eight records fills a payload of 51 bytes.
    int all = 3;
    for (int bit = 0; bit < 8; ++bit) all += RecordSize(0x11, bit);
    EXPECT_EQ(all, 51);
}

TEST_F(DispatcherTest, SettingOneTimerBlockSetsAllThree) {
    SetDisplayRoutine(0x5C, 0, &Spy<0x5C, 0>);
    for (int code : {0x5A, 0x5B, 0x5C}) {
        const Bytes frame = Reply(code, 0x01, 4);
        AnswerFromDet(1, ReplyLong, frame.data(), static_cast<int>(frame.size()));
    }
    EXPECT_EQ(shown.size(), 3u);
    SetDisplayRoutine(0x5A, 0, nullptr);
    const Bytes frame = Reply(0x5C, 0x01, 4);
    AnswerFromDet(1, ReplyLong, frame.data(), static_cast<int>(frame.size()));
    EXPECT_EQ(shown.size(), 3u);
}

// Over the line: the reply at the head is decoded by what it carries, not by what was asked.
TEST_F(DispatcherTest, ReplyOfAnotherBlockAndAddressIsDecodedAllTheSame) {
    SetAllSpies();
    ListDetectors({5});
    ASSERT_EQ(ReqDataFromDet(256, 0x51, 0x12), 0);
    Cycle();
    EXPECT_EQ(peer->TakeWritten(), (Bytes{0x02, 0x03, 0x03, 0x02, 0x51, 0x05, 0x12, 0x68, 0x04}));
    Bytes reply = Reply(0x31, 0x03, 8);
    reply[5] = 0x2A;  // from detector 42
    reply[reply.size() - 2] = static_cast<std::uint8_t>(reply[reply.size() - 2] + 0x2A - 0x05);
    peer->Send(reply);
    Cycle();
    EXPECT_EQ(shown, (std::vector<Shown>{{0x31, 0, Payload(3, 6)}, {0x31, 1, Payload(7, 10)}}));
    EXPECT_EQ(Shows(), (Feedback{false, 1, 0}));
    EXPECT_EQ(JobCount(), 0);
}

TEST_F(DispatcherTest, RequestAnsweredByAnAcknowledgeOverTheLineCountsAsFailure) {
    SetAllSpies();
    ASSERT_EQ(ReqDataFromDet(5, 0x51, 0x40), 0);
    Cycle();
    peer->Send(kAck);
    Cycle();
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(Shows(), (Feedback{true, 0, 1}));
}

// A display routine that asks for more: its request goes behind the finishing one.
void AskForCounters(const std::uint8_t* record) {
    Spy<0x51, 6>(record);
    ReqDataFromDet(5, 0x71, 0x01);
}

TEST_F(DispatcherTest, RequestFromADisplayRoutineQueuesBehind) {
    SetDisplayRoutine(0x51, 6, AskForCounters);
    ReqDataFromDet(5, 0x51, 0x40);
    Cycle();
    peer->TakeWritten();
    peer->Send({0x02, 0x04, 0x04, 0x02, 0x51, 0x05, 0x40, 0x11, 0xA7, 0x04});
    Cycle();
    EXPECT_EQ(shown.size(), 1u);
    ASSERT_EQ(JobCount(), 1);
    EXPECT_EQ(JobFrame(0), (Bytes{0x02, 0x03, 0x03, 0x02, 0x71, 0x05, 0x01, 0x77, 0x04}));
}

}  // namespace
}  // namespace prototest
