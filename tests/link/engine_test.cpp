// SPDX-License-Identifier: GPL-3.0-or-later
// The receive engine and send scheduler on one open port: sending, replies, resending, giving
// up, the receive buffer's limits and read failures.
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "link_fixture.h"

namespace linktest {
namespace {

using EngineTest = LinkTest;

TEST_F(EngineTest, QueuedJobGoesOutAtNextCycleAndReplyCompletesIt) {
    ASSERT_EQ(Queue(kRequest, 1, 7), 0);
    EXPECT_TRUE(peer->TakeWritten().empty());
    Cycle();
    EXPECT_EQ(peer->TakeWritten(), kRequest);
    EXPECT_TRUE(AnswerTimerRunning());
    peer->Send(kLongReply);
    Cycle();
    ASSERT_EQ(rec.answers.size(), 1u);
    EXPECT_EQ(rec.answers[0].context, 7);
    EXPECT_EQ(rec.answers[0].kind, ReplyLong);
    EXPECT_EQ(rec.answers[0].bytes, kLongReply);
    EXPECT_TRUE(rec.failures.empty());
    EXPECT_TRUE(TimerEnabled(COMPANEL_SENDTIMER));
    // A reply leaves the answer timer alone.
    EXPECT_TRUE(AnswerTimerRunning());
}

TEST_F(EngineTest, NextJobWaitsForTheSendGap) {
    Queue(kRequest, 1, 1);
    Queue(kShortFrame, 1, 2);
    Cycle();
    peer->TakeWritten();
    peer->Send(kAck);
    Cycle();
    ASSERT_EQ(rec.answers.size(), 1u);
    const int gap = IntervalMs(COMPANEL_SENDTIMER);
    ASSERT_GT(gap, 1);
    Cycle(gap - 1);
    EXPECT_TRUE(peer->TakeWritten().empty());
    Cycle(1);
    EXPECT_EQ(peer->TakeWritten(), kShortFrame);
    EXPECT_FALSE(TimerEnabled(COMPANEL_SENDTIMER));
    EXPECT_TRUE(AnswerTimerRunning());
}

struct ReplyCase {
    const char* name;
    Bytes reply;
    ReplyKind kind;
};

class ReplyKindTest : public LinkTest, public testing::WithParamInterface<ReplyCase> {};

TEST_P(ReplyKindTest, AnyReplyCompletesTheHeadWithItsKindAndBytes) {
    // Nothing in the reply is compared with the request: a long-frame request takes any reply.
    Queue(kRequest, 1, 5);
    Cycle();
    peer->Send(GetParam().reply);
    Cycle();
    ASSERT_EQ(rec.answers.size(), 1u);
    EXPECT_EQ(rec.answers[0].kind, GetParam().kind);
    EXPECT_EQ(rec.answers[0].bytes, GetParam().reply);
    EXPECT_EQ(NoComJobs(kPort), 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ReplyKindTest,
                         testing::Values(ReplyCase{"Ack", kAck, ReplyAck},
                                         ReplyCase{"Short", kShortFrame, ReplyShort},
                                         ReplyCase{"Long", kLongReply, ReplyLong}),
                         [](const testing::TestParamInfo<ReplyCase>& i) { return i.param.name; });

TEST_F(EngineTest, TwoRepliesInOneReadCompleteTwoJobsEvenTheUnsentOne) {
    Queue(kRequest, 1, 1);
    Queue(kRequest, 1, 2);
    Cycle();
    peer->TakeWritten();
    peer->Send(Concat({kLongReply, kShortFrame, kAck}));
    Cycle();
    ASSERT_EQ(rec.answers.size(), 2u);
    EXPECT_EQ(rec.answers[0].context, 1);
    EXPECT_EQ(rec.answers[1].context, 2);
    EXPECT_EQ(rec.answers[1].kind, ReplyShort);
    // The third belongs to no job and goes to the application.
    ASSERT_EQ(rec.unrequested.size(), 1u);
    EXPECT_EQ(rec.unrequested[0].port, kPort);
    EXPECT_EQ(rec.unrequested[0].kind, ReplyAck);
    EXPECT_EQ(rec.unrequested[0].bytes, kAck);
    // The second job was completed before it was ever sent.
    Cycle(1000);
    EXPECT_TRUE(peer->TakeWritten().empty());
}

TEST_F(EngineTest, ReplyBeforeTheJobIsSentCompletesIt) {
    Queue(kRequest, 1, 4);
    peer->Send(kShortFrame);
    Cycle();
    ASSERT_EQ(rec.answers.size(), 1u);
    EXPECT_EQ(rec.answers[0].context, 4);
    EXPECT_TRUE(peer->TakeWritten().empty());
}

TEST_F(EngineTest, TwoTransmissionsUnansweredThenFailureAndNextJobInSameCycle) {
    Queue(kShortFrame, 2, 9);
    Queue(kRequest, 1, 10);
    Cycle();
    EXPECT_EQ(peer->TakeWritten(), kShortFrame);
    const int answerMs = IntervalMs(COMPANEL_ANSWERTIMER);
    Cycle(answerMs - 1);
    EXPECT_TRUE(peer->TakeWritten().empty());
    Cycle(1);  // the timer expires, this cycle resends
    EXPECT_EQ(peer->TakeWritten(), kShortFrame);
    EXPECT_TRUE(rec.failures.empty());
    Cycle(answerMs - 1);
    EXPECT_TRUE(peer->TakeWritten().empty());
    Cycle(1);
    EXPECT_EQ(rec.failures, std::vector<int>{9});
    EXPECT_EQ(peer->TakeWritten(), kRequest);
    EXPECT_EQ(NoComJobs(kPort), 1);
    EXPECT_TRUE(rec.answers.empty());
}

TEST_F(EngineTest, AnAnswerHeldByTheSystemWhenTheTimerRunsOutStillCompletesTheJob) {
    // The event loop stalled: the answer reached the system in time, but the loop had not yet
    // taken it in when the answer timer ran out. The cycle's last look at the line finds it, and
    // the job ends with its answer instead of failing.
    Queue(kRequest, 1, 5);
    Cycle();
    EXPECT_EQ(peer->TakeWritten(), kRequest);
    peer->SendHeld(kShortFrame);
    // The look at the line at the end of the window reads the answer and takes it there.
    Cycle(IntervalMs(COMPANEL_ANSWERTIMER));
    EXPECT_TRUE(rec.failures.empty());
    ASSERT_EQ(rec.answers.size(), 1u);
    EXPECT_EQ(rec.answers[0].context, 5);
    EXPECT_TRUE(rec.failures.empty());
    // The look is taken once per time-out: a line that stays silent still fails the job.
    Queue(kRequest, 1, 6);
    Cycle(IntervalMs(COMPANEL_SENDTIMER));
    EXPECT_EQ(peer->TakeWritten(), kRequest);
    Cycle(IntervalMs(COMPANEL_ANSWERTIMER));
    Cycle();
    EXPECT_EQ(rec.failures, std::vector<int>{6});
}

TEST_F(EngineTest, JobWithoutTransmissionsFailsUnsent) {
    for (int sends : {0, -3}) {
        Queue(kShortFrame, sends, 20 + sends);
        Cycle();
        EXPECT_TRUE(peer->TakeWritten().empty());
        EXPECT_EQ(NoComJobs(kPort), 0);
    }
    EXPECT_EQ(rec.failures, (std::vector<int>{20, 17}));
}

TEST_F(EngineTest, ReplyAfterFailureGoesToNextJobOrApplication) {
    Queue(kShortFrame, 1, 1);
    Cycle();
    Cycle(IntervalMs(COMPANEL_ANSWERTIMER));
    ASSERT_EQ(rec.failures, std::vector<int>{1});
    peer->Send(kShortFrame);
    Cycle();
    EXPECT_TRUE(rec.answers.empty());
    EXPECT_EQ(rec.unrequested.size(), 1u);
}

TEST_F(EngineTest, LongFrameInThreePiecesIsRecognisedInTheThird) {
    Queue(kRequest, 1, 1);
    Cycle();
    const Bytes big = [] {
        Bytes payload(40);
        for (int i = 0; i < 40; ++i) payload[i] = static_cast<std::uint8_t>(i * 7);
        return wire::Long(payload);
    }();
    peer->Send(Bytes(big.begin(), big.begin() + 3));
    Cycle();
    peer->Send(Bytes(big.begin() + 3, big.begin() + 20));
    Cycle();
    EXPECT_TRUE(rec.answers.empty());
    EXPECT_EQ(slot().rxFill, 20);
    peer->Send(Bytes(big.begin() + 20, big.end()));
    Cycle();
    ASSERT_EQ(rec.answers.size(), 1u);
    EXPECT_EQ(rec.answers[0].bytes, big);
    EXPECT_EQ(slot().rxFill, 0);
}

TEST_F(EngineTest, EndOfBurstDiscardsAFrameThatNeverCompletes) {
    peer->Send(Bytes(kLongReply.begin(), kLongReply.begin() + 6));
    Cycle();
    EXPECT_EQ(slot().rxFill, 6);
    const int quietMs = IntervalMs(COMPANEL_ENDTIMER);
    Cycle(quietMs - 1);
    EXPECT_EQ(slot().rxFill, 6);
    Cycle(1);
    EXPECT_EQ(slot().rxFill, 0);
    EXPECT_FALSE(TimerEnabled(COMPANEL_ENDTIMER));
    // The rest of the frame arriving now is noise, not a reply.
    Queue(kRequest, 1, 1);
    peer->Send(Bytes(kLongReply.begin() + 6, kLongReply.end()));
    Cycle();
    EXPECT_TRUE(rec.answers.empty());
}

TEST_F(EngineTest, BurstTimerIsRestartedWhileBytesKeepComing) {
    const int quietMs = IntervalMs(COMPANEL_ENDTIMER);
    // One byte of a long frame at a time, each within the interval, keeps the burst open far
    // longer than the interval itself.
    const Bytes frame = wire::Long(Bytes(40, 0x33));
    for (std::size_t i = 0; i < frame.size(); ++i) {
        peer->Send({frame[i]});
        Cycle(quietMs / 2);
    }
    ASSERT_EQ(rec.unrequested.size(), 1u);
    EXPECT_EQ(rec.unrequested[0].bytes, frame);
}

TEST_F(EngineTest, MoreThanTheBufferHoldsIsReadInPiecesAndEveryFrameHandedOn) {
    // A stall of the event loop under the service stream left more waiting than the receive
    // buffer holds: every service frame reaches the application and the reply among them
    // answers the job. The sizes put frame boundaries on both sides of each piece's end.
    for (const int frames : {RxBufferSize / 3, RxBufferSize / 3 + 1, 1500, 4000}) {
        SCOPED_TRACE(frames);
        rec = Recorder{};
        Bytes stream;
        for (int i = 0; i < frames; ++i) {
            const std::uint8_t sample[] = {static_cast<std::uint8_t>(0xA0 | (i & 3)),
                                           static_cast<std::uint8_t>((i & 3) << 6 | (i >> 8 & 15)),
                                           static_cast<std::uint8_t>(i)};
            stream.insert(stream.end(), sample, sample + 3);
        }
        Queue(kRequest, 1, 4);
        Cycle(IntervalMs(COMPANEL_SENDTIMER) + 1);
        EXPECT_EQ(peer->TakeWritten(), kRequest);
        const std::size_t half = stream.size() / 2 / 3 * 3;
        peer->Send(
            Concat({Bytes(stream.begin(), stream.begin() + static_cast<long>(half)), kShortFrame,
                    Bytes(stream.begin() + static_cast<long>(half), stream.end())}));
        Cycle();
        EXPECT_EQ(GetInQLen(kPort), 0);
        EXPECT_EQ(slot().rxFill, 0);
        ASSERT_EQ(rec.serviceFrames.size(), static_cast<std::size_t>(frames));
        EXPECT_EQ(rec.serviceFrames.back(), Bytes(stream.end() - 3, stream.end()));
        ASSERT_EQ(rec.answers.size(), 1u);
        EXPECT_EQ(rec.answers[0].context, 4);
        EXPECT_TRUE(slot().inSync);
    }
}

TEST_F(EngineTest, AFrameStartHeldWhenMoreArrivesIsKeptAndCompleted) {
    // The first 10 bytes of a long frame are held; its rest comes behind more than a buffer's
    // worth of other bytes would have pushed it out of before.
    const Bytes frame = wire::Long(Bytes(60, 0x33));
    peer->Send(Bytes(frame.begin(), frame.begin() + 10));
    Cycle();
    ASSERT_EQ(slot().rxFill, 10);
    Queue(kRequest, 1, 1);
    peer->Send(
        Concat({Bytes(frame.begin() + 10, frame.end()), Bytes(RxBufferSize, 0x55), kShortFrame}));
    Cycle();
    EXPECT_EQ(slot().rxFill, 0);
    ASSERT_EQ(rec.answers.size(), 1u);
    EXPECT_EQ(rec.answers[0].bytes, frame);
    // The noise went into the log byte by byte; the short frame after it found no job left.
    ASSERT_EQ(rec.unrequested.size(), 1u);
    EXPECT_EQ(rec.unrequested[0].bytes, kShortFrame);
}

TEST_F(EngineTest, AfterStrayByteAckIsNotTrustedUntilTheNextTransmission) {
    peer->Send({0x55, 0x06});
    Cycle();
    EXPECT_TRUE(rec.unrequested.empty());
    EXPECT_FALSE(slot().inSync);
    Queue(kRequest, 1, 3);
    Cycle();
    EXPECT_EQ(peer->TakeWritten(), kRequest);
    EXPECT_TRUE(slot().inSync);
    peer->Send(kAck);
    Cycle();
    ASSERT_EQ(rec.answers.size(), 1u);
    EXPECT_EQ(rec.answers[0].kind, ReplyAck);
}

TEST_F(EngineTest, ServiceFramesGoToTheApplicationAndLeaveJobsAlone) {
    Queue(kRequest, 1, 1);
    Cycle();
    peer->Send({0xA1, 0x10, 0x20, 0xA2, 0x30, 0x40});
    Cycle();
    ASSERT_EQ(rec.serviceFrames.size(), 2u);
    EXPECT_EQ(rec.serviceFrames[1], (Bytes{0xA2, 0x30, 0x40}));
    EXPECT_TRUE(rec.answers.empty());
    EXPECT_EQ(NoComJobs(kPort), 1);
    // Out of sync, three marks in a row are needed before the stream is trusted again.
    peer->Send({0x55, 0xA1, 1, 2, 0xA2, 3, 4, 0xA3, 5, 6});
    Cycle();
    EXPECT_EQ(rec.serviceFrames.size(), 5u);
}

TEST_F(EngineTest, RefreshOnceAtTheEndOfEveryCycle) {
    Cycle(3);
    EXPECT_EQ(rec.refreshes, 3);
    CloseComPort(0);
    Cycle(2);
    EXPECT_EQ(rec.refreshes, 5);
}

TEST_F(EngineTest, QuietCycleOnlyServesTheQueue) {
    // No bytes: the burst timer is not started.
    Cycle(10);
    EXPECT_FALSE(TimerEnabled(COMPANEL_ENDTIMER));
    peer->Send({0x55});
    Cycle();
    EXPECT_TRUE(TimerEnabled(COMPANEL_ENDTIMER));
}

// --- A device that fails while the port is open ------------------------------------------------

TEST_F(EngineTest, VanishedDeviceGivesOneMessageAndClosesThePortAfterTheCycle) {
    Queue(kRequest, 1, 1);
    Queue(kRequest, 2, 7);
    Cycle();
    peer->Hangup();
    Cycle();
    ASSERT_EQ(PopupsAsked().size(), 1u);
    EXPECT_EQ(PopupsAsked()[0].title, "COM3");
    EXPECT_EQ(PopupsAsked()[0].message.rfind("Fehler beim Lesen auf COM", 0), 0u);
    EXPECT_EQ(IdCompanel[kPort - 1], 0);
    EXPECT_EQ(NoComJobs(kPort), -1);
    EXPECT_EQ(rec.refreshes, 2);
    // Both jobs ended with the port, each through its failure handler, once.
    EXPECT_EQ(rec.failures, (std::vector<int>{1, 7}));
    Cycle(1000);
    EXPECT_EQ(PopupsAsked().size(), 1u);
    EXPECT_EQ(rec.failures, (std::vector<int>{1, 7}));
    EXPECT_TRUE(rec.answers.empty());
    // The device is back: the port opens again and works.
    peer = &AttachMemoryPort(kPort);
    panel = OpenComPort(kPort);
    ASSERT_GT(panel, 0);
    Queue(kRequest, 1, 2);
    Cycle();
    EXPECT_EQ(peer->TakeWritten(), kRequest);
}

TEST_F(EngineTest, ReadFailureEndsTheCycleBeforeLaterPorts) {
    constexpr int kLater = kPort + 2;
    MemoryPortPeer& later = AttachMemoryPort(kLater);
    ASSERT_GT(OpenComPort(kLater), 0);
    IniComJob(kLater, kShortFrame.data(), 5, 1, 0, nullptr, nullptr);
    peer->Hangup();
    Cycle();
    EXPECT_TRUE(later.TakeWritten().empty());
    EXPECT_EQ(PopupsAsked().size(), 1u);
    Cycle();
    EXPECT_EQ(later.TakeWritten(), kShortFrame);
    CloseComPort(kLater);
    DetachMemoryPort(kLater);
}

// A handler that breaks the rule and closes its own port from inside the cycle.
int CloseFromHandler(int, ReplyKind, const std::uint8_t*, int) {
    CloseComPort(LinkTest::kPort);
    return 0;
}

TEST_F(EngineTest, HandlerClosingItsOwnPortDoesNotBreakTheCycle) {
    IniComJob(kPort, kRequest.data(), 9, 1, 1, CloseFromHandler, nullptr);
    Queue(kRequest, 1, 2);
    peer->Send(Concat({kShortFrame, kShortFrame, Bytes{0x55, 0x55}}));
    Cycle();
    EXPECT_EQ(IdCompanel[kPort - 1], 0);
    EXPECT_TRUE(rec.answers.empty());
    Cycle(5);
}

}  // namespace
}  // namespace linktest

namespace linktest {
namespace {

// The cycle driven by its own timer, as the program runs it, with the timer sleeping whenever
// the link has nothing to do.
class CycleTimerTest : public LinkTest {
  protected:
    void SetUp() override {
        LinkTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        const std::string path = dir.path().toStdString() + "/cycle.uir";
        QFile f(QString::fromStdString(path));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(
            "panel CYCLE id=1 title=\"Cycle\" width=100 height=100\n"
            "  timer CYCLETIMER id=2 access=\"Cycle timer\" interval=0.001 enabled=1 "
            "callback=Zyklus1ms\n"
            "end\n");
        f.close();
        cyclePanel = LoadPanel(0, path, 1);
        ASSERT_GT(cyclePanel, 0);
    }
    void TearDown() override {
        DiscardPanel(cyclePanel);
        LinkTest::TearDown();
    }
    QTemporaryDir dir;
    int cyclePanel = 0;
};

TEST_F(CycleTimerTest, SleepingCycleStillServesEveryExchange) {
    AdvanceClockMs(50);  // idle: the cycle timer goes to sleep
    EXPECT_TRUE(ComIdle());
    Queue(kRequest, 1, 1);
    EXPECT_FALSE(ComIdle());
    AdvanceClockMs(2);
    EXPECT_EQ(peer->TakeWritten(), kRequest);
    AdvanceClockMs(20);
    peer->Send(kLongReply);
    QCoreApplication::processEvents();  // input wakes the cycle through the event loop
    AdvanceClockMs(2);
    ASSERT_EQ(rec.answers.size(), 1u);
    // A job that is never answered is resent and given up on time.
    Queue(kShortFrame, 2, 2);
    AdvanceClockMs(IntervalMs(COMPANEL_ANSWERTIMER) + IntervalMs(COMPANEL_SENDTIMER));
    EXPECT_EQ(peer->TakeWritten(), Concat({kShortFrame, kShortFrame}));
    AdvanceClockMs(IntervalMs(COMPANEL_ANSWERTIMER) + 2);
    EXPECT_EQ(rec.failures, std::vector<int>{2});
    EXPECT_TRUE(ComIdle());
}

// A reply that arrives while the cycle sleeps is handed on at once, not at the next tick: the
// clock does not move between the last byte and the answer handler.
TEST_F(CycleTimerTest, InputRunsTheSleepingCycleAtOnce) {
    Queue(kRequest, 1, 1);
    AdvanceClockMs(2);
    ASSERT_EQ(peer->TakeWritten(), kRequest);
    AdvanceClockMs(5);  // waiting for the answer: the cycle sleeps
    ASSERT_TRUE(ComIdle());
    const std::int64_t arrived = ClockNowUs();
    peer->Send(kLongReply);
    AdvanceClockUs(0);
    EXPECT_EQ(ClockNowUs(), arrived);
    ASSERT_EQ(rec.answers.size(), 1u);
    EXPECT_EQ(rec.answers[0].bytes, kLongReply);
    // A frame in two pieces: the first wakes the cycle, which keeps it and sleeps again; the
    // second completes it at once.
    Queue(kRequest, 1, 2);
    AdvanceClockMs(IntervalMs(COMPANEL_SENDTIMER) + 2);
    ASSERT_EQ(peer->TakeWritten(), kRequest);
    const Bytes first(kLongReply.begin(), kLongReply.begin() + 4);
    const Bytes rest(kLongReply.begin() + 4, kLongReply.end());
    peer->Send(first);
    AdvanceClockUs(0);
    EXPECT_EQ(rec.answers.size(), 1u);
    EXPECT_TRUE(ComIdle());
    peer->Send(rest);
    AdvanceClockUs(0);
    ASSERT_EQ(rec.answers.size(), 2u);
    EXPECT_EQ(rec.answers[1].context, 2);
    EXPECT_TRUE(rec.unrequested.empty());
}

}  // namespace
}  // namespace linktest

namespace linktest {
namespace {

std::vector<int> writeOrder;
void RecordWriter(MemoryPortPeer&, const std::uint8_t*, int, void* data) {
    writeOrder.push_back(static_cast<int>(reinterpret_cast<std::intptr_t>(data)));
}

TEST_F(EngineTest, CycleVisitsEveryOpenPortInAscendingOrder) {
    // Ports on both sides of the 64-port word boundaries, opened out of order.
    const std::vector<int> ports = {256, 65, 1, 200, 64, 128, 129};
    writeOrder.clear();
    peer->SetWriteHook(RecordWriter, reinterpret_cast<void*>(std::intptr_t{kPort}));
    Queue(kShortFrame);
    for (int p : ports) {
        MemoryPortPeer& other = AttachMemoryPort(p);
        other.SetWriteHook(RecordWriter, reinterpret_cast<void*>(std::intptr_t{p}));
        ASSERT_GT(OpenComPort(p), 0) << p;
        IniComJob(p, kShortFrame.data(), 5, 1, 0, nullptr, nullptr);
    }
    Cycle();
    EXPECT_EQ(writeOrder, (std::vector<int>{1, kPort, 64, 65, 128, 129, 200, 256}));
    // Closed ports drop out; the rest are still visited.
    CloseComPort(64);
    CloseComPort(256);
    Cycle(IntervalMs(COMPANEL_ANSWERTIMER) + 1);  // the first jobs go unanswered and fail
    writeOrder.clear();
    for (int p : {129, 1, 200, 65, 128, int{kPort}}) {
        IniComJob(p, kShortFrame.data(), 5, 1, 0, nullptr, nullptr);
    }
    Cycle();
    EXPECT_EQ(writeOrder, (std::vector<int>{1, kPort, 65, 128, 129, 200}));
    peer->SetWriteHook(nullptr, nullptr);
    for (int p : ports) {
        CloseComPort(p);
        DetachMemoryPort(p);
    }
}

}  // namespace
}  // namespace linktest
