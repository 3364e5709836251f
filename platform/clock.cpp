#include "clock.h"

#include <QElapsedTimer>
#include <QTimer>
#include <ctime>
#include <set>
#include <utility>
#include <vector>

#include "scheduler.h"

namespace {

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

struct Timer {
    int panel = 0;
    int control = 0;
    std::int64_t intervalUs = 0;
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
QTimer* gDriver = nullptr;  // real clock only: one single-shot timer set to the earliest due

void Disarm(int i) {
    Timer& t = gTimers[i];
    gArmed.erase({{t.dueUs, t.seq}, i});
}

void RearmDriver();

void Arm(int i, std::int64_t due) {
    Timer& t = gTimers[i];
    Disarm(i);
    t.dueUs = due;
    t.seq = ++gSeq;
    if (t.enabled && !t.sleeping) gArmed.insert({{t.dueUs, t.seq}, i});
}

// Fires every timer due at or before `until`, in order. A periodic timer due again within the
// window fires again (virtual clock); on the real clock, `catchUp` false lets a late timer fire
// once and continue one interval from now instead of bursting.
int FireDue(std::int64_t until, bool catchUp) {
    int fired = 0;
    while (!gArmed.empty()) {
        auto first = *gArmed.begin();
        if (first.first.first > until) break;
        int i = first.second;
        Timer& t = gTimers[i];
        if (gVirtual) gVirtualNowUs = t.dueUs;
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
    if (gVirtual) return;
    if (!gDriver) {
        gDriver = new QTimer();
        gDriver->setSingleShot(true);
        gDriver->setTimerType(Qt::PreciseTimer);
        QObject::connect(gDriver, &QTimer::timeout, [] {
            FireDue(ClockNowUs(), false);
            RearmDriver();
        });
    }
    if (gArmed.empty()) {
        gDriver->stop();
        return;
    }
    std::int64_t wait = gArmed.begin()->first.first - ClockNowUs();
    int ms = wait <= 0 ? 0 : static_cast<int>((wait + 999) / 1000);
    gDriver->start(ms);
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
    if (gDriver) gDriver->stop();
}

bool ClockIsVirtual() {
    return gVirtual;
}

int AdvanceClockUs(std::int64_t us) {
    if (!gVirtual || us < 0) return 0;
    std::int64_t until = gVirtualNowUs + us;
    int fired = FireDue(until, true);
    gVirtualNowUs = until;
    return fired;
}

std::int64_t NextTimerDueUs() {
    return gArmed.empty() ? -1 : gArmed.begin()->first.first;
}

LocalTime GetLocalTime() {
    if (gPinned) {
        std::int64_t ms = gPinnedValue.millisecond + (ClockNowUs() - gPinnedAtUs) / 1000 +
                          1000LL * (gPinnedValue.second +
                                    60LL * (gPinnedValue.minute + 60LL * gPinnedValue.hour));
        LocalTime t = gPinnedValue;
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

namespace sched {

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
    gTimers[i] = Timer{panel, control, intervalUs, 0, 0, false, true};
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

void WakeAll() {
    if (gSleepers.empty()) return;
    std::vector<int> woken;
    woken.swap(gSleepers);
    for (int i : woken) {
        Timer& t = gTimers[i];
        if (!t.inUse || !t.sleeping) continue;
        t.sleeping = false;
        if (t.enabled) Arm(i, ClockNowUs() + t.intervalUs);
    }
    RearmDriver();
}

void SetInterval(int timer, std::int64_t intervalUs) {
    gTimers[timer].intervalUs = intervalUs;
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
