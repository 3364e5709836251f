// SPDX-License-Identifier: GPL-3.0-or-later
// The counter commands of the main panel: ask once for the presence counters, reset the
// detector's counters. Commit handlers; each acts on commit only and returns 0.
#pragma once

int Get_Presence(int panel, int control, int event, void* callbackData, int eventData1,
                 int eventData2);
// Resets the counters without asking; they show their new values at the next poll or request.
int ResetCounter(int panel, int control, int event, void* callbackData, int eventData1,
                 int eventData2);
