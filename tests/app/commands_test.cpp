// SPDX-License-Identifier: GPL-3.0-or-later
// The main panel's one-shot commands, the panel buttons and the choice of detector.
#include "app_fixture.h"

namespace apptest {
namespace {

using Requests = std::vector<std::pair<int, int>>;

// Puts one detector, address 12, in both address lists and selects it, so a click on a main panel
// button has a target. The tests press buttons through UserCommit and read the job queue before
// any virtual time passes; the receive cycle has not run by then, so the queued frames can be
// compared byte by byte.
class Commands : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        ListAddresses({12});
    }
};

// A button and the complete frame, checksum included, that one click on it must queue.
struct CommandCase {
    const char* name;
    int button;
    Bytes frame;
};

// The address is 0x0C in the frames and the checksum is the low byte of a sum. For the presence
// counters 0x71 + 0x0C + 0x01 gives 0x7E; for live data 0x51 + 0x0C + 0xFF is 0x15C, of which 0x5C
// is sent. The short counter reset frame adds only 0x03 + 0x0C = 0x0F.
TEST_F(Commands, OneShotRequestsAndCommandsForTheSelectedDetector) {
    const CommandCase cases[] = {
        {"presence counters",
         MAIN_GETPRESENCE,
         {0x02, 0x03, 0x03, 0x02, 0x71, 0x0C, 0x01, 0x7E, 0x04}},
        {"counter reset", MAIN_RESETCOUNTER, {0x10, 0x03, 0x0C, 0x0F, 0x04}},
        {"live data", MAIN_REQAMPLITUDE, {0x02, 0x03, 0x03, 0x02, 0x51, 0x0C, 0xFF, 0x5C, 0x04}},
        {"busy times", MAIN_REQBUSYTIME, {0x02, 0x03, 0x03, 0x02, 0x51, 0x0C, 0x08, 0x65, 0x04}},
        {"version", MAIN_REQVERSION, {0x02, 0x03, 0x03, 0x02, 0x51, 0x0C, 0x20, 0x7D, 0x04}},
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.name);
        UserCommit(PanHdlMain, c.button);
        ASSERT_EQ(Queued().size(), 1u);
        EXPECT_EQ(Queued()[0].frame, c.frame);
        EXPECT_EQ(Queued()[0].context, 12);
        // Without this the job would still be queued at the next case, and its size check would
        // see two.
        RemoveComJob(kPort);
    }
    EXPECT_TRUE(PopupsAsked().empty());
}

