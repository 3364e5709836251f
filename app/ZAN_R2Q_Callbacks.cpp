// SPDX-License-Identifier: GPL-3.0-or-later
// The main panel's commands, the choice of detector and the panel buttons.
#include "ZAN_R2Q_Callbacks.h"

#include "PanelFrequency.h"
#include "PanelMultiplex.h"
#include "ParameterPanels.h"
#include "R2Q_Protokolle.h"
#include "SpecialFunctions.h"
#include "ZAN_R2Q_DataRequests.h"
#include "ZAN_R2Q_ids.h"
#include "tr.h"
#include "ui.h"

namespace {

int Request(int code, int mask) {
    return ReqDataFromDet(SelectedDetector, code, mask);
}

// A request for one record of the catalogue.
int Request(const Record& record) {
    return Request(record.code, record.mask);
}

// Resets the panel to its defaults and shows it.
void ShowFresh(int panel) {
    DefaultPanel(panel);
    DisplayPanel(panel);
}

}  // namespace

int ResetDetector(int, int, int event, void*, int, int) {
    if (event != EventCommit) return 0;
    if (ConfirmPopup(Tr("app", "Warning"), Tr("app", "Detector reset?")) == 1)
        SendCmdToDet(SelectedDetector, CmdResetDetector);
    return 0;
}

int FactoryReset(int, int, int event, void*, int, int) {
    if (event != EventCommit) return 0;
    if (ConfirmPopup(Tr("app", "Warning"), Tr("app", "Factory Reset?")) == 1)
        SendCmdToDet(SelectedDetector, CmdFactoryReset);
    return 0;
}

int ClassificationMenue(int, int, int event, void*, int, int) {
    if (event == EventCommit) MessagePopup(Tr("app", "Error"), Tr("app", "Not Implemented!"));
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
    HideParameterPanels();  // they show the detector chosen before
    if (polling) {
        RefreshMainPanel();
    } else {
        Request(LoopDataBlock::Version);
        Request(ServiceBlock::MiscBits);
        Request(RS485Block::Read, AllRecords);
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
    int mode = CommonRanges;  // the rings' dimming follows the switch's default
    GetCtrlVal(PanHdlFreq, FREQ_MODE, mode);
    ShowFrequencyMode(mode);
    Request(LoopDataBlock::Frequency);
    Request(ParameterBlock::FrequencyRange);
    return 0;
}

int OpenPanelLevel(int, int, int event, void*, int, int) {
    if (event != EventCommit) return 0;
    ShowFresh(PanHdlLevel);
    Request(ParameterBlock::Sensitivity);
    return 0;
}

int OpenPanelHoldtime(int, int, int event, void*, int, int) {
    if (event != EventCommit) return 0;
    ShowFresh(PanHdlHold);
    Request(ParameterBlock::HoldTime);
    return 0;
}

int OpenPanelOutputTiming(int, int, int event, void*, int, int) {
    if (event != EventCommit) return 0;
    ShowFresh(PanHdlOutTim);
    Request(ParameterBlock::OutputTiming);
    return 0;
}

int OpenPanelOutputMode(int, int, int event, void*, int, int) {
    if (event != EventCommit) return 0;
    ShowFresh(PanHdlOutMode);
    Request(ParameterBlock::OutputMode);
    return 0;
}

int OpenPanelMux(int, int, int event, void*, int, int) {
    if (event != EventCommit) return 0;
    // The multiplex panel keeps an editing state of its own: the panel is rebuilt from its
    // defaults, not from the controls' resource defaults.
    DefaultPanelMultiplex();
    DisplayPanel(PanHdlMux);
    Request(ParameterBlock::MuxMode);
    return 0;
}

int OpenPanelDirectionLogic(int, int, int event, void*, int, int) {
    if (event != EventCommit) return 0;
    ShowFresh(PanHdlDirection);  // values only: the service controls stay as shown or hidden
    Request(ParameterBlock::DirectionLogic);
    Request(CrossingBlock::Parameter);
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
    if (!ServiceAccessGranted()) return 0;
    ShowFresh(PanHdlRS485Prot);
    Request(RS485Block::Protocol);
    return 0;
}
