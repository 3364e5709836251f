// SPDX-License-Identifier: GPL-3.0-or-later
// The user-interface back end without a screen: the operations of ui.h keep what the desktop's
// controls keep (values in range, a ring's item by value, lists, text box lines), timers tick
// on the virtual clock, events reach callbacks by name, and popups follow the program's policy.
// It links against the headless back end alone (ZAN_HEADLESS), as zanr2q-cli does.
#include <gtest/gtest.h>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "clock.h"
#include "every_kind.h"
#include "headless.h"
#include "resource.h"
#include "ui.h"

namespace {

// Loads a panel from testpanels.uir for each test, drives it through the ui.h calls and checks the
// returned values, error codes and recorded events. The suite is set up once: the back end starts,
// the virtual clock replaces real time, and callbacks and the popup sink are registered before any
// panel loads. Callbacks append to gEvents and the sink to gPopups; SetUp empties both, so a test
// sees only its own traffic. Time moves for the timers when a test calls AdvanceClockMs, which
// makes tick counts exact.
std::vector<std::pair<int, int>> gEvents;  // control, event
std::vector<std::string> gPopups;

int TestCtrlCb(int, int control, int event, void*, int, int) {
    gEvents.emplace_back(control, event);
    return 0;
}

int TestPanelCb(int, int, void*, int, int) {
    return 0;
}

class Headless : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        // Static storage keeps argc, the name and argv alive after this function returns, for as
        // long as the user interface may refer to them.
        static int argc = 1;
        static char name[] = "ui_headless_test";
        static char* argv[] = {name, nullptr};
        ASSERT_EQ(InitUserInterface(argc, argv), 0);
        UseVirtualClock();
        // The names must match those in the resource file: a panel that names an unregistered
        // callback fails to load with UiErrCallback.
        RegisterCtrlCallback("TestCtrlCb", TestCtrlCb);
        RegisterPanelCallback("TestPanelCb", TestPanelCb);
        SetResourceDir(ZAN_TEST_RESOURCES);
        SetHeadlessPopupSink([](std::string_view t, std::string_view m) {
            // Title and message are joined as "title|message" in a string of its own, because a
            // string_view does not own its text.
            gPopups.push_back(std::string(t) + "|" + std::string(m));
        });
    }
    void SetUp() override {
        gEvents.clear();
        gPopups.clear();
        panel = LoadPanel(0, "testpanels.uir", 1);
        ASSERT_GT(panel, 0) << LoadPanelError();
    }
    void TearDown() override { DiscardPanel(panel); }
    int panel = 0;
};

TEST_F(Headless, ValuesStayAsTheControlsKeepThem) {
    int v = 0;
    double d = 0;
    std::string s;
    EXPECT_EQ(GetCtrlVal(panel, 2, v), 0);
    EXPECT_EQ(v, 7);
    // An out-of-range number is clamped, not refused: 250 is stored as 100.
    SetCtrlVal(panel, 2, 250);  // above its maximum of 100
    GetCtrlVal(panel, 2, v);
    EXPECT_EQ(v, 100);
    SetCtrlVal(panel, 3, 2.25);
    GetCtrlVal(panel, 3, d);
    EXPECT_DOUBLE_EQ(d, 2.25);
    GetCtrlVal(panel, 4, v);
    EXPECT_EQ(v, 19200);
    // Unlike a number, a ring refuses an unknown value. Its items are 9600, 19200 and 115200, so
    // 4800 fails, while 115200 selects index 2.
    EXPECT_EQ(SetCtrlVal(panel, 4, 4800), UiErrBadValue);  // a ring has no such item
    EXPECT_EQ(SetCtrlVal(panel, 4, 115200), 0);
    GetCtrlIndex(panel, 4, v);
    EXPECT_EQ(v, 2);
    EXPECT_EQ(SetCtrlVal(panel, 8, 3), UiErrBadValue);  // a string takes no number
    SetCtrlVal(panel, 8, "COM 3");
    GetCtrlVal(panel, 8, s);
    EXPECT_EQ(s, "COM 3");
    GetCtrlVal(panel, 18, s);
    EXPECT_EQ(s, "Ein");
    EXPECT_EQ(SetCtrlVal(panel, 99, 1), UiErrBadControl);
    EXPECT_EQ(SetCtrlVal(panel + 100, 2, 1), UiErrBadPanel);
    // Goes back to the values from the resource file, so the control clamped to 100 above reads 7
    // again.
    DefaultPanel(panel);
    GetCtrlVal(panel, 2, v);
    EXPECT_EQ(v, 7);
    EXPECT_TRUE(gEvents.empty()) << "a value set by the program raised an event";
}

