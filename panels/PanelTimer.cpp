// SPDX-License-Identifier: GPL-3.0-or-later
// The timer panel.
#include "PanelTimer.h"

#include "R2Q_Protokolle.h"
#include "ui.h"

namespace {

// Loop i's time is bytes 2i (high) and 2i + 1 (low).
void ShowTimes(const std::array<int, 4>& controls, const std::uint8_t* record) {
    // The record must hold eight bytes; loop 3, for example, takes its time from bytes 4 and 5.
    for (std::size_t i = 0; i < controls.size(); ++i)
        SetCtrlVal(PanHdlTimer, controls[i], Word16(record + 2 * i));
}

}  // namespace

// Bit 1 is masked out of the first test, so states 0 and 2 give {0, 1}. State 3 still has bit 0
// and gives {1, 0}, while state 4 lights neither LED.
TimerStateLeds StateLeds(std::uint8_t state) {
    if ((state & ~0x02u) == 0) return {0, 1};
    if (state & 0x01u) return {1, 0};
    return {0, 0};
}

void RequestTimer() {
    // Stays outside the valid range unless the selector delivers a value.
    int set = -1;
    if (GetCtrlVal(PanHdlTimer, TIMER_SELECT, set) != 0) return;
    // The selector's value is used directly as an index into SetCodes, so both bounds are checked
    // before the cast to an unsigned type.
    if (set < 0 || set >= static_cast<int>(TimerBlock::SetCodes.size())) return;
    ReqDataFromDet(SelectedDetector, TimerBlock::SetCodes[static_cast<std::size_t>(set)],
                   AllRecords);
}

// Takes one state byte per loop, four in all, and sets both LEDs each time, so a lamp lit by an
// earlier reply goes out.
void DisplayLoopStatus2(const std::uint8_t* record) {
    for (std::size_t i = 0; i < TimerStateBit0.size(); ++i) {
        const TimerStateLeds leds = StateLeds(record[i]);
        SetCtrlVal(PanHdlTimer, TimerStateBit0[i], leds.bit0);
        SetCtrlVal(PanHdlTimer, TimerStateIdle[i], leds.idle);
    }
}

void DisplayTimeBase(const std::uint8_t* record) {
    SetCtrlVal(PanHdlTimer, TIMER_TIMEBASE, Word16(record));
}

void DisplayStartTime(const std::uint8_t* record) {
    ShowTimes(StartTime, record);
}

void DisplayStopTime(const std::uint8_t* record) {
    ShowTimes(StopTime, record);
}

void DisplayBusyTime2(const std::uint8_t* record) {
    ShowTimes(BusyTime, record);
}

void DisplayGapTime(const std::uint8_t* record) {
    ShowTimes(GapTime, record);
}

// One request with AllRecords can bring back several records, so each has its own routine and none
// relies on the others having arrived.
void RegisterPanelTimer() {
    SetDisplayRoutine(TimerBlock::LoopStatus, DisplayLoopStatus2);
    SetDisplayRoutine(TimerBlock::TimeBase, DisplayTimeBase);
    SetDisplayRoutine(TimerBlock::StartTime, DisplayStartTime);
    SetDisplayRoutine(TimerBlock::StopTime, DisplayStopTime);
    SetDisplayRoutine(TimerBlock::BusyTime, DisplayBusyTime2);
    SetDisplayRoutine(TimerBlock::GapTime, DisplayGapTime);
}
