// SPDX-License-Identifier: GPL-3.0-or-later
// The link when something goes wrong or two things happen at once: an event loop that stalls, a
// device that fails with jobs queued, a port closed and reopened, a handler that opens a message
// box, a handler that closes its own port.
#include <algorithm>

#include "link_fixture.h"

namespace linktest {
namespace {

using TrafficTest = LinkTest;

int Count(const Bytes& haystack, const Bytes& needle) {
    int n = 0;
    for (auto it = haystack.begin();
         (it = std::search(it, haystack.end(), needle.begin(), needle.end())) != haystack.end();
         ++it)
        ++n;
    return n;
}

bool HasStrayLine(const std::vector<std::string>& lines) {
    return std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.rfind("R:", 0) == 0 && l.find("    | ") != std::string::npos;
    });
}

const Bytes kHello4 = {0x10, 0x0A, 0x04, 0x0E, 0x04};
const Bytes kHello5 = {0x10, 0x0A, 0x05, 0x0F, 0x04};

// --- The next job after a late answer -----------------------------------------------------------

TEST_F(TrafficTest, AJobAnsweredLateLetsTheNextGoOutOnceAfterTheSendGap) {
    // Hellos with two transmissions each, as the search queues them.
    IniComJob(kPort, kShortFrame.data(), 5, 2, 3, RecordAnswer, RecordFailure);
    IniComJob(kPort, kHello4.data(), 5, 2, 4, RecordAnswer, RecordFailure);
    IniComJob(kPort, kHello5.data(), 5, 2, 5, RecordAnswer, RecordFailure);
    Cycle();
    EXPECT_EQ(peer->TakeWritten(), kShortFrame);
    // The event loop stalls: the acknowledge reaches the system in time, but the answer timer
    // runs out before the loop takes it in.
    peer->SendHeld(kAck);
    AdvanceClockMs(IntervalMs(COMPANEL_ANSWERTIMER) + 1);
    Cycle(2);  // the last look finds the answer, the next cycle completes the job with it
    ASSERT_EQ(rec.answers.size(), 1u);
    EXPECT_EQ(rec.answers[0].context, 3);
    // The hello for 4 goes out once the send gap has passed, exactly once.
    Cycle(IntervalMs(COMPANEL_SENDTIMER) + 3);
    Bytes written = peer->TakeWritten();
    EXPECT_EQ(Count(written, kHello4), 1);
    EXPECT_TRUE(rec.failures.empty());
    // A slow detector answers it once; the hello for 5 is not completed by a second answer.
    peer->Send(kAck);
    Cycle(IntervalMs(COMPANEL_SENDTIMER) + 3);
    ASSERT_EQ(rec.answers.size(), 2u);
    EXPECT_EQ(rec.answers[1].context, 4);
    EXPECT_EQ(Count(peer->TakeWritten(), kHello5), 1);
    Cycle(2 * IntervalMs(COMPANEL_ANSWERTIMER) + 10);
    EXPECT_EQ(rec.answers.size(), 2u);
    EXPECT_EQ(rec.failures, std::vector<int>{5});
}

TEST_F(TrafficTest, AnswerTimerRunningOutDuringTheSendGapSendsTheNextJobOnce) {
    Queue(kRequest, 1, 1);
    Queue(kShortFrame, 2, 2);
    Cycle();
    peer->TakeWritten();
    // The reply comes just before the answer timer runs out, so the send gap is still running
    // when it does.
    Cycle(IntervalMs(COMPANEL_ANSWERTIMER) - 2);
    peer->Send(kLongReply);
    Cycle();
    ASSERT_EQ(rec.answers.size(), 1u);
    Cycle(IntervalMs(COMPANEL_SENDTIMER) + 3);
    EXPECT_EQ(peer->TakeWritten(), kShortFrame);
}

// --- A port that closes with jobs queued --------------------------------------------------------

