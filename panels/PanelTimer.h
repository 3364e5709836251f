// SPDX-License-Identifier: GPL-3.0-or-later
// The timer panel: one of the detector's three timer sets, read only. Per loop a state and four
// times (start, stop, busy, gap), and a common time base, all shown as received. The poll cycle
// asks again for the chosen set on every tick while the panel is shown.
#pragma once

#include <array>
#include <cstdint>

#include "ZAN_R2Q_ids.h"

// Control tables, entry i for loop i + 1.
inline constexpr std::array<int, 4> TimerStateBit0 = {TIMER_STATEA1, TIMER_STATEA2, TIMER_STATEA3,
                                                      TIMER_STATEA4};
inline constexpr std::array<int, 4> TimerStateIdle = {TIMER_STATEB1, TIMER_STATEB2, TIMER_STATEB3,
                                                      TIMER_STATEB4};
inline constexpr std::array<int, 4> StartTime = {TIMER_START1, TIMER_START2, TIMER_START3,
                                                 TIMER_START4};
inline constexpr std::array<int, 4> StopTime = {TIMER_STOP1, TIMER_STOP2, TIMER_STOP3, TIMER_STOP4};
inline constexpr std::array<int, 4> BusyTime = {TIMER_BUSY1, TIMER_BUSY2, TIMER_BUSY3, TIMER_BUSY4};
inline constexpr std::array<int, 4> GapTime = {TIMER_GAP1, TIMER_GAP2, TIMER_GAP3, TIMER_GAP4};

// The two LEDs of a loop's state byte: (bit 0 LED, "0 or 2" LED). A state with no bit set but
// bit 1 lights the second, else a state with bit 0 the first, else neither.
struct TimerStateLeds {
    int bit0;
    int idle;
};
TimerStateLeds StateLeds(std::uint8_t state);

// Connects the display routines with the reply dispatcher. Call once at start-up, before the
// panels are loaded. (The poll cycle's module takes RequestTimer as its timer request.)
void RegisterPanelTimer();

// Asks the selected detector for every record of the set the selector names; a selector outside
// the three sets asks nothing.
void RequestTimer();

void DisplayLoopStatus2(const std::uint8_t* record);
void DisplayTimeBase(const std::uint8_t* record);
void DisplayStartTime(const std::uint8_t* record);
void DisplayStopTime(const std::uint8_t* record);
void DisplayBusyTime2(const std::uint8_t* record);
void DisplayGapTime(const std::uint8_t* record);
