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
}  // namespace

const char* TimeStrMs() {
    static char text[13];
    const LocalTime t = GetLocalTime();
    char* p = PutDigits(text, t.hour, 2);
    *p++ = ':';
    p = PutDigits(p, t.minute, 2);
    *p++ = ':';
    p = PutDigits(p, t.second, 2);
    *p++ = '.';
    p = PutDigits(p, t.millisecond, 3);
    *p = '\0';
    return text;
}