TEST_F(Commands, DetectorAndFactoryResetOnlyAfterYes) {
    struct Case {
        int button;
        const char* question;
        Bytes frame;
    };
    const Case cases[] = {{MAIN_RESETDETECTOR, "Detector reset?", {0x10, 0x01, 0x0C, 0x0D, 0x04}},
                          {MAIN_FACTORYRESET, "Factory Reset?", {0x10, 0x02, 0x0C, 0x0E, 0x04}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        ClearPopupsAsked();
        // The fixture's popup responder reads this member when the question comes up, so changing
        // it between clicks is enough: 0 declines and 1 confirms.
        answer = 0;
        UserCommit(PanHdlMain, c.button);
        EXPECT_TRUE(Queued().empty());
        answer = 1;
        UserCommit(PanHdlMain, c.button);
        ASSERT_EQ(Queued().size(), 1u);
        EXPECT_EQ(Queued()[0].frame, c.frame);
        RemoveComJob(kPort);
        // Both clicks must have asked, the declined one too, and with the same words.
        ASSERT_EQ(PopupsAsked().size(), 2u);
        for (const PopupRecord& p : PopupsAsked()) {
            EXPECT_EQ(p.kind, PopupConfirm);
            EXPECT_EQ(p.title, "Warning");
            EXPECT_EQ(p.message, c.question);
        }
    }
}

// The button brings up a plain message, not a question, and puts nothing on the queue.
TEST_F(Commands, ClassificationOnlySaysItIsNotThere) {
    UserCommit(PanHdlMain, MAIN_CLASSIFICATION);
    ASSERT_EQ(PopupsAsked().size(), 1u);
    EXPECT_EQ(PopupsAsked()[0].kind, PopupMessage);
    EXPECT_EQ(PopupsAsked()[0].title, "Error");
    EXPECT_EQ(PopupsAsked()[0].message, "Not Implemented!");
    EXPECT_TRUE(Queued().empty());
}

TEST_F(Commands, VersionLineIsBlankedAtOnceAndFilledByTheReply) {
    // The old text differs from the reply in letter, version and date, so a leftover of it cannot
    // pass for the new line.
    SetCtrlVal(PanHdlMain, MAIN_VERSION, " ZAN R2Q-A V0.01a  01.01.01");
    // The reply carries the date as year, month, day, and the line shows it reversed: 0x03, 0x0C,
    // 0x1F become 31.12.03. Then 0x42 is the letter B, 0x01 and 0x02 give V1.02, and 0x61 is the
    // trailing a.
    detector.records = {
        {LoopDataBlock::Read, {0x20, 0x03, 0x0C, 0x1F, 0x42, 0x01, 0x02, 0x61, 0x00}}};
    UserCommit(PanHdlMain, MAIN_REQVERSION);
    // No virtual time has passed since the click, so the blank comes from the button itself and
    // not from the reply.
    EXPECT_EQ(Text(PanHdlMain, MAIN_VERSION), "");
    RunMs(100);
    EXPECT_EQ(Text(PanHdlMain, MAIN_VERSION), " ZAN R2Q-B V1.02a  31.12.03");
}

// An empty address list leaves no detector to address. The version button still blanks its line,
// although no request follows.
TEST_F(Commands, WithoutADetectorNothingIsQueuedAndNothingSaid) {
    ClearListCtrl(PanHdlMain, MAIN_ADDRESSLIST);
    SetCtrlVal(PanHdlMain, MAIN_VERSION, "old");
    for (int b : {MAIN_GETPRESENCE, MAIN_RESETCOUNTER, MAIN_REQAMPLITUDE, MAIN_REQBUSYTIME,
                  MAIN_REQVERSION})
        UserCommit(PanHdlMain, b);
    EXPECT_TRUE(Queued().empty());
    EXPECT_TRUE(PopupsAsked().empty());
    EXPECT_EQ(Text(PanHdlMain, MAIN_VERSION), "");
}

// The panel is held as a pointer to its global handle, which is read when the case is checked. The
// requests are listed in the order they must be queued, since the vectors are compared element by
// element.
struct OpenerCase {
    const char* name;
    int button;
    int* panel;
    Requests requests;
};

TEST_F(Commands, PanelButtonsShowTheirPanelAndAskForItsRecords) {
    const OpenerCase cases[] = {
        {"frequency",
         MAIN_OPENFREQ,
         &PanHdlFreq,
         {{LoopDataBlock::Read, LoopDataBlock::Frequency.mask},
          {ParameterBlock::Read, ParameterBlock::FrequencyRange.mask}}},
        {"level",
         MAIN_OPENLEVEL,
         &PanHdlLevel,
         {{ParameterBlock::Read, ParameterBlock::Sensitivity.mask}}},
        {"hold time",
         MAIN_OPENHOLD,
         &PanHdlHold,
         {{ParameterBlock::Read, ParameterBlock::HoldTime.mask}}},
        {"output timing",
         MAIN_OPENOUTTIM,
         &PanHdlOutTim,
         {{ParameterBlock::Read, ParameterBlock::OutputTiming.mask}}},
        {"output mode",
         MAIN_OPENOUTMODE,
         &PanHdlOutMode,
         {{ParameterBlock::Read, ParameterBlock::OutputMode.mask}}},
        {"multiplex",
         MAIN_OPENMUX,
         &PanHdlMux,
         {{ParameterBlock::Read, ParameterBlock::MuxMode.mask}}},
        {"direction logic",
         MAIN_OPENDIRECTION,
         &PanHdlDirection,
         {{ParameterBlock::Read, ParameterBlock::DirectionLogic.mask},
          {CrossingBlock::Read, CrossingBlock::Parameter.mask}}},
        {"timer", MAIN_OPENTIMER, &PanHdlTimer, {{TimerBlock::SetCodes[1], AllRecords}}},
        // The RS-485 protocol panel asks for the service password first: tested with it.
    };
    // The timer panel's request goes through a routine that the fixture resets to null before and
    // after each test, so this test has to install one for the timer case.
    SetTimerRequest([] { ReqDataFromDet(SelectedDetector, TimerBlock::SetCodes[1], AllRecords); });
    for (const OpenerCase& c : cases) {
        SCOPED_TRACE(c.name);
        UserCommit(PanHdlMain, c.button);
        EXPECT_TRUE(IsPanelVisible(*c.panel));
        EXPECT_EQ(QueuedRequests(), c.requests);
        HidePanel(*c.panel);
        // The two calls together must leave the queue empty, whether the case queued one request
        // or two, because the next case compares the whole queue.
        FlushComJobs(kPort);
        RemoveComJob(kPort);
    }
}

// Ctrl+S on the main panel brings up the service view. Opening the direction panel must then set
// the crossing value from 120 back to 0 and yet leave its service control visible.
TEST_F(Commands, OpeningTheDirectionPanelResetsValuesNotTheServiceView) {
    UserPressKeyOnPanel(PanHdlMain, UiKeyModCtrl | 'S');
    SetCtrlVal(PanHdlDirection, DIRECTION_CROSSING1, 120);
    UserCommit(PanHdlMain, MAIN_OPENDIRECTION);
    EXPECT_EQ(Int(PanHdlDirection, DIRECTION_CROSSING1), 0);
    EXPECT_TRUE(Visible(PanHdlDirection, DIRECTION_CROSSING1));
}

// Unlike the direction panel, this one is not reset on opening: the 42 entered before must still
// be there.
TEST_F(Commands, TheInterfaceButtonShowsTheInterfacePanelAgainAsItWasLeft) {
    SetCtrlVal(PanHdlCom, INTERFACE_SEARCHADDR, 42);
    UserCommit(PanHdlMain, MAIN_OPENINTERFACE);
    EXPECT_TRUE(IsPanelVisible(PanHdlCom));
    EXPECT_EQ(Int(PanHdlCom, INTERFACE_SEARCHADDR), 42);
}

// Both lists hold 3, 17 and 200 at indexes 0, 1 and 2 with the first selected, so an index means
// the same detector in either list.
class Selection : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        ListAddresses({3, 17, 200});
    }
    static int MainIndex() {
        int i = -1;
        GetCtrlIndex(PanHdlMain, MAIN_ADDRESSLIST, i);
        return i;
    }
    static int InterfaceIndex() {
        int i = -1;
        GetCtrlIndex(PanHdlCom, INTERFACE_ADDRESSLIST, i);
        return i;
    }
};

