// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping the main panel current: the poll cycle that asks the selected detector for the ticked
// live data on every tick of the poll timer, the full refresh, and the one-shot requests of the
// main panel's command buttons.
#pragma once

// A tick queues requests only while the current port holds at most this many jobs. One tick adds
// at most four, so polling alone never fills the queue of twenty.
inline constexpr int PollQueueLimit = 10;

// Tick callback of the poll timer. With polling on, the interface panel not active and the queue
// short enough, it queues, in this order: the ticked live loop data, the ticked counters, the
// service bit while the service view is open, and the timer panel's request while that panel is
// shown.
int PollTimer(int panel, int control, int event, void* callbackData, int eventData1,
              int eventData2);

// Blanks the main panel's live displays and asks the selected detector for every block the
// panels show: IO matrices, parameters, live loop data, counters, RS-485 interface. It looks at
// neither the poll switch nor the queue; requests that do not fit are dropped by the queue.
void RefreshMainPanel();

// The timer panel asks for the timer set it shows through this hook, which its module hands in
// at start-up. Until it is set, a shown timer panel adds nothing to a poll tick.
using TimerRequestFn = void (*)();
void SetTimerRequest(TimerRequestFn request);
// Runs the hook, if set.
void RequestTimerSet();

// Commit handlers of the main panel's request buttons; each acts on commit only and returns 0.
int RequestAll(int panel, int control, int event, void* callbackData, int eventData1,
               int eventData2);  // everything, after blanking the displays
int RequestAmplitude(int panel, int control, int event, void* callbackData, int eventData1,
                     int eventData2);  // every record of the live loop data
int RequestBusyTime(int panel, int control, int event, void* callbackData, int eventData1,
                    int eventData2);  // the busy times
int RequestVersion(int panel, int control, int event, void* callbackData, int eventData1,
                   int eventData2);  // blanks the version line, then asks for it
