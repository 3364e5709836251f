// SPDX-License-Identifier: GPL-3.0-or-later
// The user-interface layer: resource parsing, loading, values and events, timers on the virtual
// clock, text boxes, popups and accessibility.
#include <gtest/gtest.h>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include "clock.h"
#include "every_kind.h"
#include "resource.h"
#include "testpanels.h"
#include "ui.h"
#include "ui_internal.h"
#include "ui_test.h"

namespace {

// One callback as the tests see it: both callbacks below append these in arrival order, and the
// tests then read the log. Equality leaves out atUs, so the same event at two different clock
// times compares equal. Tests that care about time read atUs themselves.
struct Ev {
    int panel, control, event, d1;
    std::int64_t atUs;
    bool operator==(const Ev& o) const {
        return panel == o.panel && control == o.control && event == o.event && d1 == o.d1;
    }
};
// Global because the callbacks are plain functions with no fixture to reach. The Ui fixture
// empties it before each of its tests.
std::vector<Ev> gEvents;
// A plain function pointer, so a test's hook must be a lambda without captures. Whatever the hook
// needs from its test goes through a static local.
int (*gOnEvent)(int panel, int control, int event, int d1) = nullptr;

// Logs first and calls the hook second, so the event is on record even if the hook discards the
// panel it came from. The hook's result goes back to the UI layer, where a nonzero answer to a key
// press swallows the key.
int TestCtrlCb(int panel, int control, int event, void*, int d1, int) {
    gEvents.push_back({panel, control, event, d1, ClockNowUs()});
    return gOnEvent ? gOnEvent(panel, control, event, d1) : 0;
}
// Panel events are logged under control 0 and never reach gOnEvent, so a hook sees control events
// only.
int TestPanelCb(int panel, int event, void*, int d1, int) {
    gEvents.push_back({panel, 0, event, d1, ClockNowUs()});
    return 0;
}

class Ui : public ::testing::Test {
  protected:
    // The callbacks are registered before the load because a load can fail with UiErrCallback. The
    // log is emptied before the load too, so an event raised by loading itself would show up in
    // the tests that expect an empty log.
    void SetUp() override {
        RegisterCtrlCallback("TestCtrlCb", TestCtrlCb);
        RegisterPanelCallback("TestPanelCb", TestPanelCb);
        gEvents.clear();
        gOnEvent = nullptr;
        panel = LoadPanel(0, kFile, MAIN);
        ASSERT_GT(panel, 0);
    }
    // The hook goes first, so that nothing raised while the panel is discarded can run a finished
    // test's code. A failed load leaves a value that is not positive in panel, and a test that
    // discards the panel itself sets it to 0; both skip the discard.
    void TearDown() override {
        gOnEvent = nullptr;
        if (panel > 0) DiscardPanel(panel);
    }
    // Gives the event codes of one control in arrival order. It matches the control id alone, so
    // equal ids on a parent and a child panel would be mixed.
    std::vector<int> EventsOf(int control) {
        std::vector<int> v;
        for (auto& e : gEvents)
            if (e.control == control) v.push_back(e.event);
        return v;
    }
    int panel = 0;
};

TEST(UiResource, RejectsMalformedFiles) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"panel P id=1\n button B id=2 label=\"open\n end\n", "line 2: unterminated"},
        {"panel P id=1\n button B id=2\n button C id=2\nend\n", "line 3: control id 2 used twice"},
        {"panel P id=1\n button B id=2\n", "has no 'end'"},
        {"button B id=2\n", "line 1: control 'B' outside a panel"},
        {"panel P id=1\n button B\nend\n", "line 2: missing or bad id"},
        {"panel P id=1\nend\npanel Q id=1\nend\n", "line 3: panel id 1 used twice"},
        {"end\n", "line 1: 'end' outside a panel"},
        // Values are read whole, in their key's type.
        {"panel P id=1\n button B id=2 width=12O\nend\n",
         "line 2: button B: 'width' wants a whole number, not '12O'"},
        {"panel P id=1\n numeric N id=2 max=1.5\nend\n",
         "line 2: numeric N: 'max' of an int numeric must be a whole number, not '1.5'"},
        {"panel P id=1\n numeric N id=2 type=double max=1.5x\nend\n",
         "line 2: numeric N: 'max' wants a number, not '1.5x'"},
        {"panel P id=1\n timer T id=2 interval=inf\nend\n", "'interval' wants a number"},
        {"panel P id=1\n checkbox C id=2 value=2\nend\n", "'value' wants 0 or 1, not '2'"},
        {"panel P id=1\n led L id=2 oncolor=#12345\nend\n", "'oncolor' wants a colour"},
        {"panel P id=1\n ring R id=2 labelpos=above\nend\n",
         "'labelpos' wants one of top|left|right|none, not 'above'"},
        {"panel P id=1\n ring R id=2 items=\"A:1|B:x\"\nend\n", "item 'B:x' wants a whole number"},
        {"panel P id=1 width=60O\nend\n", "line 1: panel P: 'width' wants a whole number"},
        // Each kind takes its own keys, once.
        {"panel P id=1\n button B id=2 widht=3\nend\n", "line 2: button B takes no key 'widht'"},
        {"panel P id=1\n button B id=2 items=\"A|B\"\nend\n", "button B takes no key 'items'"},
        {"panel P id=1\n timer T id=2 x=3\nend\n", "timer T takes no key 'x'"},
        {"panel P id=1 colour=#000000\nend\n", "panel P takes no key 'colour'"},
        {"panel P id=1\n button B id=2 x=1 x=2\nend\n", "button B: key 'x' given twice"},
        {"panel P id=1\n knob K id=2\nend\n", "line 2: unknown control kind 'knob'"},
        {"panel P id=0x\nend\n", "line 1: missing or bad id"},
    };
    for (const auto& c : cases) {
        // A new ResourceFile for each row keeps the ids of one text from counting as duplicates in
        // the next.
        ResourceFile rf;
        std::string error;
        EXPECT_EQ(ParseResourceText(c.text, rf, error), UiErrSyntax) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

// Every kind the parser knows (one table, the same without a screen) has its row here, with a
// widget exactly when the parser gives it the keys of geometry and label, and loads.
TEST(UiResource, EveryKindOfTheParserIsBuilt) {
    // Walks the parser's table, so a kind added there without a row in the UI's table fails here.
    // A row that only the UI's table has is not noticed.
    for (const ResourceKind& k : ResourceKinds()) {
        const ui::ControlKind* row = ui::FindKind(k.word);
        // Has to be an ASSERT, since the next check reads through row.
        ASSERT_NE(row, nullptr) << k.word;
        EXPECT_EQ((row->flags & ui::KindNoWidget) == 0, k.hasWidget) << k.word;
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const int kinds = LoadEveryKindPanel(dir);
    // A load returns a positive panel handle or an error code, so the reason is printed from
    // LoadPanelError.
    ASSERT_GT(kinds, 0) << LoadPanelError();
    DiscardPanel(kinds);
}

TEST(UiResource, ParsesQuotedValuesAndComments) {
    ResourceFile rf;
    std::string error;
    // Covers three readings: a backslash keeps a quote inside the value, a # after the closing
    // quote starts a comment, and an = inside quotes belongs to the value instead of starting a
    // new key.
    ASSERT_EQ(ParseResourceText("# c\npanel P id=1 title=\"A \\\"b\\\" c\"  # trailing\n"
                                "  textmsg M id=2 value=\"x=y\"\nend\n",
                                rf, error),
              UiOk)
        << error;
    ASSERT_EQ(rf.panels.size(), 1u);
    EXPECT_EQ(*rf.panels[0].Find("title"), "A \"b\" c");
    EXPECT_EQ(*rf.panels[0].controls[0].Find("value"), "x=y");
}

TEST(UiResource, ReadsWholeNumbersInTheirTypes) {
    ResourceFile rf;
    std::string error;
    // The ring item "Pair 1: A:0" is accepted because the value follows the last colon; split at
    // the first, the rest would be no whole number. "C" shows that an item may omit its value. In
    // the textring "A:x" is text throughout, though a ring would refuse such an item.
    ASSERT_EQ(ParseResourceText("panel P id=0x10 width=+600 height=400\n"
                                "  numeric N id=2 min=-32768 max=0x7FFF value=010\n"
                                "  numeric D id=3 type=double min=-1.5 max=1e3 step=.5\n"
                                "  ring R id=4 items=\"Pair 1: A:0|B:-2|C\" value=-2\n"
                                "  textring T id=5 items=\"A:x|B\" value=\"A:x\"\n"
                                "end\n",
                                rf, error),
              UiOk)
        << error;
    EXPECT_EQ(rf.panels[0].id, 16);
    int n = 0;
    double x = 0;
    EXPECT_TRUE(ParseResourceInt("010", &n));
    EXPECT_EQ(n, 10);  // decimal, not octal
    // The sign stands before the 0x prefix: minus 16, not a refused text.
    EXPECT_TRUE(ParseResourceInt("-0x10", &n));
    EXPECT_EQ(n, -16);
    // One more than the largest 32-bit int, so it must be refused and not wrap around.
    EXPECT_FALSE(ParseResourceInt("2147483648", &n));
    EXPECT_EQ(n, -16);  // a refused text leaves the value alone
    EXPECT_FALSE(ParseResourceInt("", &n));
    // A prefix without digits is no number, and neither is a text with a space in front: nothing
    // is skipped or trimmed.
    EXPECT_FALSE(ParseResourceInt("0x", &n));
    EXPECT_FALSE(ParseResourceInt(" 1", &n));
    EXPECT_TRUE(ParseResourceNumber("0.234", &x));
    EXPECT_DOUBLE_EQ(x, 0.234);
    // Only plain decimal notation counts. Refused are a named value, a decimal comma, a
    // hexadecimal float, an exponent without digits, a second point and a lone sign, while the
    // resource text above may use 1e3 and .5.
    for (const char* bad : {"nan", "1,5", "0x1p3", "1e", "1.5.2", "-"})
        EXPECT_FALSE(ParseResourceNumber(bad, &x)) << bad;
}

// Each cause has its own code, so a caller can tell a file that can't be read from a panel id it
// lacks, a callback problem and a bad parent handle.
TEST(UiLoad, FailuresAreReported) {
    EXPECT_EQ(LoadPanel(0, "/nonexistent/file.uir", 1), UiErrFile);
    EXPECT_EQ(LoadPanel(0, kFile, 99), UiErrNoSuchPanel);
    EXPECT_EQ(LoadPanel(0, kFile, 30), UiErrCallback);
    // An unknown parent handle makes the load fail; the panel is not quietly loaded at the top
    // level instead.
    EXPECT_EQ(LoadPanel(12345, kFile, 1), UiErrBadPanel);
}

TEST(UiLoad, ABrokenFileLoadsNothingAndSaysWhereItIsBroken) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/broken.uir";
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(
        "panel P id=1 width=100 height=100\n  button B id=2 label=\"Go\"\n"
        "  numeric N id=3 label=\"N\" width=12O\nend\n");
    // Closing writes out the buffered text; LoadPanel opens the file by its path and could
    // otherwise find it incomplete.
    f.close();
    // Compared with the count before the load and not with 0, so the test doesn't depend on what
    // else is loaded.
    const int before = LoadedPanelCount();
    EXPECT_EQ(LoadPanel(0, path.toStdString(), 1), UiErrSyntax);
    EXPECT_EQ(LoadedPanelCount(), before);
    EXPECT_EQ(LoadPanelError(),
              path.toStdString() + ": line 3: numeric N: 'width' wants a whole number, not '12O'");
    // This is a plain TEST without the Ui fixture, so it registers the callbacks itself before it
    // loads a panel from kFile.
    RegisterCtrlCallback("TestCtrlCb", TestCtrlCb);
    RegisterPanelCallback("TestPanelCb", TestPanelCb);
    // A load that succeeds must also clear the message the failed one left.
    const int good = LoadPanel(0, kFile, CHILD);
    EXPECT_GT(good, 0);
    EXPECT_EQ(LoadPanelError(), "");
    DiscardPanel(good);
}

TEST_F(Ui, DefaultsComeFromTheResource) {
    int v = 0;
    double d = 0;
    std::string s;
    EXPECT_EQ(GetCtrlVal(panel, NUM, v), 0);
    EXPECT_EQ(v, 7);
    EXPECT_EQ(GetCtrlVal(panel, DBL, d), 0);
    EXPECT_DOUBLE_EQ(d, 2.5);
    EXPECT_EQ(GetCtrlVal(panel, RING, v), 0);
    // A ring's value is that of its chosen item, not the item's position: 19200 is the item at
    // index 1.
    EXPECT_EQ(v, 19200);
    EXPECT_EQ(GetCtrlVal(panel, SW, v), 0);
    EXPECT_EQ(v, 1);
    EXPECT_EQ(GetCtrlVal(panel, MSG, s), 0);
    EXPECT_EQ(s, "Hello");
    EXPECT_EQ(SetCtrlVal(panel, BAR, 17), 0);
    EXPECT_EQ(GetCtrlVal(panel, BAR, v), 0);
    EXPECT_EQ(v, 17);
    SetCtrlVal(panel, NUM, 55);
    SetCtrlVal(panel, RING, 9600);
    // Puts the values of the resource back over those set by the program: NUM goes from 55 to 7
    // and RING from 9600 to 19200.
    EXPECT_EQ(DefaultPanel(panel), 0);
    GetCtrlVal(panel, NUM, v);
    EXPECT_EQ(v, 7);
    GetCtrlVal(panel, RING, v);
    EXPECT_EQ(v, 19200);
}

// Only user changes call back. If program sets did too, a callback that sets a value could set off
// further callbacks.
TEST_F(Ui, ProgramSetsRaiseNoEventsUserChangesDo) {
    SetCtrlVal(panel, NUM, 42);
    SetCtrlVal(panel, RING, 115200);
    SetCtrlVal(panel, SW, 0);
    SetCtrlVal(panel, STR, "abc");
    SetCtrlIndex(panel, RING, 0);
    EXPECT_TRUE(gEvents.empty());

    UserSetValue(panel, NUM, 43);
    UserCommit(panel, BTN);
    // SW starts at 1 in the resource, so the 0 set by the program above is what makes this a real
    // change, with a value event before the commit.
    UserSetValue(panel, SW, 1);
    // The change comes before the commit, and by then the new value can be read. A button has no
    // value to change, so it reports the commit alone.
    EXPECT_EQ(EventsOf(NUM), (std::vector<int>{EventValueChanged, EventCommit}));
    EXPECT_EQ(EventsOf(BTN), (std::vector<int>{EventCommit}));
    EXPECT_EQ(EventsOf(SW), (std::vector<int>{EventValueChanged, EventCommit}));
    int v = 0;
    GetCtrlVal(panel, NUM, v);
    EXPECT_EQ(v, 43);
}

TEST_F(Ui, ValuesOfTheWrongKindAreRefused) {
    EXPECT_EQ(SetCtrlVal(panel, RING, 1234), UiErrBadValue);  // no such item
    EXPECT_EQ(SetCtrlVal(panel, NUM, "text"), UiErrBadValue);
    // The panel handle and the control id are checked separately, each with its own error code.
    EXPECT_EQ(SetCtrlVal(panel, 99, 1), UiErrBadControl);
    EXPECT_EQ(SetCtrlVal(9999, NUM, 1), UiErrBadPanel);
    int v = 0;
    // A numeric has no text lines, so the attribute is refused; it does not read as 0.
    EXPECT_EQ(GetCtrlAttribute(panel, NUM, AttrTotalLines, v), UiErrBadAttribute);
    // A numeric keeps to its range.
    SetCtrlVal(panel, NUM, 500);
    // Unlike the ring's unknown value, a number out of range is not refused but kept at the
    // nearest end: 500 becomes 100.
    GetCtrlVal(panel, NUM, v);
    EXPECT_EQ(v, 100);
}

TEST_F(Ui, UserInputReachesOnlyControlsAPersonCanChange) {
    // Starts at -1, so that reading 0 later proves GetCtrlVal really wrote the LED's value.
    int v = -1;
    std::string text;
    // An LED indicator, a text message and a progress bar take nothing from a person.
    EXPECT_EQ(UserSetValue(panel, LED, 1), UiErrBadAttribute);
    GetCtrlVal(panel, LED, v);
    EXPECT_EQ(v, 0);
    EXPECT_EQ(UserCommit(panel, MSG), UiErrBadAttribute);
    EXPECT_EQ(UserSetValue(panel, BAR, 3), UiErrBadAttribute);
    EXPECT_EQ(UserSetText(panel, BOX, "typed"), UiErrBadAttribute);
    // An entry made an indicator is typed into no more; made an entry again, it is.
    SetCtrlAttribute(panel, STR, AttrCtrlIndicator, 1);
    EXPECT_EQ(UserKey(panel, STR, '1'), UiErrBadAttribute);
    EXPECT_EQ(UserSetText(panel, STR, "12"), UiErrBadAttribute);
    SetCtrlAttribute(panel, NUM, AttrCtrlIndicator, 1);
    EXPECT_EQ(UserSetValue(panel, NUM, 9), UiErrBadAttribute);
    GetCtrlVal(panel, STR, text);
    EXPECT_EQ(text, "");
    // Refused input must not call back either, or the program would react to a change that never
    // happened.
    EXPECT_TRUE(gEvents.empty());
    SetCtrlAttribute(panel, STR, AttrCtrlIndicator, 0);
    EXPECT_EQ(UserKey(panel, STR, '1'), 0);
    GetCtrlVal(panel, STR, text);
    EXPECT_EQ(text, "1");
}

TEST_F(Ui, DimmedControlsTakeNoUserInput) {
    SetCtrlAttribute(panel, BTN, AttrDimmed, 1);
    int dimmed = 0;
    GetCtrlAttribute(panel, BTN, AttrDimmed, dimmed);
    EXPECT_EQ(dimmed, 1);
    // Asks only that the commit fails, without fixing the error code. The empty event list below
    // shows that the callback wasn't reached.
    EXPECT_NE(UserCommit(panel, BTN), 0);
    EXPECT_TRUE(EventsOf(BTN).empty());
}

TEST_F(Ui, ListsHoldLabelsAndValues) {
    int n = -1, idx = -1, v = 0;
    GetNumListItems(panel, LIST, n);
    EXPECT_EQ(n, 0);
    GetCtrlIndex(panel, LIST, idx);
    EXPECT_EQ(idx, -1);
    // An empty list has no chosen item, so there is no value to give. The call reports UiErrIndex
    // instead of making up a 0.
    EXPECT_EQ(GetCtrlVal(panel, LIST, v), UiErrIndex);
    // Index -1 appends and 0 inserts in front, so the order becomes 200, 3, 17. The checks of
    // index 0 and index 2 below rest on that.
    InsertListItem(panel, LIST, -1, "3", 3);
    InsertListItem(panel, LIST, -1, "17", 17);
    InsertListItem(panel, LIST, 0, "200", 200);
    GetNumListItems(panel, LIST, n);
    EXPECT_EQ(n, 3);
    GetValueFromIndex(panel, LIST, 0, v);
    EXPECT_EQ(v, 200);
    std::string label;
    GetLabelFromIndex(panel, LIST, 2, label);
    EXPECT_EQ(label, "17");
    // With three items, index 7 lies past the end and is refused; it is not treated as an append.
    EXPECT_EQ(InsertListItem(panel, LIST, 7, "x", 1), UiErrIndex);
    EXPECT_TRUE(gEvents.empty());
    UserSelectIndex(panel, LIST, 2);
    GetCtrlVal(panel, LIST, v);
    EXPECT_EQ(v, 17);
    EXPECT_EQ(EventsOf(LIST), (std::vector<int>{EventValueChanged, EventCommit}));
    // Picking the item already chosen commits without a change.
    gEvents.clear();
    UserSelectIndex(panel, LIST, 2);
    EXPECT_EQ(EventsOf(LIST), (std::vector<int>{EventCommit}));
    ClearListCtrl(panel, LIST);
    GetNumListItems(panel, LIST, n);
    EXPECT_EQ(n, 0);
}

TEST_F(Ui, TimersFireInOrderOnTheVirtualClock) {
    SetCtrlAttribute(panel, TICK, AttrEnabled, 1);
    SetCtrlAttribute(panel, SLOW, AttrEnabled, 1);
    // Read after both timers are enabled. The virtual clock moves only when a test advances it, so
    // both timers start from this same instant.
    std::int64_t start = ClockNowUs();
    AdvanceClockMs(50);
    std::vector<std::pair<int, std::int64_t>> ticks;
    for (auto& e : gEvents) {
        EXPECT_EQ(e.event, EventTimerTick);
        ticks.push_back({e.control, e.atUs - start});
    }
    // TICK runs every 10 ms and SLOW every 25 ms. At 50 ms both are due: SLOW was last armed at 25
    // ms and TICK at 40 ms, so SLOW goes first although TICK was enabled first.
    std::vector<std::pair<int, std::int64_t>> want = {
        {TICK, 10000}, {TICK, 20000}, {SLOW, 25000}, {TICK, 30000},
        {TICK, 40000}, {SLOW, 50000}, {TICK, 50000}};  // a tie goes to the timer armed first
    EXPECT_EQ(ticks, want);
}

TEST_F(Ui, TimerThatDisablesItselfFiresOnceAndResetRestartsIt) {
    // Disables the timer from within its own tick, so the timer code must not arm it again once
    // the callback returns.
    gOnEvent = [](int p, int c, int e, int) {
        if (e == EventTimerTick) SetCtrlAttribute(p, c, AttrEnabled, 0);
        return 0;
    };
    SetCtrlAttribute(panel, TICK, AttrEnabled, 1);
    AdvanceClockMs(5);
    ResetTimer(panel, TICK);  // restarted at 5 ms: due at 15 ms, not 10
    // 5 + 9 = 14 ms, one short of the restarted due time. The next millisecond reaches 15 and
    // brings the single tick.
    AdvanceClockMs(9);
    EXPECT_TRUE(gEvents.empty());
    AdvanceClockMs(1);
    EXPECT_EQ(gEvents.size(), 1u);
    AdvanceClockMs(100);
    EXPECT_EQ(gEvents.size(), 1u);
    int enabled = 1;
    GetCtrlAttribute(panel, TICK, AttrEnabled, enabled);
    EXPECT_EQ(enabled, 0);
    // The interval can be set from code, in seconds.
    SetCtrlAttribute(panel, TICK, AttrInterval, 0.002);
    // 0.002 s is 2 ms, so the advance below reaches exactly one tick. The hook is still in place
    // and disables the timer again.
    SetCtrlAttribute(panel, TICK, AttrEnabled, 1);
    AdvanceClockMs(2);
    EXPECT_EQ(gEvents.size(), 2u);
}

TEST_F(Ui, DiscardingAPanelInsideItsTimerTickIsSafe) {
    int child = LoadPanel(panel, kFile, CHILD);
    ASSERT_GT(child, 0);
    // Static because the hook can't capture the child's handle.
    static int toDiscard;
    toDiscard = child;
    gOnEvent = [](int p, int, int e, int) {
        // The child disappears while its own timer's callback is still running, so the timer code
        // must not touch that panel or timer after the call returns.
        if (e == EventTimerTick && p == toDiscard) DiscardPanel(p);
        return 0;
    };
    // The fixture panel's timers are not enabled in this test, so the one event is the child's. A
    // child timer that outlived its panel would add more.
    AdvanceClockMs(20);
    EXPECT_EQ(gEvents.size(), 1u);  // the child's timer went with the child
    // The handle is dead after the discard: using it gives an error and doesn't reach another
    // panel.
    EXPECT_EQ(SetCtrlVal(child, CHILD_CLOSE, 1), UiErrBadPanel);
}

TEST_F(Ui, DiscardingAParentDiscardsItsChildren) {
    int before = LoadedPanelCount();
    int child = LoadPanel(panel, kFile, CHILD);
    // before already counts the fixture's panel. The child adds one, and discarding the parent
    // takes both away, which leaves before - 1.
    EXPECT_EQ(LoadedPanelCount(), before + 1);
    DiscardPanel(panel);
    EXPECT_EQ(LoadedPanelCount(), before - 1);
    // A visibility query on a discarded handle answers no, while an action such as DisplayPanel
    // reports the bad handle.
    EXPECT_FALSE(IsPanelVisible(child));
    EXPECT_EQ(DisplayPanel(child), UiErrBadPanel);
    // The panel is already gone; 0 keeps TearDown from discarding it a second time.
    panel = 0;
}

TEST_F(Ui, TextBoxKeepsLinesAndScrollPosition) {
    int total = -1, extra = 0, vis = 0, first = -1;
    GetCtrlAttribute(panel, BOX, AttrTotalLines, total);
    GetCtrlAttribute(panel, BOX, AttrExtraLines, extra);
    GetCtrlAttribute(panel, BOX, AttrVisibleLines, vis);
    EXPECT_EQ(total, 0);
    EXPECT_EQ(extra, 5);
    // Only a lower bound, so the test doesn't fix the exact number of lines that fit in the box.
    EXPECT_GT(vis, 2);
    for (int i = 0; i < 20; ++i) InsertTextBoxLine(panel, BOX, -1, "line " + std::to_string(i));
    DeleteTextBoxLine(panel, BOX, 0);
    InsertTextBoxLine(panel, BOX, 0, "top");
    GetCtrlAttribute(panel, BOX, AttrTotalLines, total);
    EXPECT_EQ(total, 20);
    std::string line;
    GetTextBoxLine(panel, BOX, 0, line);
    EXPECT_EQ(line, "top");
    GetTextBoxLine(panel, BOX, 19, line);
    EXPECT_EQ(line, "line 19");
    SetCtrlAttribute(panel, BOX, AttrFirstVisibleLine, 12);
    GetCtrlAttribute(panel, BOX, AttrFirstVisibleLine, first);
    EXPECT_EQ(first, 12);
    // The valid indices are 0 to 19, so 20 is the first one past the end.
    EXPECT_EQ(DeleteTextBoxLine(panel, BOX, 20), UiErrIndex);
    ResetTextBox(panel, BOX, "");
    GetCtrlAttribute(panel, BOX, AttrTotalLines, total);
    EXPECT_EQ(total, 0);
}

TEST_F(Ui, StringEntryReportsKeysBeforeTheyAreApplied) {
    // Static so that the hook, which can't capture, can reach it; cleared because a static keeps
    // its content if the test runs again.
    static std::vector<std::string> seen;
    seen.clear();
    // Notes "event:key:text", with the text read during the callback. That reading is what shows
    // whether a key was already applied when it was reported.
    gOnEvent = [](int p, int c, int e, int key) {
        std::string t;
        GetCtrlVal(p, c, t);
        seen.push_back(std::to_string(e) + ":" + std::to_string(key) + ":" + t);
        return key == 'x' ? 1 : 0;  // swallow x
    };
    // The field goes from "1" to "10" and back to "1". Each accepted key gives two notes, the key
    // press with the old text and the change with the new one, while the swallowed x gives only
    // the first.
    UserKey(panel, STR, '1');
    UserKey(panel, STR, 'x');
    UserKey(panel, STR, '0');
    UserKey(panel, STR, UiKeyBackspace);
    std::string text;
    GetCtrlVal(panel, STR, text);
    EXPECT_EQ(text, "1");
    std::vector<std::string> want = {
        "3:49:",   "2:0:1",  // '1' seen before it is applied, then the change
        "3:120:1",           // 'x' swallowed: no change follows
        "3:48:1",  "2:0:10", "3:2048:10", "2:0:1"};
    EXPECT_EQ(seen, want);
    int pos = -1;
    // The cursor has followed the edits and stands behind the one character left.
    GetCtrlAttribute(panel, STR, AttrCursorPosition, pos);
    EXPECT_EQ(pos, 1);
    SetCtrlVal(panel, STR, "10 05 ");
    SetCtrlAttribute(panel, STR, AttrCursorPosition, 3);
    // Clearing the selection must leave the cursor where it was just put, at 3.
    SetCtrlAttribute(panel, STR, AttrSelectionLength, 0);
    GetCtrlAttribute(panel, STR, AttrCursorPosition, pos);
    EXPECT_EQ(pos, 3);
}

TEST_F(Ui, PanelKeysAndCloseReachThePanelCallback) {
    UserPressKeyOnPanel(panel, 'S' | UiKeyModCtrl);
    UserClosePanel(panel);
    // ASSERT and not EXPECT, because the checks below index into the log.
    ASSERT_EQ(gEvents.size(), 2u);
    EXPECT_EQ(gEvents[0].event, EventKeyPress);
    // The modifier arrives combined with the key in d1, so a callback has to compare the whole
    // value or mask the modifier out.
    EXPECT_EQ(gEvents[0].d1, 'S' | UiKeyModCtrl);
    EXPECT_EQ(gEvents[1].event, EventClose);
}

TEST_F(Ui, ActivePanelFollowsDisplayAndHide) {
    int child = LoadPanel(panel, kFile, CHILD);
    DisplayPanel(panel);
    EXPECT_EQ(GetActivePanel(), panel);
    DisplayPanel(child);
    EXPECT_EQ(GetActivePanel(), child);
    EXPECT_TRUE(IsPanelVisible(child));
    // Hiding the active child hands activity back to the panel that was displayed before it, here
    // its parent.
    HidePanel(child);
    EXPECT_EQ(GetActivePanel(), panel);
    SetActiveCtrl(panel, STR);
    EXPECT_EQ(GetActiveCtrl(panel), STR);
    std::string title;
    SetPanelAttribute(panel, AttrTitle, "COM3");
    GetPanelAttribute(panel, AttrTitle, title);
    EXPECT_EQ(title, "COM3");
}

TEST_F(Ui, EveryControlHasAnAccessibleName) {
    auto* w = static_cast<QWidget*>(PanelWindow(panel));
    for (int id : {NUM, DBL, RING, BTN, LED, SW, STR, BOX, LIST, MSG, CHK, BAR}) {
        auto* body = static_cast<QWidget*>(CtrlWidget(panel, id));
        ASSERT_NE(body, nullptr) << id;
        EXPECT_FALSE(body->accessibleName().isEmpty()) << id;
    }
    // The message shows "Hello", yet its name is "Greeting": the name says what the control is
    // for, not what it currently shows.
    EXPECT_EQ(static_cast<QWidget*>(CtrlWidget(panel, MSG))->accessibleName(), "Greeting");
    EXPECT_NE(w, nullptr);
}

TEST(UiPopups, ResponderAnswersAndEverythingIsRecorded) {
    // The popup record is shared by the whole program, so it is emptied before the counting starts
    // and again at the end.
    ClearPopupsAsked();
    // Stands in for the person at the screen: the return value is the answer to the popup, and
    // reply is the text typed in. Only the prompt gets a text here.
    SetPopupResponder([](const PopupRecord& r, std::string& reply) {
        if (r.kind == PopupPrompt) reply = "secret-and-too-long";
        return r.kind == PopupConfirm ? 1 : 0;
    });
    EXPECT_EQ(MessagePopup("", "Fenster COM3 lässt sich nicht öffnen!"), 0);
    EXPECT_EQ(ConfirmPopup("Quit", "program end - are you sure?"), 1);
    std::string reply;
    // The limit of 6 cuts the responder's longer text, so "secret-and-too-long" arrives as
    // "secret".
    EXPECT_EQ(PromptPopup("Password", "Enter password", reply, 6), 0);
    EXPECT_EQ(reply, "secret");
    ASSERT_EQ(PopupsAsked().size(), 3u);
    EXPECT_EQ(PopupsAsked()[0].message, "Fenster COM3 lässt sich nicht öffnen!");
    EXPECT_EQ(PopupsAsked()[1].kind, PopupConfirm);
    SetPopupResponder(nullptr);
    ClearPopupsAsked();
}

TEST(UiPopups, FileSelectionGivesThePathOrNothingWhenCancelled) {
    ClearPopupsAsked();
    std::string answer = "/tmp/a.zans";
    // Captures answer by reference, so one responder serves both calls: first a path, then, once
    // answer is cleared, -1 for a cancelled dialog.
    SetPopupResponder([&](const PopupRecord&, std::string& reply) {
        reply = answer;
        return answer.empty() ? -1 : 0;
    });
    std::string path = "unchanged";
    EXPECT_EQ(FileSelectPopup("Save settings", "Settings (*.zans)", true, path), 1);
    EXPECT_EQ(path, "/tmp/a.zans");
    answer.clear();
    path = "unchanged";
    // Cancelling returns 0 and leaves the caller's path as it was, so a caller may pass in its
    // current path.
    EXPECT_EQ(FileSelectPopup("Settings file", "Settings (*.zans)", false, path), 0);
    EXPECT_EQ(path, "unchanged");
    ASSERT_EQ(PopupsAsked().size(), 2u);
    // The third argument of FileSelectPopup selects the kind: true asks for a file to save, false
    // for one to open.
    EXPECT_EQ(PopupsAsked()[0].kind, PopupFileSave);
    EXPECT_EQ(PopupsAsked()[1].kind, PopupFileOpen);
    EXPECT_EQ(PopupsAsked()[1].message, "Settings (*.zans)");
    // The responder refers to the local answer, so it must be removed before this test returns.
    SetPopupResponder(nullptr);
    ClearPopupsAsked();
}

}  // namespace

