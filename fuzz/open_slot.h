// SPDX-License-Identifier: GPL-3.0-or-later
// The slot of an open port as opening leaves it: nothing received, logged or queued, the byte
// alignment trusted. Each fuzz input starts from it, so that nothing an earlier input left in
// any member (counters, log line, answer state) changes what the next one does.
#pragma once

#include "zancom.h"

inline void ResetSlot(int port) {
    PortSlot opened{};
    opened.inSync = true;
    PortSlots[port - 1] = opened;
}
