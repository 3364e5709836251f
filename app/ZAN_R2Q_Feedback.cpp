// SPDX-License-Identifier: GPL-3.0-or-later
#include "ZAN_R2Q_Feedback.h"

#include <climits>

#include "PanelInterface.h"
#include "R2Q_Protokolle.h"
#include "ZAN_R2Q_ids.h"
#include "ui.h"

namespace {
constexpr int ActivityStates = 4;
}  // namespace

void RegisterProtocolPanels() {
    SetProtocolPanels({ChosenDetector, ShowGoodExchange, ShowFailedExchange});
}

int ChosenDetector() {
    int index = -1;
    if (GetCtrlIndex(PanHdlMain, MAIN_ADDRESSLIST, index) < 0 || index < 0) return -1;
    // The value stored with the entry is not used, and no leftover: reading it is the check the
    // program makes that the selected entry holds a value. The list's own value, the same
    // number, is what it goes by.
    int stored = 0;
    if (GetValueFromIndex(PanHdlMain, MAIN_ADDRESSLIST, index, stored) < 0) return -1;
    int value = 0;
    if (GetCtrlVal(PanHdlMain, MAIN_ADDRESSLIST, value) < 0) return -1;
    return value;
}

void ShowGoodExchange(int address) {
    SetCtrlAttribute(PanHdlMain, MAIN_COMERROR, AttrVisible, 0);
    int state = 0;
    if (GetCtrlVal(PanHdlMain, MAIN_ACTIVITY, state) == 0) {
        const int next = state >= 0 ? (state + 1) % ActivityStates : 0;
        // A text ring takes its state by position, a ring or numeric by value.
        if (SetCtrlVal(PanHdlMain, MAIN_ACTIVITY, next) < 0)
            SetCtrlIndex(PanHdlMain, MAIN_ACTIVITY, next);
    }
    FollowAnsweringDetector(address);
}

void ShowFailedExchange(int) {
    SetCtrlAttribute(PanHdlMain, MAIN_COMERROR, AttrVisible, 1);
    int errors = 0;
    if (GetCtrlVal(PanHdlMain, MAIN_ERRORCOUNT, errors) == 0 && errors < INT_MAX)
        SetCtrlVal(PanHdlMain, MAIN_ERRORCOUNT, errors + 1);
}
