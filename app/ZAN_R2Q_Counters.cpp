// The counter commands of the main panel.
#include "ZAN_R2Q_Counters.h"

#include "R2Q_Protokolle.h"
#include "ui.h"

namespace {

constexpr int CodeCounters = 0x71;
constexpr int MaskPresenceCounter = 0x01;
constexpr int CmdResetCounters = 0x03;

}  // namespace

int Get_Presence(int, int, int event, void*, int, int) {
    if (event == EventCommit) ReqDataFromDet(SelectedDetector, CodeCounters, MaskPresenceCounter);
    return 0;
}

int ResetCounter(int, int, int event, void*, int, int) {
    if (event == EventCommit) SendCmdToDet(SelectedDetector, CmdResetCounters);
    return 0;
}