TEST_F(TrafficTest, EveryJobOfAFailedDeviceEndsOnceAfterTheCycleAndItsMonitorStays) {
    for (int context = 0; context <= 4; ++context) Queue(kRequest, 1, context);
    Cycle();
    peer->Send(kLongReply);
    Cycle(IntervalMs(COMPANEL_SENDTIMER) + 2);
    ASSERT_EQ(rec.answers.size(), 1u);
    peer->Send({0x02, 0x20, 0x20});  // a frame under way when the adapter goes
    Cycle();
    peer->Hangup();
    const int loaded = LoadedPanelCount();
    Cycle();
    EXPECT_EQ(PopupsAsked().size(), 1u);
    EXPECT_EQ(rec.failures, (std::vector<int>{1, 2, 3, 4}));
    // The monitor of the failed port stays loaded with its log; it is no port's any more.
    EXPECT_EQ(LoadedPanelCount(), loaded);
    EXPECT_EQ(IdCompanel[kPort - 1], 0);
    const std::vector<std::string> lines = LogLines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("02 03 03 02 11 01 FF 11 04") != std::string::npos;
    }));
    EXPECT_NE(lines.back().find("02 20 20"), std::string::npos);
    // Its timers are stopped and nothing more is logged or ended.
    AdvanceClockMs(1000);
    Cycle(10);
    EXPECT_EQ(LogLines(), lines);
    EXPECT_EQ(rec.failures.size(), 4u);
    // An attempt to open it while the device is still away leaves the old log to be read.
    peer->RefuseOpen(true);
    EXPECT_EQ(OpenComPort(kPort), -1);
    EXPECT_EQ(LogLines(), lines);
    peer->RefuseOpen(false);
    // Opening the port again starts a new monitor in its place.
    const int old = panel;
    panel = OpenComPort(kPort);
    ASSERT_GT(panel, 0);
    EXPECT_EQ(LoadedPanelCount(), loaded);
    EXPECT_NE(panel, old);
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(TrafficTest, AFailingReadEndsTheJobsAndClosesThePortAfterTheCycle) {
    Queue(kRequest, 1, 1);
    Queue(kRequest, 1, 2);
    Cycle();
    peer->FailNextRead();
    peer->Send(kLongReply);
    Cycle();
    ASSERT_EQ(PopupsAsked().size(), 1u);
    EXPECT_EQ(PopupsAsked()[0].message.rfind("Fehler beim Lesen auf COM", 0), 0u);
    EXPECT_EQ(IdCompanel[kPort - 1], 0);
    EXPECT_EQ(rec.failures, (std::vector<int>{1, 2}));
    EXPECT_TRUE(rec.answers.empty());
}

// A failure handler that tells the user, as the application's do.
int TellFailure(int context) {
    RecordFailure(context);
    MessagePopup("", "job " + std::to_string(context) + " failed");
    return 0;
}

TEST_F(TrafficTest, TwoDevicesFailingAtOnceAreEachToldOnceInOrderWhileAThirdPortPolls) {
    // Port 2 polls; the devices of ports 3 and 4 are pulled out together. The cycle that finds
    // the first failure ends there; the next finds the second. Every message shows after its
    // cycle, in order, one box at a time, while port 2 goes on being served under the boxes.
    constexpr int kPolling = kPort - 1, kOther = kPort + 1;
    MemoryPortPeer& polling = AttachMemoryPort(kPolling);
    MemoryPortPeer& other = AttachMemoryPort(kOther);
    ASSERT_GT(OpenComPort(kPolling), 0);
    ASSERT_GT(OpenComPort(kOther), 0);
    IniComJob(kPort, kRequest.data(), 9, 1, 31, RecordAnswer, TellFailure);
    IniComJob(kOther, kRequest.data(), 9, 1, 41, RecordAnswer, TellFailure);
    Cycle();
    peer->TakeWritten();
    other.TakeWritten();
    int depth = 0, deepest = 0, polledUnderBoxes = 0;
    bool engineBelow = false;
    SetPopupResponder([&](const PopupRecord&, std::string&) {
        engineBelow = engineBelow || InModalFreeSection();
        deepest = std::max(deepest, ++depth);
        // Each box stays up while port 2 asks and is answered.
        IniComJob(kPolling, kShortFrame.data(), 5, 1, 20, RecordAnswer, RecordFailure);
        Bytes asked;
        for (int ms = 0; ms < 300 && asked.empty(); ++ms) {
            Cycle();
            asked = polling.TakeWritten();
        }
        if (asked == kShortFrame) {
            polling.Send(kAck);
            Cycle(2);
            ++polledUnderBoxes;
        }
        --depth;
        return 1;
    });
    peer->Hangup();
    other.Hangup();
    Cycle(5);
    std::vector<std::string> told;
    for (const PopupRecord& p : PopupsAsked())
        told.push_back(p.title + ": " + p.message.substr(0, 25));
    EXPECT_EQ(told,
              (std::vector<std::string>{"COM3: Fehler beim Lesen auf COM", ": job 31 failed",
                                        "COM4: Fehler beim Lesen auf COM", ": job 41 failed"}));
    EXPECT_FALSE(engineBelow);
    EXPECT_EQ(deepest, 1);
    EXPECT_EQ(polledUnderBoxes, 4);
    EXPECT_EQ(rec.failures, (std::vector<int>{31, 41}));
    EXPECT_EQ(IdCompanel[kPort - 1], 0);
    EXPECT_EQ(IdCompanel[kOther - 1], 0);
    // Nothing more is told, and the polling port goes on.
    Cycle(500);
    EXPECT_EQ(PopupsAsked().size(), 4u);
    EXPECT_EQ(rec.failures.size(), 2u);
    CloseComPort(kPolling);
    DetachMemoryPort(kPolling);
    DetachMemoryPort(kOther);
}

