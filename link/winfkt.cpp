// SPDX-License-Identifier: GPL-3.0-or-later
#include "winfkt.h"

#include "clock.h"

namespace {
// Two digits (or three) of a value the clock keeps in range; out-of-range values are clamped
// so the text always has its fixed width.
char* PutDigits(char* out, int value, int digits) {
    int limit = digits == 3 ? 999 : 99;
    if (value < 0) value = 0;
    if (value > limit) value = limit;
    for (int i = digits - 1; i >= 0; --i) {
        out[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    return out + digits;
}

char text[13];
// The monotonic millisecond in which text was made; -1 before the first call.
std::int64_t textMs = -1;
}  // namespace

const char* TimeStrMs() {
    // Asking the system for the local time costs far more than a log line; within the same
    // millisecond of the monotonic clock the text cannot change, so it is made once per
    // millisecond at most. On the virtual clock of the tests, where time may be pinned anew at
    // any moment, it is made at every call.
    const bool virtualClock = ClockIsVirtual();
    const std::int64_t nowMs = virtualClock ? -1 : ClockNowUs() / 1000;
    if (!virtualClock && nowMs == textMs) return text;
    const LocalTime t = GetLocalTime();
    char* p = PutDigits(text, t.hour, 2);
    *p++ = ':';
    p = PutDigits(p, t.minute, 2);
    *p++ = ':';
    p = PutDigits(p, t.second, 2);
    *p++ = '.';
    p = PutDigits(p, t.millisecond, 3);
    *p = '\0';
    textMs = nowMs;
    return text;
}
