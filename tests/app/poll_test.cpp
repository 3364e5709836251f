// SPDX-License-Identifier: GPL-3.0-or-later
// The poll cycle and the full refresh.
#include <QCoreApplication>
#include <QWidget>

#include "app_fixture.h"

namespace apptest {
namespace {

using Requests = std::vector<std::pair<int, int>>;

// Sets up one selected detector, address 5, with polling switched on and all poll boxes cleared,
// so a test ticks just the boxes it needs. A test then calls Tick() for a single poll cycle and
// compares the port's queue with the expected (block, record mask) pairs, or lets real time pass
// with RunMs() and looks at the displays, the frames and the error count. The boxes, the queue and
// the active panel are shared state, so a test that runs several cycles has to empty the queue or
// allow for what is still in it.
class Poll : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        ListAddresses({5});
        for (int box : kBoxes) SetCtrlVal(PanHdlMain, box, 0);
        SetCtrlVal(PanHdlMain, MAIN_POLL, 1);
    }
    // The one list of poll boxes, used both to clear them all and to tick them all. A box left out
    // here would keep its old state between the cases below.
    static constexpr int kBoxes[] = {MAIN_POLLAMPLITUDE, MAIN_POLLSTATUS,  MAIN_POLLSTATUS2,
                                     MAIN_POLLBUSYTIME,  MAIN_POLLOUTPUTS, MAIN_POLLPRESENCE,
                                     MAIN_POLLDIRECTION};
};

// A global, because the handler takes no argument that could carry the count. A test that reads it
// sets it to zero first.
int timerRequests = 0;
// Stands in as the timer panel's request. It queues a real job, so that its place among the other
// requests can be checked, and counts its calls.
void CountTimerRequest() {
    ++timerRequests;
    ReqDataFromDet(SelectedDetector, TimerBlock::SetCodes[1], AllRecords);
}

// One row of the table: the boxes to tick and the whole queue expected after one tick, as pairs of
// block code and record mask in sending order.
struct BoxCase {
    const char* name;
    std::vector<int> ticked;
    Requests expected;
};

// Boxes of the same block are merged by OR-ing their masks into one request, and a block with no
// box ticked sends none. Either loop status box alone gives the same LoopStatus mask as both
// together. With all seven ticked there are still just two requests, loop data before counters.
TEST_F(Poll, TheTickedBoxesMakeOneRequestPerBlock) {
    const BoxCase cases[] = {
        {"none", {}, {}},
        {"both loop status boxes",
         {MAIN_POLLSTATUS, MAIN_POLLSTATUS2},
         {{LoopDataBlock::Read, LoopDataBlock::LoopStatus.mask}}},
        {"second loop status box",
         {MAIN_POLLSTATUS2},
         {{LoopDataBlock::Read, LoopDataBlock::LoopStatus.mask}}},
        {"amplitudes and outputs",
         {MAIN_POLLAMPLITUDE, MAIN_POLLOUTPUTS},
         {{LoopDataBlock::Read, LoopDataBlock::ActAmplitude.mask |
                                    LoopDataBlock::MaxAmplitude.mask |
                                    LoopDataBlock::Outputs.mask}}},
        {"busy times", {MAIN_POLLBUSYTIME}, {{LoopDataBlock::Read, LoopDataBlock::BusyTime.mask}}},
        {"presence counters",
         {MAIN_POLLPRESENCE},
         {{CounterBlock::Read, CounterBlock::Presence.mask}}},
        {"direction counters",
         {MAIN_POLLDIRECTION},
         {{CounterBlock::Read, CounterBlock::Direction1.mask | CounterBlock::Direction2.mask |
                                   CounterBlock::DirectionP.mask}}},
        {"both counters",
         {MAIN_POLLPRESENCE, MAIN_POLLDIRECTION},
         {{CounterBlock::Read, CounterBlock::Presence.mask | CounterBlock::Direction1.mask |
                                   CounterBlock::Direction2.mask | CounterBlock::DirectionP.mask}}},
        {"all",
         {MAIN_POLLAMPLITUDE, MAIN_POLLSTATUS, MAIN_POLLSTATUS2, MAIN_POLLBUSYTIME,
          MAIN_POLLOUTPUTS, MAIN_POLLPRESENCE, MAIN_POLLDIRECTION},
         {{LoopDataBlock::Read, LoopDataBlock::ActAmplitude.mask | LoopDataBlock::LoopStatus.mask |
                                    LoopDataBlock::BusyTime.mask |
                                    LoopDataBlock::MaxAmplitude.mask | LoopDataBlock::Outputs.mask},
          {CounterBlock::Read, CounterBlock::Presence.mask | CounterBlock::Direction1.mask |
                                   CounterBlock::Direction2.mask | CounterBlock::DirectionP.mask}}},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The whole queue is compared below, so a job left from the case before would show up as
        // an extra request.
        FlushComJobs(kPort);
        RemoveComJob(kPort);
        // The boxes keep their values from the previous case, so all are cleared before this
        // case's are ticked.
        for (int box : kBoxes) SetCtrlVal(PanHdlMain, box, 0);
        for (int box : c.ticked) SetCtrlVal(PanHdlMain, box, 1);
        Tick();
        EXPECT_EQ(QueuedRequests(), c.expected);
        // Each job carries the address it was made for, here the 5 listed in SetUp. In the case
        // "none" the queue is empty and the loop checks nothing.
        for (const Job& j : Queued()) EXPECT_EQ(j.context, 5);
    }
}

