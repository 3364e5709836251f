// SPDX-License-Identifier: GPL-3.0-or-later
// The counter commands of the main panel.
#include "ZAN_R2Q_Counters.h"

#include "R2Q_Protokolle.h"
#include "ui.h"

int Get_Presence(int, int, int event, void*, int, int) {
    if (event == EventCommit)
        ReqDataFromDet(SelectedDetector, CounterBlock::Read, CounterBlock::Presence.mask);
    return 0;
}

int ResetCounter(int, int, int event, void*, int, int) {
    if (event == EventCommit) SendCmdToDet(SelectedDetector, CmdResetCounters);
    return 0;
}
