// SPDX-License-Identifier: GPL-3.0-or-later
// The timer scheduler behind timer controls: timers kept in order of due time, fired from the
// event loop on the real clock and from AdvanceClockUs on the virtual one.
#include "scheduler.h"

#include <QTimer>
#include <algorithm>
#include <climits>
#include <set>
#include <utility>
#include <vector>

#include "clock.h"

namespace {

struct Timer {
    int panel = 0;
    int control = 0;
    std::int64_t intervalUs = 0;
    std::int64_t slackUs = 0;  // real clock: how late a tick may come to share a wake-up
    std::int64_t dueUs = 0;
    std::uint64_t seq = 0;  // arming order, breaks ties between equal due times
    bool enabled = false;
    bool inUse = false;
    bool sleeping = false;
};

std::vector<Timer> gTimers;
std::vector<int> gFreeTimers;
std::vector<int> gSleepers;  // timers put to sleep, woken together
std::set<std::pair<std::pair<std::int64_t, std::uint64_t>, int>> gArmed;  // ((due, seq), index)
std::uint64_t gSeq = 0;
sched::FireHandler gFire = nullptr;
QTimer* gDriver = nullptr;      // real clock only: one single-shot timer set to the earliest due
std::int64_t gDriverDueUs = 0;  // while the driver runs: the due time it was set for

void Disarm(int i) {
    Timer& t = gTimers[i];
    gArmed.erase({{t.dueUs, t.seq}, i});
}

void RearmDriver();

// Timers are re-armed for every chunk of input (the end-of-burst timer) and every exchange: an
// armed timer's entry is moved to its new place rather than freed and allocated again.
void Arm(int i, std::int64_t due) {
    Timer& t = gTimers[i];
    auto entry = gArmed.extract({{t.dueUs, t.seq}, i});
    t.dueUs = due;
    t.seq = ++gSeq;
    if (!t.enabled || t.sleeping) return;
    if (entry.empty()) {
        gArmed.insert({{t.dueUs, t.seq}, i});
    } else {
        entry.value() = {{t.dueUs, t.seq}, i};
        gArmed.insert(std::move(entry));
    }
}

// Fires every timer due at or before `until`, in order. A periodic timer due again within the
// window fires again (virtual clock); on the real clock, `catchUp` false lets a late timer fire
// once and continue one interval from now instead of bursting.
int FireDueTimers(std::int64_t until, bool catchUp, void (*atDue)(std::int64_t)) {
    int fired = 0;
    while (!gArmed.empty()) {
        auto first = *gArmed.begin();
        if (first.first.first > until) break;
        int i = first.second;
        Timer& t = gTimers[i];
        if (atDue) atDue(t.dueUs);
        std::int64_t next = t.dueUs + (t.intervalUs > 0 ? t.intervalUs : 1000);
        if (!catchUp && next <= until) next = until + (t.intervalUs > 0 ? t.intervalUs : 1000);
        Arm(i, next);
        ++fired;
        // A callback may run an event loop of its own (a message box): the other timers go on
        // ticking in it, so the driver is set for them before the callback runs.
        RearmDriver();
        if (gFire) gFire(t.panel, t.control);  // may destroy or re-arm any timer
    }
    return fired;
}

void RearmDriver() {
    if (ClockIsVirtual()) return;
    if (!gDriver) {
        gDriver = new QTimer();
        gDriver->setSingleShot(true);
        gDriver->setTimerType(Qt::PreciseTimer);
        QObject::connect(gDriver, &QTimer::timeout, [] {
            FireDueTimers(ClockNowUs(), false, nullptr);
            RearmDriver();
        });
    }
    if (gArmed.empty()) {
        if (gDriver->isActive()) gDriver->stop();
        return;
    }
    // The wake-up comes when the first timer may wait no longer: a timer with slack may tick
    // that much after it is due, together with whatever wakes the loop in the meantime.
    std::int64_t due = INT64_MAX;
    for (const auto& [key, i] : gArmed) {
        if (key.first >= due) break;
        due = std::min(due, key.first + gTimers[i].slackUs);
    }
    // Every timer change comes here, several for each exchange on a port. A driver already set
    // for the same millisecond stays as it is. One set for an earlier time is set again: the
    // timer it was set for has gone (the cycle timer falls asleep after every exchange), and
    // waking the event loop for nothing costs far more than moving an entry in its timer list.
    if (gDriver->isActive() && gDriverDueUs <= due && due - gDriverDueUs < 1000) return;
    std::int64_t wait = due - ClockNowUs();
    int ms = wait <= 0 ? 0 : static_cast<int>((wait + 999) / 1000);
    gDriver->start(ms);
    gDriverDueUs = due;
}

}  // namespace