std::vector<int> closedPorts;
void RecordClosed(int port) {
    closedPorts.push_back(port);
}

TEST_F(TrafficTest, TheApplicationLearnsOfEveryCloseAfterTheJobsHaveEnded) {
    closedPorts.clear();
    SetPortClosed(RecordClosed);
    Queue(kRequest, 1, 1);
    CloseComPort(kPort);
    EXPECT_EQ(rec.failures, std::vector<int>{1});
    EXPECT_EQ(closedPorts, std::vector<int>{kPort});
    panel = OpenComPort(kPort);
    Queue(kRequest, 1, 2);
    Cycle();
    peer->Hangup();
    Cycle();
    EXPECT_EQ(rec.failures, (std::vector<int>{1, 2}));
    EXPECT_EQ(closedPorts, (std::vector<int>{kPort, kPort}));
    // At the program's end nobody needs to learn anything.
    panel = OpenComPort(kPort);
    Queue(kRequest, 1, 3);
    CloseComPortsAtQuit();
    EXPECT_EQ(rec.failures, (std::vector<int>{1, 2}));
    EXPECT_EQ(closedPorts.size(), 2u);
    SetPortClosed(nullptr);
}

// A handler that breaks the rule and closes its own port from inside the cycle: the jobs behind
// it fail after the cycle, its own job ends through the handler that is running.
int CloseOwnPort(int, ReplyKind, const std::uint8_t*, int) {
    CloseComPort(LinkTest::kPort);
    EXPECT_TRUE(rec.failures.empty());  // not inside the cycle
    return 0;
}

TEST_F(TrafficTest, JobsBehindAHandlerThatClosesItsPortFailAfterTheCycle) {
    IniComJob(kPort, kRequest.data(), 9, 1, 1, CloseOwnPort, RecordFailure);
    Queue(kRequest, 1, 2);
    Queue(kRequest, 1, 3);
    peer->Send(kShortFrame);
    Cycle();
    EXPECT_EQ(rec.failures, (std::vector<int>{2, 3}));
}

// A failure handler that closes its port, opens it again and queues a job on the new session.
int ReopenAndQueue(int) {
    CloseComPort(LinkTest::kPort);
    OpenComPort(LinkTest::kPort);
    IniComJob(LinkTest::kPort, kShortFrame.data(), 5, 1, 99, RecordAnswer, RecordFailure);
    return 0;
}

TEST_F(TrafficTest, AJobQueuedByAFailureHandlerOnAReopenedPortSurvivesIt) {
    IniComJob(kPort, kRequest.data(), 9, 1, 1, RecordAnswer, ReopenAndQueue);
    Cycle();
    peer->TakeWritten();
    Cycle(IntervalMs(COMPANEL_ANSWERTIMER) + 2);
    panel = IdCompanel[kPort - 1];
    ASSERT_GT(panel, 0);
    EXPECT_EQ(NoComJobs(kPort), 1);
    EXPECT_EQ(peer->TakeWritten(), kShortFrame);
}

// --- A port closed and opened again -------------------------------------------------------------

TEST_F(TrafficTest, AReopenedPortStartsWithAnEmptyReceiveBuffer) {
    Queue(kRequest, 1, 1);
    Cycle();
    // The port closes while a long frame is half in.
    peer->Send({0x02, 0x20, 0x20, 0x02, 0x51});
    Cycle();
    const int lines = slot().rxCount;
    CloseComPort(kPort);
    rec.failures.clear();
    panel = OpenComPort(kPort);
    ASSERT_GT(panel, 0);
    EXPECT_EQ(slot().rxFill, 0);
    EXPECT_EQ(slot().rxCount, lines);  // the counters run on
    Queue(kRequest, 1, 2);
    Cycle();
    peer->Send(kLongReply);
    Cycle();
    ASSERT_EQ(rec.answers.size(), 1u);
    EXPECT_EQ(rec.answers[0].context, 2);
    EXPECT_EQ(rec.answers[0].bytes, kLongReply);
    EXPECT_FALSE(HasStrayLine(LogLines()));
}

