// SPDX-License-Identifier: GPL-3.0-or-later
// The poll cycle, the full refresh and the one-shot requests of the main panel.
#include "ZAN_R2Q_DataRequests.h"

#include "R2Q_Protokolle.h"
#include "ZAN_R2Q_DataDisplay.h"
#include "ZAN_R2Q_ids.h"
#include "ui.h"

namespace {

// Turns timer ticks and button commits into read requests for the selected detector. A tick must
// pass the gates in PollTimer; the ticked boxes are then folded into one record mask per block, so
// a single request covers several records. The button handlers skip those gates and request on
// commit. Answers are not handled here.
constexpr int MaskDirectionCounters =
    CounterBlock::Direction1.mask | CounterBlock::Direction2.mask | CounterBlock::DirectionP.mask;

TimerRequestFn timerRequest = nullptr;

// A failed read counts as unticked, so a box that cannot be read only drops its own request.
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

// Passing nullptr removes the hook again, because RequestTimerSet tests it before the call.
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
    // A negative count also skips the tick. With the limit of 10, a queue of 10 still polls and
    // one of 11 waits for a later tick.
    const int queued = MessagesInQue();
    if (queued < 0 || queued > PollQueueLimit) return 0;

    int live = 0;
    if (Ticked(MAIN_POLLAMPLITUDE))
        live |= LoopDataBlock::ActAmplitude.mask | LoopDataBlock::MaxAmplitude.mask;
    if (Ticked(MAIN_POLLSTATUS)) live |= LoopDataBlock::LoopStatus.mask;
    // Both status boxes set the same bits, so ticking both still asks for the record once.
    if (Ticked(MAIN_POLLSTATUS2)) live |= LoopDataBlock::LoopStatus.mask;
    if (Ticked(MAIN_POLLBUSYTIME)) live |= LoopDataBlock::BusyTime.mask;
    if (Ticked(MAIN_POLLOUTPUTS)) live |= LoopDataBlock::Outputs.mask;
    // With no box ticked the mask stays 0 and no request is made.
    if (live != 0) ReqDataFromDet(SelectedDetector, LoopDataBlock::Read, live);

    int counters = 0;
    if (Ticked(MAIN_POLLPRESENCE)) counters |= CounterBlock::Presence.mask;
    if (Ticked(MAIN_POLLDIRECTION)) counters |= MaskDirectionCounters;
    if (counters != 0) ReqDataFromDet(SelectedDetector, CounterBlock::Read, counters);

    if (ServiceViewOpen())
        ReqDataFromDet(SelectedDetector, ServiceBlock::Read, ServiceBlock::MiscBits.mask);
    if (TimerPanelShown()) RequestTimerSet();
    return 0;
}

void RefreshMainPanel() {
    // Blanking comes before the requests, so values from before the refresh don't linger if an
    // answer fails to come.
    DisplayClr();
    for (int code : {MatrixBlock::Read, ParameterBlock::Read, LoopDataBlock::Read,
                     CounterBlock::Read, RS485Block::Read})
        ReqDataFromDet(SelectedDetector, code, AllRecords);
}

int RequestAll(int, int, int event, void*, int, int) {
    if (event == EventCommit) RefreshMainPanel();
    return 0;
}

int RequestAmplitude(int, int, int event, void*, int, int) {
    if (event == EventCommit) ReqDataFromDet(SelectedDetector, LoopDataBlock::Read, AllRecords);
    return 0;
}

int RequestBusyTime(int, int, int event, void*, int, int) {
    if (event == EventCommit)
        ReqDataFromDet(SelectedDetector, LoopDataBlock::Read, LoopDataBlock::BusyTime.mask);
    return 0;
}

int RequestVersion(int, int, int event, void*, int, int) {
    if (event != EventCommit) return 0;
    // Cleared first, so a version shown afterwards was written after this commit.
    SetCtrlVal(PanHdlMain, MAIN_VERSION, "");
    ReqDataFromDet(SelectedDetector, LoopDataBlock::Read, LoopDataBlock::Version.mask);
    return 0;
}
