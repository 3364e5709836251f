// SPDX-License-Identifier: GPL-3.0-or-later
// The direction logic panel offscreen: record bytes to the selectors and crossing fields, and
// the selectors and fields to the frame on the wire.
#include <array>

#include "PanelDirectionLogic.h"
#include "app_fixture.h"

namespace apptest {
namespace {

// Checks the four direction logic selectors and the two crossing fields in both directions: a
// record handed to a display routine must land in the controls, and a commit on the panel must put
// the right frame on the line. The helpers read the selectors, set them the way a user does, and
// catch the frame a write button sends. SetUp lists one detector with address 6, the 0x06 in the
// expected frames. The last two tests go through the main panel, once with a silent detector and
// once with a read of whole blocks.
class DirectionPanel : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        ListAddresses({6});
        DefaultPanel(PanHdlDirection);
        DisplayPanel(PanHdlDirection);
    }

    static std::array<int, 4> Selectors() {
        std::array<int, 4> v{};
        for (int i = 0; i < 4; ++i) v[i] = Int(PanHdlDirection, RingLogic[i]);
        return v;
    }
    static void SetSelectors(const std::array<int, 4>& v) {
        for (int i = 0; i < 4; ++i) UserSetValue(PanHdlDirection, RingLogic[i], v[i]);
    }
    // The one frame the write put on the line.
    Bytes Written(int control) {
        // Drops the frames of earlier steps, so the count below covers this commit alone.
        detector.frames.clear();
        EXPECT_EQ(UserCommit(PanHdlDirection, control), 0);
        RunMs(1000);
        EXPECT_EQ(detector.frames.size(), 1u);
        // The EXPECT above does not end the test, so an empty list must not be indexed; the empty
        // Bytes then fails the caller's comparison as well.
        return detector.frames.empty() ? Bytes{} : detector.frames[0];
    }
};

TEST_F(DirectionPanel, LogicRecordToSelectors) {
    struct Case {
        std::uint8_t b0, b1;
        std::array<int, 4> selectors;
    };
    // A byte holds two selectors, low nibble first: 0x53 gives 3 and 5, 0xF0 gives 0 and 15. The
    // last case sets a different single bit in each selector, so swapped nibbles or bytes show up.
    const Case cases[] = {
        {0x53, 0xF0, {3, 5, 0, 15}},
        {0x00, 0x00, {0, 0, 0, 0}},
        {0xFF, 0xFF, {15, 15, 15, 15}},
        {0x21, 0x84, {1, 2, 4, 8}},
    };
    HidePanel(PanHdlDirection);  // a hidden panel is kept current as well
    for (const Case& c : cases) {
        const std::uint8_t rec[2] = {c.b0, c.b1};
        DisplayDirectionLogic(rec);
        EXPECT_EQ(Selectors(), c.selectors) << std::hex << int(c.b0) << " " << int(c.b1);
    }
}

TEST_F(DirectionPanel, SelectorsToTheWire) {
    struct Case {
        std::array<int, 4> selectors;
        std::uint8_t b0, b1;
    };
    const Case cases[] = {
        {{3, 5, 0, 15}, 0x53, 0xF0},
        {{15, 15, 15, 15}, 0xFF, 0xFF},
        {{0, 1, 2, 3}, 0x10, 0x32},
    };
    for (const Case& c : cases) {
        SetSelectors(c.selectors);
        // Packing is the reverse of the display: {0, 1, 2, 3} becomes 0x10 and 0x32, the second
        // selector of a pair in the high nibble.
        EXPECT_EQ(Written(DIRECTION_SETLOGIC), Long({0x21, 0x06, 0x20, c.b0, c.b1}));
    }
    // No read-back follows the write.
    RunMs(200);
    EXPECT_EQ(detector.frames.size(), 1u);
}

TEST_F(DirectionPanel, CopyGivesAllSelectorsTheFirstAndSendsNothing) {
    SetSelectors({7, 1, 2, 3});
    UserCommit(PanHdlDirection, DIRECTION_COPY);
    EXPECT_EQ(Selectors(), (std::array<int, 4>{7, 7, 7, 7}));
    EXPECT_TRUE(Queued().empty());
    // The next write packs the copied values, 7 in both nibbles of both bytes.
    EXPECT_EQ(Written(DIRECTION_SETLOGIC), Long({0x21, 0x06, 0x20, 0x77, 0x77}));
}

