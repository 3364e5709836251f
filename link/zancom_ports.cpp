// SPDX-License-Identifier: GPL-3.0-or-later
// Opening, configuring and closing ports. A port is open exactly while it has a monitor panel:
// the panel holds its number, its line settings and its three link timers.
#include <cstdio>
#include <string>

#include "companel_ids.h"
#include "serial.h"
#include "serial_backend.h"
#include "tr.h"
#include "ui.h"
#include "zancom_internal.h"
#include "zancom_sendbox.h"

using namespace zancom;

namespace {

// The line settings in force on each port, so that a change the device refuses can be taken
// back on the panel instead of showing settings the line does not run at.
std::array<LineSettings, MaxComPorts> activeLine{};

// The monitor panel of a port whose device failed, kept with its log until the port is opened
// again; 0 for every other port.
std::array<int, MaxComPorts> failedMonitor{};

// The controls of the monitor panel the link works with. A resource file without one of them
// would let every request fail without a word, so a panel that lacks one is refused at load.
struct RequiredControl {
    int id;
    const char* name;
    bool timer;
};
constexpr RequiredControl kRequiredControls[] = {
    {COMPANEL_PORT, "PORT", false},
    {COMPANEL_BAUDRATE, "BAUDRATE", false},
    {COMPANEL_PARITY, "PARITY", false},
    {COMPANEL_LOGSWITCH, "LOGSWITCH", false},
    {COMPANEL_RXSWITCH, "RXSWITCH", false},
    {COMPANEL_TXSWITCH, "TXSWITCH", false},
    {COMPANEL_LOG, "LOG", false},
    {COMPANEL_ANSWERTIMER, "ANSWERTIMER", true},
    {COMPANEL_SENDTIMER, "SENDTIMER", true},
    {COMPANEL_ENDTIMER, "ENDTIMER", true},
};

// The first required control the panel lacks (or holds as another kind), or nullptr.
const RequiredControl* MissingControl(int panel) {
    for (const RequiredControl& c : kRequiredControls) {
        int visible = 0;
        double interval = 0;
        const int r = c.timer ? GetCtrlAttribute(panel, c.id, AttrInterval, interval)
                              : GetCtrlAttribute(panel, c.id, AttrVisible, visible);
        if (r < 0) return &c;
    }
    return nullptr;
}

void DiscardFailedMonitor(int port) {
    if (failedMonitor[port - 1] == 0) return;
    DiscardPanel(failedMonitor[port - 1]);
    failedMonitor[port - 1] = 0;
}

void SetTimerIntervals(int panel, int port, long baudRate, int parity) {
    const ComTimerIntervals t = ComTimerIntervalsFor(baudRate, parity);
    // A port on a network serial server waits for the network as well.
    SetCtrlAttribute(panel, COMPANEL_ANSWERTIMER, AttrInterval,
                     t.answer + ComAnswerAllowanceMs(port) / 1000.0);
    SetCtrlAttribute(panel, COMPANEL_SENDTIMER, AttrInterval, t.sendGap);
    SetCtrlAttribute(panel, COMPANEL_ENDTIMER, AttrInterval, t.endOfBurst);
}

}  // namespace

int OpenComPort(int port) {
    if (!IsPortNumber(port)) return -1;
    if (IdCompanel[port - 1] != 0) return IdCompanel[port - 1];
    const int panel = LoadPanel(0, CompanelFile, COMPANEL);
    if (panel <= 0) {
        char text[128];
        std::snprintf(text, sizeof text, Tr("link", "Fenster COM%d lässt sich nicht öffnen!"),
                      port);
        MessagePopup("", text);
        return -1;
    }
    if (const RequiredControl* missing = MissingControl(panel)) {
        DiscardPanel(panel);
        const char* format =
            missing->timer
                ? Tr("link",
                     "Fenster COM%d lässt sich nicht öffnen!\n%s: the timer %s (id %d) is "
                     "missing.")
                : Tr("link",
                     "Fenster COM%d lässt sich nicht öffnen!\n%s: the control %s (id %d) "
                     "is missing.");
        char text[256];
        std::snprintf(text, sizeof text, format, port, std::string(CompanelFile).c_str(),
                      missing->name, missing->id);
        MessagePopup("", text);
        return -1;
    }
    char title[16];
    std::snprintf(title, sizeof title, "COM%d", port);
    SetCtrlVal(panel, COMPANEL_PORT, port);
    SetPanelAttribute(panel, AttrTitle, title);
    if (ConfigComPort(panel) != 0) {
        DiscardPanel(panel);
        return -1;
    }
    // A new session starts with a new monitor; the one kept after a failure goes now, not
    // before: an attempt that fails leaves it to be read.
    DiscardFailedMonitor(port);
    IdCompanel[port - 1] = panel;
    MarkPortOpen(port, true);
    PortSlot& slot = Slot(port);
    slot.inSync = true;
    // The device's buffers start empty, and so does ours: the rest of a frame cut by the close
    // would otherwise glue onto the first reply of the new session. The counters run on.
    slot.rxFill = 0;
    slot.rxLineLen = 0;
    slot.rxLine[0] = '\0';
    slot.answerTimedOut = false;
    return panel;
}

