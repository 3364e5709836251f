// SPDX-License-Identifier: GPL-3.0-or-later
// The platform layer's own test panels (testpanels.uir): the file and the ids of its main panel
// and child panel, for the tests that load them.
#pragma once

inline constexpr const char* kFile = ZAN_TEST_DIR "/testpanels.uir";

enum TestPanelIds {
    MAIN = 1,
    NUM = 2,
    DBL = 3,
    RING = 4,
    BTN = 5,
    LED = 6,
    SW = 7,
    STR = 8,
    BOX = 9,
    TICK = 10,
    SLOW = 11,
    LIST = 12,
    MSG = 13,
    CHK = 14,
    BAR = 15,
    TOG = 16,
    LEDIN = 17,
    TRING = 18,
    SHOWN = 19,
    SHOWNUM = 21,
    CHILD = 20,
    CHILD_CLOSE = 2,
    CHILD_TICK = 3,
};
