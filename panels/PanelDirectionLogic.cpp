// SPDX-License-Identifier: GPL-3.0-or-later
// The direction logic panel.
#include "PanelDirectionLogic.h"

#include "R2Q_Protokolle.h"
#include "ui.h"

// Carries the logic codes and the crossing parameters between the panel's controls and their two
// records. Each record has one field table, which its write callback gives to WriteRecord and its
// display routine to ShowRecord, so a layout change in the table reaches both directions.
// RegisterPanelDirectionLogic connects the callbacks by name and the display routines by block.
int SetDirection(int panel, int, int event, void*, int, int) {
    if (event == EventCommit)
        WriteRecord(panel, DirectionLogicFields, ParameterBlock::DirectionLogic);
    return 0;
}

int SetCrossingParameter(int panel, int, int event, void*, int, int) {
    if (event == EventCommit) WriteRecord(panel, CrossingFields, CrossingBlock::Parameter);
    return 0;
}

int CopyLogic(int panel, int, int event, void*, int, int) {
    if (event != EventCommit) return 0;
    int code = 0;
    // A failed read ends here; otherwise the initial 0 would overwrite selectors 2 to 4.
    if (GetCtrlVal(panel, RingLogic[0], code) != 0) return 0;
    for (std::size_t i = 1; i < RingLogic.size(); ++i) SetCtrlVal(panel, RingLogic[i], code);
    return 0;
}

// A display routine receives only the record, so the panel comes from the global handle.
void DisplayDirectionLogic(const std::uint8_t* record) {
    ShowRecord(PanHdlDirection, DirectionLogicFields, ParameterBlock::DirectionLogic, record);
}

void DisplayCrossingParameter(const std::uint8_t* record) {
    ShowRecord(PanHdlDirection, CrossingFields, CrossingBlock::Parameter, record);
}

void RegisterPanelDirectionLogic() {
    RegisterCtrlCallback("SetDirection", SetDirection);
    RegisterCtrlCallback("SetCrossingParameter", SetCrossingParameter);
    RegisterCtrlCallback("CopyLogic", CopyLogic);
    SetDisplayRoutine(ParameterBlock::DirectionLogic, DisplayDirectionLogic);
    SetDisplayRoutine(CrossingBlock::Parameter, DisplayCrossingParameter);
}
