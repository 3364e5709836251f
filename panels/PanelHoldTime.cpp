// SPDX-License-Identifier: GPL-3.0-or-later
// The hold time and output timing panels.
#include "PanelHoldTime.h"

#include <cmath>

#include "R2Q_Protokolle.h"
#include "ui.h"

// Serves two panels whose entries are written and shown as whole records through shared field
// tables. Timing entries first pass through Round100, which uses NearestHundred to put an edited
// value on the step of 100 that the record's units can carry.
int NearestHundred(int v) {
    // The division is done in double because an integer division would cut 150 / 100 to 1 before
    // lround could round it up to 2.
    return static_cast<int>(100 * std::lround(static_cast<double>(v) / 100.0));
}

int SetHoldTime(int panel, int, int event, void*, int, int) {
    if (event == EventCommit) WriteRecord(panel, HoldTimeFields, ParameterBlock::HoldTime);
    return 0;
}

int SetOutputTiming(int panel, int, int event, void*, int, int) {
    if (event == EventCommit) WriteRecord(panel, OutputTimingFields, ParameterBlock::OutputTiming);
    return 0;
}

int Round100(int panel, int control, int event, void*, int, int) {
    if (event != EventValueChanged) return 0;
    int v = 0;
    if (GetCtrlVal(panel, control, v) != 0) return 0;
    const int rounded = NearestHundred(v);
    // The entry is set only when rounding changes it: 149 becomes 100, while 200 is left
    // untouched.
    if (rounded != v) SetCtrlVal(panel, control, rounded);
    return 0;
}

void DisplayHoldTime(const std::uint8_t* record) {
    ShowRecord(PanHdlHold, HoldTimeFields, ParameterBlock::HoldTime, record);
}

void DisplayOutputTiming(const std::uint8_t* record) {
    ShowRecord(PanHdlOutTim, OutputTimingFields, ParameterBlock::OutputTiming, record);
}

void DisplayOutputTiming2(const std::uint8_t*) {}

void RegisterPanelHoldTime() {
    RegisterCtrlCallback("SetHoldTime", SetHoldTime);
    RegisterCtrlCallback("SetOutputTiming", SetOutputTiming);
    RegisterCtrlCallback("Round100", Round100);
    SetDisplayRoutine(ParameterBlock::HoldTime, DisplayHoldTime);
    SetDisplayRoutine(ParameterBlock::OutputTiming, DisplayOutputTiming);
    // Has its own routine so that this record never reaches DisplayOutputTiming.
    SetDisplayRoutine(ParameterBlock::OutputTiming2, DisplayOutputTiming2);
}