TEST_F(Selection, EitherListMovesTheOther) {
    UserSelectIndex(PanHdlCom, INTERFACE_ADDRESSLIST, 2);
    EXPECT_EQ(MainIndex(), 2);
    EXPECT_EQ(GetAddressFromActivePanel(), 200);
    UserSelectIndex(PanHdlMain, MAIN_ADDRESSLIST, 1);
    EXPECT_EQ(InterfaceIndex(), 1);
    EXPECT_EQ(GetAddressFromActivePanel(), 17);
}

// The fixture has switched polling off. The displays are preset to nonzero values or text, so that
// finding them cleared proves the selection did it.
TEST_F(Selection, WithPollingOffThreeRequestsGoToTheNewDetectorAndTheCountsStartAgain) {
    SetCtrlVal(PanHdlMain, MAIN_VERSION, "old");
    SetCtrlVal(PanHdlMain, MAIN_ERRORCOUNT, 5);
    SetCtrlVal(PanHdlCom, INTERFACE_RS485ADDR, 3);
    SetCtrlVal(PanHdlCom, INTERFACE_OFFSETREAD, 2);
    UserSelectIndex(PanHdlMain, MAIN_ADDRESSLIST, 1);
    EXPECT_EQ(QueuedRequests(), (Requests{{LoopDataBlock::Read, LoopDataBlock::Version.mask},
                                          {ServiceBlock::Read, ServiceBlock::MiscBits.mask},
                                          {RS485Block::Read, AllRecords}}));
    for (const Job& j : Queued()) EXPECT_EQ(j.context, 17);
    EXPECT_EQ(Text(PanHdlMain, MAIN_VERSION), "");
    EXPECT_EQ(Int(PanHdlMain, MAIN_ERRORCOUNT), 0);
    EXPECT_EQ(Int(PanHdlCom, INTERFACE_RS485ADDR), 0);
    EXPECT_EQ(Int(PanHdlCom, INTERFACE_OFFSETREAD), 0);
}

