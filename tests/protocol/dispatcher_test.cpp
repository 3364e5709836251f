// SPDX-License-Identifier: GPL-3.0-or-later
// The reply dispatcher on tables of frames: which display routine gets which bytes, in which
// order, for every block; what the mask's spare bits, unknown codes, short payloads and
// truncated replies do; and replies arriving over the line for the request at the head.
#include "R2Q_Reply.h"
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
     {{LoopDataBlock::Outputs, {0x11}}}},
    {"AmplitudeThenLoopStatus",
     Reply(LoopDataBlock::Read, LoopDataBlock::ActAmplitude.mask | LoopDataBlock::LoopStatus.mask,
           12),
     {{LoopDataBlock::ActAmplitude, Payload(3, 10)}, {LoopDataBlock::LoopStatus, Payload(11, 14)}}},
    {"LiveBit7AddsNothing",
     Reply(LoopDataBlock::Read, LoopDataBlock::Outputs.mask | 0x80, 1),
     {{LoopDataBlock::Outputs, Payload(3, 3)}}},
    {"LiveWholeBlock",
     Reply(LoopDataBlock::Read, AllRecords, 41),
     {{LoopDataBlock::Frequency, Payload(3, 6)},
      {LoopDataBlock::ActAmplitude, Payload(7, 14)},
      {LoopDataBlock::LoopStatus, Payload(15, 18)},
      {LoopDataBlock::BusyTime, Payload(19, 26)},
      {LoopDataBlock::MaxAmplitude, Payload(27, 34)},
      {LoopDataBlock::Version, Payload(35, 42)},
      {LoopDataBlock::Outputs, Payload(43, 43)}}},
    {"TwoOutputTimings",
     Reply(ParameterBlock::Read,
           ParameterBlock::OutputTiming.mask | ParameterBlock::OutputTiming2.mask, 24),
     {{ParameterBlock::OutputTiming, Payload(3, 14)},
      {ParameterBlock::OutputTiming2, Payload(15, 26)}}},
    {"ParametersWholeBlock",
     Reply(ParameterBlock::Read, AllRecords, 48),
     {{ParameterBlock::MuxMode, Payload(3, 4)},
      {ParameterBlock::FrequencyRange, Payload(5, 8)},
      {ParameterBlock::Sensitivity, Payload(9, 16)},
      {ParameterBlock::HoldTime, Payload(17, 20)},
      {ParameterBlock::OutputMode, Payload(21, 24)},
      {ParameterBlock::DirectionLogic, Payload(25, 26)},
      {ParameterBlock::OutputTiming, Payload(27, 38)},
      {ParameterBlock::OutputTiming2, Payload(39, 50)}}},
    {"Rs485SpareBitsIgnored",
     Reply(RS485Block::Read, AllRecords, 5),
     {{RS485Block::Para, Payload(3, 3)},
      {RS485Block::Address, Payload(4, 5)},
      {RS485Block::Protocol, Payload(6, 7)}}},
    {"CanBlock",
     Reply(CanBlock::Read, CanBlock::Address.mask | CanBlock::Protocol.mask, 4),
     {{CanBlock::Address, Payload(3, 4)}, {CanBlock::Protocol, Payload(5, 6)}}},
    {"CrossingParameters",
     Reply(CrossingBlock::Read, AllRecords, 4),
     {{CrossingBlock::Parameter, Payload(3, 6)}}},
    {"Matrices",
     Reply(MatrixBlock::Read, AllRecords, 12),
     {{MatrixBlock::Presence, Payload(3, 6)},
      {MatrixBlock::Direction, Payload(7, 10)},
      {MatrixBlock::Classification, Payload(11, 14)}}},
    // The three timer sets share the routines registered under the first.
    {"TimerSetAWholeBlock",
     Reply(TimerBlock::Read, AllRecords, 38),
     {{TimerBlock::LoopStatus, Payload(3, 6)},
      {TimerBlock::TimeBase, Payload(7, 8)},
      {TimerBlock::StartTime, Payload(9, 16)},
      {TimerBlock::StopTime, Payload(17, 24)},
      {TimerBlock::BusyTime, Payload(25, 32)},
      {TimerBlock::GapTime, Payload(33, 40)}}},
    {"TimerSetBTimeBase",
     Reply(TimerBlock::SetCodes[1], TimerBlock::TimeBase.mask, 2),
     {{TimerBlock::TimeBase, Payload(3, 4)}}},
    {"TimerSetCGapTime",
     Reply(TimerBlock::SetCodes[2], TimerBlock::GapTime.mask, 8),
     {{TimerBlock::GapTime, Payload(3, 10)}}},
    {"CountersFirstAndThirdPair",
     Reply(CounterBlock::Read, CounterBlock::Direction1.mask | CounterBlock::DirectionP.mask, 8),
     {{CounterBlock::Direction1, Payload(3, 6)}, {CounterBlock::DirectionP, Payload(7, 10)}}},
    {"CountersWholeBlock",
     Reply(CounterBlock::Read, AllRecords, 20),
     {{CounterBlock::Presence, Payload(3, 10)},
      {CounterBlock::Direction1, Payload(11, 14)},
      {CounterBlock::Direction2, Payload(15, 18)},
      {CounterBlock::DirectionP, Payload(19, 22)}}},
    {"ServiceValues",
     Reply(ServiceBlock::Read, AllRecords, 48),
     {{ServiceBlock::BaseValues, Payload(3, 10)},
      {ServiceBlock::ActualValues, Payload(11, 18)},
      {ServiceBlock::MinValues, Payload(19, 26)},
      {ServiceBlock::MaxValues, Payload(27, 34)},
      {ServiceBlock::PeriodValues, Payload(35, 42)},
      {ServiceBlock::MiscBits, Payload(43, 50)}}},
    {"CodeE1ShowsNothing", Reply(0xE1, 0xFF, 16), {}},
    {"CodeE3ShowsNothing", Reply(0xE3, 0x01, 8), {}},
    {"UnknownCodeShowsNothing", Reply(0x99, 0x01, 4), {}},
    {"EmptyMask", Reply(LoopDataBlock::Read, 0, 0), {}},
    // A mask that announces more than the payload holds: what fits completely is shown.
    {"TruncatedSecondRecord",
     Reply(LoopDataBlock::Read, LoopDataBlock::ActAmplitude.mask | LoopDataBlock::LoopStatus.mask,
           10),
     {{LoopDataBlock::ActAmplitude, Payload(3, 10)}}},
    {"TruncatedFirstRecord", Reply(ParameterBlock::Read, AllRecords, 1), {}},
    {"TruncatedAfterGap",
     Reply(LoopDataBlock::Read, LoopDataBlock::Frequency.mask | LoopDataBlock::MaxAmplitude.mask,
           9),
     {{LoopDataBlock::Frequency, Payload(3, 6)}}},
    {"NoRecordsAtAll", Reply(ParameterBlock::Read, AllRecords, 0), {}},
    // Too short to hold code, address and mask: the bytes after the payload are no mask.
    {"EmptyPayload", {0x02, 0x00, 0x00, 0x02, 0x00, 0x04}, {}},
    {"PayloadOfTwo", {0x02, 0x02, 0x02, 0x02, 0x51, 0x05, 0x56, 0x04}, {}},
    // A caller handing less than the length byte announces: the bytes handed over bound it.
    {"LengthByteBeyondTheBytes",
     {0x02, 0x20, 0x20, 0x02, 0x51, 0x05, 0x03, 1, 2, 3, 4, 5, 6},
     {{LoopDataBlock::Frequency, {1, 2, 3, 4}}}},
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
    SetDisplayRoutine(LoopDataBlock::LoopStatus, &Spy<LoopDataBlock::Read, 2>);
    const Bytes frame = Reply(LoopDataBlock::Read,
                              LoopDataBlock::Frequency.mask | LoopDataBlock::ActAmplitude.mask |
                                  LoopDataBlock::LoopStatus.mask,
                              16);
    AnswerFromDet(1, ReplyLong, frame.data(), static_cast<int>(frame.size()));
    EXPECT_EQ(shown, (std::vector<Shown>{{LoopDataBlock::LoopStatus, Payload(15, 18)}}));
}

