// SPDX-License-Identifier: GPL-3.0-or-later
// What is live and what is stale on the main panel: the status line (port and device, line
// settings, open or closed, polling, the time since the last good answer, the errors and the
// last failure), the error sign's hint, and the faded look of the live displays that no answer
// refreshes any more. The values themselves are the display routines'; this module only says
// how current they are.
#pragma once

// The groups of live displays, one per record that refreshes them.
enum LiveGroup : int {
    LiveLoopStatus,
    LiveActAmplitude,
    LiveMaxAmplitude,
    LiveBusyTime,
    LiveOutputs,
    LivePresenceCounter,
    LiveDirectionCounter1,
    LiveDirectionCounter2,
    LiveDirectionCounterP,
    LiveServiceBit,
    LiveGroups
};

// A value of the group has just been shown: it is current again.
void NoteLiveValues(LiveGroup group);

// Registers the callbacks and the exchange observer; call before the panels are loaded.
void RegisterStatusLine();
// Reads the live displays' hints and shows the state as it is; call once the panels are loaded.
void StartStatusLine();
// Brings the status line and the displays' look up to date with the port, the poll settings
// and the age of the values. Cheap when nothing changed.
void UpdateStatusLine();
// The status line's own check at the end of each receive cycle: redraws at once when the
// current port opened or closed.
void CheckStatusLinePort();

// A value older than this, with no newer one, is no longer current.
inline constexpr long long LiveValueMaxAgeUs = 2000000;

// Tick callback of the status line's timer; callback of the poll switch and the poll boxes.
int StatusTimer(int panel, int control, int event, void* callbackData, int eventData1,
                int eventData2);
int PollSelectionChanged(int panel, int control, int event, void* callbackData, int eventData1,
                         int eventData2);