// The poll timer is not ticked here, so the five full block reads come from the selection itself.
// The busy time goes from 9 to 0 before a reply could arrive.
TEST_F(Selection, WithPollingOnTheMainPanelIsRefreshedFromTheNewDetector) {
    SetCtrlVal(PanHdlMain, MAIN_POLL, 1);
    SetCtrlVal(PanHdlMain, Busytime[2], 9);
    UserSelectIndex(PanHdlMain, MAIN_ADDRESSLIST, 2);
    EXPECT_EQ(QueuedRequests(), (Requests{{MatrixBlock::Read, AllRecords},
                                          {ParameterBlock::Read, AllRecords},
                                          {LoopDataBlock::Read, AllRecords},
                                          {CounterBlock::Read, AllRecords},
                                          {RS485Block::Read, AllRecords}}));
    for (const Job& j : Queued()) EXPECT_EQ(j.context, 200);
    EXPECT_EQ(Int(PanHdlMain, Busytime[2]), 0);
}

TEST_F(Selection, WaitingPollsAreDroppedAndEveryLaterFrameGoesToTheNewDetector) {
    detector.silent = true;  // the detector chosen first does not answer
    for (int i = 0; i < 8; ++i) ReqDataFromDet(SelectedDetector, LoopDataBlock::Read, AllRecords);
    // The head job stays queued while it waits for its answer, with the other seven behind it.
    RunMs(5);  // the head job is on the line
    ASSERT_EQ(detector.Addresses(), std::vector<int>{3});
    SetCtrlVal(PanHdlMain, MAIN_ERRORCOUNT, 4);

    UserSelectIndex(PanHdlCom, INTERFACE_ADDRESSLIST, 1);
    // Those seven are dropped, but the head job is already sent and has to run its course.
    ASSERT_EQ(NoComJobs(kPort), 1 + 3);  // the head job and the three new requests

    detector.silent = false;
    // Long enough for the head job to give up and the three new requests to be sent and answered.
    RunMs(1000);
    const std::vector<int> addresses = detector.Addresses();
    ASSERT_EQ(addresses.size(), 4u);
    // Entry 0 is the head job's address 3, sent once and not repeated, so the check starts at 1.
    for (size_t i = 1; i < addresses.size(); ++i) EXPECT_EQ(addresses[i], 17) << i;
    EXPECT_EQ(NoComJobs(kPort), 0);
    // The unanswered head job was detector 3's: it counts nowhere on detector 17's panel, nor
    // does its failure show on the status line.
    EXPECT_EQ(Int(PanHdlMain, MAIN_ERRORCOUNT), 0);
    EXPECT_FALSE(Visible(PanHdlMain, MAIN_COMERROR));
    EXPECT_EQ(Text(PanHdlMain, MAIN_STATUSLINE).find("detector 3"), std::string::npos)
        << Text(PanHdlMain, MAIN_STATUSLINE);
}

}  // namespace
}  // namespace apptest