// No box is ticked here, so the two expected requests can come only from the service view, opened
// with Ctrl+S, and from the visible timer panel.
TEST_F(Poll, ServiceViewAndTimerPanelAddTheirRequestsEvenWithNoBoxTicked) {
    timerRequests = 0;
    SetTimerRequest(CountTimerRequest);
    UserPressKeyOnPanel(PanHdlMain, UiKeyModCtrl | 'S');
    DisplayPanel(PanHdlTimer);
    SetActivePanel(PanHdlMain);
    Tick();
    EXPECT_EQ(QueuedRequests(), (Requests{{ServiceBlock::Read, ServiceBlock::MiscBits.mask},
                                          {TimerBlock::SetCodes[1], AllRecords}}));
    EXPECT_EQ(timerRequests, 1);

    // With both closed again, a tick asks for nothing.
    UserCommit(PanHdlMain, MAIN_ENDSERVICE);
    // The jobs of the first tick are still queued, so they are removed before the second tick;
    // otherwise the empty queue expected below would prove nothing about it.
    UserCommit(PanHdlTimer, TIMER_CLOSE);
    FlushComJobs(kPort);
    RemoveComJob(kPort);
    Tick();
    EXPECT_TRUE(Queued().empty());
    EXPECT_EQ(timerRequests, 1);
}

// The vectors are compared element by element, so this fixes the order as well as the content:
// loop data, counters, service bits, then the timer panel's own request.
TEST_F(Poll, TheRequestsOfOneTickKeepTheirOrder) {
    SetTimerRequest(CountTimerRequest);
    for (int box : kBoxes) SetCtrlVal(PanHdlMain, box, 1);
    UserPressKeyOnPanel(PanHdlMain, UiKeyModCtrl | 'S');
    DisplayPanel(PanHdlTimer);
    SetActivePanel(PanHdlMain);
    Tick();
    EXPECT_EQ(QueuedRequests(),
              (Requests{{LoopDataBlock::Read,
                         LoopDataBlock::ActAmplitude.mask | LoopDataBlock::LoopStatus.mask |
                             LoopDataBlock::BusyTime.mask | LoopDataBlock::MaxAmplitude.mask |
                             LoopDataBlock::Outputs.mask},
                        {CounterBlock::Read,
                         CounterBlock::Presence.mask | CounterBlock::Direction1.mask |
                             CounterBlock::Direction2.mask | CounterBlock::DirectionP.mask},
                        {ServiceBlock::Read, ServiceBlock::MiscBits.mask},
                        {TimerBlock::SetCodes[1], AllRecords}}));
}

