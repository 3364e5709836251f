// SPDX-License-Identifier: GPL-3.0-or-later
// The main panel's feedback on every exchange: the error sign, the activity indicator, the error
// counter, and the address field that follows the answers while the search switch has the focus.
#include <cstring>

#include "protocol_fixture.h"

namespace prototest {
namespace {

using prototest::PrintTo;  // rows print as their names

using FeedbackTest = ProtocolTest;

struct AckCase {
    const char* name;
    ReplyKind kind;
    Bytes reply;
    Feedback after;  // from a panel that showed the error sign, activity 2 and 7 errors
};

const AckCase kAckCases[] = {
    {"AcknowledgeIsGood", ReplyAck, kAck, {false, 3, 7}},
    {"ShortFrameIsAFailure", ReplyShort, kShortFrame, {true, 2, 8}},
    {"LongFrameIsAFailure", ReplyLong, {0x02, 0x00, 0x00, 0x02, 0x00, 0x04}, {true, 2, 8}},
};

class AckTest : public ProtocolTest, public testing::WithParamInterface<AckCase> {};

TEST_P(AckTest, WriteOrCommandIsJudgedByTheKindOfItsAnswer) {
    const AckCase& c = GetParam();
    SetCtrlAttribute(PanHdlMain, MAIN_COMERROR, AttrVisible, 1);
    SetCtrlIndex(PanHdlMain, MAIN_ACTIVITY, 2);
    SetCtrlVal(PanHdlMain, MAIN_ERRORCOUNT, 7);
    ASSERT_EQ(Shows(), (Feedback{true, 2, 7}));
    EXPECT_EQ(AckFromDet(9, c.kind, c.reply.data(), static_cast<int>(c.reply.size())), 0);
    EXPECT_EQ(Shows(), c.after);
}

INSTANTIATE_TEST_SUITE_P(Kinds, AckTest, testing::ValuesIn(kAckCases), CaseName<AckCase>);

TEST_F(FeedbackTest, ActivityGoesRoundItsFourStates) {
    SetCtrlIndex(PanHdlMain, MAIN_ACTIVITY, 1);
    std::vector<int> states;
    for (int i = 0; i < 4; ++i) {
        CommunicationOk(3);
        states.push_back(Shows().activity);
    }
    EXPECT_EQ(states, (std::vector<int>{2, 3, 0, 1}));
}

TEST_F(FeedbackTest, ErrorsCountUpAndAGoodAnswerOnlyHidesTheSign) {
    CommunicationError(1);
    CommunicationError(2);
    NoAnswerFromDet(3);
    EXPECT_EQ(Shows(), (Feedback{true, 0, 3}));
    CommunicationOk(4);
    EXPECT_EQ(Shows(), (Feedback{false, 1, 3}));
}

struct FocusCase {
    const char* name;
    bool interfaceActive;
    int focus;  // control of the interface panel holding its focus
    int field;  // the address field afterwards; it starts at 1
};

const FocusCase kFocusCases[] = {
    {"SearchSwitchHasTheFocus", true, INTERFACE_SEARCH, 42},
    {"AddressFieldHasTheFocus", true, INTERFACE_SEARCHADDR, 1},
    {"AddressListHasTheFocus", true, INTERFACE_ADDRESSLIST, 1},
    {"MainPanelActive", false, INTERFACE_SEARCH, 1},
};

class FocusTest : public ProtocolTest, public testing::WithParamInterface<FocusCase> {};

TEST_P(FocusTest, AddressFieldFollowsAnswersOnlyWhileTheSearchSwitchHasTheFocus) {
    const FocusCase& c = GetParam();
    SetCtrlVal(PanHdlCom, INTERFACE_SEARCHADDR, 1);
    SetActiveCtrl(PanHdlCom, c.focus);
    SetActivePanel(c.interfaceActive ? PanHdlCom : PanHdlMain);
    CommunicationOk(42);
    int field = 0;
    GetCtrlVal(PanHdlCom, INTERFACE_SEARCHADDR, field);
    EXPECT_EQ(field, c.field);
    // Failures never write it.
    CommunicationError(77);
    GetCtrlVal(PanHdlCom, INTERFACE_SEARCHADDR, field);
    EXPECT_EQ(field, c.field);
}

INSTANTIATE_TEST_SUITE_P(Focus, FocusTest, testing::ValuesIn(kFocusCases), CaseName<FocusCase>);

// Through the port: the detector's answer, or its silence, reaches the main panel.
TEST_F(FeedbackTest, WriteAnsweredOverTheLine) {
    const std::uint8_t data[] = {0x25};
    ASSERT_EQ(SendDataToDet(9, RS485Block::Write, RS485Block::Para.mask, data, 1), 0);
    Cycle();
    peer->TakeWritten();
    peer->Send(kShortFrame);
    Cycle();
    EXPECT_EQ(Shows(), (Feedback{true, 0, 1}));

    ASSERT_EQ(SendCmdToDet(9, 1), 0);
    for (int ms = 0; ms < 100 && peer->TakeWritten().empty(); ++ms) Cycle();
    peer->Send(kAck);
    Cycle();
    EXPECT_EQ(Shows(), (Feedback{false, 1, 1}));
    EXPECT_EQ(JobCount(), 0);
}

TEST_F(FeedbackTest, UnansweredRequestIsSentOnceAndCounted) {
    ASSERT_EQ(ReqDataFromDet(3, LoopDataBlock::Read, LoopDataBlock::Frequency.mask), 0);
    Bytes written;
    for (int ms = 0; ms < 2000 && JobCount() > 0; ++ms) {
        Cycle();
        const Bytes w = peer->TakeWritten();
        written.insert(written.end(), w.begin(), w.end());
    }
    EXPECT_EQ(written, (Bytes{0x02, 0x03, 0x03, 0x02, 0x51, 0x03, 0x01, 0x55, 0x04}));
    EXPECT_EQ(Shows(), (Feedback{true, 0, 1}));
}

TEST_F(FeedbackTest, FlushedJobsNeverReport) {
    for (int i = 1; i <= 4; ++i)
        ReqDataFromDet(i, LoopDataBlock::Read, LoopDataBlock::Frequency.mask);
    Cycle();
    EXPECT_EQ(FlushR2QMessageQue(), 0);
    Cycle(2000);
    // Only the job in progress ran out; the three dropped ones are silent.
    EXPECT_EQ(Shows(), (Feedback{true, 0, 1}));
}

}  // namespace
}  // namespace prototest

