// SPDX-License-Identifier: GPL-3.0-or-later
// The timer panel offscreen: the state LEDs by a table of state bytes, the times as received,
// the set the selector asks for, and the poll cycle keeping the shown panel current.
#include <array>

#include "PanelTimer.h"
#include "app_fixture.h"

namespace apptest {
namespace {

// The idle LED is expected for states 0 and 2 alone, while bit0 follows the lowest bit of the byte
// whatever the higher bits hold: 0x81 lights bit0 only, and 4, 6 and 8 light neither.
TEST(TimerRules, StateByteToLeds) {
    struct Case {
        std::uint8_t state;
        int bit0, idle;
    };
    const Case cases[] = {{0, 0, 1}, {1, 1, 0}, {2, 0, 1}, {3, 1, 0},    {4, 0, 0},
                          {5, 1, 0}, {6, 0, 0}, {8, 0, 0}, {0x81, 1, 0}, {0xFF, 1, 0}};
    for (const Case& c : cases) {
        const TimerStateLeds leds = StateLeds(c.state);
        EXPECT_EQ(leds.bit0, c.bit0) << int(c.state);
        EXPECT_EQ(leds.idle, c.idle) << int(c.state);
    }
}

// Detector 4 is the one listed, so the replies built below carry address 4. RequestTimer is
// registered in SetUp so that the poll tick in the last test can ask for the timer set.
class TimerPanel : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        ListAddresses({4});
        DefaultPanel(PanHdlTimer);
        SetTimerRequest(RequestTimer);
    }

    static std::array<int, 4> Row(const std::array<int, 4>& controls) {
        std::array<int, 4> v{};
        for (int i = 0; i < 4; ++i) v[i] = Int(PanHdlTimer, controls[i]);
        return v;
    }
};

TEST_F(TimerPanel, EveryRecordOfAnySetLandsOnTheSameControls) {
    // Each time is two bytes, high byte first and unsigned: 0x12, 0x34 reads as 0x1234, and 0x80,
    // 0x00 as 32768, not as a negative number. The values differ from row to row, so a record
    // landing on the wrong row shows.
    const Bytes records = {
        0x3F,                                            // mask: all six records
        0,    1,    2,    4,                             // states
        0xFF, 0xFF,                                      // time base
        0x00, 0x01, 0x01, 0x00, 0x12, 0x34, 0xFF, 0xFF,  // start
        0x00, 0x02, 0x02, 0x00, 0x00, 0x00, 0x80, 0x00,  // stop
        0x00, 0x03, 0x03, 0x00, 0x00, 0xFF, 0x7F, 0xFF,  // busy
        0x00, 0x04, 0x04, 0x00, 0xAB, 0xCD, 0x00, 0x10,  // gap
    };
    for (int code : TimerBlock::SetCodes) {
        SCOPED_TRACE(code);
        // Reset for each code, or the values left by the set before would satisfy the checks.
        DefaultPanel(PanHdlTimer);
        Bytes payload = {static_cast<std::uint8_t>(code), 4};
        payload.insert(payload.end(), records.begin(), records.end());
        const Bytes frame = Long(payload);
        AnswerFromDet(4, ReplyLong, frame.data(), static_cast<int>(frame.size()));
        // States 0, 1, 2, 4 in loop order: loops 1 and 3 are idle, loop 2 has bit0, and loop 4
        // lights neither LED.
        EXPECT_EQ(Row(TimerStateBit0), (std::array<int, 4>{0, 1, 0, 0}));
        EXPECT_EQ(Row(TimerStateIdle), (std::array<int, 4>{1, 0, 1, 0}));
        EXPECT_EQ(Int(PanHdlTimer, TIMER_TIMEBASE), 65535);
        EXPECT_EQ(Row(StartTime), (std::array<int, 4>{1, 256, 0x1234, 65535}));
        EXPECT_EQ(Row(StopTime), (std::array<int, 4>{2, 512, 0, 0x8000}));
        EXPECT_EQ(Row(BusyTime), (std::array<int, 4>{3, 768, 255, 0x7FFF}));
        EXPECT_EQ(Row(GapTime), (std::array<int, 4>{4, 1024, 0xABCD, 16}));
    }
}

TEST_F(TimerPanel, TheSelectorNamesTheSetAsked) {
    const std::pair<int, int> cases[] = {{0, 0x5A}, {1, 0x5B}, {2, 0x5C}};
    for (const auto& [index, code] : cases) {
        UserSelectIndex(PanHdlTimer, TIMER_SELECT, index);
        RequestTimer();
        // Only the newest entry is compared, since requests from earlier rounds may still be
        // queued.
        EXPECT_EQ(QueuedRequests().back(), (std::pair<int, int>{code, 0xFF})) << index;
    }
}

TEST_F(TimerPanel, OpeningResetsAndAsksThenPollingKeepsItCurrentWhileShown) {
    const std::uint8_t time[2] = {0x01, 0x02};
    // A time base of 258 and selector index 2 are set beforehand, so that the zeros after opening
    // prove a reset.
    DisplayTimeBase(time);
    SetCtrlVal(PanHdlTimer, TIMER_SELECT, 2);
    UserCommit(PanHdlMain, MAIN_OPENTIMER);
    EXPECT_EQ(Int(PanHdlTimer, TIMER_TIMEBASE), 0);
    EXPECT_EQ(Int(PanHdlTimer, TIMER_SELECT), 0);
    EXPECT_EQ(QueuedRequests(), (std::vector<std::pair<int, int>>{{0x5A, 0xFF}}));

    // The poll switch on with nothing ticked: only the timer set.
    for (int c : {MAIN_POLLAMPLITUDE, MAIN_POLLSTATUS, MAIN_POLLBUSYTIME, MAIN_POLLOUTPUTS,
                  MAIN_POLLPRESENCE, MAIN_POLLDIRECTION})
        SetCtrlVal(PanHdlMain, c, 0);
    SetCtrlVal(PanHdlMain, MAIN_POLL, 1);
    UserSelectIndex(PanHdlTimer, TIMER_SELECT, 1);
    // The queue is emptied so that the entry found after the tick can only come from polling.
    FlushComJobs(kPort);
    RemoveComJob(kPort);
    Tick();
    EXPECT_EQ(QueuedRequests(), (std::vector<std::pair<int, int>>{{0x5B, 0xFF}}));
    HidePanel(PanHdlTimer);
    Tick();
    // Still the one job of the tick before: no time has run to send it, and the tick with the
    // panel hidden adds none.
    EXPECT_EQ(QueuedRequests().size(), 1u);
}

}  // namespace
}  // namespace apptest