TEST_F(DispatcherTest, TableRefusesRecordsItDoesNotHave) {
    struct Row {
        int code, bit;
    };
    for (Row r :
         {Row{LoopDataBlock::Read, 7}, Row{RS485Block::Read, 3}, Row{CrossingBlock::Read, 1},
          Row{TimerBlock::SetCodes[1], 6}, Row{CounterBlock::Read, 4}, Row{ServiceBlock::Read, 6},
          Row{0xE1, 0}, Row{0x99, 0}, Row{ParameterBlock::Read, 8}, Row{ParameterBlock::Read, -1},
          Row{LoopDataBlock::Write, 0},
          // Only the low byte of a code goes on the wire, but a code is looked up whole.
          Row{LoopDataBlock::Read + 0x100, 0}}) {
        SCOPED_TRACE(testing::Message() << "code " << r.code << " bit " << r.bit);
        EXPECT_EQ(RecordSize(r.code, r.bit), -1);
        EXPECT_EQ(SetDisplayRoutine(r.code, r.bit, &Spy<0, 0>), -1);
    }
    EXPECT_EQ(RecordSize(ParameterBlock::Read, 7), 12);
    EXPECT_EQ(RecordSize(TimerBlock::SetCodes[2], 0), 4);
    // The largest reply: the parameter block with all eight records fills a payload of 51 bytes.
    int all = 3;
    for (int bit = 0; bit < 8; ++bit) all += RecordSize(ParameterBlock::Read, bit);
    EXPECT_EQ(all, 51);
}