namespace prototest {
namespace {

struct NameCase {
    const char* name;
    Bytes frame;
    const char* words;
};

const NameCase kNameCases[] = {
    {"Request", wire::Request(0x51, 17, 0x12),
     "request live loop data (0x51, mask 0x12) to detector 17"},
    {"TimerSet", wire::Request(0x5B, 3, 0xFF),
     "request timer set 2 (0x5B, mask 0xFF) to detector 3"},
    {"Write", wire::Long({0x22, 0x09, 0x01, 0x25}),
     "write RS-485 interface (0x22, mask 0x01) to detector 9"},
    {"WriteOfAReadOnlyBlock", wire::Long({0x81, 0x09, 0x01}),
     "data code 0x81, mask 0x01, to detector 9"},
    {"UnknownCode", wire::Request(0x99, 2, 0x01), "data code 0x99, mask 0x01, to detector 2"},
    {"Command", wire::Short(0x01, 3), "command detector reset (0x01) to detector 3"},
    {"Hello", wire::Short(0x0A, 200), "command hello (0x0A) to detector 200"},
    {"UnknownCommand", wire::Short(0x07, 1), "command 0x07 to detector 1"},
    {"NoFrame", {0x06}, ""},
};

class NameTest : public testing::TestWithParam<NameCase> {};

TEST_P(NameTest, RequestsAreNamedInWords) {
    const NameCase& c = GetParam();
    char out[120];
    DescribeRequest(c.frame.data(), static_cast<int>(c.frame.size()), out, sizeof out);
    EXPECT_STREQ(out, c.words);
    char tiny[8];
    EXPECT_LE(DescribeRequest(c.frame.data(), static_cast<int>(c.frame.size()), tiny, sizeof tiny),
              7);
    EXPECT_LT(std::strlen(tiny), sizeof tiny);
}

INSTANTIATE_TEST_SUITE_P(Frames, NameTest, testing::ValuesIn(kNameCases), CaseName<NameCase>);

// The record names the request whose job failed, how and when; a good exchange after it keeps
// the failure on record and notes the time of the good one.
TEST_F(FeedbackTest, TheLastFailureNamesItsRequest) {
    ListDetectors({17});
    int told = 0;
    static int* counter = nullptr;
    counter = &told;
    SetExchangeObserver([] { ++*counter; });
    const LocalTime pinned{14, 3, 22, 120, 2026, 12, 18};
    PinLocalTime(&pinned);
    ASSERT_EQ(ReqDataFromDet(SelectedDetector, LoopDataBlock::Read, 0x12), 0);
    Cycle();
    ASSERT_FALSE(peer->TakeWritten().empty());
    for (int i = 0; i < 2000 && JobCount() > 0; ++i) Cycle();  // nobody answers
    ASSERT_EQ(JobCount(), 0);
    const ExchangeRecord& r = LastExchanges();
    EXPECT_TRUE(r.anyFailure);
    EXPECT_STREQ(r.failure, "request live loop data (0x51, mask 0x12) to detector 17: no answer");
    EXPECT_EQ(std::string(r.failureTime).substr(0, 5), "14:03");
    EXPECT_EQ(told, 1);

    // A wrong answer to a command names the command and what came back.
    ASSERT_EQ(SendCmdToDet(SelectedDetector, CmdResetCounters), 0);
    Cycle();
    peer->Send(kShortFrame);
    for (int i = 0; i < 20 && JobCount() > 0; ++i) Cycle();
    EXPECT_STREQ(LastExchanges().failure,
                 "command counter reset (0x03) to detector 17: answered with a frame, not the "
                 "acknowledge");
    const std::int64_t failedAt = LastExchanges().lastFailureUs;

    ASSERT_EQ(SendCmdToDet(SelectedDetector, CmdResetCounters), 0);
    Cycle();
    peer->Send(kAck);
    for (int i = 0; i < 20 && JobCount() > 0; ++i) Cycle();
    EXPECT_TRUE(LastExchanges().anyGood);
    EXPECT_GT(LastExchanges().lastGoodUs, failedAt);
    EXPECT_EQ(LastExchanges().lastFailureUs, failedAt);
    EXPECT_EQ(told, 3);
    SetExchangeObserver(nullptr);
    PinLocalTime(nullptr);
}

}  // namespace
}  // namespace prototest