int ConfigComPort(int panel) {
    int port = 0, baudRate = 0, parity = 0;
    GetCtrlVal(panel, COMPANEL_PORT, port);
    GetCtrlVal(panel, COMPANEL_BAUDRATE, baudRate);
    GetCtrlVal(panel, COMPANEL_PARITY, parity);
    if (OpenComConfig(port, "", baudRate, parity, 8, 1, 4096, 4096) != 0) {
        std::string message = TrArgs(
            Tr("link",
               "Schnittstelle COM%1 lässt sich nicht öffnen! \nEntweder ist die Schnittstelle "
               "auf dem Rechner nicht vorhanden, oder von einer anderen Anwendung belegt."),
            {std::to_string(port)});
        const std::string reason = ComErrorText(port);
        if (!reason.empty()) message += "\n" + reason;
        MessagePopup("", message);
        return -1;
    }
    SetCTSMode(port, 0);
    SetTimerIntervals(panel, port, baudRate, parity);
    SetLineTiming(port, baudRate, parity);
    if (IsPortNumber(port)) activeLine[port - 1] = {baudRate, parity, 8, 1};
    return 0;
}

int SetCom(int panel, int, int event, void*, int, int) {
    if (event != EventCommit) return 0;
    if (ConfigComPort(panel) != 0) {
        // The device refused the change and runs on as before; show what is in force.
        const int port = PortOfPanel(panel);
        if (port != 0) {
            SetCtrlVal(panel, COMPANEL_BAUDRATE, static_cast<int>(activeLine[port - 1].baudRate));
            SetCtrlVal(panel, COMPANEL_PARITY, activeLine[port - 1].parity);
        }
    }
    return 0;
}

int DisplayPanelCom(int port) {
    if (!IsPortNumber(port)) return -1;
    if (IdCompanel[port - 1] == 0) OpenComPort(port);
    if (IdCompanel[port - 1] != 0) DisplayPanel(IdCompanel[port - 1]);
    return 0;
}

int ComPanel(int panel, int event, void*, int, int) {
    // Closing the window only hides it: the port stays open and its log goes on filling.
    if (event == EventClose) HidePanel(panel);
    return 0;
}

namespace {
enum class CloseKind { User, DeviceFailed, Quit };

void ClosePort(int port, CloseKind kind) {
    PortSlot& slot = Slot(port);
    if (kind != CloseKind::Quit) {
        // Every caller learns how its job ended: each queued job fails, once no cycle runs. A
        // head job whose handler is running right now ends through that handler.
        for (int i = slot.handlerRunning ? 1 : 0; i < slot.jobCount; ++i)
            AddPendingFailure(slot.jobs[i].context, slot.jobs[i].onFailure);
        AddPendingClose(port);
    }
    slot.jobCount = 0;
    slot.answerTimedOut = false;
    if (kind == CloseKind::DeviceFailed) {
        // The monitor stays: what was still arriving goes into its log, as at the end of a
        // burst, so that the last bytes before the fault can be read.
        if (slot.rxFill > 0) ReceiveLog(port, slot.rxBuffer.data(), slot.rxFill, false);
        if (slot.rxLineLen > 0) {
            AppendLogLine(port, std::string_view(slot.rxLine.data(),
                                                 static_cast<std::size_t>(slot.rxLineLen)));
            slot.rxLineLen = 0;
            slot.rxLine[0] = '\0';
        }
        slot.rxFill = 0;
    }
    const int panel = IdCompanel[port - 1];
    IdCompanel[port - 1] = 0;
    MarkPortOpen(port, false);
    if (kind == CloseKind::DeviceFailed) {
        StopTimer(panel, COMPANEL_ANSWERTIMER);
        StopTimer(panel, COMPANEL_SENDTIMER);
        StopTimer(panel, COMPANEL_ENDTIMER);
        DiscardFailedMonitor(port);
        failedMonitor[port - 1] = panel;
    } else {
        DiscardPanel(panel);
    }
    CloseCom(port);
}
}  // namespace

namespace zancom {
void ClosePortAfterFailure(int port) {
    if (PanelOf(port) == 0) return;
    ClosePort(port, CloseKind::DeviceFailed);
    RunPendingFailures();
}
}  // namespace zancom

int CloseComPort(int port) {
    if (port == 0) {
        for (int p = NextOpenPort(0); p != 0; p = NextOpenPort(p)) ClosePort(p, CloseKind::User);
        RunPendingFailures();
        return 0;
    }
    if (PanelOf(port) == 0) return -1;
    ClosePort(port, CloseKind::User);
    RunPendingFailures();
    return 0;
}

void CloseComPortsAtQuit() {
    for (int p = NextOpenPort(0); p != 0; p = NextOpenPort(p)) ClosePort(p, CloseKind::Quit);
    for (int p = 1; p <= MaxComPorts; ++p) DiscardFailedMonitor(p);
}

void RegisterZancomCallbacks() {
    RegisterCtrlCallback("Zyklus1ms", Zyklus1ms);
    RegisterCtrlCallback("ReceiveTimeout", ReceiveTimeout);
    RegisterCtrlCallback("SendTimer", SendTimer);
    RegisterCtrlCallback("ReceiveEnd", ReceiveEnd);
    RegisterCtrlCallback("SetCom", SetCom);
    RegisterCtrlCallback("ReceiveReset", ReceiveReset);
    RegisterCtrlCallback("DisplayOnOff", DisplayOnOff);
    RegisterPanelCallback("ComPanel", ComPanel);
    RegisterSendboxCallbacks();
    SetComInputHandler(ComInputArrived);
}
