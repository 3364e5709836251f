// SPDX-License-Identifier: GPL-3.0-or-later
// Timer controls: no widget; they fire EventTimerTick on the clock (scheduler.h). Their
// attributes are whether they run and their interval in seconds.
#include <cmath>

#include "scheduler.h"
#include "ui_internal.h"

namespace ui {
namespace {

QWidget* Build(Control& c, QWidget*) {
    double seconds = KeyDouble(c.def, "interval", 0.1);
    c.timer = sched::Create(c.panel, c.id, static_cast<std::int64_t>(std::llround(seconds * 1e6)));
    sched::SetSlack(c.timer, std::llround(KeyDouble(c.def, "slack", 0) * 1e6));
    if (KeyInt(c.def, "enabled", 1)) sched::Enable(c.timer, true);
    return nullptr;
}

// An interval given as an int is in whole seconds; fractions need SetAttrDouble. The cast to 64
// bits comes before the multiplication, because an int would overflow from 2148 seconds on.
int SetAttr(Control& c, int attr, int value) {
    if (attr == AttrEnabled) {
        sched::Enable(c.timer, value != 0);
        return 0;
    }
    if (attr == AttrInterval) {
        sched::SetInterval(c.timer, static_cast<std::int64_t>(value) * 1000000);
        return 0;
    }
    return UiErrBadAttribute;
}

int SetAttrDouble(Control& c, int attr, double value) {
    if (attr != AttrInterval) return UiErrBadAttribute;
    sched::SetInterval(c.timer, static_cast<std::int64_t>(std::llround(value * 1e6)));
    return 0;
}

int GetAttr(Control& c, int attr, int& value) {
    if (attr != AttrEnabled) return UiErrBadAttribute;
    value = sched::Enabled(c.timer) ? 1 : 0;
    return 0;
}

int GetAttrDouble(Control& c, int attr, double& value) {
    if (attr != AttrInterval) return UiErrBadAttribute;
    value = static_cast<double>(sched::Interval(c.timer)) / 1e6;
    return 0;
}

// A negative number marks a control without a timer, so other kinds are refused before the
// scheduler is called.
template <typename T>
int WithTimer(int panel, int control, T&& fn) {
    return WithControl(panel, control, [&](Panel&, Control& c) -> int {
        if (c.timer < 0) return UiErrBadAttribute;
        fn(c.timer);
        return 0;
    });
}

}  // namespace

extern const ControlKind TimerKind = {
    .word = "timer",
    .width = 0,
    .height = 0,
    .labelPos = "none",
    .flags = KindNoWidget,
    .build = Build,
    .setAttr = SetAttr,
    .setAttrDouble = SetAttrDouble,
    .getAttr = GetAttr,
    .getAttrDouble = GetAttrDouble,
};

}  // namespace ui

int ResetTimer(int panel, int control) {
    return ui::WithTimer(panel, control, sched::Restart);
}

int SleepTimer(int panel, int control) {
    return ui::WithTimer(panel, control, sched::Sleep);
}

void WakeTimers() {
    sched::WakeAll();
}

void WakeTimersNow() {
    sched::WakeAllNow();
}
