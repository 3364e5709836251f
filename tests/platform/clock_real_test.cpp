// SPDX-License-Identifier: GPL-3.0-or-later
// The timers on the real clock, driven by the event loop, with a callback that runs an event loop
// of its own (as a message box does).
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include "clock.h"
#include "scheduler.h"

namespace {

constexpr int kBoxTimer = 1;
constexpr int kOtherTimer = 2;
constexpr int kTicksWanted = 5;

int boxTimer = -1;
bool boxOpened = false;
int otherTicks = 0;
QEventLoop* box = nullptr;

void OnFire(int, int control) {
    if (control == kBoxTimer) {
        // A periodic timer, as the cycle timer is, that opens the box at its first tick.
        if (boxOpened) return;
        boxOpened = true;
        // The box stays open until the other timer has ticked enough, or for two seconds.
        QEventLoop loop;
        box = &loop;
        QTimer::singleShot(2000, &loop, [&loop] { loop.exit(1); });
        const int result = loop.exec();
        box = nullptr;
        EXPECT_EQ(result, 0) << "the other timer stood still while the box was open";
        QCoreApplication::exit(0);
        return;
    }
    if (++otherTicks >= kTicksWanted && box != nullptr) box->exit(0);
}

TEST(RealClockTest, OtherTimersGoOnWhileACallbackRunsAnEventLoopOfItsOwn) {
    ASSERT_FALSE(ClockIsVirtual());
    sched::SetFireHandler(OnFire);
    boxTimer = sched::Create(0, kBoxTimer, 1000);
    const int other = sched::Create(0, kOtherTimer, 2000);
    sched::Enable(boxTimer, true);
    sched::Enable(other, true);
    QTimer::singleShot(5000, [] { QCoreApplication::exit(2); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_GE(otherTicks, kTicksWanted);
    sched::Destroy(boxTimer);
    sched::Destroy(other);
    sched::SetFireHandler(nullptr);
}

// The event loop wakes only when a timer falls due: a timer that falls asleep or is stopped
// takes its wake-up with it (the cycle timer falls asleep after every exchange).
TEST(RealClockTest, TheEventLoopIsWokenForTheEarliestArmedTimerOnly) {
    ASSERT_FALSE(ClockIsVirtual());
    const int soon = sched::Create(0, kOtherTimer, 1000);
    const int later = sched::Create(0, kOtherTimer, 5'000'000);
    sched::Enable(later, true);
    sched::Enable(soon, true);
    EXPECT_LE(sched::DriverDueUs(), ClockNowUs() + 1000);
    sched::Sleep(soon);
    EXPECT_GT(sched::DriverDueUs(), ClockNowUs() + 1'000'000);
    sched::WakeAll();
    EXPECT_LE(sched::DriverDueUs(), ClockNowUs() + 1000);
    sched::Enable(soon, false);
    EXPECT_GT(sched::DriverDueUs(), ClockNowUs() + 1'000'000);
    sched::Enable(soon, true);
    sched::Destroy(soon);
    EXPECT_GT(sched::DriverDueUs(), ClockNowUs() + 1'000'000);
    sched::Destroy(later);
    EXPECT_EQ(sched::DriverDueUs(), -1);
}

// A timer with slack waits for a wake-up that another timer brings within its slack, and
// brings one itself only when none comes.
TEST(RealClockTest, ATimerWithSlackSharesTheWakeUpOfAnotherTimer) {
    ASSERT_FALSE(ClockIsVirtual());
    const std::int64_t start = ClockNowUs();
    const int lazy = sched::Create(0, kOtherTimer, 2'000'000);
    sched::SetSlack(lazy, 1'000'000);
    sched::Enable(lazy, true);
    // Alone, it is woken for at the end of its slack.
    EXPECT_GE(sched::DriverDueUs(), start + 3'000'000);
    EXPECT_LT(sched::DriverDueUs(), start + 3'500'000);
    // A timer due within that slack brings the wake-up for both.
    const int exact = sched::Create(0, kOtherTimer, 2'500'000);
    sched::Enable(exact, true);
    EXPECT_GE(sched::DriverDueUs(), start + 2'500'000);
    EXPECT_LT(sched::DriverDueUs(), start + 3'000'000);
    sched::Destroy(exact);
    EXPECT_GE(sched::DriverDueUs(), start + 3'000'000);
    sched::Destroy(lazy);
    EXPECT_EQ(sched::DriverDueUs(), -1);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