TEST_F(DispatcherTest, SettingOneTimerBlockSetsAllThree) {
    SetDisplayRoutine(TimerBlock::SetCodes[2], 0, &Spy<TimerBlock::Read, 0>);
    for (int code : TimerBlock::SetCodes) {
        const Bytes frame = Reply(code, TimerBlock::LoopStatus.mask, 4);
        AnswerFromDet(1, ReplyLong, frame.data(), static_cast<int>(frame.size()));
    }
    EXPECT_EQ(shown.size(), 3u);
    SetDisplayRoutine(TimerBlock::LoopStatus, nullptr);
    const Bytes frame = Reply(TimerBlock::SetCodes[2], TimerBlock::LoopStatus.mask, 4);
    AnswerFromDet(1, ReplyLong, frame.data(), static_cast<int>(frame.size()));
    EXPECT_EQ(shown.size(), 3u);
}

// Over the line: the reply at the head is decoded by what it carries, not by what was asked.
// A long reply that names another block or another detector answers another request: it is
// handed on as a reply without request, and the job waits on for its own answer.
int unrequestedReplies = 0;
int CountUnrequested(int, ReplyKind, const std::uint8_t*, int) {
    ++unrequestedReplies;
    return 0;
}

TEST_F(DispatcherTest, AReplyNamingAnotherBlockOrDetectorIsNotTheJobsAnswer) {
    SetAllSpies();
    SetReceiveWithoutRequest(CountUnrequested);
    ListDetectors({5});
    const int mask = LoopDataBlock::ActAmplitude.mask | LoopDataBlock::MaxAmplitude.mask;
    Bytes otherBlock =
        Reply(MatrixBlock::Read, MatrixBlock::Presence.mask | MatrixBlock::Direction.mask, 8);
    Bytes otherDetector = Reply(LoopDataBlock::Read, mask, 16);
    otherDetector[5] = 0x2A;  // from detector 42
    otherDetector[otherDetector.size() - 2] =
        static_cast<std::uint8_t>(otherDetector[otherDetector.size() - 2] + 0x2A - 0x05);
    for (const Bytes& stranger : {otherBlock, otherDetector}) {
        shown.clear();
        unrequestedReplies = 0;
        const Feedback before = Shows();
        ASSERT_EQ(ReqDataFromDet(256, LoopDataBlock::Read, mask), 0);
        Cycle(5);
        EXPECT_EQ(peer->TakeWritten(), wire::Request(LoopDataBlock::Read, 5, mask));
        // The stranger comes first and in the same read as the answer.
        peer->Send(Concat(stranger, Reply(LoopDataBlock::Read, mask, 16)));
        Cycle();
        EXPECT_EQ(unrequestedReplies, 1);
        EXPECT_EQ(shown, (std::vector<Shown>{{LoopDataBlock::ActAmplitude, Payload(3, 10)},
                                             {LoopDataBlock::MaxAmplitude, Payload(11, 18)}}));
        EXPECT_EQ(Shows(), (Feedback{false, (before.activity + 1) % 4, before.errors}));
        EXPECT_EQ(JobCount(), 0);
    }
    SetReceiveWithoutRequest(nullptr);
}

TEST_F(DispatcherTest, ALateReplyInFrontOfTheNextJobsAnswerLeavesThatJobItsOwn) {
    // The request for the loop data went unanswered in its window and was given up; its reply
    // comes late, just before the answer to the matrix request that followed it.
    SetAllSpies();
    SetReceiveWithoutRequest(CountUnrequested);
    unrequestedReplies = 0;
    ASSERT_EQ(ReqDataFromDet(5, LoopDataBlock::Read, LoopDataBlock::Outputs.mask), 0);
    ASSERT_EQ(ReqDataFromDet(5, MatrixBlock::Read, MatrixBlock::Presence.mask), 0);
    Cycle();
    peer->TakeWritten();
    for (int i = 0; i < 300 && JobCount() == 2; ++i) Cycle();
    ASSERT_EQ(JobCount(), 1);
    EXPECT_EQ(Shows().errors, 1);
    Cycle(10);
    EXPECT_EQ(peer->TakeWritten(), wire::Request(MatrixBlock::Read, 5, MatrixBlock::Presence.mask));
    peer->Send(Concat(Reply(LoopDataBlock::Read, LoopDataBlock::Outputs.mask, 1),
                      Reply(MatrixBlock::Read, MatrixBlock::Presence.mask, 4)));
    Cycle();
    EXPECT_EQ(unrequestedReplies, 1);
    EXPECT_EQ(shown, (std::vector<Shown>{{MatrixBlock::Presence, Payload(3, 6)}}));
    EXPECT_EQ(Shows().errors, 1);
    EXPECT_EQ(JobCount(), 0);
    SetReceiveWithoutRequest(nullptr);
}

