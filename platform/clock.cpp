// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock.h"

#include <QElapsedTimer>
#include <ctime>

#include "scheduler.h"
#include "ui.h"

namespace {

// Keeps time in microseconds, either from a monotonic timer or, once UseVirtualClock has run, from
// a counter that AdvanceClockUs moves. Advancing asks the scheduler for the next due time, fires
// it with SetVirtualNow as the callback that sets the counter, and runs deferred calls before the
// first tick and after each pass. The local time is the system's, or a pinned one carried forward
// by ClockNowUs.
bool gVirtual = false;
std::int64_t gVirtualNowUs = 0;

QElapsedTimer& RealClock() {
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock;
}

// On the virtual clock, time stands at each timer's due time while its tick is handled.
void SetVirtualNow(std::int64_t us) {
    gVirtualNowUs = us;
}

const LocalTime* gPinned = nullptr;
LocalTime gPinnedValue{};
std::int64_t gPinnedAtUs = 0;

}  // namespace

std::int64_t ClockNowUs() {
    if (gVirtual) return gVirtualNowUs;
    return RealClock().nsecsElapsed() / 1000;
}

void UseVirtualClock() {
    gVirtual = true;
    gVirtualNowUs = 0;
    sched::StopDriver();
}

bool ClockIsVirtual() {
    return gVirtual;
}

int AdvanceClockUs(std::int64_t us) {
    if (!gVirtual || us < 0) return 0;
    // As the event loop does: the work posted to it runs first, and again after each tick.
    RunDeferredCalls();
    const std::int64_t until = gVirtualNowUs + us;
    int fired = 0;
    for (;;) {
        const std::int64_t next = sched::NextDueUs();
        // A timer due exactly at the end of the step still fires; a negative answer means none is
        // armed.
        if (next < 0 || next > until) break;
        const int ticks = sched::FireDue(next, true, SetVirtualNow);
        fired += ticks;
        RunDeferredCalls();
        // A pass without a tick ends the loop, since the same due time could come back without
        // end.
        if (ticks == 0) break;
    }
    // The step ends at its full length: from 0, advancing 2500 with one tick at 1000 leaves the
    // clock at 2500.
    gVirtualNowUs = until;
    return fired;
}

std::int64_t NextTimerDueUs() {
    return sched::NextDueUs();
}

LocalTime GetLocalTime() {
    if (gPinned) {
        std::int64_t ms = gPinnedValue.millisecond + (ClockNowUs() - gPinnedAtUs) / 1000 +
                          1000LL * (gPinnedValue.second +
                                    60LL * (gPinnedValue.minute + 60LL * gPinnedValue.hour));
        LocalTime t = gPinnedValue;
        // Wraps the time of day at midnight: 23:59:59.900 plus 200 ms is 86400100, which leaves
        // 100 and reads as 00:00:00.100.
        ms %= 24LL * 3600 * 1000;
        t.millisecond = static_cast<int>(ms % 1000);
        t.second = static_cast<int>(ms / 1000 % 60);
        t.minute = static_cast<int>(ms / 60000 % 60);
        t.hour = static_cast<int>(ms / 3600000);
        return t;
    }
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    std::tm tm{};
    time_t secs = ts.tv_sec;
#ifdef _WIN32
    localtime_s(&tm, &secs);
#else
    localtime_r(&secs, &tm);
#endif
    return LocalTime{
        tm.tm_hour,        tm.tm_min,     tm.tm_sec, static_cast<int>(ts.tv_nsec / 1000000),
        tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

void PinLocalTime(const LocalTime* t) {
    if (t) {
        gPinnedValue = *t;
        gPinned = &gPinnedValue;
        gPinnedAtUs = ClockNowUs();
    } else {
        gPinned = nullptr;
    }
}
