// SPDX-License-Identifier: GPL-3.0-or-later
// The hold time panel (one hold time per loop) and the output timing panel (per output an on
// delay, an off delay and a minimum signal duration, entered in steps of 100 and carried divided
// by 100). Both show their bytes as signed numbers.
#pragma once

#include <array>
#include <cstdint>

#include "ParameterRecord.h"
#include "ZAN_R2Q_ids.h"

// Control tables: hold times by loop, timing entries by output (entry i for output i + 1).
inline constexpr std::array<int, 4> Holdtime = {HOLD_HOLD1, HOLD_HOLD2, HOLD_HOLD3, HOLD_HOLD4};
inline constexpr std::array<int, 4> OnDelayTime = {OUTTIM_ONDELAY1, OUTTIM_ONDELAY2,
                                                   OUTTIM_ONDELAY3, OUTTIM_ONDELAY4};
inline constexpr std::array<int, 4> OffDelayTime = {OUTTIM_OFFDELAY1, OUTTIM_OFFDELAY2,
                                                    OUTTIM_OFFDELAY3, OUTTIM_OFFDELAY4};
inline constexpr std::array<int, 4> MinSignalDuration = {OUTTIM_MINSIGNAL1, OUTTIM_MINSIGNAL2,
                                                         OUTTIM_MINSIGNAL3, OUTTIM_MINSIGNAL4};

// The hold time record: byte i the hold time of loop i + 1.
inline constexpr auto HoldTimeFields = FourOf(0, Holdtime, Signed);
// The output timing record: bytes 0 to 3 the on delays, 4 to 7 the off delays, 8 to 11 the
// minimum signal durations, each in units of 100.
inline constexpr auto OutputTimingFields =
    Join(FourOf(0, OnDelayTime, SignedHundreds), FourOf(4, OffDelayTime, SignedHundreds),
         FourOf(8, MinSignalDuration, SignedHundreds));

// The nearest multiple of 100 to v, halfway away from zero (150 to 200, -150 to -200).
int NearestHundred(int v);

void RegisterPanelHoldTime();

// Write buttons, commit: write their record. Neither panel is read back.
int SetHoldTime(int panel, int control, int event, void* callbackData, int eventData1,
                int eventData2);
int SetOutputTiming(int panel, int control, int event, void* callbackData, int eventData1,
                    int eventData2);
// Timing entries, value changed: the entry becomes the nearest multiple of 100.
int Round100(int panel, int control, int event, void* callbackData, int eventData1, int eventData2);

void DisplayHoldTime(const std::uint8_t* record);
void DisplayOutputTiming(const std::uint8_t* record);
// The block's second timing record, of the same layout, which the detector sends with a
// read-all and never takes in a write: accepted and not shown. On the panel's controls it would
// stand where the first record's values are expected, and the write button would send it as
// the first record.
void DisplayOutputTiming2(const std::uint8_t* record);
