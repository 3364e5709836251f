// The main panel's commands, the choice of detector and the panel buttons.
#include "ZAN_R2Q_Callbacks.h"

#include "R2Q_Protokolle.h"
#include "ZAN_R2Q_DataRequests.h"
#include "ZAN_R2Q_ids.h"
#include "ui.h"

namespace {

constexpr int CmdResetDetector = 0x01;
constexpr int CmdFactoryReset = 0x02;

constexpr int CodeParameters = 0x11;
constexpr int CodeRS485 = 0x12;
constexpr int CodeCrossing = 0x14;
constexpr int CodeLoopData = 0x51;
constexpr int CodeService = 0xE2;

constexpr int MaskMuxMode = 0x01;
constexpr int MaskFrequencyRange = 0x02;
constexpr int MaskSensitivity = 0x04;
constexpr int MaskHoldTime = 0x08;
constexpr int MaskOutputMode = 0x10;
constexpr int MaskDirectionLogic = 0x20;
constexpr int MaskOutputTiming = 0x40;
constexpr int MaskFrequency = 0x01;
constexpr int MaskVersion = 0x20;
constexpr int MaskServiceBit = 0x20;
constexpr int MaskCrossing = 0x01;
constexpr int MaskBusProtocol = 0x04;
constexpr int AllRecords = 0xFF;

int Request(int code, int mask) {
    return ReqDataFromDet(SelectedDetector, code, mask);
}

// Resets the panel to its defaults and shows it.
void ShowFresh(int panel) {
    DefaultPanel(panel);
    DisplayPanel(panel);
}

}  // namespace

int ResetDetector(int, int, int event, void*, int, int) {
    if (event != EventCommit) return 0;
    if (ConfirmPopup("Warning", "Detector reset?") == 1)
        SendCmdToDet(SelectedDetector, CmdResetDetector);
    return 0;
}

int FactoryReset(int, int, int event, void*, int, int) {
    if (event != EventCommit) return 0;
    if (ConfirmPopup("Warning", "Factory Reset?") == 1)
        SendCmdToDet(SelectedDetector, CmdFactoryReset);
    return 0;
}

int ClassificationMenue(int, int, int event, void*, int, int) {
    if (event == EventCommit) MessagePopup("Error", "Not Implemented!");
    return 0;
}

int AddressManager(int panel, int control, int event, void*, int, int) {
    if (event != EventValueChanged) return 0;
    int index = -1;
    if (GetCtrlIndex(panel, control, index) < 0 || index < 0) return 0;
    SetCtrlIndex(PanHdlMain, MAIN_ADDRESSLIST, index);
    SetCtrlIndex(PanHdlCom, INTERFACE_ADDRESSLIST, index);
    SetCtrlVal(PanHdlMain, MAIN_VERSION, "");
    int polling = 0;
    GetCtrlVal(PanHdlMain, MAIN_POLL, polling);
    // What waits behind the job under way was meant for the detector chosen before.
    FlushR2QMessageQue();
    if (polling) {
        RefreshMainPanel();
    } else {
        Request(CodeLoopData, MaskVersion);
        Request(CodeService, MaskServiceBit);
        Request(CodeRS485, AllRecords);
    }
    // Only queued so far: the new detector's replies come in later cycles, after these zeros.
    SetCtrlVal(PanHdlCom, INTERFACE_RS485ADDR, 0);
    SetCtrlVal(PanHdlCom, INTERFACE_OFFSETREAD, 0);
    SetCtrlVal(PanHdlMain, MAIN_ERRORCOUNT, 0);
    return 0;
}

int OpenPanelFreq(int, int, int event, void*, int, int) {
    if (event != EventCommit) return 0;
    ShowFresh(PanHdlFreq);
    Request(CodeLoopData, MaskFrequency);
    Request(CodeParameters, MaskFrequencyRange);
    return 0;
}

int OpenPanelLevel(int, int, int event, void*, int, int) {
    if (event != EventCommit) return 0;
    ShowFresh(PanHdlLevel);
    Request(CodeParameters, MaskSensitivity);
    return 0;
}

int OpenPanelHoldtime(int, int, int event, void*, int, int) {
    if (event != EventCommit) return 0;
    ShowFresh(PanHdlHold);
    Request(CodeParameters, MaskHoldTime);
    return 0;
}

int OpenPanelOutputTiming(int, int, int event, void*, int, int) {
    if (event != EventCommit) return 0;
    ShowFresh(PanHdlOutTim);
    Request(CodeParameters, MaskOutputTiming);
    return 0;
}

int OpenPanelOutputMode(int, int, int event, void*, int, int) {
    if (event != EventCommit) return 0;
    ShowFresh(PanHdlOutMode);
    Request(CodeParameters, MaskOutputMode);
    return 0;
}

int OpenPanelMux(int, int, int event, void*, int, int) {
    if (event != EventCommit) return 0;
    // The multiplex panel keeps an editing state of its own, which its module resets; the
    // controls' resource defaults are not what it starts from.
    DisplayPanel(PanHdlMux);
    Request(CodeParameters, MaskMuxMode);
    return 0;
}

int OpenPanelDirectionLogic(int, int, int event, void*, int, int) {
    if (event != EventCommit) return 0;
    ShowFresh(PanHdlDirection);  // values only: the service controls stay as shown or hidden
    Request(CodeParameters, MaskDirectionLogic);
    Request(CodeCrossing, MaskCrossing);
    return 0;
}

int OpenPanelTimer(int, int, int event, void*, int, int) {
    if (event != EventCommit) return 0;
    ShowFresh(PanHdlTimer);
    RequestTimerSet();
    return 0;
}

int OpenPanelRS485Prot(int, int, int event, void*, int, int) {
    if (event != EventCommit) return 0;
    // The service password that guards this panel comes with the panel's own controls.
    ShowFresh(PanHdlRS485Prot);
    Request(CodeRS485, MaskBusProtocol);
    return 0;
}