// --- A handler that opens a message box ---------------------------------------------------------

int PopupInHandler(int context, ReplyKind kind, const std::uint8_t* bytes, int length) {
    RecordAnswer(context, kind, bytes, length);
    MessagePopup("", "in the handler");
    return 0;
}

TEST_F(TrafficTest, AMessageBoxOfAHandlerShowsAfterTheCycleWhileTheLinkRunsOn) {
    // The box is a modal loop of its own: time passes and timers fire while it is up. It opens
    // once the cycle is over, so the engine is not below it and goes on serving the line.
    bool engineBelow = true;
    std::size_t answersWhenShown = 0;
    Bytes sentWhileUp;
    SetPopupResponder([&](const PopupRecord&, std::string&) {
        engineBelow = InModalFreeSection();
        answersWhenShown = rec.answers.size();
        Cycle(IntervalMs(COMPANEL_SENDTIMER) + 2);
        sentWhileUp = peer->TakeWritten();
        peer->Send(kShortFrame);
        Cycle(IntervalMs(COMPANEL_ENDTIMER) + IntervalMs(COMPANEL_ANSWERTIMER) + 5);
        return 1;
    });
    IniComJob(kPort, kRequest.data(), 9, 2, 1, PopupInHandler, RecordFailure);
    Queue(kRequest, 1, 2);
    Queue(kShortFrame, 1, 3);
    Cycle();
    EXPECT_EQ(peer->TakeWritten(), kRequest);
    // Two replies in one read: both are handed on in the cycle; the first handler's box waits.
    peer->Send(Concat({kLongReply, kAck}));
    AdvanceClockMs(1);
    ComPoll();
    EXPECT_TRUE(PopupsAsked().empty());
    ASSERT_EQ(rec.answers.size(), 2u);
    RunDeferredCalls();
    ASSERT_EQ(PopupsAsked().size(), 1u);
    EXPECT_EQ(PopupsAsked()[0].message, "in the handler");
    EXPECT_FALSE(engineBelow);
    EXPECT_EQ(answersWhenShown, 2u);
    // While the box was up the third job went out and its answer was taken.
    EXPECT_EQ(sentWhileUp, kShortFrame);
    ASSERT_EQ(rec.answers.size(), 3u);
    EXPECT_EQ(rec.answers[1].kind, ReplyAck);
    EXPECT_EQ(rec.answers[2].context, 3);
    EXPECT_TRUE(rec.failures.empty());
    // Nothing is sent again and nothing shows twice.
    Cycle(300);
    EXPECT_TRUE(peer->TakeWritten().empty());
    EXPECT_EQ(PopupsAsked().size(), 1u);
    const std::vector<std::string> lines = LogLines();
    EXPECT_FALSE(HasStrayLine(lines));
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.rfind("R:", 0) == 0; }),
              3);
}

// --- The end of a burst after a stall -----------------------------------------------------------

TEST_F(TrafficTest, TheEndOfBurstTakesALastLookBeforeDiscarding) {
    Queue(kRequest, 1, 1);
    Cycle();
    peer->Send(Bytes(kLongReply.begin(), kLongReply.begin() + 4));
    Cycle();
    EXPECT_EQ(slot().rxFill, 4);
    // The loop stalls longer than the burst interval while the rest arrives.
    peer->SendHeld(Bytes(kLongReply.begin() + 4, kLongReply.end()));
    AdvanceClockMs(IntervalMs(COMPANEL_ENDTIMER) + 10);
    // The look at the end of the burst reads the rest there and then: the frame answers the job
    // at that tick, not at some later cycle.
    ASSERT_EQ(rec.answers.size(), 1u);
    Cycle();
    ASSERT_EQ(rec.answers.size(), 1u);
    EXPECT_EQ(rec.answers[0].bytes, kLongReply);
    EXPECT_FALSE(HasStrayLine(LogLines()));
    // A frame that really never completes still goes at the end of the burst.
    peer->Send({0x02, 0x20});
    Cycle();
    AdvanceClockMs(IntervalMs(COMPANEL_ENDTIMER) + 1);
    EXPECT_EQ(slot().rxFill, 0);
    EXPECT_TRUE(HasStrayLine(LogLines()));
}

}  // namespace
}  // namespace linktest