// The limit is tested before a tick adds its requests, not after. With PollQueueLimit jobs
// waiting, the tick still adds its one request and makes PollQueueLimit + 1; the next tick finds
// more than the limit and adds nothing. A single box is ticked so that a poll adds exactly one
// job.
TEST_F(Poll, PollsWithTenJobsQueuedAndNotWithEleven) {
    SetCtrlVal(PanHdlMain, MAIN_POLLBUSYTIME, 1);
    for (int i = 0; i < PollQueueLimit; ++i)
        ReqDataFromDet(SelectedDetector, RS485Block::Read, RS485Block::Para.mask);
    Tick();
    EXPECT_EQ(NoComJobs(kPort), PollQueueLimit + 1);
    Tick();
    EXPECT_EQ(NoComJobs(kPort), PollQueueLimit + 1);
}

// The busy time box stays ticked throughout, so each empty queue is due to the condition under
// test and not to a lack of anything to ask.
TEST_F(Poll, NothingWhileSwitchedOffTheInterfacePanelIsActiveOrThePortIsClosed) {
    SetCtrlVal(PanHdlMain, MAIN_POLLBUSYTIME, 1);
    SetCtrlVal(PanHdlMain, MAIN_POLL, 0);
    Tick();
    EXPECT_TRUE(Queued().empty());

    SetCtrlVal(PanHdlMain, MAIN_POLL, 1);
    DisplayPanel(PanHdlCom);
    ASSERT_EQ(GetActivePanel(), PanHdlCom);
    Tick();
    EXPECT_TRUE(Queued().empty());
    // Back in the main panel, the next tick polls.
    SetActivePanel(PanHdlMain);
    Tick();
    EXPECT_EQ(QueuedRequests(), (Requests{{LoopDataBlock::Read, LoopDataBlock::BusyTime.mask}}));

    CloseComPort(kPort);
    Tick();  // nothing to look at, nothing to fail
    // A closed port reports -1, which keeps it apart from an open port with an empty queue, 0.
    EXPECT_EQ(NoComJobs(kPort), -1);
}

TEST_F(Poll, TheInterfacePanelInFrontStaysActiveWhenTheWindowIsActivatedLater) {
    // The interface panel is shown over the main panel; the window system activates the window
    // afterwards (at start, or after the program was stopped and continued), and the window gives
    // the keyboard focus back to where it was. Had the focus gone to a main panel control, the
    // poll timer would find the interface panel not active and ask the old selection, address
    // 1, ahead of the refresh that closing the panel sends to the detector chosen there.
    SetCtrlVal(PanHdlMain, MAIN_POLLBUSYTIME, 1);
    HidePanel(PanHdlCom);
    DisplayPanel(PanHdlMain);
    DisplayPanel(PanHdlCom);
    static_cast<QWidget*>(PanelWindow(PanHdlMain))->activateWindow();
    // Activation and the focus change that follows arrive as events, so the loop is run several
    // times before the active panel is checked.
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(GetActivePanel(), PanHdlCom);
    Tick();
    EXPECT_TRUE(Queued().empty());
    // The user closes the panel: the refresh of the detector chosen there goes first, and the
    // poll follows it.
    ASSERT_EQ(UserCommit(PanHdlCom, INTERFACE_CLOSE), 0);
    Tick();
    // The loop data block appears twice: the refresh asks for all its records, and the later poll
    // adds its own request instead of being merged into the waiting one.
    EXPECT_EQ(QueuedRequests(), (Requests{{MatrixBlock::Read, AllRecords},
                                          {ParameterBlock::Read, AllRecords},
                                          {LoopDataBlock::Read, AllRecords},
                                          {CounterBlock::Read, AllRecords},
                                          {RS485Block::Read, AllRecords},
                                          {LoopDataBlock::Read, LoopDataBlock::BusyTime.mask}}));
}

TEST_F(Poll, NoDetectorSelectedMeansNothingIsAsked) {
    ClearListCtrl(PanHdlMain, MAIN_ADDRESSLIST);
    SetCtrlVal(PanHdlMain, MAIN_POLLAMPLITUDE, 1);
    Tick();
    EXPECT_TRUE(Queued().empty());
    EXPECT_TRUE(PopupsAsked().empty());
}