namespace sched {

int FireDue(std::int64_t until, bool catchUp, void (*atDue)(std::int64_t dueUs)) {
    return FireDueTimers(until, catchUp, atDue);
}

std::int64_t NextDueUs() {
    return gArmed.empty() ? -1 : gArmed.begin()->first.first;
}

void StopDriver() {
    if (gDriver) gDriver->stop();
}

std::int64_t DriverDueUs() {
    return gDriver && gDriver->isActive() ? gDriverDueUs : -1;
}

void SetFireHandler(FireHandler handler) {
    gFire = handler;
}

int Create(int panel, int control, std::int64_t intervalUs) {
    int i;
    if (!gFreeTimers.empty()) {
        i = gFreeTimers.back();
        gFreeTimers.pop_back();
    } else {
        i = static_cast<int>(gTimers.size());
        gTimers.emplace_back();
    }
    gTimers[i] = Timer{panel, control, intervalUs, 0, 0, 0, false, true};
    return i;
}

void Destroy(int timer) {
    if (timer < 0 || timer >= static_cast<int>(gTimers.size()) || !gTimers[timer].inUse) return;
    Disarm(timer);
    gTimers[timer].inUse = false;
    gTimers[timer].enabled = false;
    gTimers[timer].sleeping = false;
    gFreeTimers.push_back(timer);
    RearmDriver();
}

void Sleep(int timer) {
    Timer& t = gTimers[timer];
    if (!t.enabled || t.sleeping) return;
    t.sleeping = true;
    Disarm(timer);
    gSleepers.push_back(timer);
    RearmDriver();
}

bool Sleeping(int timer) {
    return gTimers[timer].sleeping;
}

namespace {
void Wake(bool now) {
    if (gSleepers.empty()) return;
    // Both lists keep their storage: a wake after every exchange allocates nothing.
    static std::vector<int> woken;
    woken.swap(gSleepers);
    const std::int64_t at = ClockNowUs();
    for (int i : woken) {
        Timer& t = gTimers[i];
        if (!t.inUse || !t.sleeping) continue;
        t.sleeping = false;
        if (t.enabled) Arm(i, now ? at : at + t.intervalUs);
    }
    woken.clear();
    RearmDriver();
}
}  // namespace

void WakeAll() {
    Wake(false);
}

void WakeAllNow() {
    Wake(true);
}

void SetInterval(int timer, std::int64_t intervalUs) {
    gTimers[timer].intervalUs = intervalUs;
}

void SetSlack(int timer, std::int64_t slackUs) {
    gTimers[timer].slackUs = slackUs > 0 ? slackUs : 0;
    RearmDriver();
}

std::int64_t Interval(int timer) {
    return gTimers[timer].intervalUs;
}

void Enable(int timer, bool enabled) {
    Timer& t = gTimers[timer];
    if (t.enabled == enabled) return;
    t.enabled = enabled;
    t.sleeping = false;
    if (enabled) {
        Arm(timer, ClockNowUs() + t.intervalUs);
    } else {
        Disarm(timer);
    }
    RearmDriver();
}

bool Enabled(int timer) {
    return gTimers[timer].enabled;
}

void Restart(int timer) {
    gTimers[timer].sleeping = false;
    Arm(timer, ClockNowUs() + gTimers[timer].intervalUs);
    RearmDriver();
}

}  // namespace sched
