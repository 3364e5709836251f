// SPDX-License-Identifier: GPL-3.0-or-later
// For tests on a real line (a pseudo-terminal with a peer process): runs the event loop, where
// serial input arrives, and moves the virtual clock in step with real time, one millisecond at
// a time, until done() or the deadline. Nothing sleeps; the loop waits for events at most 5 ms
// a round. A stall of the event loop is not replayed as one burst of clock time: answers
// already on the line would find their answer timers run out before they were read.
#pragma once

#include <QCoreApplication>
#include <chrono>
#include <cstdint>
#include <functional>

#include "clock.h"

// everyMs runs after each virtual millisecond (the receive cycle, say), everyRound after each
// round of the event loop. While holdClock answers true the virtual clock stands still and only
// the event loop and everyRound run: a test that knows an answer is on its way lets the program
// wait for it however late a loaded machine brings it.
inline bool RunInRealTimeUntil(const std::function<bool()>& done, int deadlineMs,
                               const std::function<void()>& everyMs = {},
                               const std::function<void()>& everyRound = {},
                               const std::function<bool()>& holdClock = {}) {
    const auto start = std::chrono::steady_clock::now();
    std::int64_t virtualMs = 0;
    while (!done()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        const std::int64_t realMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                                        std::chrono::steady_clock::now() - start)
                                        .count();
        if (realMs > deadlineMs) return false;
        if (holdClock && holdClock()) {
            virtualMs = realMs;
        } else {
            if (realMs - virtualMs > 2) virtualMs = realMs - 2;
            for (; virtualMs < realMs; ++virtualMs) {
                AdvanceClockMs(1);
                if (everyMs) everyMs();
            }
        }
        if (everyRound) everyRound();
    }
    return true;
}
