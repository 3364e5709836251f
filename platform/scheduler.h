// SPDX-License-Identifier: GPL-3.0-or-later
// The timer scheduler behind timer controls (private to the platform layer). Timers are kept in
// order of due time; the real clock drives them from the event loop, the virtual clock from
// AdvanceClockUs.
#pragma once

#include <cstdint>

namespace sched {

// Called for each tick, with the panel handle and control id the timer was created for.
using FireHandler = void (*)(int panel, int control);
void SetFireHandler(FireHandler handler);

int Create(int panel, int control, std::int64_t intervalUs);  // returns a timer index (>= 0)
void Destroy(int timer);
void SetInterval(int timer, std::int64_t intervalUs);  // a running timer keeps its due time
// On the real clock a timer with slack may tick up to slackUs after it is due, at a wake-up of
// the event loop that another timer or input brings; the virtual clock ticks it when due.
void SetSlack(int timer, std::int64_t slackUs);
std::int64_t Interval(int timer);
void Enable(int timer, bool enabled);  // enabling a stopped timer starts its interval from now
bool Enabled(int timer);
void Restart(int timer);  // due one interval from now (enabled or not; it stays as it is)

// A sleeping timer is disarmed until the next WakeAll, which arms it one interval from then.
void Sleep(int timer);
bool Sleeping(int timer);
void WakeAll();
// As WakeAll, but each sleeping timer is due at once and ticks at the next turn of the event
// loop (on the virtual clock, at the next AdvanceClockUs, also by 0): for input that waits.
void WakeAllNow();

// What the clock asks of the scheduler. FireDue fires every timer due at or before `until`, in
// order of due time; atDue (may be null) hears each due time before that timer's tick is handled.
// catchUp true lets a periodic timer due several times within the window fire each time (the
// virtual clock); false lets a late timer fire once and go on one interval from now.
int FireDue(std::int64_t until, bool catchUp, void (*atDue)(std::int64_t dueUs));
std::int64_t NextDueUs();    // due time of the earliest armed timer, -1 when none is armed
void StopDriver();           // the real clock's driver stops (the process goes virtual)
std::int64_t DriverDueUs();  // real clock: the due time the driver is set for, -1 when stopped

}  // namespace sched