TEST_F(DispatcherTest, RequestAnsweredByAnAcknowledgeOverTheLineCountsAsFailure) {
    SetAllSpies();
    ASSERT_EQ(ReqDataFromDet(5, LoopDataBlock::Read, LoopDataBlock::Outputs.mask), 0);
    Cycle();
    peer->Send(kAck);
    Cycle();
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(Shows(), (Feedback{true, 0, 1}));
}

// A display routine that asks for more: its request goes behind the finishing one.
void AskForCounters(const std::uint8_t* record) {
    Spy<LoopDataBlock::Read, 6>(record);
    ReqDataFromDet(5, CounterBlock::Read, CounterBlock::Presence.mask);
}

TEST_F(DispatcherTest, RequestFromADisplayRoutineQueuesBehind) {
    SetDisplayRoutine(LoopDataBlock::Outputs, AskForCounters);
    ReqDataFromDet(5, LoopDataBlock::Read, LoopDataBlock::Outputs.mask);
    Cycle();
    peer->TakeWritten();
    peer->Send({0x02, 0x04, 0x04, 0x02, 0x51, 0x05, 0x40, 0x11, 0xA7, 0x04});
    Cycle();
    EXPECT_EQ(shown.size(), 1u);
    ASSERT_EQ(JobCount(), 1);
    EXPECT_EQ(JobFrame(0), (Bytes{0x02, 0x03, 0x03, 0x02, 0x71, 0x05, 0x01, 0x77, 0x04}));
}

// The one reading of a long frame that the dispatcher, the request names, the settings job and
// the address search share: what each field is, and where the bytes or the length byte run short.
struct FrameCase {
    const char* name;
    Bytes frame;
    int code, address, mask, recordBytes;
};

const FrameCase kFrames[] = {
    {"Reply", wire::Long({0x51, 0x05, 0x40, 0x11}), 0x51, 5, 0x40, 1},
    {"RequestWithoutRecords", wire::Request(0x11, 200, 0xFF), 0x11, 200, 0xFF, 0},
    {"CodeAndAddressOnly", wire::Long({0x0A, 0x07}), 0x0A, 7, -1, 0},
    {"CodeOnly", wire::Long({0x0A}), 0x0A, -1, -1, 0},
    {"EmptyPayload", wire::Long({}), -1, -1, -1, 0},
    // The length byte says 4, the bytes at hand end after the mask and trailer.
    {"LengthByteBeyondTheBytes",
     {0x02, 0x04, 0x04, 0x02, 0x51, 0x05, 0x40, 0xA7, 0x04},
     0x51,
     5,
     0x40,
     0},
    // The length byte says 3 of a longer frame: what lies past it is no record.
    {"LengthByteShorterThanTheBytes",
     {0x02, 0x03, 0x03, 0x02, 0x51, 0x05, 0x40, 0x11, 0x22, 0xA7, 0x04},
     0x51,
     5,
     0x40,
     0},
    {"TooShortForAFrame", {0x02, 0x01, 0x01}, -1, -1, -1, 0},
};

class DataFrames : public testing::TestWithParam<FrameCase> {};

TEST_P(DataFrames, ReadEachFieldOnlyWhereTheFrameHoldsIt) {
    const FrameCase& c = GetParam();
    const DataFrame f = ReadDataFrame(c.frame.data(), static_cast<int>(c.frame.size()));
    EXPECT_EQ(f.code, c.code);
    EXPECT_EQ(f.address, c.address);
    EXPECT_EQ(f.mask, c.mask);
    EXPECT_EQ(f.recordBytes, c.recordBytes);
}

INSTANTIATE_TEST_SUITE_P(Table, DataFrames, testing::ValuesIn(kFrames), CaseName<FrameCase>);

TEST(DataFrameRecords, AWalkStopsBeforeARecordTheFrameDoesNotHoldWhole) {
    // Mask 0x06 announces 8 + 4 bytes; the frame holds the amplitudes and two bytes more.
    Bytes payload{0x51, 0x05, 0x06};
    for (int i = 0; i < 10; ++i) payload.push_back(static_cast<std::uint8_t>(i));
    const Bytes frame = wire::Long(payload);
    std::vector<int> bits;
    const bool whole =
        ForEachRecord(ReadDataFrame(frame.data(), static_cast<int>(frame.size())),
                      [&](const Record& r, const std::uint8_t*) { bits.push_back(r.bit); });
    EXPECT_FALSE(whole);
    EXPECT_EQ(bits, (std::vector<int>{LoopDataBlock::ActAmplitude.bit}));
}

}  // namespace
}  // namespace prototest
