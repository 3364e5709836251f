// The poll cycle, the full refresh and the one-shot requests of the main panel.
#include "ZAN_R2Q_DataRequests.h"

#include "R2Q_Protokolle.h"
#include "ZAN_R2Q_DataDisplay.h"
#include "ZAN_R2Q_ids.h"
#include "ui.h"

namespace {

// Data codes of the blocks, and the record bits asked for.
constexpr int CodeParameters = 0x11;
constexpr int CodeRS485 = 0x12;
constexpr int CodeMatrices = 0x31;
constexpr int CodeLoopData = 0x51;
constexpr int CodeCounters = 0x71;
constexpr int CodeService = 0xE2;
constexpr int AllRecords = 0xFF;

constexpr int MaskActAmplitude = 0x02;
constexpr int MaskLoopStatus = 0x04;
constexpr int MaskBusyTime = 0x08;
constexpr int MaskMaxAmplitude = 0x10;
constexpr int MaskVersion = 0x20;
constexpr int MaskOutputs = 0x40;
constexpr int MaskPresenceCounter = 0x01;
constexpr int MaskDirectionCounters = 0x02 | 0x04 | 0x08;
constexpr int MaskServiceBit = 0x20;

TimerRequestFn timerRequest = nullptr;

bool Ticked(int control) {
    int value = 0;
    return GetCtrlVal(PanHdlMain, control, value) == 0 && value != 0;
}

bool ServiceViewOpen() {
    int visible = 0;
    return GetCtrlAttribute(PanHdlMain, MAIN_SERVICEBIT, AttrVisible, visible) == 0 && visible;
}

bool TimerPanelShown() {
    int visible = 0;
    return GetPanelAttribute(PanHdlTimer, AttrVisible, visible) == 0 && visible;
}

}  // namespace

void SetTimerRequest(TimerRequestFn request) {
    timerRequest = request;
}

void RequestTimerSet() {
    if (timerRequest) timerRequest();
}

int PollTimer(int, int, int event, void*, int, int) {
    if (event != EventTimerTick) return 0;
    if (!Ticked(MAIN_POLL)) return 0;
    // No polling while the user works on the port and address settings.
    if (GetActivePanel() == PanHdlCom) return 0;
    const int queued = MessagesInQue();
    if (queued < 0 || queued > PollQueueLimit) return 0;

    int live = 0;
    if (Ticked(MAIN_POLLAMPLITUDE)) live |= MaskActAmplitude | MaskMaxAmplitude;
    if (Ticked(MAIN_POLLSTATUS)) live |= MaskLoopStatus;
    if (Ticked(MAIN_POLLSTATUS2)) live |= MaskLoopStatus;
    if (Ticked(MAIN_POLLBUSYTIME)) live |= MaskBusyTime;
    if (Ticked(MAIN_POLLOUTPUTS)) live |= MaskOutputs;
    if (live != 0) ReqDataFromDet(SelectedDetector, CodeLoopData, live);

    int counters = 0;
    if (Ticked(MAIN_POLLPRESENCE)) counters |= MaskPresenceCounter;
    if (Ticked(MAIN_POLLDIRECTION)) counters |= MaskDirectionCounters;
    if (counters != 0) ReqDataFromDet(SelectedDetector, CodeCounters, counters);

    if (ServiceViewOpen()) ReqDataFromDet(SelectedDetector, CodeService, MaskServiceBit);
    if (TimerPanelShown()) RequestTimerSet();
    return 0;
}

void RefreshMainPanel() {
    DisplayClr();
    for (int code : {CodeMatrices, CodeParameters, CodeLoopData, CodeCounters, CodeRS485})
        ReqDataFromDet(SelectedDetector, code, AllRecords);
}

int RequestAll(int, int, int event, void*, int, int) {
    if (event == EventCommit) RefreshMainPanel();
    return 0;
}

int RequestAmplitude(int, int, int event, void*, int, int) {
    if (event == EventCommit) ReqDataFromDet(SelectedDetector, CodeLoopData, AllRecords);
    return 0;
}

int RequestBusyTime(int, int, int event, void*, int, int) {
    if (event == EventCommit) ReqDataFromDet(SelectedDetector, CodeLoopData, MaskBusyTime);
    return 0;
}

int RequestVersion(int, int, int event, void*, int, int) {
    if (event != EventCommit) return 0;
    SetCtrlVal(PanHdlMain, MAIN_VERSION, "");
    ReqDataFromDet(SelectedDetector, CodeLoopData, MaskVersion);
    return 0;
}