namespace {

TEST_F(Ui, ASleepingTimerWakesOnAUserEventAndGoesOnOneIntervalLater) {
    static int ticks;
    // A static keeps its value between runs in one process, so the count is reset by hand.
    ticks = 0;
    gOnEvent = [](int p, int c, int e, int) {
        if (e == EventTimerTick && c == TICK) {
            ++ticks;
            SleepTimer(p, c);  // nothing to do: sleep until something happens
        }
        return 0;
    };
    SetCtrlAttribute(panel, TICK, AttrEnabled, 1);
    // Awake, a 10 ms timer would tick ten times in 100 ms. Here it ticks at 10 ms and sleeps
    // through the rest.
    AdvanceClockMs(100);
    EXPECT_EQ(ticks, 1);
    // Waking arms the timer for one full interval from now: woken at 100 ms it is due at 110, so
    // nothing comes at 109. It neither ticks at once nor makes up for the ticks it slept through.
    UserCommit(panel, BTN);  // a user event wakes it
    AdvanceClockMs(9);
    EXPECT_EQ(ticks, 1);
    AdvanceClockMs(1);
    EXPECT_EQ(ticks, 2);
    // Another timer's tick leaves it asleep: timers tick all the time, and what a tick gives
    // the sleeper to do wakes it itself.
    SetCtrlAttribute(panel, SLOW, AttrEnabled, 1);
    // SLOW ticks four times in these 100 ms, and none of those ticks wakes TICK.
    AdvanceClockMs(100);
    EXPECT_EQ(ticks, 2);
    // Wakes the sleeper from the program, with the same wait as after a user event: one interval,
    // then a tick.
    WakeTimers();
    AdvanceClockMs(10);
    EXPECT_EQ(ticks, 3);
}

}  // namespace

