// SPDX-License-Identifier: GPL-3.0-or-later
// The program's shell.
#include "ZAN_R2Q.h"

#include <cstdio>

#include "PanelHardwareSignals.h"
#include "PanelInfo.h"
#include "PanelInterface.h"
#include "PanelTimer.h"
#include "ParameterPanels.h"
#include "R2Q_Protokolle.h"
#include "SettingsJob.h"
#include "SpecialFunctions.h"
#include "SpecialFunctions_Amplitude.h"
#include "ZAN_R2Q_Callbacks.h"
#include "ZAN_R2Q_Counters.h"
#include "ZAN_R2Q_DataDisplay.h"
#include "ZAN_R2Q_DataRequests.h"
#include "ZAN_R2Q_Feedback.h"
#include "ZAN_R2Q_Status.h"
#include "settings.h"
#include "tr.h"
#include "ui.h"

namespace {

// The panels in the order they are loaded; the first is the main window, the others its
// children.
struct PanelSlot {
    int* handle;
    int id;
};
const PanelSlot Panels[] = {
    {&PanHdlMain, MAIN},           {&PanHdlMux, MUX},
    {&PanHdlFreq, FREQ},           {&PanHdlLevel, LEVEL},
    {&PanHdlHold, HOLD},           {&PanHdlCom, INTERFACE},
    {&PanHdlInfo, INFO},           {&PanHdlDirection, DIRECTION},
    {&PanHdlOutTim, OUTTIM},       {&PanHdlOutMode, OUTMODE},
    {&PanHdlTimer, TIMER},         {&PanHdlAmplitude, AMPLITUDE},
    {&PanHdlRS485Prot, RS485PROT},
};

void RegisterAppCallbacks() {
    struct Named {
        const char* name;
        CtrlCallback callback;
    };
    static constexpr Named controls[] = {
        {"EndService", EndService},
        {"Beenden", Beenden},
        {"GetInfo", GetInfo},
        {"ClosePanel", ClosePanel},
        {"PollTimer", PollTimer},
        {"RequestAll", RequestAll},
        {"RequestAmplitude", RequestAmplitude},
        {"RequestBusyTime", RequestBusyTime},
        {"RequestVersion", RequestVersion},
        {"Get_Presence", Get_Presence},
        {"ResetCounter", ResetCounter},
        {"ResetDetector", ResetDetector},
        {"FactoryReset", FactoryReset},
        {"ClassificationMenue", ClassificationMenue},
        {"AddressManager", AddressManager},
        {"OpenPanelFreq", OpenPanelFreq},
        {"OpenPanelLevel", OpenPanelLevel},
        {"OpenPanelHoldtime", OpenPanelHoldtime},
        {"OpenPanelOutputTiming", OpenPanelOutputTiming},
        {"OpenPanelOutputMode", OpenPanelOutputMode},
        {"OpenPanelMux", OpenPanelMux},
        {"OpenPanelDirectionLogic", OpenPanelDirectionLogic},
        {"OpenPanelTimer", OpenPanelTimer},
        {"OpenPanelRS485Prot", OpenPanelRS485Prot},
        {"Zyklus1ms", Zyklus1ms},
    };
    for (const Named& n : controls) RegisterCtrlCallback(n.name, n.callback);
    RegisterPanelCallback("mainpanel", mainpanel);
    RegisterPanelCallback("ChildPanel", ChildPanel);
}

bool IsServiceKey(int key) {
    // The menu key with S, in either case, and no other modifier.
    return key == (UiKeyModCtrl | 'S') || key == (UiKeyModCtrl | 's');
}

void SetVisible(int panel, const int* controls, int count, int visible) {
    for (int i = 0; i < count; ++i) SetCtrlAttribute(panel, controls[i], AttrVisible, visible);
}

template <std::size_t N>
void SetVisible(int panel, const int (&controls)[N], int visible) {
    SetVisible(panel, controls, static_cast<int>(N), visible);
}

void OpenServiceView() {
    // The port layer tells the user itself when the port cannot be opened; the service
    // controls are shown all the same.
    DisplayPanelCom(COM_Port);
    SetVisible(PanHdlMain, MainServiceSet, 1);
    SetVisible(PanHdlDirection, DirectionServiceSet, 1);
}

// A settings file that cannot serve is told once; the program goes on with the defaults.
void ShowSettingsProblem(const std::string& text) {
    MessagePopup(Tr("app", "Settings"), text);
}

void AskToQuit() {
    if (ConfirmPopup("", Tr("app", "program end - are you sure?")) == 0) return;
    // Jobs still queued go with their ports, without their handlers: nobody is left to learn
    // how they ended.
    CloseComPortsAtQuit();
    EndAmplitudeRecording();
    QuitUserInterface(0);
}

}  // namespace

