// SPDX-License-Identifier: GPL-3.0-or-later
// The clock on which every timer control runs. In the program it is the real monotonic clock
// and timers fire from the event loop; in tests it is virtual: time moves only when the test
// advances it, and every timer that falls due on the way fires in order, deterministically.
#pragma once

#include <cstdint>

// Microseconds since an arbitrary start.
std::int64_t ClockNowUs();

// Switches the process to the virtual clock, starting at 0 (tests only; call before loading
// panels). Timers already armed keep their due times relative to the new clock.
void UseVirtualClock();
bool ClockIsVirtual();

// Virtual clock: moves time forward by us microseconds, firing each timer that falls due, in
// order of due time (ties in the order the timers were armed). A periodic timer that is due
// several times within the step fires each time. Returns the number of ticks delivered.
int AdvanceClockUs(std::int64_t us);
inline int AdvanceClockMs(std::int64_t ms) {
    return AdvanceClockUs(ms * 1000);
}

// Virtual clock: the due time of the next armed timer, or -1 when none is armed.
std::int64_t NextTimerDueUs();

// Time of day as the system shows it, with milliseconds. Tests may pin it.
struct LocalTime {
    int hour, minute, second, millisecond;
    int year, month, day;
};
LocalTime GetLocalTime();
// Tests: make GetLocalTime answer this fixed time (advancing with the virtual clock), or go
// back to the system's time with nullptr.
void PinLocalTime(const LocalTime* t);