// A number typed outside the field's range is kept at the nearest end, visibly, when it is
// committed; the field's hint names the range.
TEST_F(Ui, TypedNumbersOutsideTheRangeAreKeptAtItsEnds) {
    struct Case {
        int control;
        const char* typed;
        double expected;
        const char* shown;
    };
    const Case cases[] = {
        {NUM, "300", 100, "100"},  {NUM, "-5", 0, "0"},   {NUM, "42", 42, "42"},
        {DBL, "12.5", 10, "10.0"}, {DBL, "-1", 0, "0.0"}, {DBL, "3.5", 3.5, "3.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        auto* box = static_cast<QAbstractSpinBox*>(CtrlWidget(panel, c.control));
        ASSERT_NE(box, nullptr);
        box->setFocus();
        // With everything selected, the first key replaces the old text. Without this, the keys
        // would be added to the number already in the field.
        box->selectAll();
        for (const char* k = c.typed; *k; ++k) UserKey(panel, c.control, *k);
        // The range is not applied while typing: "300" stands in full until Enter, though the
        // field's maximum is 100.
        EXPECT_EQ(box->text().toStdString(), c.typed) << "every key typed is taken";
        gEvents.clear();
        // Enter commits, and only then is the number brought into range: 300 becomes 100, and 12.5
        // in DBL becomes 10, shown as "10.0" with its one decimal.
        UserKey(panel, c.control, UiKeyEnter);
        double value = -1;
        GetCtrlVal(panel, c.control, value);
        EXPECT_DOUBLE_EQ(value, c.expected);
        EXPECT_EQ(box->text().toStdString(), c.shown);
    }
    std::string tip;
    ASSERT_EQ(GetCtrlAttribute(panel, NUM, AttrToolTipText, tip), 0);
    // The range line is added to the widget's hint only. The attribute keeps the program's own
    // text, so reading it and setting it again doesn't pile up range lines.
    EXPECT_EQ(static_cast<QWidget*>(CtrlWidget(panel, NUM))->toolTip().toStdString(),
              "Range 0 to 100");
    SetCtrlAttribute(panel, NUM, AttrToolTipText, "How many");
    // Changing the limit must rebuild the hint at once; otherwise it would go on naming 100.
    SetCtrlAttribute(panel, NUM, AttrMaxValue, 50);
    EXPECT_EQ(static_cast<QWidget*>(CtrlWidget(panel, NUM))->toolTip().toStdString(),
              "How many\nRange 0 to 50");
    ASSERT_EQ(GetCtrlAttribute(panel, NUM, AttrToolTipText, tip), 0);
    EXPECT_EQ(tip, "How many");
    EXPECT_EQ(static_cast<QWidget*>(CtrlWidget(panel, DBL))->toolTip().toStdString(),
              "Range 0.0 to 10.0");
}

// Faded is a look: the control still takes the user's input, unlike a dimmed one.
TEST_F(Ui, FadedControlsStillTakeInput) {
    // Covers controls that take user input and ones that only display, since the look can be set
    // on either.
    for (int control : {LED, NUM, BTN, MSG}) {
        SCOPED_TRACE(control);
        ASSERT_EQ(SetCtrlAttribute(panel, control, AttrFaded, 1), 0);
        int faded = 0;
        GetCtrlAttribute(panel, control, AttrFaded, faded);
        EXPECT_EQ(faded, 1);
        // Starts at 1 so that the 0 read back is a real answer: fading must not set the dimmed
        // state as well.
        int dimmed = 1;
        GetCtrlAttribute(panel, control, AttrDimmed, dimmed);
        EXPECT_EQ(dimmed, 0);
    }
    EXPECT_EQ(UserCommit(panel, BTN), 0);
    EXPECT_EQ(EventsOf(BTN), std::vector<int>{EventCommit});
    SetCtrlAttribute(panel, BTN, AttrFaded, 0);
    int faded = 1;
    GetCtrlAttribute(panel, BTN, AttrFaded, faded);
    EXPECT_EQ(faded, 0);
}

// A note on a ring item goes into its hint and the drop-down list; label and value stay.
TEST_F(Ui, RingItemsCarryNotesWithoutChangingLabelOrValue) {
    ASSERT_EQ(SetListItemNote(panel, RING, 1, "the usual rate", 0), 0);
    ASSERT_EQ(SetListItemNote(panel, RING, 2, "not on this line", 1), 0);
    // The ring has three items, so index 3 is one past the last. A button has no items at all, and
    // that is a different error.
    EXPECT_EQ(SetListItemNote(panel, RING, 3, "x", 0), UiErrIndex);
    EXPECT_EQ(SetListItemNote(panel, BTN, 0, "x", 0), UiErrBadAttribute);
    std::string label;
    GetLabelFromIndex(panel, RING, 1, label);
    EXPECT_EQ(label, "19200");
    int value = 0;
    GetValueFromIndex(panel, RING, 2, value);
    EXPECT_EQ(value, 115200);
    auto* combo = static_cast<QComboBox*>(CtrlWidget(panel, RING));
    // The note is stored with the combo box item under Qt's tool tip role, apart from the item's
    // text, so the label read above is still "19200".
    EXPECT_EQ(combo->itemData(1, Qt::ToolTipRole).toString().toStdString(), "the usual rate");
    // Notes are set by the program, so like other program sets they raise no events.
    EXPECT_TRUE(EventsOf(RING).empty());
}