void RegisterProgram() {
    RegisterZancomCallbacks();
    RegisterProtocolPanels();
    RegisterPanelInterfaceCallbacks();
    RegisterParameterPanels();
    SetTimerRequest(RequestTimer);
    RegisterSpecialFunctions();
    SetSettingsServiceCheck(ServiceAccessGranted);  // a restore of the RS-485 protocol asks too
    RegisterAppCallbacks();
    RegisterHardwareSignalCallbacks();
    SetReceiveWithoutRequest(ReceiveWithoutRequest);
    SetRefresh(Refresh);
    SetRefreshMainPanel(RefreshMainPanel);
    ConnectMainPanelDisplays();
    SetSettingsProblemHandler(ShowSettingsProblem);
    RegisterAmplitudeDiagram();
    RegisterStatusLine();
    SetPortStateChanged(UpdateStatusLine);
}

int StartUp(std::string_view resourceFile) {
    for (const PanelSlot& p : Panels) {
        const int parent = p.handle == &PanHdlMain ? 0 : PanHdlMain;
        const int handle = LoadPanel(parent, resourceFile, p.id);
        if (handle == UiErrSyntax) {
            // A broken resource file would show panels with controls missing or misread: the
            // program says where the file is broken and ends. (A missing file or panel ends
            // start-up silently.)
            std::fprintf(stderr, "%s\n", LoadPanelError().c_str());
            MessagePopup(Tr("app", "Error"), LoadPanelError());
        }
        if (handle < 0) return -1;
        *p.handle = handle;
    }
    StartAmplitudeDiagram();
    DisplayPanel(PanHdlMain);
    DisplayPanelInterface();
    StartStatusLine();
    return 0;
}

int WinMain(int argc, char** argv) {
    if (InitUserInterface(argc, argv) != 0) return -1;
    RegisterProgram();
    if (StartUp(ZanR2qUir) != 0) return -1;
    RunUserInterface();
    return 0;
}

int mainpanel(int, int event, void*, int eventData1, int) {
    if (event == EventKeyPress && IsServiceKey(eventData1)) OpenServiceView();
    if (event == EventClose) AskToQuit();
    return 0;
}

int ChildPanel(int panel, int event, void*, int, int) {
    if (event == EventClose) HidePanel(panel);
    return 0;
}

int EndService(int, int, int event, void*, int, int) {
    if (event == EventCommit) SetVisible(PanHdlMain, MainServiceSet, 0);
    return 0;
}

int Beenden(int, int, int event, void*, int, int) {
    if (event == EventCommit) AskToQuit();
    return 0;
}

int GetInfo(int, int, int event, void*, int, int) {
    if (event == EventCommit) DisplayPanelInfo();
    return 0;
}

int ClosePanel(int panel, int, int event, void*, int, int) {
    if (event == EventCommit) HidePanel(panel);
    return 0;
}

int ReceiveWithoutRequest(int, ReplyKind, const std::uint8_t*, int) {
    return 0;
}

int Refresh() {
    // A port that a device failure closed in this cycle shows closed on the status line now.
    CheckStatusLinePort();
    return 0;
}
