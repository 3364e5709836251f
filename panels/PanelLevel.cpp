// SPDX-License-Identifier: GPL-3.0-or-later
// The level panel.
#include "PanelLevel.h"

#include <cmath>

#include "R2Q_Protokolle.h"
#include "ui.h"

// Level entries are snapped to values a level code can express, and the sensitivity record passes
// between the panel and the reply dispatcher through the LevelFields table. Round10 corrects an
// entry as it is made, so SetSensitivity does no rounding of its own.
int NearestLevel(int v) {
    const long rounded = 10 * std::lround(static_cast<double>(v) / 10.0);
    if (rounded < SmallestLevel) return SmallestLevel;
    if (rounded > LargestLevel) return LargestLevel;
    return static_cast<int>(rounded);
}

int SetSensitivity(int panel, int, int event, void*, int, int) {
    if (event == EventCommit) WriteRecord(panel, LevelFields, ParameterBlock::Sensitivity);
    return 0;
}

int Round10(int panel, int control, int event, void*, int, int) {
    if (event != EventCommit && event != EventValueChanged) return 0;
    int v = 0;
    if (GetCtrlVal(panel, control, v) != 0) return 0;
    const int level = NearestLevel(v);
    // Writes back only a changed value; 4 stays put, since it rounds to 0 and is lifted to 4
    // again.
    if (level != v) SetCtrlVal(panel, control, level);
    return 0;
}

void DisplaySensitivity(const std::uint8_t* record) {
    ShowRecord(PanHdlLevel, LevelFields, ParameterBlock::Sensitivity, record);
}

void RegisterPanelLevel() {
    RegisterCtrlCallback("SetSensitivity", SetSensitivity);
    RegisterCtrlCallback("Round10", Round10);
    SetDisplayRoutine(ParameterBlock::Sensitivity, DisplaySensitivity);
}
