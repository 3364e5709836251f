// SPDX-License-Identifier: GPL-3.0-or-later
// Requests, data writes, commands and hello frames: the exact bytes queued on the current port,
// the job around them, the addresses refused, and the queue helpers.
#include <array>
#include <functional>

#include "protocol_fixture.h"

namespace prototest {
namespace {

using prototest::PrintTo;  // rows print as their names

// One accepted call and the job it must leave behind. The expected values are compared with the
// queued job before any cycle runs, so they describe the job as queued and not as sent.
struct QueuedCase {
    const char* name;
    std::vector<int> listed;  // the main panel's address list, first entry selected
    // Held as a callable so that it runs inside the test body, once the fixture has opened the
    // port and the row's addresses are in the list.
    std::function<int()> call;
    Bytes frame;
    // Transmissions the job may make in all: 1 for requests, writes and commands, 2 for a hello.
    int sendCount;
    // The address after resolution. A call with 256 and detector 12 selected must carry 12 here,
    // never 256.
    int context;
    // Compared as a plain function pointer. This is what tells a write from a request when both
    // have the same bytes.
    AnswerHandler onAnswer;
    FailureHandler onFailure;
};

const std::array<std::uint8_t, 2> kTwoBytes = {0x07, 0x03};

// Addresses 0 to 255 go into the frame as given, while 256 stands for the main panel's selected
// entry. The checksum is the low byte of the sum of code, address, mask and data: 0x51 + 0x05 +
// 0xFF = 0x155 leaves 0x55. Framing and length bytes are not summed.
const QueuedCase kQueued[] = {
    {"RequestToTheOneDetector",
     {},
     [] { return ReqDataFromDet(0, RS485Block::Read, RS485Block::Address.mask); },
     {0x02, 0x03, 0x03, 0x02, 0x12, 0x00, 0x02, 0x14, 0x04},
     1,
     0,
     AnswerFromDet,
     NoAnswerFromDet},
    {"RequestToSelectedChecksumWraps",
     {5},
     [] { return ReqDataFromDet(256, LoopDataBlock::Read, AllRecords); },
     {0x02, 0x03, 0x03, 0x02, 0x51, 0x05, 0xFF, 0x55, 0x04},
     1,
     5,
     AnswerFromDet,
     NoAnswerFromDet},
    {"RequestToBusAddress255",
     {},
     [] {
         // The four masks combine to 0x0F. Address 255 is sent literally with an empty list, next
         // to 256, which would need a selection. The sum 0x71 + 0xFF + 0x0F = 0x17F is cut to
         // 0x7F.
         return ReqDataFromDet(255, CounterBlock::Read,
                               CounterBlock::Presence.mask | CounterBlock::Direction1.mask |
                                   CounterBlock::Direction2.mask | CounterBlock::DirectionP.mask);
     },
     {0x02, 0x03, 0x03, 0x02, 0x71, 0xFF, 0x0F, 0x7F, 0x04},
     1,
     255,
     AnswerFromDet,
     NoAnswerFromDet},
    {"CommandToSelected",
     {12},
     [] { return SendCmdToDet(256, 3); },
     {0x10, 0x03, 0x0C, 0x0F, 0x04},
     1,
     12,
     AckFromDet,
     NoAnswerFromDet},
    {"FactoryResetToBusAddress",
     {},
     [] { return SendCmdToDet(0xFF, 2); },
     {0x10, 0x02, 0xFF, 0x01, 0x04},
     1,
     255,
     AckFromDet,
     NoAnswerFromDet},
    {"Hello200",
     {},
     [] { return HelloAddress(200); },
     {0x10, 0x0A, 0xC8, 0xD2, 0x04},
     2,
     200,
     SpyHelloAnswer,
     SpyHelloFailure},
    {"Hello250ChecksumEqualsEndByte",
     {},
     [] { return HelloAddress(250); },
     {0x10, 0x0A, 0xFA, 0x04, 0x04},
     2,
     250,
     SpyHelloAnswer,
     SpyHelloFailure},
    {"HelloToSelected",
     {9},
     [] { return HelloAddress(256); },
     {0x10, 0x0A, 0x09, 0x13, 0x04},
     2,
     9,
     SpyHelloAnswer,
     SpyHelloFailure},
    {"WriteToSelected",
     {7},
     [] {
         // The length byte counts code, address and mask as well as the data, so two data bytes
         // give 5. The checksum covers the data too: 0x22 + 7 + 2 + 7 + 3 = 0x35.
         return SendDataToDet(256, RS485Block::Write, RS485Block::Address.mask, kTwoBytes.data(),
                              2);
     },
     {0x02, 0x05, 0x05, 0x02, 0x22, 0x07, 0x02, 0x07, 0x03, 0x35, 0x04},
     1,
     7,
     AckFromDet,
     NoAnswerFromDet},
    // With no data a write is byte for byte the request of the same code, address and mask;
    // only its handler differs.
    {"WriteWithoutData",
     {},
     [] { return SendDataToDet(0, RS485Block::Read, RS485Block::Address.mask, nullptr, 0); },
     {0x02, 0x03, 0x03, 0x02, 0x12, 0x00, 0x02, 0x14, 0x04},
     1,
     0,
     AckFromDet,
     NoAnswerFromDet},
    // The selection is taken from the list's selected entry, not its first.
    {"SecondEntrySelected",
     {3, 17},
     [] {
         return ReqDataFromDet(256, MatrixBlock::Read,
                               MatrixBlock::Presence.mask | MatrixBlock::Direction.mask);
     },
     {0x02, 0x03, 0x03, 0x02, 0x31, 0x11, 0x03, 0x45, 0x04},
     1,
     17,
     AnswerFromDet,
     NoAnswerFromDet},
};

class QueuedTest : public ProtocolTest, public testing::WithParamInterface<QueuedCase> {};

// Checks a job in two stages: first its fields as queued, then the bytes one cycle puts on the
// line.
TEST_P(QueuedTest, QueuesOneJobAndSendsExactlyItsFrame) {
    const QueuedCase& c = GetParam();
    ClearListCtrl(PanHdlMain, MAIN_ADDRESSLIST);
    for (int a : c.listed) InsertListItem(PanHdlMain, MAIN_ADDRESSLIST, -1, std::to_string(a), a);
    // A row with two addresses selects the second, so {3, 17} must resolve to 17. A row with a
    // single address relies on the list having its sole entry selected after the insertion.
    if (c.listed.size() > 1) SetCtrlIndex(PanHdlMain, MAIN_ADDRESSLIST, 1);
    const Feedback before = Shows();

    ASSERT_EQ(c.call(), 0);
    ASSERT_EQ(JobCount(), 1);
    // A reference into the live queue, so its fields are checked before the cycle below lets the
    // port work on the job.
    const ComJob& job = Slot().jobs[0];
    EXPECT_EQ(JobFrame(0), c.frame);
    EXPECT_EQ(job.sendsLeft, c.sendCount);
    EXPECT_EQ(job.context, c.context);
    EXPECT_EQ(job.onAnswer, c.onAnswer);
    EXPECT_EQ(job.onFailure, c.onFailure);
    // Queueing is all; the main panel shows nothing until the answer.
    EXPECT_EQ(Shows(), before);

    // One cycle is enough to send the first job. A hello's second transmission must not appear
    // yet, since the bytes are compared with a single frame.
    Cycle();
    EXPECT_EQ(peer->TakeWritten(), c.frame);
}

INSTANTIATE_TEST_SUITE_P(Frames, QueuedTest, testing::ValuesIn(kQueued), CaseName<QueuedCase>);

struct RefusedCase {
    const char* name;
    // True keeps a valid selection in place, so the refusal can come only from the row's own bad
    // argument. The false rows pass 256, which then has nothing to resolve to.
    bool listed;  // detector 5 in the main panel's list and selected
    std::function<int()> call;
};

// One byte longer than the longest write, so the too-long row passes a length its buffer really
// has.
const std::array<std::uint8_t, MaxDataWriteLen + 1> kData{};

const RefusedCase kRefused[] = {
    {"RequestAbove256", true,
     [] { return ReqDataFromDet(257, LoopDataBlock::Read, LoopDataBlock::Frequency.mask); }},
    {"RequestNegative", true,
     [] { return ReqDataFromDet(-1, LoopDataBlock::Read, LoopDataBlock::Frequency.mask); }},
    {"WriteAbove256", true,
     [] { return SendDataToDet(257, RS485Block::Write, RS485Block::Para.mask, kData.data(), 1); }},
    {"CommandNegative", true, [] { return SendCmdToDet(-5, 1); }},
    {"HelloAbove256", true, [] { return HelloAddress(1000); }},
    {"RequestSelectedEmptyList", false,
     [] { return ReqDataFromDet(256, LoopDataBlock::Read, LoopDataBlock::Frequency.mask); }},
    {"WriteSelectedEmptyList", false,
     [] { return SendDataToDet(256, RS485Block::Write, RS485Block::Para.mask, kData.data(), 1); }},
    {"CommandSelectedEmptyList", false, [] { return SendCmdToDet(256, 1); }},
    {"HelloSelectedEmptyList", false, [] { return HelloAddress(256); }},
    {"WriteTooLong", true,
     [] {
         return SendDataToDet(5, ParameterBlock::Write, AllRecords, kData.data(),
                              MaxDataWriteLen + 1);
     }},
    {"WriteNegativeLength", true,
     [] {
         return SendDataToDet(5, ParameterBlock::Write, ParameterBlock::MuxMode.mask, kData.data(),
                              -1);
     }},
    {"WriteNullData", true,
     [] {
         // Null data is refused because the length is 2; with length 0 the same null pointer is
         // accepted, as the row WriteWithoutData shows.
         return SendDataToDet(5, ParameterBlock::Write, ParameterBlock::MuxMode.mask, nullptr, 2);
     }},
};

class RefusedTest : public ProtocolTest, public testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedTest, ReturnsMinusOneQueuesNothingShowsNothing) {
    const RefusedCase& c = GetParam();
    if (c.listed) ListDetectors({5});
    const Feedback before = Shows();
    EXPECT_EQ(c.call(), -1);
    EXPECT_EQ(JobCount(), 0);
    // A second of cycles gives a job queued in spite of the -1 time to send its frame or report a
    // failure.
    Cycle(1000);
    EXPECT_TRUE(peer->TakeWritten().empty());
    EXPECT_EQ(Shows(), before);
}

INSTANTIATE_TEST_SUITE_P(Addresses, RefusedTest, testing::ValuesIn(kRefused),
                         CaseName<RefusedCase>);

using RequestTest = ProtocolTest;

// The largest write has 91 data bytes. With code, address and mask the length byte is 94, and four
// leading bytes, the checksum and the end byte bring the frame to 100, the job's full capacity.
TEST_F(RequestTest, LongestWriteFillsAJobExactly) {
    std::array<std::uint8_t, MaxDataWriteLen> data{};
    // Counting from 1 makes every byte differ from its neighbours, so a shifted or dropped byte
    // shows up in the comparison.
    for (int i = 0; i < MaxDataWriteLen; ++i) data[i] = static_cast<std::uint8_t>(i + 1);
    ASSERT_EQ(SendDataToDet(9, ParameterBlock::Write, AllRecords, data.data(), MaxDataWriteLen), 0);
    const Bytes frame = JobFrame(0);
    // Must stop the test on a mismatch, because the checks below index up to byte 99.
    ASSERT_EQ(frame.size(), static_cast<std::size_t>(MaxProtLen));
    EXPECT_EQ(frame[1], 94);
    EXPECT_EQ(frame[2], 94);
    EXPECT_EQ(Bytes(frame.begin() + 7, frame.begin() + 98), Bytes(data.begin(), data.end()));
    unsigned sum = ParameterBlock::Write + 9 + AllRecords;  // code, address and mask
    for (std::uint8_t b : data) sum += b;
    EXPECT_EQ(frame[98], sum % 256);
    EXPECT_EQ(frame[99], 0x04);
}

// A refusal is reported by the return value alone. No failure handler runs, neither the panel's
// nor the search's, so a caller that ignores -1 gets no other sign.
TEST_F(RequestTest, ClosedPortRefusesTheFrameAndNothingIsEverShown) {
    CloseComPort(kPort);
    const Feedback before = Shows();
    EXPECT_EQ(ReqDataFromDet(3, LoopDataBlock::Read, LoopDataBlock::Frequency.mask), -1);
    EXPECT_EQ(SendCmdToDet(3, 1), -1);
    EXPECT_EQ(HelloAddress(1), -1);
    EXPECT_EQ(SendDataToDet(3, LoopDataBlock::Write, LoopDataBlock::Outputs.mask, kData.data(), 1),
              -1);
    Cycle(1000);
    EXPECT_EQ(Shows(), before);
    EXPECT_TRUE(helloCalls.empty());
}

// Requests and commands share one queue and its limit. The contexts 1 to 20 prove that the refused
// calls neither replaced nor reordered a waiting job.
TEST_F(RequestTest, FullQueueRefusesTheTwentyFirstAndKeepsTheTwenty) {
    for (int i = 1; i <= MaxComJobs; ++i)
        ASSERT_EQ(ReqDataFromDet(i, LoopDataBlock::Read, LoopDataBlock::Frequency.mask), 0);
    EXPECT_EQ(ReqDataFromDet(99, LoopDataBlock::Read, LoopDataBlock::Frequency.mask), -1);
    EXPECT_EQ(SendCmdToDet(99, 1), -1);
    ASSERT_EQ(JobCount(), MaxComJobs);
    for (int i = 0; i < MaxComJobs; ++i) EXPECT_EQ(Slot().jobs[i].context, i + 1);
}

// The handlers are copied into the job when the hello is queued. Setting new ones later leaves the
// first job with its null pair, and null handlers are no reason to refuse a hello.
TEST_F(RequestTest, HelloTakesWhateverHandlersTheSearchSet) {
    SetHelloHandlers(nullptr, nullptr);
    ASSERT_EQ(HelloAddress(1), 0);
    SetHelloHandlers(SpyHelloAnswer, SpyHelloFailure);
    ASSERT_EQ(HelloAddress(2), 0);
    EXPECT_EQ(Slot().jobs[0].onAnswer, nullptr);
    EXPECT_EQ(Slot().jobs[0].onFailure, nullptr);
    EXPECT_EQ(Slot().jobs[1].onAnswer, SpyHelloAnswer);
    EXPECT_EQ(Slot().jobs[1].onFailure, SpyHelloFailure);
}

TEST_F(RequestTest, UnansweredHelloGoesOutTwiceThenFails) {
    ASSERT_EQ(HelloAddress(6), 0);
    const Bytes hello = {0x10, 0x0A, 0x06, 0x10, 0x04};
    Bytes written;
    // Ends as soon as the failure handler has been called; the 2000 ms bound keeps a hello that
    // never fails from hanging the test.
    for (int ms = 0; ms < 2000 && helloCalls.empty(); ++ms) {
        Cycle();
        const Bytes w = peer->TakeWritten();
        written.insert(written.end(), w.begin(), w.end());
    }
    EXPECT_EQ(written, Concat(hello, hello));
    // The failure spy records kind 0, since a failure handler is given the context but no reply.
    EXPECT_EQ(helloCalls, (std::vector<HelloCall>{{6, static_cast<ReplyKind>(0)}}));
    // The search judges its own failures; the main panel is not told.
    EXPECT_EQ(Shows(), (Feedback{false, 0, 0}));
}

TEST_F(RequestTest, HelloAnswerReachesTheSearchWithItsAddress) {
    ASSERT_EQ(HelloAddress(17), 0);
    // The hello has to be sent before the acknowledge arrives, so that there is a job waiting for
    // it; the second cycle then delivers the answer.
    Cycle();
    peer->Send(kAck);
    Cycle();
    EXPECT_EQ(helloCalls, (std::vector<HelloCall>{{17, ReplyAck}}));
}

TEST_F(RequestTest, QueueHelpersWorkOnTheCurrentPort) {
    EXPECT_EQ(MessagesInQue(), 0);
    EXPECT_EQ(FlushR2QMessageQue(), 0);
    for (int i = 1; i <= 5; ++i)
        ReqDataFromDet(i, LoopDataBlock::Read, LoopDataBlock::Frequency.mask);
    EXPECT_EQ(MessagesInQue(), 5);
    EXPECT_EQ(FlushR2QMessageQue(), 0);
    // The flush keeps the job at the head of the queue, the one with context 1, and drops the four
    // behind it.
    EXPECT_EQ(MessagesInQue(), 1);
    EXPECT_EQ(Slot().jobs[0].context, 1);

    // The helpers follow COM_Port at each call. On a port that is not open they return -1,
    // distinct from the 0 of an empty queue, and the job left on the first port is still there
    // after switching back.
    COM_Port = kPort + 1;  // a port that is not open
    EXPECT_EQ(MessagesInQue(), -1);
    EXPECT_EQ(FlushR2QMessageQue(), -1);
    EXPECT_EQ(ReqDataFromDet(1, LoopDataBlock::Read, LoopDataBlock::Frequency.mask), -1);
    COM_Port = kPort;
    EXPECT_EQ(MessagesInQue(), 1);
}

TEST_F(RequestTest, SelectedAddressIsAlwaysTheMainPanelsList) {
    // With an empty list there is no selection, and -1 is returned.
    EXPECT_EQ(GetAddressFromActivePanel(), -1);
    ListDetectors({3, 17, 200}, 2);
    EXPECT_EQ(GetAddressFromActivePanel(), 200);
    // The interface panel being active and its own list choosing another changes nothing.
    ClearListCtrl(PanHdlCom, INTERFACE_ADDRESSLIST);
    InsertListItem(PanHdlCom, INTERFACE_ADDRESSLIST, -1, "3", 3);
    SetCtrlIndex(PanHdlCom, INTERFACE_ADDRESSLIST, 0);
    SetActivePanel(PanHdlCom);
    EXPECT_EQ(GetAddressFromActivePanel(), 200);
    // The selection is read afresh at each call, so a new choice in the main list takes effect
    // even while the interface panel is active.
    SetCtrlIndex(PanHdlMain, MAIN_ADDRESSLIST, 0);
    EXPECT_EQ(GetAddressFromActivePanel(), 3);
}

}  // namespace
}  // namespace prototest
