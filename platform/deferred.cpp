// SPDX-License-Identifier: GPL-3.0-or-later
// Work for the event loop, and the sections of code that must not lie below a modal loop. Both
// back ends share this: the virtual clock runs the posted work as the event loop would.
#include <QCoreApplication>
#include <QTimer>
#include <deque>
#include <functional>

#include "ui.h"

namespace {

std::deque<std::function<void()>> gDeferred;
bool gDeferredRunning = false;
bool gDeferredScheduled = false;
int gModalFreeDepth = 0;

void ScheduleDeferred() {
    if (gDeferredScheduled || QCoreApplication::instance() == nullptr) return;
    gDeferredScheduled = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        gDeferredScheduled = false;
        RunDeferredCalls();
    });
}

}  // namespace

void PostDeferredCall(std::function<void()> fn) {
    if (!fn) return;
    gDeferred.push_back(std::move(fn));
    ScheduleDeferred();
}

void RunDeferredCalls() {
    // A posted popup runs a modal loop of its own, in which the event loop may come here again:
    // the work behind it waits until it returns, and is then run by the outer call, in order.
    if (gDeferredRunning) return;
    gDeferredRunning = true;
    while (!gDeferred.empty()) {
        std::function<void()> fn = std::move(gDeferred.front());
        gDeferred.pop_front();
        fn();
    }
    gDeferredRunning = false;
}

void BeginModalFreeSection() {
    ++gModalFreeDepth;
}

void EndModalFreeSection() {
    if (gModalFreeDepth > 0) --gModalFreeDepth;
}

bool InModalFreeSection() {
    return gModalFreeDepth > 0;
}
