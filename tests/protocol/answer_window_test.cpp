// SPDX-License-Identifier: GPL-3.0-or-later
// Each job's answer window fits what can answer it: the request on the wire, the longest reply
// its code and mask (or its kind) can bring, and the allowances for the detector's reply time and
// the adapter's latency. A job that cannot know its reply keeps the window for the longest frames.
#include <functional>

#include "companel_ids.h"
#include "protocol_fixture.h"

namespace prototest {
namespace {

using prototest::PrintTo;  // rows print as their names

struct WindowCase {
    const char* name;
    int baud;
    int parity;  // the monitor's ring value: 0 none, 2 even
    std::function<int()> call;
    int windowMs;  // the answer timer's interval from the transmission on
};

const std::uint8_t kAddressRecord[] = {0x07, 0x03};
const std::uint8_t kManualFrame[] = {0x10, 0x01, 0x05, 0x06, 0x04};

// Character times: 10 bits at 9600 bit/s 1.0417 ms, with a parity bit 1.1458 ms; at 115200 bit/s
// 86.8 us. Each window adds 25 ms of allowances and rounds up to the millisecond.
const WindowCase kWindows[] = {
    // 5 bytes out, at most 9 back (a long hello answer): 14.58 + 25 ms.
    {"Hello9600", 9600, 0, [] { return HelloAddress(17); }, 40},
    {"Hello115200", 115200, 0, [] { return HelloAddress(17); }, 27},
    {"Hello9600EvenParity", 9600, 2, [] { return HelloAddress(17); }, 42},
    // 5 out, an acknowledge or a short frame back: 10 characters.
    {"Command9600", 9600, 0, [] { return SendCmdToDet(3, CmdResetCounters); }, 36},
    {"Command115200", 115200, 0, [] { return SendCmdToDet(3, CmdResetCounters); }, 26},
    // 11 out (two data bytes), 5 back.
    {"Write9600", 9600, 0,
     [] {
         return SendDataToDet(3, RS485Block::Write, RS485Block::Address.mask, kAddressRecord, 2);
     },
     42},
    // 9 out; back the frame around code, address, mask and the records asked for.
    {"OneRecord9600", 9600, 0,
     [] { return ReqDataFromDet(3, RS485Block::Read, RS485Block::Address.mask); }, 46},
    {"TwoRecords9600", 9600, 0,
     [] {
         return ReqDataFromDet(3, LoopDataBlock::Read,
                               LoopDataBlock::LoopStatus.mask | LoopDataBlock::Outputs.mask);
     },
     49},
    // 51 payload bytes, the largest reply: 9 + 57 characters.
    {"WholeParameterBlock9600", 9600, 0,
     [] { return ReqDataFromDet(3, ParameterBlock::Read, AllRecords); }, 94},
    {"WholeParameterBlock115200", 115200, 0,
     [] { return ReqDataFromDet(3, ParameterBlock::Read, AllRecords); }, 31},
    // Bit 7 of the loop data block carries nothing.
    {"WholeLoopDataBlock9600", 9600, 0,
     [] { return ReqDataFromDet(3, LoopDataBlock::Read, AllRecords); }, 87},
    // The third timer set is sized from the timer block.
    {"TimerSet9600", 9600, 0, [] { return ReqDataFromDet(3, TimerBlock::SetCodes[2], AllRecords); },
     84},
    // Bits beyond a block's records bring nothing: the reply is the frame around the header, 9
    // bytes, and no reply can be shorter than a short frame.
    {"NoRecordAsked9600", 9600, 0, [] { return ReqDataFromDet(3, CrossingBlock::Read, 0x80); }, 44},
    // A code the catalogue does not hold: any reply may come, so the longest frames each way.
    {"UnknownCode9600", 9600, 0, [] { return ReqDataFromDet(3, 0xE1, AllRecords); }, 234},
    {"UnknownCode115200", 115200, 0, [] { return ReqDataFromDet(3, 0xE1, AllRecords); }, 43},
    // A frame queued without its reply, as the manual send box does.
    {"ReplyNotKnown9600", 9600, 0,
     [] { return IniComJob(COM_Port, kManualFrame, sizeof kManualFrame, 1, 0, nullptr, nullptr); },
     234},
};

class AnswerWindowTest : public ProtocolTest, public testing::WithParamInterface<WindowCase> {};

bool AnswerTimerRunning(int panel) {
    int enabled = 0;
    return GetCtrlAttribute(panel, COMPANEL_ANSWERTIMER, AttrEnabled, enabled) == 0 && enabled != 0;
}

TEST_P(AnswerWindowTest, RunsFromTheTransmissionForExactlyItsWindow) {
    const WindowCase& c = GetParam();
    const int monitor = IdCompanel[kPort - 1];
    ASSERT_EQ(UserSetValue(monitor, COMPANEL_BAUDRATE, c.baud), 0);
    ASSERT_EQ(UserSetValue(monitor, COMPANEL_PARITY, c.parity), 0);
    ASSERT_EQ(c.call(), 0);
    Cycle();
    ASSERT_FALSE(peer->TakeWritten().empty());
    double interval = 0;
    ASSERT_EQ(GetCtrlAttribute(monitor, COMPANEL_ANSWERTIMER, AttrInterval, interval), 0);
    EXPECT_EQ(static_cast<int>(interval * 1000.0 + 0.5), c.windowMs);
    AdvanceClockUs(c.windowMs * 1000 - 1);
    EXPECT_TRUE(AnswerTimerRunning(monitor)) << "cut off before its window";
    EXPECT_TRUE(peer->TakeWritten().empty()) << "sent again within its window";
    AdvanceClockUs(1);
    // The window has run out: the job goes out again at that moment, with a window of its own,
    // or, with no transmission left, the timer stays stopped.
    const bool sentAgain = !peer->TakeWritten().empty();
    EXPECT_EQ(AnswerTimerRunning(monitor), sentAgain) << "ran beyond its window";
}

INSTANTIATE_TEST_SUITE_P(Jobs, AnswerWindowTest, testing::ValuesIn(kWindows), CaseName<WindowCase>);

// One window never leaks into the next job: a hello behind a request of the whole parameter
// block waits only for its own answer, both times it goes out, and the request behind it for its
// own again.
TEST_F(ProtocolTest, EachJobGetsItsOwnWindowInTurn) {
    const int monitor = IdCompanel[kPort - 1];
    ASSERT_EQ(ReqDataFromDet(3, ParameterBlock::Read, AllRecords), 0);
    ASSERT_EQ(HelloAddress(4), 0);
    ASSERT_EQ(ReqDataFromDet(3, ParameterBlock::Read, AllRecords), 0);
    const int expectedMs[] = {94, 40, 40, 94};
    Cycle();
    for (int ms : expectedMs) {
        ASSERT_FALSE(peer->TakeWritten().empty());
        double interval = 0;
        GetCtrlAttribute(monitor, COMPANEL_ANSWERTIMER, AttrInterval, interval);
        EXPECT_EQ(static_cast<int>(interval * 1000.0 + 0.5), ms);
        // Nobody answers: the window runs out, and the next cycle sends again or the next job.
        AdvanceClockMs(ms);
        Cycle();
    }
    EXPECT_EQ(helloCalls, (std::vector<HelloCall>{{4, static_cast<ReplyKind>(0)}}));
    EXPECT_EQ(JobCount(), 0);
}

}  // namespace
}  // namespace prototest
