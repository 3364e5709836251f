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

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
