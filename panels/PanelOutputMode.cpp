// SPDX-License-Identifier: GPL-3.0-or-later
// The output mode panel.
#include "PanelOutputMode.h"

#include "R2Q_Protokolle.h"
#include "ui.h"

// Uses one field table, OutputModeFields, in both directions, so a write packs each bit where a
// reply unpacks it; registration ties the write to its button callback and the display to replies.
int SetOutputMode(int panel, int, int event, void*, int, int) {
    if (event == EventCommit) WriteRecord(panel, OutputModeFields, ParameterBlock::OutputMode);
    return 0;
}

void DisplayOutputMode(const std::uint8_t* record) {
    ShowRecord(PanHdlOutMode, OutputModeFields, ParameterBlock::OutputMode, record);
}

void RegisterPanelOutputMode() {
    RegisterCtrlCallback("SetOutputMode", SetOutputMode);
    SetDisplayRoutine(ParameterBlock::OutputMode, DisplayOutputMode);
}
