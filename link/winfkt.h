// SPDX-License-Identifier: GPL-3.0-or-later
// Small helpers over the system's clock.
#pragma once

// The local time of day as "hh:mm:ss.mmm" (hours, minutes, seconds, milliseconds), in one
// static buffer that the next call overwrites.
const char* TimeStrMs();