TEST_F(Headless, ListsAndTextBoxesKeepTheirItemsAndLines) {
    int n = 0, index = 0, value = 0;
    InsertListItem(panel, 12, -1, "3", 3);
    InsertListItem(panel, 12, -1, "17", 17);
    // Index -1 appends and 0 puts the item in front, so the list is now 1, 3, 17: index 2 holds 17
    // and value 3 sits at index 1.
    InsertListItem(panel, 12, 0, "1", 1);
    GetNumListItems(panel, 12, n);
    EXPECT_EQ(n, 3);
    GetValueFromIndex(panel, 12, 2, value);
    EXPECT_EQ(value, 17);
    EXPECT_EQ(GetIndexFromValue(panel, 12, index, 3), 0);
    EXPECT_EQ(index, 1);
    // A count of -1 deletes everything from the given index on, here the whole list.
    EXPECT_EQ(DeleteListItem(panel, 12, 0, -1), 0);
    GetNumListItems(panel, 12, n);
    EXPECT_EQ(n, 0);

    for (const char* line : {"one", "two", "three"}) InsertTextBoxLine(panel, 9, -1, line);
    GetCtrlAttribute(panel, 9, AttrTotalLines, n);
    EXPECT_EQ(n, 3);
    // The later lines move up, so index 0 becomes "two".
    DeleteTextBoxLine(panel, 9, 0);
    std::string text;
    GetTextBoxLine(panel, 9, 0, text);
    EXPECT_EQ(text, "two");
    GetCtrlAttribute(panel, 9, AttrExtraLines, n);
    EXPECT_EQ(n, 5);
    EXPECT_EQ(GetTextBoxLine(panel, 9, 5, text), UiErrIndex);
}

TEST_F(Headless, TimersTickOnTheClockAndReachTheirCallback) {
    SetCtrlAttribute(panel, 10, AttrEnabled, 1);
    AdvanceClockMs(35);
    int ticks = 0;
    // Each comparison counts as 0 or 1, so other events in the list do not disturb the sum.
    for (auto [control, event] : gEvents) ticks += control == 10 && event == EventTimerTick;
    EXPECT_EQ(ticks, 3);
    // The interval is in seconds: 0.005 is 5 ms, so advancing 10 ms gives two ticks. The size
    // check below also proves that nothing else raised an event.
    SetCtrlAttribute(panel, 10, AttrInterval, 0.005);
    gEvents.clear();
    AdvanceClockMs(10);
    EXPECT_EQ(gEvents.size(), 2u);
    DiscardPanel(panel);  // its timers go with it
    gEvents.clear();
    AdvanceClockMs(50);
    EXPECT_TRUE(gEvents.empty());
    // TearDown discards whatever panel holds, so the test loads a new one to leave it a valid
    // handle.
    panel = LoadPanel(0, "testpanels.uir", 1);
}

TEST_F(Headless, PopupsAreToldAndAnsweredByThePolicy) {
    EXPECT_EQ(ConfirmPopup("Settings file", "Write?"), 0);
    SetHeadlessConfirmAnswer(true);
    EXPECT_EQ(ConfirmPopup("Settings file", "Write?"), 1);
    // The answer and the file path below belong to the back end, not to the fixture, so both are
    // put back for the tests that follow.
    SetHeadlessConfirmAnswer(false);
    std::string path;
    EXPECT_EQ(FileSelectPopup("Save", "*.zans", true, path), 0);
    SetHeadlessFilePath("/tmp/x.zans");
    EXPECT_EQ(FileSelectPopup("Save", "*.zans", true, path), 1);
    EXPECT_EQ(path, "/tmp/x.zans");
    SetHeadlessFilePath("");
    std::string reply;
    EXPECT_EQ(PromptPopup("Address", "Which?", reply, 3), -1);
    MessagePopup("", "port closed");
    // The list is in call order and has no entry for the two file selections: those are answered
    // without reaching the sink.
    EXPECT_EQ(gPopups, (std::vector<std::string>{"Settings file|Write?", "Settings file|Write?",
                                                 "Address|Which?", "|port closed"}));
}

TEST_F(Headless, APanelNamingAnUnregisteredCallbackDoesNotLoad) {
    EXPECT_EQ(LoadPanel(0, "testpanels.uir", 30), UiErrCallback);
    EXPECT_NE(LoadPanelError().find("NobodyRegisteredThis"), std::string::npos);
    // A panel id absent from the file has an error code of its own, distinct from a callback that
    // cannot be resolved.
    EXPECT_EQ(LoadPanel(0, "testpanels.uir", 77), UiErrNoSuchPanel);
}

// The kinds and their keys are the desktop's (one table for the parser): every kind is a
// control here too.
TEST_F(Headless, EveryKindOfTheResourceFilesLoads) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const int kinds = LoadEveryKindPanel(dir);
    ASSERT_GT(kinds, 0) << LoadPanelError();
    // TearDown releases only the fixture's panel, so this second one has to be discarded here.
    DiscardPanel(kinds);
}

}  // namespace
