// SPDX-License-Identifier: GPL-3.0-or-later
// The job queue: what it accepts, how jobs end, and what handlers may do to it.
#include "link_fixture.h"

namespace linktest {
namespace {

using QueueTest = LinkTest;

TEST_F(QueueTest, RefusesBadPortsClosedPortsAndOversizedFrames) {
    // One byte longer than the limit, so the oversized length further down still describes memory
    // that exists and only the length check can refuse it.
    const std::uint8_t frame[MaxProtLen + 1] = {};
    EXPECT_EQ(IniComJob(0, frame, 5, 1, 0, nullptr, nullptr), -1);
    EXPECT_EQ(IniComJob(257, frame, 5, 1, 0, nullptr, nullptr), -1);
    EXPECT_EQ(IniComJob(kPort + 1, frame, 5, 1, 0, nullptr, nullptr), -1);
    EXPECT_EQ(IniComJob(kPort, frame, MaxProtLen + 1, 1, 0, nullptr, nullptr), -1);
    EXPECT_EQ(IniComJob(kPort, frame, -1, 1, 0, nullptr, nullptr), -1);
    EXPECT_EQ(NoComJobs(kPort), 0);
    // A frame of exactly MaxProtLen bytes is accepted: the limit itself is allowed. The count of 0
    // just before shows that none of the refused calls left a job behind.
    EXPECT_EQ(IniComJob(kPort, frame, MaxProtLen, 1, 0, nullptr, nullptr), 0);
    EXPECT_EQ(NoComJobs(kPort), 1);
}

TEST_F(QueueTest, TwentyFirstJobIsRefusedAndTheTwentyStayUntouched) {
    for (int i = 0; i < MaxComJobs; ++i) ASSERT_EQ(Queue(kRequest, 1, i), 0);
    // The extra job differs from the others in both frame and context, so had it overwritten an
    // entry, the loop below would find 99 or the wrong bytes there.
    EXPECT_EQ(Queue(kShortFrame, 1, 99), -1);
    EXPECT_EQ(NoComJobs(kPort), MaxComJobs);
    for (int i = 0; i < MaxComJobs; ++i) {
        EXPECT_EQ(slot().jobs[i].context, i);
        EXPECT_EQ(Bytes(slot().jobs[i].frame.begin(), slot().jobs[i].frame.begin() + 9), kRequest);
    }
}

TEST_F(QueueTest, NoComJobsCountsTheJobInProgressUntilItEnds) {
    EXPECT_EQ(NoComJobs(0), -1);
    EXPECT_EQ(NoComJobs(-4), -1);
    EXPECT_EQ(NoComJobs(kPort + 1), -1);
    ASSERT_EQ(Queue(kRequest), 0);
    EXPECT_EQ(NoComJobs(kPort), 1);
    Cycle();  // sent, waiting for the answer
    EXPECT_EQ(peer->TakeWritten(), kRequest);
    EXPECT_EQ(NoComJobs(kPort), 1);
    // Five cycles without a reply leave the job at the head: being sent does not end it, only an
    // answer or a failure does.
    Cycle(5);
    EXPECT_EQ(NoComJobs(kPort), 1);
    peer->Send(kLongReply);
    Cycle();
    EXPECT_EQ(NoComJobs(kPort), 0);
}

TEST_F(QueueTest, FlushKeepsOnlyTheHead) {
    EXPECT_EQ(FlushComJobs(kPort), 0);
    EXPECT_EQ(NoComJobs(kPort), 0);
    // Contexts 0 to 4 are queued and no cycle runs before the flush, so the head is kept even when
    // it has not been sent yet.
    for (int i = 0; i < 5; ++i) Queue(kRequest, 1, i);
    EXPECT_EQ(FlushComJobs(kPort), 0);
    EXPECT_EQ(NoComJobs(kPort), 1);
    EXPECT_EQ(slot().jobs[0].context, 0);
    EXPECT_EQ(FlushComJobs(0), -1);
    EXPECT_EQ(FlushComJobs(kPort + 1), -1);
    EXPECT_EQ(FlushComJobs(300), -1);
    // The dropped jobs never call a handler; the head ends normally.
    peer->Send(kAck);
    Cycle();
    ASSERT_EQ(rec.answers.size(), 1u);
    EXPECT_EQ(rec.answers[0].context, 0);
    // Runs long enough for a dropped job to show itself through a failure handler, had one
    // survived the flush.
    Cycle(1000);
    EXPECT_TRUE(rec.failures.empty());
}

TEST_F(QueueTest, JobsEndInTheOrderQueued) {
    // One reply per cycle; each completes the head and the next moves up.
    for (int i = 1; i <= 4; ++i) Queue(kRequest, 1, i);
    for (int i = 0; i < 4; ++i) {
        // The reply is on the line before the cycle starts, so a single cycle is enough to end the
        // head.
        peer->Send(kShortFrame);
        Cycle();
    }
    ASSERT_EQ(rec.answers.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(rec.answers[i].context, i + 1);
    EXPECT_EQ(NoComJobs(kPort), 0);
}

// A handler that queues a job behind itself and one that flushes from inside.
int QueueFromHandler(int context, ReplyKind kind, const std::uint8_t* bytes, int length) {
    RecordAnswer(context, kind, bytes, length);
    const std::uint8_t ack[] = {0x06};
    IniComJob(LinkTest::kPort, ack, 1, 1, 50, RecordAnswer, RecordFailure);
    return 0;
}
int FlushFromHandler(int context, ReplyKind kind, const std::uint8_t* bytes, int length) {
    RecordAnswer(context, kind, bytes, length);
    FlushComJobs(LinkTest::kPort);
    return 0;
}
int FlushFromFailure(int context) {
    RecordFailure(context);
    FlushComJobs(LinkTest::kPort);
    return 0;
}

TEST_F(QueueTest, HandlerQueuesBehindItself) {
    IniComJob(kPort, kRequest.data(), 9, 1, 1, QueueFromHandler, RecordFailure);
    Queue(kRequest, 1, 2);
    peer->Send(kLongReply);
    Cycle();
    // Jobs 1 and 2 were queued and job 1 added 50 from its handler. Once job 1 has left, 2 is the
    // head and 50 stands behind it.
    ASSERT_EQ(NoComJobs(kPort), 2);
    EXPECT_EQ(slot().jobs[0].context, 2);
    EXPECT_EQ(slot().jobs[1].context, 50);
}

TEST_F(QueueTest, FlushFromAnswerHandlerLeavesNothing) {
    IniComJob(kPort, kRequest.data(), 9, 1, 1, FlushFromHandler, RecordFailure);
    Queue(kRequest, 1, 2);
    Queue(kRequest, 1, 3);
    peer->Send(kLongReply);
    Cycle();
    // A flush keeps the head, so a count of 0 means job 1 was still the head while its handler
    // ran: the flush dropped 2 and 3, and job 1 left afterwards. Taking it out before the call
    // would keep job 2 and give 1.
    EXPECT_EQ(NoComJobs(kPort), 0);
    ASSERT_EQ(rec.answers.size(), 1u);
    EXPECT_EQ(rec.answers[0].context, 1);
}

TEST_F(QueueTest, FlushFromFailureHandlerLeavesNothing) {
    // With 0 as the fourth argument, where the other jobs pass 1, the job fails in its first cycle
    // before a byte is written.
    IniComJob(kPort, kRequest.data(), 9, 0, 1, RecordAnswer, FlushFromFailure);
    Queue(kRequest, 1, 2);
    Cycle();
    EXPECT_EQ(rec.failures, std::vector<int>{1});
    EXPECT_EQ(NoComJobs(kPort), 0);
    EXPECT_TRUE(peer->TakeWritten().empty());
}

}  // namespace
}  // namespace linktest