TEST_F(Poll, ThePollTimerKeepsTheDisplaysCurrentFromTheDetector) {
    SetCtrlVal(PanHdlMain, MAIN_POLLBUSYTIME, 1);
    // The last byte pair, 0x00 0x04, is what Busytime[3] must show as 4, high byte first.
    detector.records = {
        {LoopDataBlock::Read, {0x08, 0x00, 0x01, 0x00, 0x02, 0x00, 0x03, 0x00, 0x04}}};
    RunMs(1000);
    const size_t frames = detector.frames.size();
    // At an interval of 0.2 s, 1000 ms holds five ticks; the bounds allow one more or less for
    // timing.
    EXPECT_GE(frames, 4u);  // one request per tick
    EXPECT_LE(frames, 6u);
    EXPECT_EQ(Int(PanHdlMain, Busytime[3]), 4);
    EXPECT_EQ(Int(PanHdlMain, MAIN_ERRORCOUNT), 0);
}

// At 0.01 s the timer may fire up to 200 times in 2000 ms, far faster than unanswered jobs leave
// the queue. The last poll let through starts with at most PollQueueLimit jobs and adds two, loop
// data and counters, hence the bound of PollQueueLimit + 2.
TEST_F(Poll, ASilentDetectorCannotMakeThePollCycleFillTheQueue) {
    for (int box : kBoxes) SetCtrlVal(PanHdlMain, box, 1);
    detector.silent = true;
    SetCtrlAttribute(PanHdlMain, MAIN_POLLTIMER, AttrInterval, 0.01);
    RunMs(2000);
    SetCtrlAttribute(PanHdlMain, MAIN_POLLTIMER, AttrInterval, 0.2);
    EXPECT_LE(NoComJobs(kPort), PollQueueLimit + 2);
    EXPECT_GT(Int(PanHdlMain, MAIN_ERRORCOUNT), 0);
}

using Refresh = AppTest;

// The displays are given stale values first, so that blanking can be told from never having been
// filled. The address, 9, is looked for in byte 5 of every queued frame.
TEST_F(Refresh, BlanksTheDisplaysAndAsksForEveryBlockInOrder) {
    ListAddresses({9});
    SetCtrlVal(PanHdlMain, MAIN_VERSION, "old");
    SetCtrlVal(PanHdlMain, Busytime[0], 77);
    UserCommit(PanHdlMain, MAIN_READALL);
    EXPECT_EQ(Text(PanHdlMain, MAIN_VERSION), "");
    EXPECT_EQ(Int(PanHdlMain, Busytime[0]), 0);
    EXPECT_EQ(QueuedRequests(), (Requests{{MatrixBlock::Read, AllRecords},
                                          {ParameterBlock::Read, AllRecords},
                                          {LoopDataBlock::Read, AllRecords},
                                          {CounterBlock::Read, AllRecords},
                                          {RS485Block::Read, AllRecords}}));
    for (const Job& j : Queued()) EXPECT_EQ(j.frame[5], 9);
}

TEST_F(Refresh, WithoutADetectorItStillBlanksTheDisplays) {
    SetCtrlVal(PanHdlMain, Amplituden[5], -3);
    UserCommit(PanHdlMain, MAIN_READALL);
    EXPECT_EQ(Int(PanHdlMain, Amplituden[5]), 0);
    EXPECT_TRUE(Queued().empty());
}

// Two places are left for five requests. The matrix and parameter requests, first in the refresh
// order, take them; the other three are lost without a popup, so the parameter request is the last
// in the queue.
TEST_F(Refresh, OnAFullQueueTheRequestsThatDoNotFitAreDropped) {
    ListAddresses({9});
    for (int i = 0; i < MaxComJobs - 2; ++i)
        ReqDataFromDet(SelectedDetector, RS485Block::Read, RS485Block::Para.mask);
    RefreshMainPanel();
    EXPECT_EQ(NoComJobs(kPort), MaxComJobs);
    EXPECT_EQ(QueuedRequests().back(), (std::pair<int, int>{ParameterBlock::Read, AllRecords}));
    EXPECT_TRUE(PopupsAsked().empty());
}

}  // namespace
}  // namespace apptest