TEST_F(DirectionPanel, CrossingParametersInStepsOfTen) {
    UserPressKeyOnPanel(PanHdlMain, UiKeyModCtrl | 'S');  // the service view shows them
    struct Write {
        int p1, p2;
        std::uint8_t b0, b1;
    };
    // The wire carries tens and the division drops the rest: 125 goes out as 12 and 19 as 1. 2550
    // is the largest value that fits, as 255.
    const Write writes[] = {{120, 2550, 12, 255}, {125, 0, 12, 0}, {0, 19, 0, 1}};
    for (const Write& w : writes) {
        SetCtrlVal(PanHdlDirection, DIRECTION_CROSSING1, w.p1);
        SetCtrlVal(PanHdlDirection, DIRECTION_CROSSING2, w.p2);
        EXPECT_EQ(Written(DIRECTION_SETCROSSING), Long({0x24, 0x06, 0x01, w.b0, w.b1, 0, 0}))
            << w.p1 << " " << w.p2;
    }
    struct Show {
        std::array<std::uint8_t, 4> record;
        int p1, p2;
    };
    // The way back multiplies by ten, so a 19 sent as 1 would return as 10. The 0xFF pair shows
    // that the last two bytes do not reach the fields.
    const Show shows[] = {{{12, 255, 0, 0}, 120, 2550}, {{0, 1, 0xFF, 0xFF}, 0, 10}};
    for (const Show& s : shows) {
        DisplayCrossingParameter(s.record.data());
        EXPECT_EQ(Int(PanHdlDirection, DIRECTION_CROSSING1), s.p1);
        EXPECT_EQ(Int(PanHdlDirection, DIRECTION_CROSSING2), s.p2);
    }
}

TEST_F(DirectionPanel, OpeningForASilentDetectorShowsTheDefaults) {
    // Values other than zero go in first; otherwise the zeros expected at the end would prove
    // nothing.
    const std::uint8_t logic[2] = {0x53, 0xF0};
    const std::uint8_t crossing[4] = {12, 30, 0, 0};
    DisplayDirectionLogic(logic);
    DisplayCrossingParameter(crossing);
    HidePanel(PanHdlDirection);
    detector.silent = true;
    UserCommit(PanHdlMain, MAIN_OPENDIRECTION);
    RunMs(2000);
    EXPECT_EQ(Selectors(), (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(Int(PanHdlDirection, DIRECTION_CROSSING1), 0);
    EXPECT_EQ(Int(PanHdlDirection, DIRECTION_CROSSING2), 0);
    EXPECT_GE(Int(PanHdlMain, MAIN_ERRORCOUNT), 1);
}

// The read-all of the main panel brings whole blocks: each record lands on its own panel at its
// own offset, hidden panels included.
TEST_F(DirectionPanel, ReadAllKeepsTheHiddenPanelsCurrent) {
    HidePanel(PanHdlDirection);
    detector.records = {
        {0x11, {0xFF, 0x05, 0x44,                                // multiplex
                1,    2,    3,    4,                             // frequency ranges
                10,   10,   10,   10, 0, 0, 0, 0,                // levels
                1,    1,    1,    1,                             // hold times
                0,    0,    0,    0,                             // output modes
                0x53, 0xF0,                                      // direction logic
                0,    0,    0,    0,  0, 0, 0, 0, 0, 0, 0, 0,    // output timing
                0,    0,    0,    0,  0, 0, 0, 0, 0, 0, 0, 0}},  // second timing
        {0x12, {0x07, 0x13, 6, 0, 2, 0x81}},
    };
    RefreshMainPanel();
    RunMs(3000);
    // The logic bytes follow 22 others after the mask byte (2 + 4 + 8 + 4 + 4), so a wrong length
    // for an earlier record would shift them.
    EXPECT_EQ(Selectors(), (std::array<int, 4>{3, 5, 0, 15}));
    EXPECT_EQ(Text(PanHdlMux, MUX_SEQUENCE), "1 - 2 - 1 - 2");
    EXPECT_EQ(Int(PanHdlRS485Prot, RS485PROT_PROTOCOL), 2);
    // The options byte 0x81 has bits 0 and 7 set, which are options 1 and 8.
    EXPECT_EQ(Int(PanHdlRS485Prot, RS485PROT_OPTION1), 1);
    EXPECT_EQ(Int(PanHdlRS485Prot, RS485PROT_OPTION8), 1);
}

}  // namespace
}  // namespace apptest
