// SPDX-License-Identifier: GPL-3.0-or-later
// The frequency panel.
#include "PanelFrequency.h"

#include <span>

#include "R2Q_Protokolle.h"
#include "ui.h"

// Presents one four-byte range record either through a single common ring or through four loop
// rings. The mode switch decides which field table SetFrequ_Range writes, and an arriving record
// in turn sets the switch. Both the switch's callback and the display routine go through
// ShowFrequencyMode, so the dimming follows the same rule either way.
void ShowFrequencyMode(int mode) {
    const int individual = mode == IndividualRanges ? 1 : 0;
    SetCtrlAttribute(PanHdlFreq, FREQ_COMMON, AttrDimmed, individual);
    for (int ring : FrequenzBand) SetCtrlAttribute(PanHdlFreq, ring, AttrDimmed, 1 - individual);
}

int SetFrequ_Range(int panel, int, int event, void*, int, int) {
    if (event != EventCommit) return 0;
    int mode = CommonRanges;
    GetCtrlVal(panel, FREQ_MODE, mode);
    // Any value other than IndividualRanges writes the common table, matching the ring that
    // ShowFrequencyMode leaves undimmed.
    if (mode == IndividualRanges)
        WriteRecord(panel, IndividualRangeFields, ParameterBlock::FrequencyRange);
    else
        WriteRecord(panel, CommonRangeFields, ParameterBlock::FrequencyRange);
    return 0;
}

int Schalter(int panel, int control, int event, void*, int, int) {
    if (event != EventValueChanged) return 0;
    int mode = CommonRanges;
    GetCtrlVal(panel, control, mode);
    ShowFrequencyMode(mode);
    return 0;
}

void DisplayFrequencyRange(const std::uint8_t* record) {
    // Comparing each byte with byte 0 is enough: 3 3 3 3 shows common mode, 3 3 3 5 individual
    // mode.
    const bool allEqual =
        record[0] == record[1] && record[0] == record[2] && record[0] == record[3];
    const Record& range = ParameterBlock::FrequencyRange;
    if (allEqual) {
        // All four entries of the table name the same ring and the bytes are equal here, so the
        // first entry suffices.
        ShowRecord(PanHdlFreq, std::span(CommonRangeFields).first(1), range, record);
        SetCtrlVal(PanHdlFreq, FREQ_MODE, CommonRanges);
        ShowFrequencyMode(CommonRanges);
    } else {
        ShowRecord(PanHdlFreq, IndividualRangeFields, range, record);
        SetCtrlVal(PanHdlFreq, FREQ_MODE, IndividualRanges);
        ShowFrequencyMode(IndividualRanges);
    }
}

void DisplayFrequency(const std::uint8_t* record) {
    ShowRecord(PanHdlFreq, CurrentFrequencyFields, LoopDataBlock::Frequency, record);
}

void RegisterPanelFrequency() {
    RegisterCtrlCallback("SetFrequ_Range", SetFrequ_Range);
    RegisterCtrlCallback("Schalter", Schalter);
    SetDisplayRoutine(ParameterBlock::FrequencyRange, DisplayFrequencyRange);
    SetDisplayRoutine(LoopDataBlock::Frequency, DisplayFrequency);
}
