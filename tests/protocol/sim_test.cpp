// SPDX-License-Identifier: GPL-3.0-or-later
// End to end: requests, writes, commands and hello frames against zanr2q-sim on a
// pseudo-terminal. The simulator is written apart from this code, so a record size or frame
// layout misread here shows as a reply that the record table does not add up to.
#include <QCoreApplication>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <functional>

#include "companel_ids.h"
#include "protocol_fixture.h"
#include "real_time.h"
#include "settings.h"
#include "sim_process.h"

namespace prototest {
namespace {

using prototest::PrintTo;

constexpr int kSimPort = 7;

std::vector<Bytes> replies;  // every reply a request got, as the dispatcher was handed it

int CaptureAnswer(int context, ReplyKind kind, const std::uint8_t* bytes, int length) {
    if (kind == ReplyLong) replies.emplace_back(bytes, bytes + length);
    return AnswerFromDet(context, kind, bytes, length);
}

class OnTheSimulator : public ProtocolTest {
  protected:
    void SetUp() override {
        ProtocolTest::SetUp();
        if (HasFatalFailure()) return;
        replies.clear();
        const char* binary = std::getenv("ZAN_SIM");
        if (!binary || !*binary) GTEST_SKIP() << "ZAN_SIM names no simulator";
        // The simulator writes each answer whole (--baud 0): paced byte by byte, a simulator that
        // the machine's load holds up can pause inside a frame for longer than the end of a burst,
        // which no detector does. The port runs at 115200 bit/s, so the answer windows stay short.
        ASSERT_TRUE(sim.start(binary, {"--pty", "--addresses", "4,9", "--baud", "0"}));
        const std::string path = sim.firstLine(simtest::Clock::now() + std::chrono::seconds(5));
        ASSERT_FALSE(path.empty());
        ASSERT_EQ(SetSetting("ports", "COM7", path), 0);
        ASSERT_GT(OpenComPort(kSimPort), 0)
            << (PopupsAsked().empty() ? "" : PopupsAsked().back().message);
        UserSetValue(IdCompanel[kSimPort - 1], COMPANEL_BAUDRATE, 115200);
        COM_Port = kSimPort;
        tick.setInterval(1);
        tick.start();
    }

    // Queues a data request as the program does, with its dispatcher watched.
    static int Request(int address, int code, int mask) {
        const int r = ReqDataFromDet(address, code, mask);
        if (r == 0) {
            PortSlot& slot = PortSlots[kSimPort - 1];
            ComJob& job = slot.jobs[slot.jobCount - 1];
            EXPECT_EQ(job.onAnswer, AnswerFromDet);
            job.onAnswer = CaptureAnswer;
        }
        return r;
    }

    // Until the queue of the port is empty or the deadline passes.
    static bool PumpUntilDone(int deadlineMs = 10000) {
        return RunInRealTimeUntil([] { return NoComJobs(kSimPort) == 0; }, deadlineMs, ComPoll);
    }

    simtest::SimProcess sim;
    QTimer tick;
};

TEST_F(OnTheSimulator, EveryBlocksRepliesAddUpToTheRecordTable) {
    SetAllSpies();
    const int codes[] = {ParameterBlock::Read,    RS485Block::Read,        CrossingBlock::Read,
                         MatrixBlock::Read,       LoopDataBlock::Read,     TimerBlock::SetCodes[0],
                         TimerBlock::SetCodes[1], TimerBlock::SetCodes[2], CounterBlock::Read,
                         ServiceBlock::Read};
    for (int code : codes) ASSERT_EQ(Request(9, code, AllRecords), 0);
    ASSERT_TRUE(PumpUntilDone());
    EXPECT_EQ(Shows().errors, 0);
    ASSERT_EQ(replies.size(), std::size(codes));

    std::size_t spied = 0;
    for (std::size_t i = 0; i < replies.size(); ++i) {
        const Bytes& frame = replies[i];
        SCOPED_TRACE(testing::Message() << "code 0x" << std::hex << codes[i]);
        ASSERT_GE(frame.size(), 9u);
        EXPECT_EQ(frame[4], codes[i]);
        EXPECT_EQ(frame[5], 9);
        // The records the mask announces fill the payload exactly.
        int records = 0;
        int announced = 0;
        for (int bit = 0; bit < 8; ++bit) {
            if ((frame[6] & (1 << bit)) && RecordSize(codes[i], bit) > 0) {
                announced += RecordSize(codes[i], bit);
                ++records;
            }
        }
        EXPECT_GT(records, 0);
        EXPECT_EQ(3 + announced, frame[1]);
        spied += static_cast<std::size_t>(records);
    }
    // And each of them reached its routine.
    EXPECT_EQ(shown.size(), spied);
}

TEST_F(OnTheSimulator, WriteCommandAndHelloAreAcknowledged) {
    ListDetectors({4, 9}, 1);
    const std::uint8_t addressAndOffset[] = {9, 3};
    ASSERT_EQ(SendDataToDet(SelectedDetector, RS485Block::Write, RS485Block::Address.mask,
                            addressAndOffset, 2),
              0);
    ASSERT_EQ(SendCmdToDet(SelectedDetector, CmdResetCounters), 0);
    ASSERT_EQ(HelloAddress(4), 0);
    ASSERT_EQ(HelloAddress(5), 0);  // nobody there
    ASSERT_TRUE(PumpUntilDone());
    EXPECT_EQ(Shows(), (Feedback{false, 2, 0}));
    ASSERT_EQ(helloCalls.size(), 2u);
    EXPECT_EQ(helloCalls[0].context, 4);
    EXPECT_NE(helloCalls[0].kind, 0);
    EXPECT_EQ(helloCalls[1], (HelloCall{5, static_cast<ReplyKind>(0)}));

    // The written address and offset come back.
    SetAllSpies();
    ASSERT_EQ(Request(SelectedDetector, RS485Block::Read, RS485Block::Address.mask), 0);
    ASSERT_TRUE(PumpUntilDone());
    EXPECT_EQ(shown, (std::vector<Shown>{{RS485Block::Address, {9, 3}}}));
}

TEST_F(OnTheSimulator, RequestToAnAbsentDetectorFails) {
    ASSERT_EQ(Request(77, LoopDataBlock::Read, LoopDataBlock::Frequency.mask), 0);
    ASSERT_TRUE(PumpUntilDone());
    EXPECT_EQ(Shows(), (Feedback{true, 0, 1}));
    EXPECT_TRUE(replies.empty());
}

}  // namespace
}  // namespace prototest
