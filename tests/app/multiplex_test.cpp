// SPDX-License-Identifier: GPL-3.0-or-later
// The multiplex panel: its grid rules as a table of cases, then the real panel offscreen, record
// bytes to controls and controls to the frame on the wire.
#include <array>
#include <string>

#include "PanelMultiplex.h"
#include "app_fixture.h"

namespace apptest {
namespace {

using Slots = std::array<int, 4>;

// Loops and slots in the cases are as the screen numbers them (1 to 4); 0 is a slot in error.
Slots Screen(const Slots& slotLoop) {
    // The code counts loops from 0 and holds -1 for a slot in error, so adding 1 gives the
    // screen's number and turns -1 into 0.
    return {slotLoop[0] + 1, slotLoop[1] + 1, slotLoop[2] + 1, slotLoop[3] + 1};
}

// The switches and the sequence are set independently, so a case can start from a grid where they
// disagree, such as loop 3 alone on with 3 - 1 - 3 - 1. The boxes are derived last because they
// need the finished slots. The cycle flag keeps MuxGrid's own initial value.
MuxGrid Grid(int speed, const Slots& loopsOn, const Slots& sequence) {
    MuxGrid g;
    g.speed = speed;
    g.loopOn = loopsOn;
    for (int s = 0; s < 4; ++s) g.slotLoop[s] = sequence[s] - 1;
    g.box = MuxBoxesFromSlots(g.slotLoop);
    return g;
}

// The cycle value starts at 48, halves with each speed step and halves once more when the flag is
// 0: speed 1 without the flag gives 48 / 2 / 2 = 12. Speed 0 leaves all slots open to editing,
// speed 1 dims slots 3 and 4, which repeat slots 1 and 2, and speeds 2 and 3 dim all four.
TEST(MuxRules, CycleValueAndDimming) {
    struct Case {
        int speed, flag, cycle;
        std::array<bool, 4> dimmed;
    };
    const Case cases[] = {
        {0, 1, 48, {false, false, false, false}}, {0, 0, 24, {false, false, false, false}},
        {1, 1, 24, {false, false, true, true}},   {1, 0, 12, {false, false, true, true}},
        {2, 1, 12, {true, true, true, true}},     {2, 0, 6, {true, true, true, true}},
        {3, 1, 6, {true, true, true, true}},      {3, 0, 3, {true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << " flag " << c.flag);
        EXPECT_EQ(MuxCycleValue(c.speed, c.flag), c.cycle);
        for (int s = 0; s < 4; ++s) EXPECT_EQ(MuxSlotDimmed(c.speed, s), c.dimmed[s]) << s;
    }
}

TEST(MuxRules, PresetsOfTheSpeedRing) {
    struct Case {
        int speed;
        Slots loopsOn, sequence;
    };
    const Case cases[] = {
        {0, {1, 1, 1, 1}, {1, 2, 3, 4}},
        {1, {1, 1, 0, 0}, {1, 2, 1, 2}},
        {2, {1, 0, 0, 0}, {1, 1, 1, 1}},
        {3, {0, 1, 0, 1}, {2, 4, 2, 4}},  // no preset: the grid stays
    };
    for (const Case& c : cases) {
        // Each case starts from loops 2 and 4, a grid that none of the presets produces. A preset
        // therefore has to replace both switches and slots to pass, and speed 3 shows that nothing
        // was touched.
        MuxGrid g = Grid(c.speed, {0, 1, 0, 1}, {2, 4, 2, 4});
        MuxLoadPreset(g);
        EXPECT_EQ(g.loopOn, c.loopsOn) << c.speed;
        EXPECT_EQ(Screen(g.slotLoop), c.sequence) << c.speed;
        EXPECT_EQ(g.box, MuxBoxesFromSlots(g.slotLoop)) << c.speed;
    }
}

// In the cases at speed 0 and 3, slot n ends up with loop n where that loop is on, and with the
// lowest loop in use otherwise: with loops 1 and 3 on, the result is 1 - 1 - 3 - 1. At speed 1 two
// loops alternate, and at speed 2 one loop fills every slot.
TEST(MuxRules, SwitchingLoops) {
    struct Case {
        const char* what;
        int speed;
        Slots before, sequence;  // sequence before the switch
        int loop;                // 1 to 4
        Slots after;             // the switches after the user's change
        Slots loopsOn, result;
    };
    const Case cases[] = {
        {"last loop off comes back",
         2,
         {1, 0, 0, 0},
         {1, 1, 1, 1},
         1,
         {0, 0, 0, 0},
         {1, 0, 0, 0},
         {1, 1, 1, 1}},
        {"last loop off at speed 0",
         0,
         {0, 0, 1, 0},
         {3, 3, 3, 3},
         3,
         {0, 0, 0, 0},
         {0, 0, 1, 0},
         {3, 3, 3, 3}},
        {"one loop left takes every slot",
         0,
         {1, 1, 0, 0},
         {1, 2, 1, 1},
         1,
         {0, 1, 0, 0},
         {0, 1, 0, 0},
         {2, 2, 2, 2}},
        {"speed 1: a third loop pushes out the lowest",
         1,
         {1, 1, 0, 0},
         {1, 2, 1, 2},
         4,
         {1, 1, 0, 1},
         {0, 1, 0, 1},
         {2, 4, 2, 4}},
        {"speed 1: the switched loop is never the one taken out",
         1,
         {0, 1, 1, 0},
         {2, 3, 2, 3},
         1,
         {1, 1, 1, 0},
         {1, 0, 1, 0},
         {1, 3, 1, 3}},
        {"speed 2: only the switched loop stays",
         2,
         {1, 0, 0, 0},
         {1, 1, 1, 1},
         3,
         {1, 0, 1, 0},
         {0, 0, 1, 0},
         {3, 3, 3, 3}},
        {"speed 0: loops 1 and 3",
         0,
         {1, 1, 1, 1},
         {1, 2, 3, 4},
         2,
         {1, 0, 1, 0},
         {1, 0, 1, 0},
         {1, 1, 3, 1}},
        {"speed 0: loop 1 off, lowest in use fills",
         0,
         {1, 1, 1, 1},
         {1, 2, 3, 4},
         1,
         {0, 1, 1, 1},
         {0, 1, 1, 1},
         {2, 2, 3, 4}},
        {"speed code 3 follows speed 0's rule",
         3,
         {1, 0, 0, 0},
         {1, 1, 1, 1},
         4,
         {1, 0, 0, 1},
         {1, 0, 0, 1},
         {1, 1, 1, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MuxGrid g = Grid(c.speed, c.before, c.sequence);
        // MuxLoopSwitched expects the switches to hold the user's change already, and is told
        // which loop caused it. It needs that number: with loops 1, 2 and 3 on at speed 1,
        // switching on loop 1 must drop loop 2, although loop 1 is the lowest.
        g.loopOn = c.after;
        MuxLoopSwitched(g, c.loop - 1);
        EXPECT_EQ(g.loopOn, c.loopsOn);
        EXPECT_EQ(Screen(g.slotLoop), c.result);
        // Whatever the rule decided, boxes and slots must describe the same sequence, or the next
        // check would read a different one from the boxes.
        EXPECT_EQ(g.box, MuxBoxesFromSlots(g.slotLoop));
    }
}

// At speed 1 a tick sets a whole alternation: loop 2 into slot 3 also takes slot 1, and the other
// loop gets slots 2 and 4, so 1 - 2 - 1 - 2 becomes 2 - 1 - 2 - 1. At speed 0 a tick affects its
// own column only.
TEST(MuxRules, TickingBoxes) {
    struct Case {
        const char* what;
        int speed;
        Slots loopsOn, sequence;
        int loop, slot, value;  // screen numbers; value is the box's new state
        bool checked;           // a check follows
        Slots result;           // the sequence the grid shows afterwards (0: slot in error)
    };
    const Case cases[] = {
        {"speed 0: another loop in a ticked column moves the tick",
         0,
         {1, 1, 1, 1},
         {1, 2, 3, 4},
         3,
         2,
         1,
         true,
         {1, 3, 3, 4}},
        {"speed 0: unticking the only tick leaves the column empty",
         0,
         {1, 1, 1, 1},
         {1, 2, 3, 4},
         2,
         2,
         0,
         true,
         {1, 0, 3, 4}},
        {"speed 1: unticking is taken back",
         1,
         {1, 1, 0, 0},
         {1, 2, 1, 2},
         1,
         1,
         0,
         false,
         {1, 2, 1, 2}},
        {"speed 1: loop 1 into slot 2 swaps the alternation",
         1,
         {1, 1, 0, 0},
         {1, 2, 1, 2},
         1,
         2,
         1,
         true,
         {2, 1, 2, 1}},
        {"speed 1: loop 2 into slot 3", 1, {1, 1, 0, 0}, {1, 2, 1, 2}, 2, 3, 1, true, {2, 1, 2, 1}},
        {"speed 1: a lone loop takes every slot",
         1,
         {0, 0, 1, 0},
         {3, 1, 3, 1},
         3,
         2,
         1,
         true,
         {3, 3, 3, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MuxGrid g = Grid(c.speed, c.loopsOn, c.sequence);
        EXPECT_EQ(MuxBoxTicked(g, c.loop - 1, c.slot - 1, c.value), c.checked);
        // The sequence is read back from the boxes, not from g.slotLoop. This runs even where no
        // check is due, which shows that a refused untick really restored its box.
        const MuxCheckResult r = MuxCheck(g.box, g.loopOn);
        EXPECT_EQ(Screen(r.slotLoop), c.result);
    }
}

TEST(MuxRules, CheckMarksOffendingBoxes) {
    // Slot 2 without a tick, slot 3 with two; loop 2 in use without any tick; loop 4 out of use
    // with a stray tick, which the check clears.
    std::array<int, 16> box{};
    // Boxes are stored loop by loop, four slots each, so loop 4 in slot 2 is box 4 * 3 + 1 = 13.
    auto tick = [&](int loop, int slot) { box[4 * (loop - 1) + slot - 1] = 1; };
    tick(1, 1);
    tick(1, 3);
    tick(3, 3);
    tick(3, 4);
    tick(4, 2);
    const MuxCheckResult r = MuxCheck(box, {1, 1, 1, 0});
    // The three errors are slot 2 empty, slot 3 ticked twice and loop 2 without a slot. The stray
    // tick of loop 4 is not counted, and since it is cleared it does not fill slot 2 either.
    EXPECT_EQ(r.errors, 3);
    // A slot with two ticks is as undecided as one with none, so both show 0.
    EXPECT_EQ(Screen(r.slotLoop), (Slots{1, 0, 0, 3}));
    EXPECT_EQ(r.box[4 * 3 + 1], 0);
    EXPECT_EQ(MuxSequenceText(r.slotLoop), "1 - 0 - 0 - 3");
    for (int l = 0; l < 4; ++l) {
        for (int s = 0; s < 4; ++s) {
            SCOPED_TRACE(testing::Message() << "loop " << l + 1 << " slot " << s + 1);
            const int i = 4 * l + s;
            // An error marks its whole line: the empty slot 2 marks its column and the unused loop
            // 2 its row, both in the off colour. The doubled slot 3 marks its column in the on
            // colour, including boxes that are not ticked.
            const bool offMarked = s == 1 || l == 1;
            EXPECT_EQ(r.offColor[i], offMarked ? MuxColorOffMarked : MuxColorOff);
            EXPECT_EQ(r.onColor[i], s == 2 ? MuxColorOnMarked : MuxColorOn);
        }
    }
    EXPECT_EQ(MuxCheck(MuxBoxesFromSlots({0, 1, 2, 3}), {1, 1, 1, 1}).errors, 0);
}

// Bits 0 and 1 of the first byte are the speed and bit 2 is the flag. The second byte holds two
// bits per slot, slot 1 lowest: 0xE4 is 11 10 01 00, read from the right as loops 0, 1, 2, 3, on
// screen 1 - 2 - 3 - 4.
TEST(MuxRules, RecordBytes) {
    struct Case {
        std::uint8_t b0, b1;
        int speed, flag;
        Slots loopsOn, sequence;
        std::uint8_t w0, w1;  // written back
    };
    const Case cases[] = {
        {0x04, 0xE4, 0, 1, {1, 1, 1, 1}, {1, 2, 3, 4}, 0x04, 0xE4},
        {0x05, 0x44, 1, 1, {1, 1, 0, 0}, {1, 2, 1, 2}, 0x05, 0x44},
        {0x02, 0x00, 2, 0, {1, 0, 0, 0}, {1, 1, 1, 1}, 0x02, 0x00},
        {0xFB, 0x1B, 3, 0, {1, 1, 1, 1}, {4, 3, 2, 1}, 0x03, 0x1B},  // bits 3-7 dropped
        {0x04, 0xAA, 0, 1, {0, 0, 1, 0}, {3, 3, 3, 3}, 0x04, 0xAA},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << int(c.b0) << " " << int(c.b1));
        const std::uint8_t rec[2] = {c.b0, c.b1};
        const MuxGrid g = MuxGridFromRecord(rec);
        EXPECT_EQ(g.speed, c.speed);
        EXPECT_EQ(g.cycleFlag, c.flag);
        // The record has no switches of its own; a loop counts as on when some slot uses it. That
        // is why MuxRecord below needs only speed, flag and slots.
        EXPECT_EQ(g.loopOn, c.loopsOn);
        EXPECT_EQ(Screen(g.slotLoop), c.sequence);
        const auto w = MuxRecord(g.speed, g.cycleFlag, g.slotLoop);
        EXPECT_EQ(w[0], c.w0);
        EXPECT_EQ(w[1], c.w1);
    }
}

// --- The panel ----------------------------------------------------------------------------------

class MuxPanel : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        ListAddresses({5});
    }

    static int Box(int loop, int slot) { return IdCtrlBox[4 * (loop - 1) + slot - 1]; }
    static int Attr(int control, int attr) {
        int v = -1;
        GetCtrlAttribute(PanHdlMux, control, attr, v);
        return v;
    }
    // Hands the two record bytes straight to the panel's display function, with no request or
    // answer involved.
    static void Show(std::uint8_t b0, std::uint8_t b1) {
        const std::uint8_t rec[2] = {b0, b1};
        DisplayMuxMode(rec);
    }
    static std::string Sequence() { return Text(PanHdlMux, MUX_SEQUENCE); }
    static bool WriteDimmed() { return Attr(MUX_WRITE, AttrDimmed) != 0; }
    void Open() { UserCommit(PanHdlMain, MAIN_OPENMUX); }
};

TEST_F(MuxPanel, OpensOnItsDefaultsAndAsksForTheRecord) {
    // Leaves the panel in a state that differs from the defaults, so the checks below prove that
    // opening resets it.
    Show(0x05, 0x44);  // an earlier detector's setting
    Open();
    EXPECT_TRUE(IsPanelVisible(PanHdlMux));
    EXPECT_EQ(Int(PanHdlMux, MUX_CYCLE), 48);
    EXPECT_EQ(Int(PanHdlMux, MUX_SPEED), 0);
    EXPECT_EQ(Int(PanHdlMux, MUX_CYCLEFLAG), 1);
    EXPECT_EQ(Sequence(), "1 - 2 - 3 - 4");
    for (int l = 1; l <= 4; ++l) {
        EXPECT_EQ(Int(PanHdlMux, IdCtrlLoopEnable[l - 1]), 1);
        EXPECT_TRUE(Visible(PanHdlMux, IdCtrlText[l - 1]));
        for (int s = 1; s <= 4; ++s) {
            EXPECT_EQ(Int(PanHdlMux, Box(l, s)), l == s ? 1 : 0);
            EXPECT_EQ(Attr(Box(l, s), AttrDimmed), 0);
        }
    }
    EXPECT_FALSE(WriteDimmed());
    // Opening queues exactly one request, the one for the record; the defaults stand in until its
    // answer comes.
    EXPECT_EQ(QueuedRequests(), (std::vector<std::pair<int, int>>{{0x11, 0x01}}));
}

TEST_F(MuxPanel, RecordOfTwoLoops) {
    HidePanel(PanHdlMux);
    Show(0x05, 0x44);  // a hidden panel is kept current
    // MuxSpeed is the state behind the controls. It must follow a record even while the panel is
    // hidden.
    EXPECT_EQ(MuxSpeed, 1);
    EXPECT_EQ(Int(PanHdlMux, MUX_SPEED), 1);
    EXPECT_EQ(Int(PanHdlMux, MUX_CYCLE), 24);
    EXPECT_EQ(Sequence(), "1 - 2 - 1 - 2");
    for (int l = 1; l <= 4; ++l) {
        EXPECT_EQ(Visible(PanHdlMux, IdCtrlText[l - 1]), l <= 2) << l;
        for (int s = 1; s <= 4; ++s) {
            EXPECT_EQ(Visible(PanHdlMux, Box(l, s)), l <= 2);
            if (l <= 2) {
                EXPECT_EQ(Attr(Box(l, s), AttrDimmed), s >= 3 ? 1 : 0);
            }
        }
    }
    Show(0x02, 0x00);
    // The byte 0x02 has no flag bit, so the value is 48 / 4 / 2 = 6.
    EXPECT_EQ(Int(PanHdlMux, MUX_CYCLE), 6);
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(Attr(Box(1, s), AttrDimmed), 1);
    Show(0x03, 0x00);  // a speed code the ring does not offer as a preset
    EXPECT_EQ(Int(PanHdlMux, MUX_SPEED), 3);
    EXPECT_EQ(Int(PanHdlMux, MUX_CYCLE), 3);
}

TEST_F(MuxPanel, EditingTheGridMarksErrorsAndBlocksTheWrite) {
    Open();
    // This box is the only tick of both slot 2 and loop 2, so one click causes two errors and
    // marks a column and a row.
    UserSetValue(PanHdlMux, Box(2, 2), 0);
    EXPECT_EQ(Sequence(), "1 - 0 - 3 - 4");
    EXPECT_TRUE(WriteDimmed());
    for (int l = 1; l <= 4; ++l) EXPECT_EQ(Attr(Box(l, 2), AttrOffColor), MuxColorOffMarked);
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(Attr(Box(2, s), AttrOffColor), MuxColorOffMarked);
    EXPECT_EQ(Attr(Box(1, 1), AttrOffColor), MuxColorOff);
    EXPECT_NE(UserCommit(PanHdlMux, MUX_WRITE), 0);  // dimmed: takes nothing

    // Loop 4 into slot 2, then into slot 3 where loop 3 is: each column keeps one tick.
    UserSetValue(PanHdlMux, Box(4, 2), 1);
    EXPECT_EQ(Sequence(), "1 - 4 - 3 - 4");
    UserSetValue(PanHdlMux, Box(2, 3), 1);
    EXPECT_EQ(Sequence(), "1 - 4 - 2 - 4");
    EXPECT_EQ(Int(PanHdlMux, Box(3, 3)), 0);
    // Loop 3 now has no tick: still an error.
    EXPECT_TRUE(WriteDimmed());
    // Taking loop 3 out of use removes the last error, since only a loop in use must have a slot.
    // Its boxes disappear with it.
    UserSetValue(PanHdlMux, IdCtrlLoopEnable[2], 0);
    EXPECT_FALSE(WriteDimmed());
    EXPECT_FALSE(Visible(PanHdlMux, Box(3, 1)));
}

TEST_F(MuxPanel, SpeedRingLoadsPresetsAndLoopsFollowTheRules) {
    Open();
    UserSelectIndex(PanHdlMux, MUX_SPEED, 1);
    EXPECT_EQ(Sequence(), "1 - 2 - 1 - 2");
    EXPECT_EQ(Int(PanHdlMux, MUX_CYCLE), 24);
    // Loops 1 and 2 are on from the preset and speed 1 allows two, so adding loop 4 drops loop 1,
    // the lowest of the others.
    UserSetValue(PanHdlMux, IdCtrlLoopEnable[3], 1);
    EXPECT_EQ(Sequence(), "2 - 4 - 2 - 4");
    EXPECT_EQ(Int(PanHdlMux, IdCtrlLoopEnable[0]), 0);
    UserSetValue(PanHdlMux, Box(2, 1), 0);  // taken back
    EXPECT_EQ(Int(PanHdlMux, Box(2, 1)), 1);
    EXPECT_EQ(Sequence(), "2 - 4 - 2 - 4");
    UserSetValue(PanHdlMux, Box(4, 1), 1);
    EXPECT_EQ(Sequence(), "4 - 2 - 4 - 2");

    // The flag alone keeps the grid.
    UserSetValue(PanHdlMux, MUX_CYCLEFLAG, 0);
    EXPECT_EQ(Int(PanHdlMux, MUX_CYCLE), 12);
    EXPECT_EQ(Sequence(), "4 - 2 - 4 - 2");

    // The preset replaces the edited grid completely: loops 2 and 4 go off and loop 1 takes every
    // slot.
    UserSelectIndex(PanHdlMux, MUX_SPEED, 2);
    EXPECT_EQ(Sequence(), "1 - 1 - 1 - 1");
    UserSetValue(PanHdlMux, IdCtrlLoopEnable[0], 0);  // the only loop: it comes back
    EXPECT_EQ(Int(PanHdlMux, IdCtrlLoopEnable[0]), 1);
    EXPECT_EQ(Sequence(), "1 - 1 - 1 - 1");
}

TEST_F(MuxPanel, WriteSendsTheStateAndReadsItBack) {
    Open();
    // The request made on opening must be finished before the record is set up, or its answer
    // would already carry that record. Clearing the frames afterwards makes the write frame number
    // 0.
    RunMs(200);  // the detector answers the opening's request without the record
    detector.records = {{0x11, {0x01, 0x06, 0x39}}};
    detector.frames.clear();
    UserSelectIndex(PanHdlMux, MUX_SPEED, 1);
    UserSetValue(PanHdlMux, Box(2, 1), 1);  // 2 - 1 - 2 - 1
    UserSetValue(PanHdlMux, MUX_CYCLEFLAG, 0);
    ASSERT_EQ(UserCommit(PanHdlMux, MUX_WRITE), 0);
    // Until the answer, the controls show their defaults; the state is what was written.
    EXPECT_EQ(Int(PanHdlMux, MUX_SPEED), 0);
    // The write resets the controls but not the state, so the two differ until the read-back
    // arrives.
    EXPECT_EQ(MuxSpeed, 1);
    RunMs(200);
    ASSERT_GE(detector.frames.size(), 2u);
    // The record bytes are 0x01, speed 1 without the flag, and 0x11, or 00 01 00 01, which is 2 -
    // 1 - 2 - 1 from slot 1 up. The 0x39 after them is the sum of the five bytes before it: 21 +
    // 05 + 01 + 01 + 11 in hex.
    EXPECT_EQ(detector.frames[0],
              (Bytes{0x02, 0x05, 0x05, 0x02, 0x21, 0x05, 0x01, 0x01, 0x11, 0x39, 0x04}));
    EXPECT_EQ(detector.frames[1][4], 0x11);
    EXPECT_EQ(detector.frames[1][6], 0x01);
    // The detector's answer (speed 2 with the flag, slots 2-3-4-1) repaints the panel.
    EXPECT_EQ(Sequence(), "2 - 3 - 4 - 1");
    // The answer deliberately differs from what was written, so these values can only come from
    // the detector. Speed 2 with four different loops is shown as received; no preset is applied
    // to a record.
    EXPECT_EQ(Int(PanHdlMux, MUX_SPEED), 2);
}

TEST_F(MuxPanel, AnUnansweredReadBackLeavesTheDefaultsShownAndTheStateWritten) {
    Open();
    // Lets the opening's request be answered before the detector goes silent, so that the frames
    // looked at below begin with the write.
    RunMs(200);
    UserSelectIndex(PanHdlMux, MUX_SPEED, 2);
    detector.silent = true;
    detector.frames.clear();
    UserCommit(PanHdlMux, MUX_WRITE);
    RunMs(3000);
    ASSERT_GE(detector.frames.size(), 2u);
    EXPECT_EQ(detector.frames[0][7], 0x06);  // speed 2 with the flag
    EXPECT_EQ(detector.frames[0][8], 0x00);  // loop 1 in every slot
    EXPECT_EQ(Int(PanHdlMux, MUX_SPEED), 0);
    EXPECT_EQ(MuxSpeed, 2);
    EXPECT_EQ(MuxSlotLoop, (std::array<int, 4>{0, 0, 0, 0}));
    // Neither the write nor the read-back gets an answer, and each failure has to show in the main
    // panel's error count.
    EXPECT_GE(Int(PanHdlMain, MAIN_ERRORCOUNT), 2);
}

}  // namespace
}  // namespace apptest
